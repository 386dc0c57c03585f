#include "foundation/render.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "foundation/form.h"
#include "foundation/keys.h"
#include "tests/test_support.h"

namespace plink {
namespace {

using test::PixelAt;

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kYellow = 0xFFFF00, kGrey = 0x202020;

constexpr std::array<LayoutRow, 10> kRows = {{
    {.name = "lblOver",
     .kind = ElementKind::Label,
     .left = 20,
     .top = 20,
     .width = 200,
     .height = 40,
     .caption = "WWWWWWWW",
     .foreColor = Color::Hex(kYellow),
     .font = "Arial",
     .fontSize = 20,
     .bold = true},
    {.name = "lblWrap",
     .kind = ElementKind::Label,
     .left = 300,
     .top = 20,
     .width = 60,
     .height = 200,
     .caption = "MMM MMM MMM MMM",
     .foreColor = Color::Hex(kYellow),
     .font = "Arial",
     .fontSize = 12},
    {.name = "lblBox",
     .kind = ElementKind::Label,
     .left = 400,
     .top = 20,
     .width = 80,
     .height = 30,
     .caption = "",
     .opaque = true,
     .backColor = Color::Hex(kBlue)},
    {.name = "imgFront",
     .kind = ElementKind::Picture,
     .left = 100,
     .top = 200,
     .width = 60,
     .height = 60,
     .picture = "red.png"},
    {.name = "imgBack",
     .kind = ElementKind::Picture,
     .left = 130,
     .top = 230,
     .width = 60,
     .height = 60,
     .picture = "blue.png"},
    {.name = "imgHole",
     .kind = ElementKind::Picture,
     .left = 400,
     .top = 200,
     .width = 90,
     .height = 90,
     .picture = "holed.png"},
    {.name = "shpHatch",
     .kind = ElementKind::Rectangle,
     .left = 600,
     .top = 200,
     .width = 80,
     .height = 80,
     .borderColor = Color::Hex(0xFFFFFF),
     .borderWidth = 4,
     .fillColor = Color::Hex(kRed),
     .fill = FillStyle::DiagonalCross},
    {.name = "cmdGo",
     .kind = ElementKind::Button,
     .left = 600,
     .top = 400,
     .width = 60,
     .height = 25,
     .caption = "&Go"},
    {.name = "imgEdge",
     .kind = ElementKind::Picture,
     .left = 770,
     .top = 500,
     .width = 60,
     .height = 60,
     .picture = "blue.png"},
    {.name = "txtName",
     .kind = ElementKind::TextBox,
     .left = 300,
     .top = 480,
     .width = 129,
     .height = 33,
     .foreColor = Color::Hex(0x000000),
     .backColor = Color::Hex(0xFFFFC0),
     .font = "Arial",
     .fontSize = 15.75},
}};
constexpr FormDefinition kDefinition = {.backColor = Color::Hex(kGrey), .rows = kRows};

class RenderForm : public Form {
 public:
  explicit RenderForm(Environment& env) : Form(env, "frmRender", kDefinition) {}
  Label lblOver{*this, "lblOver"};
  Label lblWrap{*this, "lblWrap"};
  Label lblBox{*this, "lblBox"};
  PictureBox imgFront{*this, "imgFront"};
  PictureBox imgBack{*this, "imgBack"};
  PictureBox imgHole{*this, "imgHole"};
  Shape shpHatch{*this, "shpHatch"};
  Button cmdGo{*this, "cmdGo"};
  PictureBox imgEdge{*this, "imgEdge"};
  TextBox txtName{*this, "txtName"};
};

class RenderTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = test::ScratchFolder();
    test::WritePicture(root_ / "assets" / "red.png", 60, 60, kRed);
    test::WritePicture(root_ / "assets" / "blue.png", 60, 60, kBlue);
    test::WritePicture(root_ / "assets" / "holed.png", 90, 90, kBlue, /*hole=*/true);
    h_ = std::make_unique<test::Headless>(root_);
    form_ = std::make_unique<RenderForm>(h_->env);
    form_->Show();
  }
  std::vector<uint8_t> Draw() {
    SurfacePtr frame = Renderer::NewFrame();
    renderer_.Draw(*form_, frame.get());
    return Renderer::ToRgba(frame.get());
  }
  /// How many pixels of a colour lie in a rectangle.
  static int Count(const std::vector<uint8_t>& rgba, Rect r, uint32_t rgb) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x) n += PixelAt(rgba, x, y) == rgb;
    }
    return n;
  }
  std::filesystem::path root_;
  std::unique_ptr<test::Headless> h_;
  std::unique_ptr<RenderForm> form_;
  Renderer renderer_;
};

