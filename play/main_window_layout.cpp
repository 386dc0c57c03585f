// The play window as it is defined: every element with its first properties, front-most
// first, and the timers.
#include "play/main_window_layout.h"

#include <array>

#include "game/game_timer.h"

namespace plink {

namespace {

// Short names for the element kinds, so that each row below stays on one line.
constexpr ElementKind kButton = ElementKind::Button, kLabel = ElementKind::Label,
                      kRectangle = ElementKind::Rectangle, kPicture = ElementKind::Picture;
// kCenter serves the five credits labels, both pairs of message labels, lblCredits and
// lblTitleMessage.
constexpr Align kCenter = Align::Center;
// kRight serves only lblGuyNumber.
constexpr Align kRight = Align::Right;

// There are 110 rows, front-most first, in the order main_window.h gives its elements. Each entry
// of an element array has its own row named name(index), placed by stacking rather than by index,
// so imgAmmo(0) sits near the back, apart from (1) to (6). Fields a row leaves out keep
// LayoutRow's defaults. Sizes match where code copies pictures: imgAmmoCounter is 81 by 81 like
// each imgAmmo it takes from, and guy 1 is 163 by 249 like its frames. shpHit (54 + 679) and
// imgBackground (53 + 680) both end at 733 across, inside shpBorder's 734.
constexpr std::array<LayoutRow, 110> kRows = {{
    {.name = "cmdOff", .kind = kButton, .left = 744, .top = 424, .width = 41, .height = 25, .caption = "Off", .font = "MS Sans Serif", .fontSize = 8.25},
    {.name = "cmdKill", .kind = kButton, .left = 744, .top = 104, .width = 41, .height = 25, .caption = "Kill", .font = "MS Sans Serif", .fontSize = 8.25},
    {.name = "cmdCredit", .kind = kButton, .left = 744, .top = 72, .width = 41, .height = 25, .caption = "Credit", .font = "MS Sans Serif", .fontSize = 8.25},
    {.name = "cmdGod", .kind = kButton, .left = 744, .top = 40, .width = 41, .height = 25, .caption = "God 0", .font = "MS Sans Serif", .fontSize = 8.25},
    {.name = "cmdHit", .kind = kButton, .left = 744, .top = 8, .width = 41, .height = 25, .caption = "Hit", .font = "MS Sans Serif", .fontSize = 8.25},
    {.name = "lblTraining2", .kind = kLabel, .left = 176, .top = 56, .width = 545, .height = 57, .caption = "After each stage of training, click on my image to continue. Try that now.", .foreColor = Color::Hex(0x000000), .font = "Arial", .fontSize = 12, .bold = true},
    {.name = "lblTraining1", .kind = kLabel, .left = 176, .top = 24, .width = 545, .height = 25, .caption = "Welcome To Police Training", .foreColor = Color::Hex(0xFF0000), .font = "Arial", .fontSize = 15.75, .bold = true},
    {.name = "shpTraining", .kind = kRectangle, .left = 168, .top = 16, .width = 559, .height = 97, .visible = false, .borderColor = Color::Hex(0xFFFFFF), .borderWidth = 4, .fillColor = Color::Hex(0xFFC080), .fill = FillStyle::Solid},
    {.name = "imgTraining", .kind = kPicture, .left = 61, .top = 16, .width = 97, .height = 97, .visible = false, .picture = "instructor.gif"},
    {.name = "lblCredits5", .kind = kLabel, .left = 448, .top = 552, .width = 72, .height = 24, .caption = "Credits", .foreColor = Color::Hex(0x000000), .font = "Arial", .fontSize = 15.75, .bold = true, .align = kCenter, .autoSize = true},
    {.name = "lblCredits4", .kind = kLabel, .left = 368, .top = 552, .width = 72, .height = 24, .caption = "Credits", .foreColor = Color::Hex(0x000000), .font = "Arial", .fontSize = 15.75, .bold = true, .align = kCenter, .autoSize = true},
    {.name = "lblCredits3", .kind = kLabel, .left = 288, .top = 552, .width = 72, .height = 24, .caption = "Credits", .foreColor = Color::Hex(0x000000), .font = "Arial", .fontSize = 15.75, .bold = true, .align = kCenter, .autoSize = true},
    {.name = "lblCredits2", .kind = kLabel, .left = 208, .top = 552, .width = 72, .height = 24, .caption = "Credits", .foreColor = Color::Hex(0x000000), .font = "Arial", .fontSize = 15.75, .bold = true, .align = kCenter, .autoSize = true},
    {.name = "lblCredits1", .kind = kLabel, .left = 128, .top = 552, .width = 73, .height = 24, .caption = "Credits", .foreColor = Color::Hex(0x000000), .font = "Arial", .fontSize = 15.75, .bold = true, .align = kCenter, .autoSize = true},
    {.name = "shpExplosion(5)", .kind = kRectangle, .left = 496, .top = 616, .width = 17, .height = 17, .visible = false, .borderColor = Color::Hex(0xFFFF00), .fillColor = Color::Hex(0xFFFF00), .fill = FillStyle::Solid},
    {.name = "shpExplosion(4)", .kind = kRectangle, .left = 480, .top = 616, .width = 17, .height = 17, .visible = false, .borderColor = Color::Hex(0xFF8000), .fillColor = Color::Hex(0xFF8000), .fill = FillStyle::Solid},
    {.name = "shpExplosion(3)", .kind = kRectangle, .left = 464, .top = 616, .width = 17, .height = 17, .visible = false, .borderColor = Color::Hex(0xFF0000), .fillColor = Color::Hex(0xFF0000), .fill = FillStyle::Solid},
    {.name = "shpExplosion(2)", .kind = kRectangle, .left = 448, .top = 616, .width = 17, .height = 17, .visible = false, .borderColor = Color::Hex(0xFFFF00), .fillColor = Color::Hex(0xFFFF00), .fill = FillStyle::Solid},
    {.name = "shpExplosion(1)", .kind = kRectangle, .left = 432, .top = 616, .width = 17, .height = 17, .visible = false, .borderColor = Color::Hex(0xFF8000), .fillColor = Color::Hex(0xFF8000), .fill = FillStyle::Solid},
    {.name = "shpExplosion(0)", .kind = kRectangle, .left = 416, .top = 616, .width = 17, .height = 17, .visible = false, .borderColor = Color::Hex(0xFF0000), .fillColor = Color::Hex(0xFF0000), .fill = FillStyle::Solid},
    {.name = "lblScoreBonus", .kind = kLabel, .left = 64, .top = 416, .width = 49, .height = 24, .caption = "4000", .foreColor = Color::Hex(0xFFC0C0), .font = "Arial", .fontSize = 15.75, .bold = true, .oneLine = true},
    {.name = "lblOnScreenMessage2(0)", .kind = kLabel, .left = 204, .top = 249, .width = 385, .height = 25, .caption = "Click Your Ammo Down The Bottom Left", .foreColor = Color::Hex(0xFF0000), .font = "Arial", .fontSize = 14.25, .bold = true, .align = kCenter},
    {.name = "lblOnScreenMessage2(1)", .kind = kLabel, .left = 205, .top = 250, .width = 385, .height = 25, .caption = "Click Your Ammo Down The Bottom Left", .foreColor = Color::Hex(0xFFFF00), .font = "Arial", .fontSize = 14.25, .bold = true, .align = kCenter},
    {.name = "lblOnScreenMessage1(0)", .kind = kLabel, .left = 216, .top = 182, .width = 364, .height = 57, .caption = "RELOAD", .foreColor = Color::Hex(0xFF0000), .font = "Arial", .fontSize = 36, .bold = true, .italic = true, .align = kCenter},
    {.name = "lblOnScreenMessage1(1)", .kind = kLabel, .left = 213, .top = 184, .width = 374, .height = 57, .caption = "RELOAD", .foreColor = Color::Hex(0xFFFF00), .font = "Arial", .fontSize = 36, .bold = true, .italic = true, .align = kCenter},
    {.name = "shpHit", .kind = kRectangle, .left = 54, .top = 9, .width = 679, .height = 439, .visible = false, .borderColor = Color::Hex(0xFF0000), .fillColor = Color::Hex(0xFF0000), .fill = FillStyle::DiagonalCross},
    {.name = "imgTarget4", .kind = kPicture, .left = 448, .top = 608, .width = 40, .height = 42},
    {.name = "imgTarget3", .kind = kPicture, .left = 408, .top = 608, .width = 40, .height = 42},
    {.name = "imgTarget2", .kind = kPicture, .left = 368, .top = 608, .width = 40, .height = 42},
    {.name = "imgTarget1", .kind = kPicture, .left = 328, .top = 608, .width = 40, .height = 42},
    {.name = "lblCredits", .kind = kLabel, .left = 488, .top = 504, .width = 41, .height = 25, .caption = "x 9", .foreColor = Color::Hex(0xFFFF00), .opaque = true, .backColor = Color::Hex(0x000000), .font = "MS Sans Serif", .fontSize = 12, .bold = true, .align = kCenter, .oneLine = true},
    {.name = "lblGuyNumber", .kind = kLabel, .left = 744, .top = 154, .width = 41, .height = 41, .caption = "Scn 1 - Guy 1", .foreColor = Color::Hex(0xFFFF00), .font = "MS Sans Serif", .fontSize = 9.75, .align = kRight, .oneLine = true},
    {.name = "lblStats6", .kind = kLabel, .left = 744, .top = 392, .width = 41, .height = 25, .caption = "0", .foreColor = Color::Hex(0xFFFF00), .opaque = true, .backColor = Color::Hex(0x000000), .font = "MS Sans Serif", .fontSize = 8.25},
    {.name = "lblStats5", .kind = kLabel, .left = 744, .top = 360, .width = 41, .height = 25, .caption = "Misses:", .foreColor = Color::Hex(0xFF8000), .opaque = true, .backColor = Color::Hex(0x000000), .font = "MS Sans Serif", .fontSize = 8.25},
    {.name = "lblStats4", .kind = kLabel, .left = 744, .top = 320, .width = 41, .height = 25, .caption = "0", .foreColor = Color::Hex(0xFFFF00), .opaque = true, .backColor = Color::Hex(0x000000), .font = "MS Sans Serif", .fontSize = 8.25},
    {.name = "lblStats3", .kind = kLabel, .left = 744, .top = 288, .width = 41, .height = 25, .caption = "Hosts:", .foreColor = Color::Hex(0xFF8000), .opaque = true, .backColor = Color::Hex(0x000000), .font = "MS Sans Serif", .fontSize = 8.25},
    {.name = "lblStats2", .kind = kLabel, .left = 744, .top = 248, .width = 41, .height = 25, .caption = "0", .foreColor = Color::Hex(0xFFFF00), .opaque = true, .backColor = Color::Hex(0x000000), .font = "MS Sans Serif", .fontSize = 8.25},
    {.name = "lblStats1", .kind = kLabel, .left = 744, .top = 216, .width = 41, .height = 25, .caption = "Hits:", .foreColor = Color::Hex(0xFF8000), .opaque = true, .backColor = Color::Hex(0x000000), .font = "MS Sans Serif", .fontSize = 8.25},
    {.name = "shpGuy4Clipping5", .kind = kRectangle, .left = 904, .top = 576, .width = 25, .height = 25, .borderColor = Color::Hex(0x8080FF)},
    {.name = "shpGuy3Clipping5", .kind = kRectangle, .left = 880, .top = 576, .width = 25, .height = 25, .borderColor = Color::Hex(0x8080FF)},
    {.name = "shpGuy2Clipping5", .kind = kRectangle, .left = 856, .top = 576, .width = 25, .height = 25, .borderColor = Color::Hex(0x8080FF)},
    {.name = "shpGuy4Clipping4", .kind = kRectangle, .left = 904, .top = 552, .width = 25, .height = 25, .borderColor = Color::Hex(0xFFFFFF)},
    {.name = "shpGuy3Clipping4", .kind = kRectangle, .left = 880, .top = 552, .width = 25, .height = 25, .borderColor = Color::Hex(0xFFFFFF)},
    {.name = "shpGuy2Clipping4", .kind = kRectangle, .left = 856, .top = 552, .width = 25, .height = 25, .borderColor = Color::Hex(0xFFFFFF)},
    {.name = "ShpGuy4Clipping3", .kind = kRectangle, .left = 904, .top = 528, .width = 25, .height = 25, .borderColor = Color::Hex(0xFFFF80)},
    {.name = "ShpGuy3Clipping3", .kind = kRectangle, .left = 880, .top = 528, .width = 25, .height = 25, .borderColor = Color::Hex(0xFFFF80)},
    {.name = "ShpGuy2Clipping3", .kind = kRectangle, .left = 856, .top = 528, .width = 25, .height = 25, .borderColor = Color::Hex(0xFFFF80)},
    {.name = "ShpGuy4Clipping2", .kind = kRectangle, .left = 904, .top = 504, .width = 25, .height = 25, .borderColor = Color::Hex(0x80FF80)},
    {.name = "ShpGuy3Clipping2", .kind = kRectangle, .left = 880, .top = 504, .width = 25, .height = 25, .borderColor = Color::Hex(0x80FF80)},
    {.name = "ShpGuy2Clipping2", .kind = kRectangle, .left = 856, .top = 504, .width = 25, .height = 25, .borderColor = Color::Hex(0x80FF80)},
    {.name = "ShpGuy4Clipping1", .kind = kRectangle, .left = 904, .top = 480, .width = 25, .height = 25, .borderColor = Color::Hex(0xFFC0C0)},
    {.name = "ShpGuy3Clipping1", .kind = kRectangle, .left = 880, .top = 480, .width = 25, .height = 25, .borderColor = Color::Hex(0xFFC0C0)},
    {.name = "ShpGuy2Clipping1", .kind = kRectangle, .left = 856, .top = 480, .width = 25, .height = 25, .borderColor = Color::Hex(0xFFC0C0)},
    {.name = "imgGuy4Frame(3)", .kind = kPicture, .left = 152, .top = 704, .width = 93, .height = 152, .picture = "guy4_design.gif"},
    {.name = "imgGuy4Frame(2)", .kind = kPicture, .left = 112, .top = 704, .width = 93, .height = 152, .picture = "guy4_design.gif"},
    {.name = "imgGuy4Frame(1)", .kind = kPicture, .left = 88, .top = 704, .width = 93, .height = 152, .picture = "guy4_design.gif"},
    {.name = "imgGuy4Frame(0)", .kind = kPicture, .left = 64, .top = 704, .width = 93, .height = 152, .picture = "guy4_design.gif"},
    {.name = "imgGuy3Frame(4)", .kind = kPicture, .left = 152, .top = 704, .width = 97, .height = 148, .picture = "guy3_design.gif"},
    {.name = "imgGuy3Frame(3)", .kind = kPicture, .left = 120, .top = 704, .width = 97, .height = 148, .picture = "guy3_design.gif"},
    {.name = "imgGuy3Frame(2)", .kind = kPicture, .left = 96, .top = 704, .width = 97, .height = 148, .picture = "guy3_design.gif"},
    {.name = "imgGuy3Frame(1)", .kind = kPicture, .left = 88, .top = 704, .width = 97, .height = 148, .picture = "guy3_design.gif"},
    {.name = "imgGuy3Frame(0)", .kind = kPicture, .left = 64, .top = 704, .width = 97, .height = 148, .picture = "guy3_design.gif"},
    {.name = "imgGuy2Frame(3)", .kind = kPicture, .left = 128, .top = 704, .width = 119, .height = 240, .picture = "guy2_design.gif"},
    {.name = "imgGuy2Frame(2)", .kind = kPicture, .left = 104, .top = 704, .width = 119, .height = 240, .picture = "guy2_design.gif"},
    {.name = "imgGuy2Frame(1)", .kind = kPicture, .left = 80, .top = 704, .width = 119, .height = 240, .picture = "guy2_design.gif"},
    {.name = "imgGuy2Frame(0)", .kind = kPicture, .left = 64, .top = 704, .width = 119, .height = 240, .picture = "guy2_design.gif"},
    {.name = "imgGuy4", .kind = kPicture, .left = -32, .top = 608, .width = 93, .height = 152, .picture = "guy4_design.gif"},
    {.name = "imgGuy3", .kind = kPicture, .left = -40, .top = 608, .width = 97, .height = 148, .picture = "guy3_design.gif"},
    {.name = "imgGuy2", .kind = kPicture, .left = -64, .top = 608, .width = 119, .height = 240, .picture = "guy2_design.gif"},
    {.name = "shpGuy1Clipping5", .kind = kRectangle, .left = 832, .top = 576, .width = 25, .height = 25, .borderColor = Color::Hex(0x8080FF)},
    {.name = "imgArrow", .kind = kPicture, .left = 72, .top = 208, .width = 43, .height = 44, .visible = false},
    {.name = "imgArrowUp(1)", .kind = kPicture, .left = 264, .top = 608, .width = 44, .height = 43, .picture = "arrow_up1.gif"},
    {.name = "imgArrowUp(0)", .kind = kPicture, .left = 256, .top = 608, .width = 44, .height = 43, .picture = "arrow_up0.gif"},
    {.name = "imgArrowRight(1)", .kind = kPicture, .left = 248, .top = 608, .width = 43, .height = 44, .picture = "arrow_right1.gif"},
    {.name = "imgArrowRight(0)", .kind = kPicture, .left = 240, .top = 608, .width = 43, .height = 44, .picture = "arrow_right0.gif"},
    {.name = "imgArrowLeft(1)", .kind = kPicture, .left = 232, .top = 608, .width = 43, .height = 44, .picture = "arrow_left1.gif"},
    {.name = "imgArrowLeft(0)", .kind = kPicture, .left = 224, .top = 608, .width = 43, .height = 44, .picture = "arrow_left0.gif"},
    {.name = "imgArrowDown(1)", .kind = kPicture, .left = 208, .top = 608, .width = 44, .height = 43, .picture = "arrow_down1.gif"},
    {.name = "imgArrowDown(0)", .kind = kPicture, .left = 200, .top = 608, .width = 44, .height = 43, .picture = "arrow_down0.gif"},
    {.name = "lblTitleMessage", .kind = kLabel, .left = 550, .top = 494, .width = 161, .height = 33, .caption = "Loading...", .foreColor = Color::Hex(0xFF0000), .opaque = true, .backColor = Color::Hex(0x000000), .font = "Arial", .fontSize = 18, .bold = true, .align = kCenter},
    {.name = "lblMousePos", .kind = kLabel, .left = 0, .top = 360, .width = 49, .height = 44, .caption = "", .foreColor = Color::Hex(0xFFFF00), .opaque = true, .backColor = Color::Hex(0x000000)},
    {.name = "shpGuy1Clipping4", .kind = kRectangle, .left = 832, .top = 552, .width = 25, .height = 25, .borderColor = Color::Hex(0xFFFFFF)},
    {.name = "shpGuy1Clipping3", .kind = kRectangle, .left = 832, .top = 528, .width = 25, .height = 25, .borderColor = Color::Hex(0xFFFF80)},
    {.name = "shpGuy1Clipping2", .kind = kRectangle, .left = 832, .top = 504, .width = 25, .height = 25, .borderColor = Color::Hex(0x80FF80)},
    {.name = "shpGuy1Clipping1", .kind = kRectangle, .left = 832, .top = 480, .width = 25, .height = 25, .borderColor = Color::Hex(0xFFC0C0)},
    {.name = "imgGuy1Frame(3)", .kind = kPicture, .left = 88, .top = 704, .width = 163, .height = 249, .picture = "guy1_design.gif"},
    {.name = "imgGuy1Frame(2)", .kind = kPicture, .left = 72, .top = 704, .width = 163, .height = 249, .picture = "guy1_design.gif"},
    {.name = "imgGuy1Frame(1)", .kind = kPicture, .left = 56, .top = 704, .width = 163, .height = 249, .picture = "guy1_design.gif"},
    {.name = "imgGuy1Frame(0)", .kind = kPicture, .left = 48, .top = 704, .width = 163, .height = 249, .picture = "guy1_design.gif"},
    {.name = "imgGuy1", .kind = kPicture, .left = -112, .top = 608, .width = 163, .height = 249, .picture = "guy1_design.gif"},
    {.name = "imgHeartEmpty", .kind = kPicture, .left = 752, .top = 664, .width = 47, .height = 65, .picture = "heart_empty.gif"},
    {.name = "imgHeartFull", .kind = kPicture, .left = 704, .top = 664, .width = 47, .height = 65, .picture = "heart_full.gif"},
    {.name = "shpBorder", .kind = kRectangle, .left = 52, .top = 7, .width = 682, .height = 442, .borderColor = Color::Hex(0xFFFFFF)},
    {.name = "lblScore", .kind = kLabel, .left = 632, .top = 468, .width = 89, .height = 25, .caption = "", .foreColor = Color::Hex(0xFF8000), .opaque = true, .backColor = Color::Hex(0x000000), .font = "MS Sans Serif", .fontSize = 13.5, .bold = true},
    {.name = "imgAmmoCounter", .kind = kPicture, .left = 63, .top = 453, .width = 81, .height = 81, .picture = "ammo6.gif"},
    {.name = "imgAmmo(6)", .kind = kPicture, .left = 680, .top = 632, .width = 81, .height = 81, .picture = "ammo6.gif"},
    {.name = "imgAmmo(5)", .kind = kPicture, .left = 576, .top = 632, .width = 81, .height = 81, .picture = "ammo5.gif"},
    {.name = "imgAmmo(4)", .kind = kPicture, .left = 472, .top = 632, .width = 81, .height = 81, .picture = "ammo4.gif"},
    {.name = "imgAmmo(3)", .kind = kPicture, .left = 368, .top = 632, .width = 81, .height = 81, .picture = "ammo3.gif"},
    {.name = "imgAmmo(2)", .kind = kPicture, .left = 264, .top = 632, .width = 81, .height = 81, .picture = "ammo2.gif"},
    {.name = "imgAmmo(1)", .kind = kPicture, .left = 160, .top = 632, .width = 81, .height = 81, .picture = "ammo1.gif"},
    {.name = "lblTitleScore", .kind = kLabel, .left = 562, .top = 467, .width = 73, .height = 25, .caption = "Score:", .foreColor = Color::Hex(0xFFFF00), .opaque = true, .backColor = Color::Hex(0x000000), .font = "MS Sans Serif", .fontSize = 13.5, .bold = true},
    {.name = "imgScoreBox", .kind = kPicture, .left = 540, .top = 462, .width = 183, .height = 65, .picture = "scorebox.gif"},
    {.name = "imgLives(4)", .kind = kPicture, .left = 432, .top = 462, .width = 47, .height = 65, .picture = "heart_full.gif"},
    {.name = "imgLives(3)", .kind = kPicture, .left = 368, .top = 462, .width = 47, .height = 65, .picture = "heart_full.gif"},
    {.name = "imgLives(2)", .kind = kPicture, .left = 304, .top = 464, .width = 47, .height = 65, .picture = "heart_full.gif"},
    {.name = "imgLives(1)", .kind = kPicture, .left = 240, .top = 462, .width = 47, .height = 65, .picture = "heart_full.gif"},
    {.name = "imgLives(0)", .kind = kPicture, .left = 176, .top = 462, .width = 47, .height = 65, .picture = "heart_full.gif"},
    {.name = "imgAmmo(0)", .kind = kPicture, .left = 56, .top = 632, .width = 81, .height = 81, .picture = "ammo0.gif"},
    {.name = "imgBackground", .kind = kPicture, .left = 53, .top = 8, .width = 680, .height = 440, .visible = false, .picture = "scene_blank.gif"},
}};

/// The timers as the game starts them (PlayTimers), so that the window's and the game's agree.
constexpr std::array<TimerRow, PlayTimers::kAll.size()> kTimers = [] {
  // This constexpr lambda runs once at compile time on a default-built PlayTimers, so each row
  // copies a game timer's name, period and enabled flag. A change to the game's timer defaults
  // reaches the window's layout with no edit here. Because kTimers is constexpr, Name, Interval
  // and Enabled must be usable in constant expressions.
  constexpr PlayTimers kGameTimers;
  // Value-initialized so that every row has a defined value before the loop fills it.
  std::array<TimerRow, PlayTimers::kAll.size()> rows{};
  // One row per entry of PlayTimers::kAll, in its order; this is the same order in which the
  // MainWindow constructor fills timers_.
  for (size_t i = 0; i < rows.size(); ++i) {
    // kAll holds pointers to members; .* picks the i-th timer out of kGameTimers.
    const GameTimer& t = kGameTimers.*PlayTimers::kAll[i];
    // The name is what the MainWindow constructor later looks up with FindTimer, so the window's
    // timers and the game's pair up by it.
    rows[i] = {.name = t.Name(), .interval = t.Interval(), .enabled = t.Enabled()};
  }
  return rows;
}();

}  // namespace

// The definition the MainWindow constructor passes to Form under the name frmMainWindow. It holds
// the window's caption, back colour, background picture, crosshair cursor with its hot spot at
// (15, 16), icon and font, then the rows above and the timers built from the game's.
const FormDefinition kMainWindowDefinition = {
    .caption = "Plinkerton",
    .backColor = Color::Hex(0x000000),
    .picture = "mainwindow_bg.gif",
    .cursor = "crosshair.gif",
    .cursorHotSpot = {15, 16},
    .icon = "icon32.png",
    .font = "MS Sans Serif",
    .fontSize = 12,
    .rows = kRows,
    .timers = kTimers,
};

}  // namespace plink
