/*
 * Describes the title window as data: a row for every element plus the four timers, which
 * TitleScreenDefinition hands out as one FormDefinition built on its first call. Rows are listed
 * front-most first, so their order is also the stacking order. Fixed rows come from two constant
 * arrays, and between them sit the settings boxes and their "?" labels, generated from the secrets
 * table with one pair per secret and placed by SettingsBoxLeft. TitleRows owns both the generated
 * names and the finished row list, and a static instance keeps them alive for the definition.
 */
#include "title/title_layout.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "formats/secrets.h"

namespace plink {

namespace {

constexpr Color kBlack = Color::Hex(0x000000);
constexpr Color kWhite = Color::Hex(0xFFFFFF);
constexpr Color kYellow = Color::Hex(0xFFFF00);
constexpr Color kOrange = Color::Hex(0xFF8000);
constexpr Color kRed = Color::Hex(0xFF0000);

/// A "?" over a settings box.
constexpr LayoutRow SettingsBoxLabel(std::string_view name, double left) {
  // The label sits 9 pixels below the box's top of 192 and, with kBoxLabelInset, 10 to its right,
  // so its 49-pixel square falls inside the 68-pixel box: for the box at 63 the label stands at
  // 73.
  return {.name = name, .kind = ElementKind::Label, .left = left, .top = 201, .width = 49, .height = 49, .caption = "?",
          .foreColor = kYellow, .font = "Arial", .fontSize = 32.25, .bold = true, .align = Align::Center};
}

constexpr LayoutRow SettingsBox(std::string_view name, double left) {
  // Boxes start hidden; the row sets only their place and picture.
  return {.name = name, .kind = ElementKind::Picture, .left = left, .top = 192, .width = 68, .height = 68, .visible = false,
          .picture = "settingsbox.gif"};
}

/// The settings boxes, one per secret, in a row centred on the window: 100 pixels apart
/// while they fit, closer when they would not. Seven boxes stand at 63, 163, ... 663.
constexpr double kWindowMiddle = 397, kBoxWidth = 68, kBoxPitch = 100, kBoxRowSpan = 700;
double SettingsBoxLeft(size_t k) {
  const auto n = static_cast<double>(kSecrets.size());
  // With nine secrets the row would need 800 pixels at 100 apart, so the pitch drops to 700 / 8 =
  // 87.5; a single secret keeps 100 and never divides by zero.
  const double pitch = n > 1 ? std::min(kBoxPitch, kBoxRowSpan / (n - 1)) : kBoxPitch;
  // The middle index puts its box's centre on kWindowMiddle: for nine boxes, k = 0 gives 397 - 34
  // - 4 × 87.5 = 13, and k = 8 gives 713.
  return kWindowMiddle - kBoxWidth / 2 + (static_cast<double>(k) - (n - 1) / 2) * pitch;
}
/// The "?" sits this far into its box.
constexpr double kBoxLabelInset = 10;
/// The order the window has always stacked its first seven boxes in (the dumps list the
/// elements in it); later boxes go behind them in turn.
constexpr std::array<size_t, 7> kBoxStacking = {5, 6, 0, 4, 2, 1, 3};

// Every stats label shares the row at top 384 and differs only in left, width and caption.
constexpr LayoutRow StatsLabel(std::string_view name, double left, int width, std::string_view caption) {
  return {.name = name, .kind = ElementKind::Label, .left = left, .top = 384, .width = width, .height = 17, .caption = caption,
          .foreColor = kOrange, .font = "Arial", .fontSize = 9.75, .bold = true};
}

// The dash spans 384 to 409, centred near the window's middle of 397, between the names that end
// at 224 + 161 = 385 and the scores that start at 408.
constexpr LayoutRow Dash(std::string_view name, double top) {
  return {.name = name, .kind = ElementKind::Label, .left = 384, .top = top, .width = 25, .height = 25, .caption = "-",
          .foreColor = kWhite, .font = "Arial", .fontSize = 12, .bold = true, .align = Align::Center};
}

/// One half of a high-score line: the name sits against the dash, the score after it.
constexpr LayoutRow TableLabel(std::string_view name, double left, double top, std::string_view caption, Color color,
                               Align align) {
  return {.name = name, .kind = ElementKind::Label, .left = left, .top = top, .width = 161, .height = 25, .caption = caption,
          .foreColor = color, .font = "Arial", .fontSize = 12, .bold = true, .align = align};
}

/// The clickable frame of a mode button; its pictures are loaded while running.
constexpr LayoutRow ModeSelect(std::string_view name, double left) {
  // Each frame has the same left, top and size as its Mode picture and comes before it in
  // kRowsBehind, so the frame stacks in front.
  return {.name = name, .kind = ElementKind::Picture, .left = left, .top = 330, .width = 100, .height = 100, .visible = false};
}

/// The picture behind a mode button.
constexpr LayoutRow Mode(std::string_view name, double left, std::string_view picture) {
  return {.name = name, .kind = ElementKind::Picture, .left = left, .top = 330, .width = 100, .height = 100, .visible = false,
          .picture = picture};
}

// Front-most of all, ahead of the settings boxes: the name entry and the three settings texts,
// whose captions show until the code replaces them.
constexpr std::array<LayoutRow, 5> kRowsInFront = {{
    {.name = "cmdNewHighScore", .kind = ElementKind::Button, .left = 488, .top = 328, .width = 49, .height = 33,
     .caption = "&Ok", .font = "Arial", .fontSize = 9.75, .bold = true},
    {.name = "txtNewHighScore", .kind = ElementKind::TextBox, .left = 336, .top = 328, .width = 129, .height = 33,
     .caption = "", .foreColor = kBlack, .backColor = Color::Hex(0xFFFFC0), .font = "Arial", .fontSize = 15.75},
    {.name = "lblSettingsStatus", .kind = ElementKind::Label, .left = 296, .top = 384, .width = 209, .height = 17,
     .caption = "Status: On", .foreColor = kWhite, .align = Align::Center},
    {.name = "lblSettingsTitle", .kind = ElementKind::Label, .left = 296, .top = 332, .width = 209, .height = 25,
     .caption = "Settings Title", .foreColor = kOrange, .font = "Arial", .fontSize = 15.75, .bold = true,
     .align = Align::Center},
    {.name = "lblSettingsHelp", .kind = ElementKind::Label, .left = 296, .top = 360, .width = 209, .height = 33,
     .caption = "How To Use This Setting", .foreColor = kWhite, .font = "Arial", .fontSize = 9.75, .italic = true,
     .align = Align::Center},
}};

// Stacked behind the settings boxes, with the last row back-most, so lblSlogan lies behind
// everything. The size must match the 33 initializers: a shorter list would leave default rows at
// the end.
constexpr std::array<LayoutRow, 33> kRowsBehind = {{
    StatsLabel("lblStats2", 328, 145, "Hostages Shot:"),
    StatsLabel("lblStats3", 480, 89, "Misses:"),
    StatsLabel("lblStats1", 224, 89, "Hits: 92"),
    {.name = "lblNewHighScore4", .kind = ElementKind::Label, .left = 240, .top = 328, .width = 89, .height = 49,
     .caption = "Enter Your Name:", .foreColor = kWhite, .font = "Arial", .fontSize = 9.75, .bold = true,
     .align = Align::Right},
    {.name = "lblNewHighScore2", .kind = ElementKind::Label, .left = 304.5, .top = 256, .width = 185, .height = 33,
     .caption = "40000", .foreColor = kWhite, .font = "MS Sans Serif", .fontSize = 18, .bold = true,
     .align = Align::Center},
    {.name = "lblNewHighScore3", .kind = ElementKind::Label, .left = 288.5, .top = 247, .width = 217, .height = 49,
     .caption = "40000", .foreColor = Color::Hex(0x000040), .font = "MS Sans Serif", .fontSize = 27, .bold = true,
     .align = Align::Center},
    {.name = "lblNewHighScore", .kind = ElementKind::Label, .left = 241, .top = 192, .width = 312, .height = 33,
     .caption = "New High Score - 2nd", .foreColor = kYellow, .font = "Arial", .fontSize = 20.25, .bold = true,
     .align = Align::Center},
    {.name = "imgClick2Cancel", .kind = ElementKind::Picture, .left = 273, .top = 426, .width = 248, .height = 47},
    Dash("lblDivedor(2)", 349),
    Dash("lblDivedor(1)", 280),
    Dash("lblDivedor(0)", 208),
    TableLabel("lblHighScores3Score", 408, 349, "2500", kYellow, Align::Left),
    TableLabel("lblHighScores3Name", 224, 349, "Knuckles", kYellow, Align::Right),
    TableLabel("lblHighScores2Score", 408, 280, "5000", kOrange, Align::Left),
    TableLabel("lblHighScores2Name", 224, 280, "Tails", kOrange, Align::Right),
    TableLabel("lblHighScores1Score", 408, 208, "10000", kRed, Align::Left),
    TableLabel("lblHighScores1Name", 224, 208, "Sonic", kRed, Align::Right),
    {.name = "imgClick2Return", .kind = ElementKind::Picture, .left = 126, .top = 461, .width = 550, .height = 32},
    ModeSelect("imgModeSelect(4)", 650),
    ModeSelect("imgModeSelect(3)", 500),
    ModeSelect("imgModeSelect(2)", 348),
    ModeSelect("imgModeSelect(1)", 196),
    Mode("imgMode(4)", 650, "mode4.gif"),
    Mode("imgMode(3)", 500, "mode3.gif"),
    Mode("imgMode(2)", 348, "mode2.gif"),
    Mode("imgMode(1)", 196, "mode1.gif"),
    ModeSelect("imgModeSelect(0)", 42),
    Mode("imgMode(0)", 42, "mode0.gif"),
    {.name = "imgClick2Start", .kind = ElementKind::Picture, .left = 253, .top = 404, .width = 303, .height = 33},
    {.name = "imgTitleBG", .kind = ElementKind::Picture, .left = 0, .top = 0, .width = 794, .height = 538, .visible = false,
     .picture = "title_background.gif"},
    {.name = "imgLogo", .kind = ElementKind::Picture, .left = 97, .top = 160, .width = 600, .height = 179, .visible = false,
     .picture = "logo.gif"},
    {.name = "lblSlogan2", .kind = ElementKind::Label, .left = 241, .top = 360, .width = 313, .height = 25,
     .caption = "www.quorvane.example", .foreColor = kBlack, .font = "Arial", .fontSize = 15.75, .bold = true,
     .align = Align::Center},
    // Transparent, so that the window's flashing background shows around the words.
    {.name = "lblSlogan", .kind = ElementKind::Label, .left = 10, .top = 184.5, .width = 774, .height = 169, .caption = "",
     .foreColor = kWhite, .backColor = kBlack, .font = "Impact", .fontSize = 90, .align = Align::Center},
}};

// All start disabled, so nothing ticks until the window enables a timer.
constexpr std::array<TimerRow, 4> kTimers = {{
    {.name = "tmrUnloading", .interval = 1, .enabled = false},
    {.name = "tmrClick2Cancel", .interval = 1000, .enabled = false},
    {.name = "tmrTitleScreen", .interval = 1000, .enabled = false},
    {.name = "tmrSlogan", .interval = 800, .enabled = false},
}};

/// The rows of the window, the settings boxes laid out from the secrets' table.
struct TitleRows {
  // The generated names live here because the row builders take names as string_view: the rows
  // point into these strings, which must outlive them.
  std::array<std::string, kSecrets.size()> labelNames;
  std::array<std::string, kSecrets.size()> boxNames;
  std::vector<LayoutRow> rows;