TEST_F(RenderTest, EarlierRowsInFrontAndTransparencyShowsThrough) {
  const auto px = Draw();
  EXPECT_EQ(PixelAt(px, 5, 5), kGrey);     // the window's colour
  EXPECT_EQ(PixelAt(px, 145, 245), kRed);  // overlap: the earlier row wins
  EXPECT_EQ(PixelAt(px, 185, 285), kBlue);
  EXPECT_EQ(PixelAt(px, 445, 245), kGrey);  // the hole in the picture
  EXPECT_EQ(PixelAt(px, 405, 205), kBlue);
  EXPECT_EQ(PixelAt(px, 790, 530), kBlue);                  // clipped at the window's edge
  EXPECT_EQ(Count(px, {400, 20, 80, 30}, kBlue), 80 * 30);  // an opaque label without text

  form_->imgFront.Picture = plink::Picture();  // an empty picture shows nothing
  form_->imgBack.Visible = false;
  const auto after = Draw();
  EXPECT_EQ(PixelAt(after, 145, 245), kGrey);
}

// The live window draws again only what changed. Each step below changes the window as the
// game does; after it, the frame drawn in parts must equal a frame drawn whole.
TEST_F(RenderTest, DrawingOnlyWhatChangedGivesThePixelsOfDrawingEverything) {
  RenderForm& f = *form_;
  struct Step {
    const char* what;
    std::function<void()> change;
    bool small;  ///< the redrawn areas stay well under the whole window
  };
  const std::vector<Step> steps = {
      {"nothing", [] {}, true},
      {"a picture moves over another", [&] { f.imgFront.Left = 150; }, true},
      {"a picture hides", [&] { f.imgBack.Visible = false; }, true},
      {"it shows again", [&] { f.imgBack.Visible = true; }, true},
      {"a picture is emptied", [&] { f.imgFront.Picture = plink::Picture(); }, true},
      {"and filled again", [&] { f.imgFront.Picture = f.imgBack.Picture; }, true},
      {"a caption changes", [&] { f.lblOver.Caption = "MM"; }, true},
      {"a label grows with its caption",
       [&] {
         f.lblOver.AutoSize = true;
         f.lblOver.Caption = "WWWWWWWWWWWWWWWWWWWW";
       },
       true},
      {"and shrinks back", [&] { f.lblOver.Caption = "W"; }, true},
      {"an opaque one-line label outgrows both its edges",
       [&] {
         f.lblBox.OneLine = true;
         f.lblBox.Alignment = Align::Center;
         f.lblBox.Caption = "x 32002 WWWWWWWW";
       },
       true},
      {"and fits again", [&] { f.lblBox.Caption = "x 9"; }, true},
      {"a stretched picture under a moving one",
       [&] {
         f.imgBack.Stretch = true;
         f.imgBack.Width = 127;
         f.imgBack.Height = 83;
       },
       true},
      {"the moving one touches its corner",
       [&] {
         f.imgFront.Left = 240;
         f.imgFront.Top = 280;
       },
       true},
      {"the hatching is crossed", [&] { f.imgHole.Left = 620; }, true},
      {"the text box gets its focus and text",
       [&] {
         f.SetFocus(&f.txtName);
         f.txtName.Text = "PAUL";
       },
       true},
      {"a button is disabled", [&] { f.cmdGo.Enabled = false; }, true},
      {"a picture goes off the window", [&] { f.imgEdge.Left = 900; }, true},
      {"the hatching hides", [&] { f.shpHatch.Visible = false; }, true},
      {"and shows again over what is behind it", [&] { f.shpHatch.Visible = true; }, true},
      {"a text shows over a picture",
       [&] {
         f.lblWrap.Visible = false;
         f.lblWrap.Left = 120;
         f.lblWrap.Top = 200;
       },
       true},
      {"the text shows there", [&] { f.lblWrap.Visible = true; }, true},
      {"and again while the picture moves under it",
       [&] {
         f.lblWrap.Visible = false;
         f.imgFront.Left = 110;
         f.imgFront.Top = 210;
       },
       true},
      {"the text shows as the picture moves back",
       [&] {
         f.lblWrap.Visible = true;
         f.imgFront.Left = 100;
       },
       true},
      {"a picture shows behind the text",
       [&] {
         f.imgHole.Visible = false;
         f.imgHole.Left = 100;
       },
       true},
      {"the picture shows", [&] { f.imgHole.Visible = true; }, true},
      {"the window's colour changes", [&] { f.BackColor = Color::Hex(kBlue); }, false},
  };
  SurfacePtr frame = Renderer::NewFrame();
  Renderer live;
  live.Draw(*form_, frame.get());
  for (const Step& step : steps) {
    step.change();
    const std::vector<Rect> drawn = live.DrawChanges(*form_, frame.get());
    EXPECT_EQ(Renderer::ToRgba(frame.get()), Draw()) << step.what;
    long area = 0;
    for (const Rect& r : drawn) area += static_cast<long>(r.w) * r.h;
    if (step.small) {
      EXPECT_LT(area, kClientWidth * kClientHeight / 8) << step.what;
    } else {
      EXPECT_EQ(area, kClientWidth * kClientHeight) << step.what;
    }
  }
}

