// Renders the title window's screens to PNG files (printed in the log) and checks the
// places and colours that show whether each screen is put together right.
#include <filesystem>
#include <iostream>

#include "foundation/render.h"
#include "tests/title/title_fixture.h"

namespace plink::test {
namespace {

// Adds a renderer to TitleTest so that each test can draw the window at chosen clock times and
// probe single pixels, with colours compared as 0xRRGGBB values.
class ScreensTest : public TitleTest {
 protected:
  /// Draws the window, saves it under the test's folder and returns its pixels.
  std::vector<uint8_t> Shot(const std::string& name) {
    // Each shot draws into a new frame, so nothing from an earlier shot shows through. The path is
    // printed so that a failing run can be inspected by eye.
    auto frame = Renderer::NewFrame();
    renderer_.Draw(*title_, frame.get());
    const auto dir = std::filesystem::path(testing::TempDir()) / "plink" / "title_screens";
    // create_directories leaves an existing folder alone, so the shots after the first one go into
    // the same folder.
    std::filesystem::create_directories(dir);
    const std::string path = (dir / (name + ".png")).string();
    // A failed save fails the test but does not stop it, and the pixels are still returned for the
    // checks that follow.
    EXPECT_TRUE(Renderer::SavePng(frame.get(), path));
    std::cout << "screen: " << path << "\n";
    return Renderer::ToRgba(frame.get());
  }
  /// Whether some pixel of a rectangle has the colour (text is drawn with soft edges).
  static bool Shows(const std::vector<uint8_t>& rgba, Rect r, uint32_t rgb) {
    // Scans row by row and stops at the first exact match, so the rectangle must take in the solid
    // core of some glyph and not only its soft edge. A rectangle of zero width or height finds
    // nothing.
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x) {
        if (PixelAt(rgba, x, y) == rgb) return true;
      }
    }
    return false;
  }

  // One renderer serves every Shot in a test.
  Renderer renderer_;
};

TEST_F(ScreensTest, Intro) {
  Open();
  // At 800 ms the first intro step has come, with a white background and a black word.
  RunUntil(800);
  auto px = Shot("intro_step1");
  // (5,5) is a corner the slogan never reaches, so it reads the window's background colour.
  EXPECT_EQ(PixelAt(px, 5, 5), 0xFFFFFFU);
  EXPECT_TRUE(Shows(px, {10, 185, 774, 169}, 0x000000)) << "the word in black";
  RunUntil(3800);
  px = Shot("intro_step6");
  EXPECT_EQ(PixelAt(px, 5, 5), 0x000000U);
  EXPECT_TRUE(Shows(px, {10, 185, 774, 169}, 0xFFFFFF)) << "the word in white";
  // At 4250 the logo appears. (100,165) lies inside its top left corner and (96,165), four pixels
  // to the left, is still white, which pins the logo's left edge between them.
  RunUntil(4250);
  px = Shot("intro_logo");
  EXPECT_EQ(PixelAt(px, 100, 165), 0xC02020U) << "the logo's top left corner";
  EXPECT_EQ(PixelAt(px, 96, 165), 0xFFFFFFU);
  EXPECT_TRUE(Shows(px, {241, 360, 313, 25}, 0x000000)) << "the contact line";
}

TEST_F(ScreensTest, TitleBackgroundAndModeSelect) {
  SeedLevels(1, 0);
  Open();
  // 9251 is the first millisecond at which the blinking start prompt shows its picture; at 9250 it
  // is still empty.
  RunUntil(9251);
  auto px = Shot("title_background");
  EXPECT_EQ(PixelAt(px, 5, 5), 0x103010U);
  EXPECT_EQ(PixelAt(px, 254, 405), 0xE0E0E0U) << "the start prompt";

  // Goes past the start prompt to the mode select, then hovers over button 1 until it is fully
  // open.
  Click(title_->imgClick2Start);
  OpenButton(1);
  RunUntil(Now() + 700);  // let the hover text come up
  px = Shot("mode_select");
  EXPECT_EQ(PixelAt(px, 246, 380), 0x2060C0U) << "the mode picture through the open button";
  EXPECT_EQ(PixelAt(px, 43, 331), 0x004000U) << "a closed button";
  EXPECT_EQ(PixelAt(px, 501, 331), 0x404040U) << "the locked Challenges button";
  EXPECT_EQ(PixelAt(px, 320, 420), 0x103010U) << "no start prompt any more";
}

