#include "app/game_folders.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/headless_driver.h"
#include "tests/play_fixture.h"

namespace plink {
namespace {

namespace fs = std::filesystem;

/// A folder with what the search looks for: the game's Data or the window pictures.
void MakeData(const fs::path& folder) {
  fs::create_directories(folder / "graphics");
  std::ofstream(folder / "l1bg1pt1.dat") << "Plinkerton Data\r\n";
}
void MakeAssets(const fs::path& folder) {
  fs::create_directories(folder);
  std::ofstream(folder / "title_background.gif") << "GIF89a";
}

TEST(GameFolders, TheDataFolderIsSearchedInOrder) {
  const fs::path root = test::ScratchFolder();
  const fs::path program = root / "prefix" / "bin";
  const fs::path installed = root / "prefix" / "share" / "plinkerton";
  fs::create_directories(program);
  MakeData(installed / "Data");
  MakeAssets(installed / "assets");
  MakeData(root / "mine");
  MakeData(root / "theirs");
  fs::create_directories(root / "empty");
  const std::string bin = program.string() + "/";

  // An installed game: the content two folders up from the program.
  Folders f = FindGameFolders({"", "", bin});
  EXPECT_EQ(f.data, (installed / "Data").string());
  EXPECT_EQ(f.assets, (installed / "assets").string());
  // The variable before that, the option before everything, each taken as it is named.
  EXPECT_EQ(FindGameFolders({"", (root / "theirs").string(), bin}).data, (root / "theirs").string());
  EXPECT_EQ(FindGameFolders({root.string() + "/mine/", (root / "theirs").string(), bin}).data,
            root.string() + "/mine/");
  // A build: Data and the pictures beside the program come first.
  MakeData(program / "Data");
  MakeAssets(program / "assets");
  f = FindGameFolders({"", "", bin});
  EXPECT_EQ(f.data, (program / "Data").string());
  EXPECT_EQ(f.assets, (program / "assets").string());
  EXPECT_TRUE(HoldsGameData(f.data));
  EXPECT_FALSE(HoldsGameData((root / "empty").string()));

  // A folder that was named is the only one tried; the message says where and why.
  struct Case {
    FolderSearch search;
    std::vector<std::string> says;
  };
  fs::remove_all(program / "Data");
  fs::remove_all(installed / "Data");
  MakeData(installed / "Data" / "graphics");  // one level too deep
  fs::remove(installed / "Data" / "l1bg1pt1.dat");
  const Case cases[] = {
      {{(root / "none").string(), (root / "theirs").string(), bin},
       {(root / "none").string() + " (--data): not there"}},
      {{(root / "empty").string(), "", bin}, {(root / "empty").string() + " (--data): not the game's Data folder"}},
      {{"", (root / "none").string(), bin}, {(root / "none").string() + " (PLINKERTON_DATA): not there"}},
      {{"", "", bin},
       {(program / "Data").string() + " (beside the program): not there",
        (root / "prefix" / "share" / "games" / "plinkerton" / "Data").string() + " (installed): not there",
        (installed / "Data").string() + " (installed): not the game's Data folder", "--data DIR or the variable"}},
  };
  for (const Case& c : cases) {
    try {
      FindGameFolders(c.search);
      ADD_FAILURE() << "found " << c.search.dataOption << c.search.dataVariable;
    } catch (const FolderError& e) {
      for (const std::string& part : c.says) EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
    }
  }
}

TEST(GameFolders, AnInstalledGameIsFoundInEitherLayout) {
  // A distribution's games layout (games/ and share/games/plinkerton) and a plain prefix
  // (bin/ and share/plinkerton), each under any prefix; with both present, the games layout.
  struct Case {
    std::string programFolder;
    std::vector<std::string> contentFolders;
    std::string found;
  };
  const Case cases[] = {
      {"usr/games", {"usr/share/games/plinkerton"}, "usr/share/games/plinkerton"},
      {"opt/x/bin", {"opt/x/share/plinkerton"}, "opt/x/share/plinkerton"},
      {"usr/games", {"usr/share/plinkerton", "usr/share/games/plinkerton"}, "usr/share/games/plinkerton"},
  };
  for (const Case& c : cases) {
    const fs::path root = test::ScratchFolder();
    fs::create_directories(root / c.programFolder);
    for (const std::string& content : c.contentFolders) {
      MakeData(root / content / "Data");
      MakeAssets(root / content / "assets");
    }
    const Folders f = FindGameFolders({"", "", (root / c.programFolder).string()});
    EXPECT_EQ(f.data, (root / c.found / "Data").string()) << c.programFolder;
    EXPECT_EQ(f.assets, (root / c.found / "assets").string()) << c.programFolder;
    EXPECT_TRUE(f.installed) << c.programFolder;
  }
}

TEST(GameFolders, AnInstalledGameSavesInThePlayersDataFolderEvenWhereItCouldWrite) {
  // Root can write under the prefix; the table still never lands there, whether the Data
  // folder was found or named (by another path to the same folder, too).
  const fs::path root = test::ScratchFolder();
  const fs::path program = root / "usr" / "games";
  const fs::path content = root / "usr" / "share" / "games" / "plinkerton";
  fs::create_directories(program);
  MakeData(content / "Data");
  MakeAssets(content / "assets");
  fs::create_directory_symlink(content / "Data", root / "link");
  MakeData(program / "Data");  // a build's own, beside the program
  MakeAssets(program / "assets");
  const fs::path xdg = root / "xdg";
  struct Case {
    std::string option, variable;
    fs::path place;
  };
  const Case cases[] = {
      {"", "", program / "Data" / "l1hs.dat"},  // a build keeps its table beside it
      {(content / "Data").string(), "", xdg / "plinkerton" / "l1hs.dat"},
      {"", (root / "link").string(), xdg / "plinkerton" / "l1hs.dat"},
      {(root / "usr" / "share" / "games" / "plinkerton" / ".." / "plinkerton" / "Data").string(), "",
       xdg / "plinkerton" / "l1hs.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option + c.variable);
    const Folders f = FindGameFolders({c.option, c.variable, program.string()});
    EXPECT_EQ(SaveFilePlace(f, xdg.string(), (root / "home").string()), c.place.string());
  }
  fs::remove_all(program / "Data");
  const Folders found = FindGameFolders({"", "", program.string()});
  EXPECT_EQ(found.data, (program / ".." / "share" / "games" / "plinkerton" / "Data").lexically_normal().string());
  EXPECT_EQ(SaveFilePlace(found, xdg.string(), ""), (xdg / "plinkerton" / "l1hs.dat").string());
  EXPECT_FALSE(fs::exists(content / "Data" / "l1hs.dat"));
}

TEST(GameFolders, TheSaveFileGoesToThePlayersDataFolderWhenTheDataFolderCannotBeWritten) {
  const fs::path root = test::ScratchFolder();
  MakeData(root / "Data");
  // A Data folder the program can write keeps the table.
  EXPECT_EQ(SaveFilePlace({(root / "Data").string(), ""}, (root / "xdg").string(), (root / "home").string()),
            (root / "Data" / "l1hs.dat").string());
  EXPECT_FALSE(fs::exists(root / "xdg"));

  // One it cannot: the player's own data folder, made for the player alone. Root can write
  // anywhere, so a folder that does not exist stands in for one that cannot be written.
  const Folders readOnly{(root / "absent").string(), ""};
  struct Case {
    std::string xdg, home;
    fs::path place;
  };
  const Case cases[] = {
      {(root / "xdg").string(), (root / "home").string(), root / "xdg" / "plinkerton" / "l1hs.dat"},
      {"", (root / "home").string(), root / "home" / ".local" / "share" / "plinkerton" / "l1hs.dat"},
      {"relative/xdg", (root / "home2").string(), root / "home2" / ".local" / "share" / "plinkerton" / "l1hs.dat"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaveFilePlace(readOnly, c.xdg, c.home), c.place.string());
    EXPECT_TRUE(fs::is_directory(c.place.parent_path()));
    struct stat made {};
    ASSERT_EQ(stat(c.place.parent_path().c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0700u);
  }
  // When that cannot be made, still there, with the reason: the game then says it cannot
  // save, naming the place it should be.
  std::ofstream(root / "file") << "in the way";
  std::string why;
  EXPECT_EQ(SaveFilePlace(readOnly, (root / "file").string(), "", &why),
            (root / "file" / "plinkerton" / "l1hs.dat").string());
  EXPECT_NE(why.find("Not a directory"), std::string::npos) << why;
  // A relative variable or home would put the table under the current folder: the home the
  // system knows is taken instead.
  const std::string systemHome = getpwuid(getuid())->pw_dir;
  // The place is made in the real home: whatever of it this test made goes again after.
  const fs::path made = fs::path(systemHome) / ".local" / "share" / "plinkerton";
  std::vector<fs::path> madeHere;
  for (fs::path p = made; !fs::exists(p) && p != systemHome; p = p.parent_path()) madeHere.push_back(p);
  for (const std::string& home : {std::string("relative/home"), std::string(".")}) {
    SCOPED_TRACE(home);
    why.clear();
    const std::string place = SaveFilePlace(readOnly, "relative/xdg", home, &why);
    EXPECT_TRUE(fs::path(place).is_absolute()) << place;
    EXPECT_EQ(place.rfind(systemHome, 0), 0u) << place;
  }
  std::error_code ec;
  for (const fs::path& p : madeHere) fs::remove(p, ec);  // only while empty
}

TEST(GameFolders, ThatTheTableCannotBeSavedIsSaidOnceARun) {
  const fs::path root = test::ScratchFolder();
  Folders folders = test::MakePlayFixture(root);
  folders.save = (root / "gone" / "l1hs.dat").string();  // a folder that is not there
  HeadlessDriver d(folders);
  // Past the intro to the mode select, into a Normal game, which writes the table again.
  for (const InputEvent& e : ParseInputScript("0 move 10 10\n100 click 400 260\n200 click 404 420\n"
                                              "300 move 246 380\n1000 click 246 380\n")) {
    d.Advance(e.time - d.Now());
    d.session().Deliver(e);
  }
  d.Advance(2000);
  ASSERT_TRUE(d.Window("frmMainWindow").IsVisible());
  int said = 0;
  for (const std::string& m : d.Messages()) said += m.starts_with(save_codes::kUnwritableMessage);
  EXPECT_EQ(said, 1);
  EXPECT_FALSE(fs::exists(root / "Data" / "l1hs.dat"));
}

}  // namespace
}  // namespace plink