TEST_F(RenderTest, ALargePaletteBackgroundDrawsTheSamePixelsFromItsCopy) {
  // A photograph as the game's GIFs are: 256 colours, no transparent one, window-sized.
  SurfacePtr photo(SDL_CreateRGBSurfaceWithFormat(0, kClientWidth, kClientHeight, 8, SDL_PIXELFORMAT_INDEX8));
  SDL_Color colours[256];
  for (int i = 0; i < 256; ++i) colours[i] = {Uint8(i), Uint8(i * 7), Uint8(255 - i), 255};
  SDL_SetPaletteColors(photo->format->palette, colours, 0, 256);
  for (int y = 0; y < kClientHeight; ++y) {
    for (int x = 0; x < kClientWidth; ++x) static_cast<Uint8*>(photo->pixels)[y * photo->pitch + x] = Uint8(x * 3 + y);
  }
  ASSERT_EQ(IMG_SavePNG(photo.get(), (root_ / "assets" / "photo.png").c_str()), 0) << IMG_GetError();
  form_->Picture = form_->LoadPicture((root_ / "assets" / "photo.png").string());
  ASSERT_EQ(form_->Picture.image()->surface()->format->BitsPerPixel, 8);
  // What a straight draw of the palette picture gives, beside the elements drawn over it.
  SurfacePtr expected = Renderer::NewFrame();
  SDL_BlitSurface(form_->Picture.image()->surface(), nullptr, expected.get(), nullptr);
  const std::vector<uint8_t> straight = Renderer::ToRgba(expected.get());
  for (const auto& px : {Draw(), Draw()}) {  // converted on the first draw, kept for the second
    EXPECT_EQ(PixelAt(px, 5, 5), PixelAt(straight, 5, 5));
    EXPECT_EQ(PixelAt(px, 250, 400), PixelAt(straight, 250, 400));
    EXPECT_EQ(PixelAt(px, 145, 245), kRed);  // the elements still on top
  }
  int differing = 0;
  const auto px = Draw();
  for (int y = 300; y < kClientHeight; ++y) {  // below the elements but the button and text box
    for (int x = 0; x < 290; ++x) differing += PixelAt(px, x, y) != PixelAt(straight, x, y);
  }
  EXPECT_EQ(differing, 0);

  // The same photograph as a picture element over the whole window, behind some elements
  // and in front of others: those in front show, those behind it do not.
  form_->Picture = plink::Picture();
  form_->imgEdge.Left = 0;
  form_->imgEdge.Top = 0;
  form_->imgEdge.Picture = form_->LoadPicture((root_ / "assets" / "photo.png").string());
  const auto covered = Draw();
  EXPECT_EQ(PixelAt(covered, 145, 245), kRed);                         // in front
  EXPECT_EQ(PixelAt(covered, 350, 495), PixelAt(straight, 350, 495));  // the text box behind
  EXPECT_EQ(PixelAt(covered, 5, 5), PixelAt(straight, 5, 5));
}

