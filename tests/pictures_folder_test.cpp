/*
 * Tests how the screenshot folder is chosen and how a passing note joins the window title.
 * PicturesInUserDirs reads the text of a user-dirs file against a home folder and gives the
 * pictures folder, or an empty string when none applies. ScreenshotFolder takes, in order, a
 * pictures variable, a config folder and a home, and appends plinkerton to the first source that
 * yields a folder. TitleNote runs on a clock in milliseconds given with each call.
 */
#include "app/pictures_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/title_note.h"
#include "tests/test_support.h"

namespace plink {
namespace {

namespace fs = std::filesystem;

// The cases show the rules: the value must be quoted and start with $HOME followed by a slash or
// the closing quote, or be absolute. Escaped quotes and dollars are unescaped, spaces around the
// equals sign are allowed, and a later line overrides an earlier one.
TEST(PicturesFolder, TheLineOfUserDirsIsReadAsXdgUserDirsWritesIt) {
  struct Case {
    const char* text;
    const char* home;
    const char* folder;
  };
  const Case cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/ann", "/home/ann/Pictures"},
      {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "XDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_MUSIC_DIR=\"$HOME/Musik\"\n",
       "/home/ann", "/home/ann/Bilder"},
      {"  XDG_PICTURES_DIR = \"/srv/photos\"\n", "/home/ann", "/srv/photos"},
      {"XDG_PICTURES_DIR=\"$HOME\"\n", "/home/ann", "/home/ann"},  // switched off: the home itself
      {"XDG_PICTURES_DIR=\"$HOME/My \\\"Shots\\\" \\$x\"", "/home/ann", "/home/ann/My \"Shots\" $x"},
      {"XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n", "/home/ann", "/home/ann/b"},
      // Neither under the home nor absolute, or not that line: nothing.
      {"XDG_PICTURES_DIR=\"Pictures\"\n", "/home/ann", ""},
      {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", "/home/ann", ""},
      {"XDG_PICTURES_DIR=$HOME/Pictures\n", "/home/ann", ""},
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\n", "/home/ann", ""},
      {"# XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/ann", ""},
      {"XDG_PICTURES_DIRS=\"$HOME/Pictures\"\n", "/home/ann", ""},
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "", ""},
      {"", "/home/ann", ""},
  };
  // The trace names the failing case by its file text.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PicturesInUserDirs(c.text, c.home), c.folder);
  }
}

TEST(PicturesFolder, TheVariableThenUserDirsThenPictures) {
  const fs::path root = test::ScratchFolder();
  const std::string home = (root / "home").string();
  fs::create_directories(root / "home" / ".config");
  fs::create_directories(root / "config");
  std::ofstream(root / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";

  // No user-dirs.dirs in ~/.config: ~/Pictures.
  EXPECT_EQ(ScreenshotFolder({"", "", home}), home + "/Pictures/plinkerton");
  // A relative variable or config folder counts as unset, so the search falls through to the
  // home's Pictures.
  EXPECT_EQ(ScreenshotFolder({"relative/pictures", "relative/config", home}), home + "/Pictures/plinkerton");
  // The one XDG_CONFIG_HOME holds.
  EXPECT_EQ(ScreenshotFolder({"", (root / "config").string(), home}), home + "/Fotos/plinkerton");
  // The variable wins.
  EXPECT_EQ(ScreenshotFolder({"/srv/shots", (root / "config").string(), home}), "/srv/shots/plinkerton");
  // An absolute variable needs neither a config folder nor a home.
  EXPECT_EQ(ScreenshotFolder({"/srv/shots", "", ""}), "/srv/shots/plinkerton");
  // ~/.config's, when XDG_CONFIG_HOME is not set.
  fs::copy_file(root / "config" / "user-dirs.dirs", root / "home" / ".config" / "user-dirs.dirs");
  // With the config folder empty, the copy under the home's .config is read instead.
  EXPECT_EQ(ScreenshotFolder({"", "", home}), home + "/Fotos/plinkerton");
  // No home and no variable: nowhere (never the current folder).
  EXPECT_EQ(ScreenshotFolder({"", "", ""}), "");
}

TEST(TitleNote, ShownForTwoSecondsThenTheCaptionComesBack) {
  TitleNote note;
  EXPECT_EQ(note.Title("Plinkerton", 0), "Plinkerton");
  EXPECT_EQ(note.EndsIn(0), -1);
  note.Show("Screenshot saved to ~/Pictures/plinkerton/plinkerton-1.png", 1000);
  EXPECT_EQ(note.Title("Plinkerton", 1000), "Plinkerton - Screenshot saved to ~/Pictures/plinkerton/plinkerton-1.png");
  // EndsIn counts milliseconds left: shown at 1000 for 2000 ms, it gives 2000 now, 1 at 2999, and
  // -1 from 3000 on.
  EXPECT_EQ(note.EndsIn(1000), 2000);
  EXPECT_EQ(note.Title("Plinkerton", 2999), "Plinkerton - Screenshot saved to ~/Pictures/plinkerton/plinkerton-1.png");
  EXPECT_EQ(note.EndsIn(2999), 1);
  EXPECT_EQ(note.Title("Plinkerton", 3000), "Plinkerton");
  EXPECT_EQ(note.EndsIn(3000), -1);
  // A second note takes the place of the first, for its own two seconds.
  note.Show("first", 5000);
  // The second note restarts the two seconds at 6000, so at 7500 there are 6000 + 2000 - 7500 =
  // 500 left.
  note.Show("second", 6000);
  EXPECT_EQ(note.Title("Plinkerton", 7500), "Plinkerton - second");
  EXPECT_EQ(note.EndsIn(7500), 500);
}

}  // namespace
}  // namespace plink