TEST_F(ScreensTest, Settings) {
  // Three secrets are unlocked, so boxes 0 to 2 show numbers, box 3 offers the next challenge and
  // box 4 stays locked.
  SeedLevels(2, 3);
  Open();
  RunUntil(100);
  // Skips the intro at 100 ms and leaves the start prompt. It takes the same way as
  // OpenModeSelect, without that method's stage assertion.
  Click(title_->lblSlogan);
  Click(title_->imgClick2Start);
  OpenSettings();
  Click(title_->imgSettingsBox[4]);  // nothing: locked
  Move(title_->imgSettingsBox[2]);
  RunUntil(Now() + 1000);  // the cancel prompt shows
  auto px = Shot("settings_credit");
  // The probe takes box 0's position from the element, so it follows the layout. The +2 offset
  // puts it inside the rim.
  const Rect box0 = title_->imgSettingsBox[0].Bounds();
  EXPECT_EQ(PixelAt(px, box0.x + 2, box0.y + 2), 0x4060A0U) << "box 0";
  EXPECT_EQ(PixelAt(px, 5, 5), 0x303010U);
  EXPECT_TRUE(Shows(px, title_->lblSettingsBox[0].Bounds(), 0xFFFF00)) << "the secret's number";
  EXPECT_TRUE(Shows(px, {296, 332, 209, 25}, 0xFF8000)) << "the title";
  EXPECT_TRUE(Shows(px, {296, 384, 209, 17}, 0xFFFFFF)) << "the status";
  EXPECT_EQ(PixelAt(px, 275, 428), 0xE08000U) << "the cancel prompt";
  // Hovering over box 3 shows the challenge text. That shot is only saved for viewing and is not
  // checked.
  Move(title_->imgSettingsBox[3]);
  Shot("settings_challenge");
}

TEST_F(ScreensTest, HighScoresAndNameEntry) {
  PlaySaveVariables v = DefaultSave();
  v.ReturnAction = 2;
  v.Score = 7350;
  v.Hits = 92;
  v.HostagesShot = 2;
  v.Misses = 14;
  Seed(v);
  Open();
  Type("Bartholomew");
  RunUntil(Now() + 1000);
  auto px = Shot("name_entry");
  EXPECT_EQ(PixelAt(px, 338, 330), 0xFFFFC0U) << "the text box";
  EXPECT_TRUE(Shows(px, {241, 192, 312, 33}, 0xFFFF00)) << "the headline";
  EXPECT_TRUE(Shows(px, {224, 384, 345, 17}, 0xFF8000)) << "the statistics";
  EXPECT_EQ(PixelAt(px, 127, 462), 0xE0C000U) << "the return prompt";

  Click(title_->cmdNewHighScore);
  px = Shot("high_scores");
  EXPECT_TRUE(Shows(px, {224, 208, 345, 25}, 0xFF0000)) << "first entry";
  EXPECT_TRUE(Shows(px, {224, 280, 345, 25}, 0xFF8000)) << "second entry";
  EXPECT_TRUE(Shows(px, {224, 349, 345, 25}, 0xFFFF00)) << "third entry";
  EXPECT_TRUE(Shows(px, {384, 208, 25, 25}, 0xFFFFFF)) << "the dash";
}

TEST_F(ScreensTest, GetReady) {
  Open();
  RunUntil(100);
  Click(title_->lblSlogan);
  Click(title_->imgClick2Start);
  ChooseButton(1);
  auto px = Shot("get_ready");
  EXPECT_TRUE(Shows(px, {10, 185, 774, 169}, 0xFFFF00));
  EXPECT_EQ(PixelAt(px, 5, 5), 0x000000U);
}

}  // namespace
}  // namespace plink::test