TEST_F(RenderTest, LabelsDrawTheirTextWrappedAndTransparent) {
  form_->imgFront.Left = 20;  // put a picture behind the label
  form_->imgFront.Top = 20;
  const auto px = Draw();
  const Rect label{20, 20, 200, 40};
  const int yellow = Count(px, label, kYellow);
  EXPECT_GT(yellow, 200);
  EXPECT_GT(Count(px, label, kRed), 200);               // the picture shows between the letters
  EXPECT_EQ(Count(px, {220, 20, 60, 40}, kYellow), 0);  // nothing spills out of the label

  // Four words in a narrow label: four lines.
  int lines = 0;
  bool inLine = false;
  for (int y = 20; y < 220; ++y) {
    const bool ink = Count(px, {300, y, 60, 1}, kYellow) > 0;
    lines += ink && !inLine;
    inLine = ink;
  }
  EXPECT_EQ(lines, 4);

  form_->lblOver.FontSize = 10;  // a smaller font: fewer pixels
  EXPECT_LT(Count(Draw(), label, kYellow), yellow / 2);

  // A label that fits its caption runs on one line past its width, from its left edge.
  form_->lblWrap.AutoSize = true;
  form_->lblWrap.Alignment = Align::Center;
  const auto fitted = Draw();
  EXPECT_GT(Count(fitted, {360, 20, 100, 20}, kYellow), 50);
  EXPECT_EQ(Count(fitted, {300, 45, 60, 175}, kYellow), 0);
  EXPECT_GT(Count(fitted, {300, 20, 10, 20}, kYellow), 0);
}

TEST_F(RenderTest, AWordWiderThanItsLabelIsCutAtTheRightEdgeNotBroken) {
  for (const Align align : {Align::Left, Align::Center, Align::Right}) {
    SCOPED_TRACE(static_cast<int>(align));
    form_->lblWrap.Alignment = align;
    form_->lblWrap.Caption = "WWWWWWWWWWWW";
    const auto px = Draw();
    EXPECT_GT(Count(px, {300, 20, 60, 25}, kYellow), 20);  // one line, as far as the label goes
    EXPECT_GT(Count(px, {300, 20, 4, 25}, kYellow), 0);    // from its left edge
    EXPECT_GT(Count(px, {356, 20, 4, 25}, kYellow), 0);    // to its right edge
    EXPECT_EQ(Count(px, {300, 45, 60, 175}, kYellow), 0);  // and no second line
    EXPECT_EQ(Count(px, {360, 20, 40, 200}, kYellow), 0);  // nor past the edge
  }
  // Words still go to the next line at their spaces; a long one keeps a line of its own.
  form_->lblWrap.Alignment = Align::Left;
  form_->lblWrap.Caption = "Scn 10 WWWWWWWW 9";
  const auto px = Draw();
  for (const int line : {0, 1, 2}) EXPECT_GT(Count(px, {300, 20 + 19 * line, 60, 16}, kYellow), 0) << line;
  EXPECT_EQ(Count(px, {300, 20 + 19 * 3, 60, 100}, kYellow), 0);
}

