/*
 * Builds a demo window from constant tables: eleven element rows, two timers, and the window's
 * caption, background, cursor and icon, all handed to the Form base constructor. The constructor
 * connects timer ticks and clicks to private handlers. Form_Load loads two heart pictures and
 * shows the clock at zero. From then on, the blink timer swaps the heart between those pictures
 * and the clock timer counts Seconds into a label. A magazine click counts Shots and toggles the
 * magazine between the two ammo pictures, and the button greets whoever is named in the text box.
 * DumpVariables reports Seconds and Shots.
 */
#include "app/demo_form.h"

#include <array>

namespace plink {

namespace {

constexpr Color kWhite = Color::Hex(0xFFFFFF);
constexpr Color kYellow = Color::Hex(0xFFFF00);

// Each row gives a name, a kind, a position and size in pixels, and only the style fields that
// kind uses; unnamed fields keep their defaults. The two imgAmmo rows lie beyond the 794 x 538
// visible window, so they are never seen, but imgMagazine_Click reads their pictures.
constexpr std::array<LayoutRow, 11> kRows = {{
    {.name = "cmdHello", .kind = ElementKind::Button, .left = 560, .top = 430, .width = 81, .height = 25,
     .caption = "&Hello", .font = "MS Sans Serif", .fontSize = 8.25},
    {.name = "txtName", .kind = ElementKind::TextBox, .left = 400, .top = 426, .width = 129, .height = 33,
     .caption = "", .foreColor = Color::Hex(0x000000), .backColor = Color::Hex(0xFFFFC0), .font = "Arial",
     .fontSize = 15.75},
    {.name = "lblTitle", .kind = ElementKind::Label, .left = 0, .top = 40, .width = 794, .height = 120,
     .caption = "Plinkerton", .foreColor = kWhite, .font = "Impact", .fontSize = 72, .align = Align::Center},
    {.name = "lblClock", .kind = ElementKind::Label, .left = 560, .top = 200, .width = 200, .height = 33,
     .caption = "", .foreColor = Color::Hex(0xFF0000), .opaque = true, .backColor = Color::Hex(0x000000),
     .font = "Arial", .fontSize = 18, .bold = true},
    {.name = "lblHint", .kind = ElementKind::Label, .left = 60, .top = 470, .width = 680, .height = 60,
     .caption = "Click the magazine to fire, the button to say hello; type in the box. "
                "F11 toggles full screen, F12 saves a screenshot.",
     .foreColor = kYellow, .font = "Arial", .fontSize = 12, .bold = true},
    {.name = "imgHeart", .kind = ElementKind::Picture, .left = 360, .top = 200, .width = 47, .height = 65,
     .picture = "heart_full.gif"},
    {.name = "imgAmmo(0)", .kind = ElementKind::Picture, .left = 900, .top = 700, .width = 81, .height = 81,
     .picture = "ammo6.gif"},
    {.name = "imgAmmo(1)", .kind = ElementKind::Picture, .left = 1000, .top = 700, .width = 81, .height = 81,
     .picture = "ammo0.gif"},
    {.name = "imgMagazine", .kind = ElementKind::Picture, .left = 180, .top = 190, .width = 81, .height = 81,
     .picture = "ammo6.gif"},
    {.name = "shpHatch", .kind = ElementKind::Rectangle, .left = 60, .top = 300, .width = 320, .height = 110,
     .borderColor = Color::Hex(0xFF0000), .fillColor = Color::Hex(0xFF0000), .fill = FillStyle::DiagonalCross},
    {.name = "shpPanel", .kind = ElementKind::Rectangle, .left = 420, .top = 300, .width = 314, .height = 110,
     .borderColor = kWhite, .borderWidth = 4, .fillColor = Color::Hex(0xFFC080), .fill = FillStyle::Solid},
}};

// Intervals are in milliseconds: the heart changes twice a second and the clock ticks once a
// second.
constexpr std::array<TimerRow, 2> kTimers = {{
    {.name = "tmrBlink", .interval = 500, .enabled = true},
    {.name = "tmrClock", .interval = 1000, .enabled = true},
}};

// The window-level settings refer to both tables above, so the three together make up the whole
// layout.
constexpr FormDefinition kDemo = {
    .caption = "Plinkerton",
    .backColor = Color::Hex(0x000000),
    .picture = "mainwindow_bg.gif",
    .cursor = "crosshair.gif",
    .cursorHotSpot = {15, 16},
    .icon = "icon32.png",
    .rows = kRows,
    .timers = kTimers,
};

}  // namespace

// The lambdas capture this, so a handler runs on the object that owns the element.
DemoForm::DemoForm(Environment& env) : Form(env, "frmDemo", kDemo) {
  tmrBlink.OnTimer = [this] { tmrBlink_Timer(); };
  tmrClock.OnTimer = [this] { tmrClock_Timer(); };
  imgMagazine.Click = [this] { imgMagazine_Click(); };
  cmdHello.Click = [this] { cmdHello_Click(); };
}

// Seconds is reset and the label is filled here, so "Time: 0 s" shows before the first clock tick.
void DemoForm::Form_Load() {
  Visible = true;
  heartFull_ = LoadPicture(Env().AssetFolder() + "heart_full.gif");
  heartEmpty_ = LoadPicture(Env().AssetFolder() + "heart_empty.gif");
  Seconds = 0;
  UpdateClock();
}

// The shift state is ignored, so any S chord changes the hint, and every other key is left alone
// here.
void DemoForm::Form_KeyDown(int keyCode, int /*shift*/) {
  if (keyCode == 'S') lblHint.Caption = "S pressed: the window saw the key first.";
}

// Any picture other than heartFull_ becomes heartFull_, so successive 500 ms ticks alternate full
// and empty.
void DemoForm::tmrBlink_Timer() {
  // Identity, not pixels, tells which picture is showing.
  imgHeart.Picture = imgHeart.Picture == heartFull_ ? heartEmpty_ : heartFull_;
}

// Seconds counts ticks, not wall time: after three ticks the label reads "Time: 3 s".
void DemoForm::tmrClock_Timer() {
  ++Seconds;
  UpdateClock();
}

void DemoForm::UpdateClock() { lblClock.Caption = "Time: " + std::to_string(Seconds) + " s"; }

// Shots is only counted here and reported by DumpVariables; nothing on screen shows it.
void DemoForm::imgMagazine_Click() {
  ++Shots;
  // A magazine picture identical to imgAmmo[0]'s becomes imgAmmo[1]'s, and any other picture
  // becomes imgAmmo[0]'s.
  imgMagazine.Picture = imgMagazine.Picture == imgAmmo[0].Picture ? imgAmmo[1].Picture : imgAmmo[0].Picture;
  // The sound comes from the Data folder, while the pictures come from the asset folder.
  sndPlaySound(Env().DataFolder() + "Shoot.wav", 3);
}

void DemoForm::cmdHello_Click() {
  // std::string is needed so both branches have one type: an empty box gives "Hello from
  // Plinkerton!", and "Ann" gives "Hello, Ann!".
  MsgBox(txtName.Text.empty() ? std::string("Hello from Plinkerton!") : "Hello, " + txtName.Text + "!");
}

// Each variable is written under its member name.
void DemoForm::DumpVariables(JsonWriter& out) const {
  out.Field("Seconds", Seconds);
  out.Field("Shots", Shots);
}

}  // namespace plink