  TitleRows() {
    for (size_t k = 0; k < kSecrets.size(); ++k) {
      labelNames[k] = "lblSettingsBox(" + std::to_string(k) + ")";
      boxNames[k] = "imgSettingsBox(" + std::to_string(k) + ")";
    }
    rows.assign(kRowsInFront.begin(), kRowsInFront.end());
    // Labels go in from the last index down, all ahead of the boxes, so every "?" shows over its
    // box; the k-- > 0 test ends the loop after k = 0.
    for (size_t k = kSecrets.size(); k-- > 0;) {
      rows.push_back(SettingsBoxLabel(labelNames[k], SettingsBoxLeft(k) + kBoxLabelInset));
    }
    // The first seven boxes follow the fixed stacking order; an index at or past the secrets count
    // is skipped, so with fewer secrets their entries simply drop out.
    for (const size_t k : kBoxStacking) {
      if (k < kSecrets.size()) rows.push_back(SettingsBox(boxNames[k], SettingsBoxLeft(k)));
    }
    // Boxes beyond the seventh go after, in index order, each behind the one before.
    for (size_t k = kBoxStacking.size(); k < kSecrets.size(); ++k) rows.push_back(SettingsBox(boxNames[k], SettingsBoxLeft(k)));
    // Everything else stacks behind the settings boxes.
    rows.insert(rows.end(), kRowsBehind.begin(), kRowsBehind.end());
  }
};

}  // namespace

const FormDefinition& TitleScreenDefinition() {
  // kRows is built on the first call, before kTitleScreen refers to its rows, and as a static it
  // keeps the generated names valid for the life of the program.
  static const TitleRows kRows;
  // Labels without a font of their own take the classic dialog face.
  static const FormDefinition kTitleScreen = {
      .caption = "Plinkerton",
      .backColor = kBlack,
      .icon = "icon32.png",
      .font = "MS Sans Serif",
      .fontSize = 8.25,
      .rows = kRows.rows,
      .timers = kTimers,
  };
  return kTitleScreen;
}

}  // namespace plink