TEST_F(RenderTest, AOneLineLabelGrowsPastItsEdgesByItsAlignmentAndItsBackgroundWithIt) {
  // lblWrap stands at 300..360; "x 32002" in 16 px bold is wider than that, "x 9" is not.
  struct Case {
    Align align;
    std::string caption;
    int inkLeftOf300, inkRightOf360;  // ink beyond each edge: 0 none, 1 some
  };
  const Case cases[] = {
      {Align::Left, "x 32002 WW", 0, 1},
      {Align::Center, "x 32002 WW", 1, 1},
      {Align::Right, "x 32002 WW", 1, 0},
      {Align::Center, "x 9", 0, 0},
  };
  form_->lblWrap.OneLine = true;
  form_->lblWrap.Opaque = true;
  form_->lblWrap.BackColor = Color::Hex(kBlue);
  form_->lblWrap.Height = 25;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption + " " + std::to_string(static_cast<int>(c.align)));
    form_->lblWrap.Alignment = c.align;
    form_->lblWrap.Caption = c.caption;
    const auto px = Draw();
    EXPECT_EQ(Count(px, {300, 45, 60, 175}, kYellow), 0);  // no second line
    EXPECT_EQ(Count(px, {240, 20, 60, 25}, kYellow) > 0, c.inkLeftOf300 == 1);
    EXPECT_EQ(Count(px, {360, 20, 60, 25}, kYellow) > 0, c.inkRightOf360 == 1);
    // The background is behind the whole line: no pixel of the window's colour next to ink.
    EXPECT_EQ(Count(px, {240, 20, 180, 25}, kGrey) > 0, true);
    for (int x = 240; x < 420; ++x) {
      const bool ink = Count(px, {x, 20, 1, 25}, kYellow) > 0;
      if (ink) {
        EXPECT_EQ(Count(px, {x, 20, 1, 25}, kGrey), 0) << x;
      }
    }
  }
  // A caption that fits is drawn exactly as a label that may break its lines draws it.
  const auto oneLine = Draw();
  form_->lblWrap.OneLine = false;
  EXPECT_EQ(Draw(), oneLine);
}

TEST_F(RenderTest, RectanglesHaveBordersAndCrossHatching) {
  const auto px = Draw();
  EXPECT_EQ(Count(px, {600, 200, 80, 4}, 0xFFFFFF), 80 * 4);  // a border four pixels wide
  // Inside the border: the hatch lines, with the window's colour between them.
  int hatch = 0, other = 0;
  for (int y = 210; y < 270; ++y) {
    for (int x = 610; x < 670; ++x) {
      const bool onLine = (x + y) % 8 == 0 || (x - y + 8000) % 8 == 0;
      const uint32_t c = PixelAt(px, x, y);
      hatch += onLine && c == kRed;
      other += !onLine && c == kGrey;
    }
  }
  EXPECT_GT(hatch, 700);  // about one pixel in four
  EXPECT_EQ(hatch + other, 60 * 60);
}

TEST_F(RenderTest, ButtonsAndFacesLookLikeTheirKind) {
  const auto px = Draw();
  EXPECT_EQ(PixelAt(px, 603, 403), 0xC0C0C0);              // button face
  EXPECT_GT(Count(px, {600, 400, 60, 25}, 0x000000), 20);  // the caption and the outline

  FontBook& fonts = renderer_.fonts();
  EXPECT_NE(fonts.FileFor("Arial", false, false).find("LiberationSans-Regular"), std::string::npos);
  EXPECT_NE(fonts.FileFor("MS Sans Serif", true, false).find("LiberationSans-Bold"), std::string::npos);
  EXPECT_NE(fonts.FileFor("Impact", false, false).find("Bebas"), std::string::npos);
}

TEST_F(RenderTest, ATextBoxKeepsTheEndBeingTypedInView) {
  for (int i = 0; i < 12; ++i) form_->KeyPress('W');  // wider than the box
  ASSERT_EQ(form_->txtName.Text.size(), 12u);
  const auto px = Draw();
  // The caret: an unbroken line of ink just inside the right-hand border.
  int longest = 0, run = 0;
  for (int y = 482; y < 511; ++y) {
    run = PixelAt(px, 300 + 129 - 5, y) == 0x000000 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  EXPECT_GE(longest, 18);

  // With the caret taken to the start, the text slides back so that the caret shows.
  form_->KeyDown(KeyCodeFromName("Home"), 0);
  const auto home = Draw();
  longest = run = 0;
  for (int y = 482; y < 511; ++y) {
    run = PixelAt(home, 300 + 4, y) == 0x000000 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  EXPECT_GE(longest, 18);
}

}  // namespace
}  // namespace plink
