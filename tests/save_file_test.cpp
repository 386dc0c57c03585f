#include "formats/save_file.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "formats/seq_file.h"

namespace plink {
namespace {

namespace fs = std::filesystem;

class SaveFileTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::ScratchFolder();
    path_ = (dir_ / "l1hs.dat").string();
  }

  ShowMessage Recorder() {
    return [this](const std::string& text) { messages_.push_back(text); };
  }

  std::vector<std::string> Lines() const {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::vector<std::string> lines;
    std::string text = all.str(), line;
    for (size_t at = 0; at < text.size();) {
      const size_t end = text.find("\r\n", at);
      EXPECT_NE(end, std::string::npos) << "every line ends with CRLF";
      if (end == std::string::npos) break;
      lines.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }

  void WriteLines(const std::vector<std::string>& lines) const {
    std::ofstream out(path_, std::ios::binary);
    for (const auto& l : lines) out << l << "\r\n";
  }

  /// A valid file with the given levels and first score, the rest default.
  std::vector<std::string> ValidLines(int modes, int secrets, int64_t score1 = 10000) const {
    return {std::string(save_codes::kHeader),
            std::string(ModesMarker(modes)),
            SecretsCode(secrets),
            " " + std::to_string(score1) + " ",
            "Amy",
            CheckValue(0, score1),
            " 5000 ",
            "Tails",
            CheckValue(1, 5000),
            " 2500 ",
            "Knuckles",
            CheckValue(2, 2500),
            "On",
            "Off",
            " 4 ",
            "On",
            "Off",
            "On",
            "Off",
            "Remix",
            " 2 ",
            " 12345 ",
            " 7 ",
            " 1 ",
            " 3 ",
            " 5 "};
  }

  fs::path dir_;
  std::string path_;
  std::vector<std::string> messages_;
};

TEST_F(SaveFileTest, CodesAreDistinctAndCheckValuesAreWholeNumbers) {
  EXPECT_NE(ModesMarker(0), ModesMarker(1));
  EXPECT_NE(ModesMarker(1), ModesMarker(2));
  EXPECT_NE(ModesMarker(0), ModesMarker(2));
  for (int level = 0; level <= static_cast<int>(kSecrets.size()); ++level) {
    EXPECT_EQ(SecretsLevelOf(std::stoll(SecretsCode(level))), level);
  }
  EXPECT_EQ(SecretsCode(0), "0");
  // Players' files hold these: the levels of today's seven secrets keep their codes.
  const std::array<const char*, 7> stored = {"4817", "2953", "7361", "1598", "6024", "3745", "8190"};
  for (size_t level = 1; level <= stored.size(); ++level)
    EXPECT_EQ(SecretsCode(static_cast<int>(level)), stored[level - 1]);
  EXPECT_EQ(SecretsLevelOf(1234), 0);  // a number in no entry
  for (int entry = 0; entry < 3; ++entry) {
    const auto& k = save_codes::kCheck[static_cast<size_t>(entry)];
    const std::string v = CheckValue(entry, 10001);
    EXPECT_EQ(v, std::to_string(static_cast<int64_t>((10001 / k.divisor + k.addend) * k.multiplier)));
    EXPECT_EQ(v.find_first_not_of("0123456789"), std::string::npos) << v;
    EXPECT_NE(CheckValue(entry, 10000), CheckValue(entry, 10010));
  }
}

TEST_F(SaveFileTest, MissingFileIsCreatedWithDefaultsQuietlyAndReadsBack) {
  TitleSaveVariables title;
  ReadSaveFile(title, path_, Recorder());
  EXPECT_TRUE(messages_.empty());
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[0], save_codes::kHeader);
  EXPECT_EQ(lines[2], "0");
  EXPECT_EQ(lines[3], " 10000 ");
  EXPECT_EQ(lines[14], "2");
  for (int i = 12; i < 20; ++i) EXPECT_EQ(lines[static_cast<size_t>(i)], i == 14 ? "2" : "") << i;
  for (int i = 20; i < 26; ++i) EXPECT_EQ(lines[static_cast<size_t>(i)], "0") << i;

  TitleSaveVariables again;
  again.ModesUnlocked = 2;
  ReadSaveFile(again, path_, Recorder());
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(again.ModesUnlocked, 0);
  EXPECT_EQ(again.SecretsUnlocked, 0);
  EXPECT_EQ(again.HighScore1, 10000);
  EXPECT_EQ(again.HighScore1Name, "Sonic");
  EXPECT_EQ(again.HighScore2, 5000);
  EXPECT_EQ(again.HighScore2Name, "Tails");
  EXPECT_EQ(again.HighScore3, 2500);
  EXPECT_EQ(again.HighScore3Name, "Knuckles");

  PlaySaveVariables play;
  ResetSaveFile(play, path_, Recorder());
  EXPECT_EQ(Lines()[2], " 0 ");  // the play window writes the secrets level as a number
  ReadSaveFile(play, path_, Recorder());
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(play.CreditSetting, 2);
  EXPECT_EQ(play.ChallengeNumber, 0);
}

TEST_F(SaveFileTest, EachWindowReadsItsOwnLines) {
  WriteLines(ValidLines(2, 5, 20000));
  TitleSaveVariables title;
  ReadSaveFile(title, path_, Recorder());
  EXPECT_EQ(title.ModesUnlocked, 2);
  EXPECT_EQ(title.SecretsUnlocked, 5);
  EXPECT_EQ(title.HighScore1, 20000);
  EXPECT_EQ(title.HighScore1Name, "Amy");
  EXPECT_EQ(title.GroinShotSetting, "");  // lines 13..20 are not read by the title window
  EXPECT_EQ(title.ReturnAction, 2);
  EXPECT_EQ(title.LastScore, 12345);
  EXPECT_EQ(title.LastHits, 7);
  EXPECT_EQ(title.LastHostagesShot, 1);
  EXPECT_EQ(title.LastMisses, 3);
  EXPECT_EQ(title.ChallengeNumber, 0);  // line 26 is not read by the title window

  PlaySaveVariables play;
  ReadSaveFile(play, path_, Recorder());
  EXPECT_EQ(play.GroinShotSetting, "On");
  EXPECT_EQ(play.AutoReloadSetting, "Off");
  EXPECT_EQ(play.CreditSetting, 4);
  EXPECT_EQ(play.ShootHostagesSetting, "On");
  EXPECT_EQ(play.DebugModeSetting, "Off");
  EXPECT_EQ(play.RemixMode, 1);
  EXPECT_EQ(play.TrainingStep, 0);
  EXPECT_EQ(play.ChallengeNumber, 5);
  EXPECT_EQ(play.ReturnAction, 0);  // lines 21..25 are dropped by the play window
  EXPECT_TRUE(messages_.empty());
}

TEST_F(SaveFileTest, EachSecretHasItsOwnLineBothWays) {
  // Lines 13 to 19 in the secrets' order: a secret set alone is read into its own setting
  // only, and the play window writes it back on the same line.
  for (size_t i = 0; i < kSecrets.size(); ++i) {
    const Secret& secret = kSecrets[i];
    SCOPED_TRACE(std::string(secret.field));
    auto lines = ValidLines(2, 5);
    for (size_t k = 0; k < kSecrets.size(); ++k) lines[12 + k] = kSecrets[k].setting != nullptr ? "Off" : " 0 ";
    lines[12 + i] = secret.setting != nullptr ? "On" : " 7 ";
    WriteLines(lines);
    PlaySaveVariables play;
    ReadSaveFile(play, path_, Recorder());
    for (const Secret& other : kSecrets) {
      if (other.setting != nullptr) {
        EXPECT_EQ(play.*other.setting, &other == &secret ? "On" : "Off") << other.field;
      }
    }
    EXPECT_EQ(play.CreditSetting, secret.setting != nullptr ? 0 : 7);
    WriteSaveFile(play, path_, Recorder());
    EXPECT_EQ(Lines().at(12 + i), secret.setting != nullptr ? "On" : " 7 ");
  }
  EXPECT_TRUE(messages_.empty());
}

TEST_F(SaveFileTest, UnknownMarkerKeepsTheLevelAndUnknownCodeGivesZero) {
  auto lines = ValidLines(1, 3);
  lines[1] = "no such marker";
  lines[2] = "9999";
  WriteLines(lines);
  TitleSaveVariables title;
  title.ModesUnlocked = 1;
  title.SecretsUnlocked = 4;
  ReadSaveFile(title, path_, Recorder());
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(title.ModesUnlocked, 1);
  EXPECT_EQ(title.SecretsUnlocked, 0);
}

TEST_F(SaveFileTest, DamagedFilesAreReportedAndReset) {
  struct Case {
    const char* what;
    size_t line;  // 0-based line to change; 26 means "cut the file there"
    std::string value;
    int16_t modesAfter;  // levels read before the failure stay in memory
  };
  const Case cases[] = {
      {"header", 0, "Plinkerton Scores", 0},
      {"score changed without its check", 6, " 9000 ", 2},
      {"third check", 11, "123", 2},
      {"score not a number", 3, "lots", 2},
      {"secrets not a number", 2, "abc", 2},
      {"credits not a number (play) ", 14, "many", 2},
      {"short file", 9, "", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages_.clear();
    auto lines = ValidLines(2, 5);
    if (std::string(c.what) == "short file") {
      lines.resize(c.line);
    } else {
      lines[c.line] = c.value;
    }
    WriteLines(lines);
    PlaySaveVariables play;
    ReadSaveFile(play, path_, Recorder());
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], "High Score Error - Click to reset");
    EXPECT_EQ(play.HighScore1, 10000);
    EXPECT_EQ(play.HighScore1Name, "Sonic");
    EXPECT_EQ(play.HighScore3Name, "Knuckles");
    EXPECT_EQ(play.ModesUnlocked, c.modesAfter);
    const auto written = Lines();
    ASSERT_EQ(written.size(), 26u);
    EXPECT_EQ(written[1], ModesMarker(0));  // the file itself is back to its defaults
    EXPECT_EQ(written[4], "Sonic");
  }
}

TEST_F(SaveFileTest, TitleWriteEntersThePendingScore) {
  struct Case {
    int64_t pending;
    std::array<int64_t, 3> scores;
    std::array<const char*, 3> names;
  };
  const Case cases[] = {
      {0, {10000, 5000, 2500}, {"Sonic", "Tails", "Knuckles"}},
      {5000, {10000, 5000, 5000}, {"Sonic", "Tails", "Eve"}},
      {2500, {10000, 5000, 2500}, {"Sonic", "Tails", "Knuckles"}},
      {2501, {10000, 5000, 2501}, {"Sonic", "Tails", "Eve"}},
      {10000, {10000, 10000, 5000}, {"Sonic", "Eve", "Tails"}},
      {10001, {10001, 10000, 5000}, {"Eve", "Sonic", "Tails"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pending);
    TitleSaveVariables t;
    ResetSaveFile(t, path_, Recorder());
    t.LastScore = c.pending;
    t.EnteredName = "Eve";
    t.ChallengeNumber = 3;
    t.GameMode = "Normal";
    WriteSaveFile(t, path_, Recorder());
    EXPECT_EQ(t.LastScore, 0);
    EXPECT_EQ(t.EnteredName, "");
    TitleSaveVariables back;
    ReadSaveFile(back, path_, Recorder());
    EXPECT_EQ((std::array<int64_t, 3>{back.HighScore1, back.HighScore2, back.HighScore3}), c.scores);
    EXPECT_EQ(back.HighScore1Name, c.names[0]);
    EXPECT_EQ(back.HighScore2Name, c.names[1]);
    EXPECT_EQ(back.HighScore3Name, c.names[2]);
    const auto lines = Lines();
    EXPECT_EQ(lines[19], "Normal");
    EXPECT_EQ(lines[25], " 3 ");
  }
  EXPECT_TRUE(messages_.empty());
}

TEST_F(SaveFileTest, PlayWriteHandsResultsBackAndClearsModeAndChallenge) {
  WriteLines(ValidLines(1, 2));
  PlaySaveVariables play;
  ReadSaveFile(play, path_, Recorder());
  play.ReturnAction = 2;
  play.Score = 123456789012LL;
  play.Hits = 40;
  play.HostagesShot = 2;
  play.Misses = -1;
  WriteSaveFile(play, path_, Recorder());
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[1], ModesMarker(1));
  EXPECT_EQ(lines[14], " 4 ");
  EXPECT_EQ(lines[19], "");
  EXPECT_EQ(lines[20], " 2 ");
  EXPECT_EQ(lines[21], " 123456789012 ");
  EXPECT_EQ(lines[24], "-1 ");
  EXPECT_EQ(lines[25], "0");

  TitleSaveVariables title;
  ReadSaveFile(title, path_, Recorder());
  EXPECT_EQ(title.LastScore, 123456789012LL);
  EXPECT_EQ(title.ReturnAction, 2);
  EXPECT_EQ(title.SecretsUnlocked, 2);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(SaveFileTest, UnwritableFolderIsReported) {
  TitleSaveVariables t;
  const std::string nowhere = (dir_ / "missing folder" / "l1hs.dat").string();
  ReadSaveFile(t, nowhere, Recorder());  // missing: tries to create it, and cannot
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("Cannot save the high scores"), std::string::npos);
  EXPECT_EQ(t.HighScore1, 10000);  // play goes on with the defaults in memory
}

TEST_F(SaveFileTest, HandOverValuesThatCannotBeReadAreZeroAndTheTableStays) {
  struct Case {
    const char* what;
    size_t line;        // 0-based line to change
    const char* value;  // nullptr: the file ends before that line
  };
  const Case cases[] = {
      {"return action beyond 16 bits", 20, "99999"},
      {"last score beyond any number", 21, " 1180591620717411303424 "},  // 2^70
      {"hits not a number", 22, "many"},
      {"challenge beyond 16 bits", 25, "40000"},
      {"file ends after the mode line", 20, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages_.clear();
    auto lines = ValidLines(2, 5, 20000);
    if (c.value == nullptr) {
      lines.resize(c.line);
    } else {
      lines[c.line] = c.value;
    }
    WriteLines(lines);
    const auto before = Lines();
    // Lines that are gone or changed read as 0; the others as they are.
    auto expect = [&](size_t line, int64_t value) { return c.value == nullptr || line == c.line ? 0 : value; };

    TitleSaveVariables title;
    ReadSaveFile(title, path_, Recorder());
    EXPECT_EQ(title.ModesUnlocked, 2);
    EXPECT_EQ(title.SecretsUnlocked, 5);
    EXPECT_EQ(title.HighScore1, 20000);
    EXPECT_EQ(title.HighScore1Name, "Amy");
    EXPECT_EQ(title.ReturnAction, expect(20, 2));
    EXPECT_EQ(title.LastScore, expect(21, 12345));
    EXPECT_EQ(title.LastHits, expect(22, 7));
    EXPECT_EQ(title.LastMisses, expect(24, 3));

    PlaySaveVariables play;
    ReadSaveFile(play, path_, Recorder());
    EXPECT_EQ(play.HighScore1, 20000);
    EXPECT_EQ(play.CreditSetting, 4);
    EXPECT_EQ(play.RemixMode, 1);
    EXPECT_EQ(play.ChallengeNumber, expect(25, 5));

    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(Lines(), before);  // nothing was reset
  }
}

namespace {

/// What sits at a path: its kind and, for a file, its bytes; a link is not followed.
std::string Snapshot(const fs::path& path) {
  const fs::file_status status = fs::symlink_status(path);
  if (fs::is_symlink(status)) return "link to " + fs::read_symlink(path).string();
  if (!fs::is_regular_file(status)) return "kind " + std::to_string(static_cast<int>(status.type()));
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

}  // namespace

TEST_F(SaveFileTest, ThingsInTheWayAreNeverWrittenThroughOrReplaced) {
  // A file outside the Data folder that a planted link points at.
  const fs::path outside = dir_ / "outside.txt";
  const std::string pid = std::to_string(getpid());
  struct Case {
    const char* what;
    std::function<void()> prepare;
    bool readable;  // false: "Cannot read the high scores" once per window, the thing stays
  };
  const Case cases[] = {
      {"a link under the old temporary name", [&] { fs::create_symlink(outside, path_ + ".new"); }, true},
      {"links under this process's temporary names",
       [&] {
         for (int n = 0; n < 3; ++n) fs::create_symlink(outside, path_ + "." + pid + "-" + std::to_string(n) + ".new");
       },
       true},
      {"the save file a folder", [&] { fs::create_directory(path_); }, false},
      {"the save file a pipe", [&] { ASSERT_EQ(mkfifo(path_.c_str(), 0644), 0); }, false},
      {"the save file not ours to read",
       [&] {
         WriteLines(ValidLines(2, 5, 20000));
         fs::permissions(path_, fs::perms::none);
       },
       geteuid() == 0},  // nothing stops root from reading it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(outside, std::ios::binary) << "not a save file\n";
    c.prepare();
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.insert(entry.path().filename().string());
    const std::string before = Snapshot(path_);
    messages_.clear();

    TitleSaveVariables title;
    title.HighScore1 = 1;
    ReadSaveFile(title, path_, Recorder());
    const int64_t firstRead = title.HighScore1;
    ReadSaveFile(title, path_, Recorder());
    title.LastScore = 30000;
    title.EnteredName = "Eve";
    WriteSaveFile(title, path_, Recorder());
    PlaySaveVariables play;
    ReadSaveFile(play, path_, Recorder());
    WriteSaveFile(play, path_, Recorder());

    EXPECT_EQ(Snapshot(outside), "not a save file\n");
    if (c.readable) {
      EXPECT_TRUE(messages_.empty()) << messages_[0];
      EXPECT_EQ(play.HighScore1, 30000);
      EXPECT_EQ(play.HighScore1Name, "Eve");
      names.insert("l1hs.dat");
    } else {
      ASSERT_EQ(messages_.size(), 2u);  // one for each window
      for (const std::string& m : messages_)
        EXPECT_EQ(m.rfind("Cannot read the high scores: " + path_ + ": ", 0), 0u) << m;
      EXPECT_EQ(Snapshot(path_), before);
      EXPECT_EQ(firstRead, 10000);  // each window plays with the default table
      EXPECT_EQ(play.HighScore1, 10000);
    }
    std::set<std::string> after;
    for (const auto& entry : fs::directory_iterator(dir_)) after.insert(entry.path().filename().string());
    EXPECT_EQ(after, names);  // no temporary file left behind
  }
}

TEST_F(SaveFileTest, ConcurrentWritersNeverFailAndReadersNeverSeeHalfAFile) {
  {
    TitleSaveVariables first;
    ReadSaveFile(first, path_, Recorder());
  }
  constexpr int kWrites = 300;
  std::atomic<int> writing{2};
  std::vector<std::string> titleMessages, playMessages, readerMessages;
  auto record = [](std::vector<std::string>& into) { return [&into](const std::string& m) { into.push_back(m); }; };
  std::thread titleWriter([&] {
    TitleSaveVariables t;
    ReadSaveFile(t, path_, record(titleMessages));
    t.HighScore1Name = "Title";
    for (int i = 0; i < kWrites; ++i) WriteSaveFile(t, path_, record(titleMessages));
    --writing;
  });
  std::thread playWriter([&] {
    PlaySaveVariables p;
    ReadSaveFile(p, path_, record(playMessages));
    p.HighScore1Name = "Play";
    for (int i = 0; i < kWrites; ++i) {
      p.Score = i;
      WriteSaveFile(p, path_, record(playMessages));
    }
    --writing;
  });
  int reads = 0;
  while (writing > 0 || reads == 0) {
    TitleSaveVariables r;
    ReadSaveFile(r, path_, record(readerMessages));
    EXPECT_TRUE(r.HighScore1Name == "Title" || r.HighScore1Name == "Play" || r.HighScore1Name == "Sonic");
    ++reads;
  }
  titleWriter.join();
  playWriter.join();

  EXPECT_TRUE(titleMessages.empty()) << titleMessages[0];
  EXPECT_TRUE(playMessages.empty()) << playMessages[0];
  EXPECT_TRUE(readerMessages.empty()) << readerMessages[0];
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);  // only l1hs.dat
  TitleSaveVariables last;
  ReadSaveFile(last, path_, Recorder());
  EXPECT_TRUE(messages_.empty());
  EXPECT_TRUE(last.HighScore1Name == "Title" || last.HighScore1Name == "Play") << last.HighScore1Name;
}

TEST_F(SaveFileTest, NamesAreCutToWhatTheNameEntryTakesAndAHugeFileIsDamaged) {
  // The check values cover only the scores: a name of any length passes them.
  std::vector<std::string> lines = ValidLines(1, 2);
  lines[4] = std::string(100000, 'A');
  lines[7] = "\xC3\xA9" + std::string(100000, '\x80');  // one character, then stray bytes
  lines[10] = "Zo\xC3\xAB the Magnificent";
  WriteLines(lines);
  TitleSaveVariables t;
  ReadSaveFile(t, path_, Recorder());
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(t.HighScore1Name, std::string(kLongestName, 'A'));
  EXPECT_EQ(t.HighScore2Name.size(), 2u + 11u);  // é and eleven stray bytes, each a character
  EXPECT_EQ(t.HighScore3Name, "Zo\xC3\xAB the Magn");

  // A file larger than any save file is refused by its size, not read, and reset.
  std::ofstream(path_, std::ios::binary) << save_codes::kHeader << "\r\n";
  fs::resize_file(path_, uintmax_t{1} << 30);
  PlaySaveVariables p;
  ReadSaveFile(p, path_, Recorder());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], save_codes::kDamagedMessage);
  EXPECT_LT(fs::file_size(path_), 1000u);
  EXPECT_EQ(p.HighScore1, 10000);
}

TEST_F(SaveFileTest, TemporariesOfACrashedWriteAreRemovedAndNoneAreLeftByAWrite) {
  // A process that is gone: a child that has ended and been reaped.
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  waitpid(gone, nullptr, 0);
  const std::string stale = path_ + "." + std::to_string(gone) + "-0.new";
  const std::string running = path_ + "." + std::to_string(getpid()) + "-3.new";
  const std::string other = (dir_ / "l1hs.dat.backup").string();
  for (const std::string& f : {stale, running, other}) std::ofstream(f) << "half a table";
  RemoveStaleTemporaries(path_);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(running));  // a writer that still runs may be about to rename it
  EXPECT_TRUE(fs::exists(other));    // not one of the game's
  fs::remove(running);
  fs::remove(other);

  TitleSaveVariables t;
  ReadSaveFile(t, path_, Recorder());
  WriteSaveFile(t, path_, Recorder());
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST(SaveMerge, AWriteKeepsWhatAnotherCopyWroteMeanwhile) {
  auto table = [](int modes, int secrets, std::array<int64_t, 3> scores, std::array<std::string, 3> names) {
    return StoredTable{static_cast<int16_t>(modes), static_cast<int16_t>(secrets), scores, std::move(names)};
  };
  const StoredTable base = table(0, 0, {10000, 5000, 2500}, {"Sonic", "Tails", "Knuckles"});
  struct Case {
    const char* what;
    StoredTable mine, theirs, merged;
  };
  const Case cases[] = {
      {"each entered a score: both stay", table(0, 0, {10000, 7000, 5000}, {"Sonic", "Me", "Tails"}),
       table(0, 0, {10000, 6000, 5000}, {"Sonic", "You", "Tails"}),
       table(0, 0, {10000, 7000, 6000}, {"Sonic", "Me", "You"})},
      {"an equal score goes below", table(0, 0, {10000, 6000, 5000}, {"Sonic", "Me", "Tails"}),
       table(0, 0, {10000, 6000, 5000}, {"Sonic", "You", "Tails"}),
       table(0, 0, {10000, 6000, 6000}, {"Sonic", "You", "Me"})},
      {"mine does not make the table", table(0, 0, {10000, 5000, 3000}, {"Sonic", "Tails", "Me"}),
       table(0, 0, {20000, 9000, 8000}, {"A", "B", "C"}), table(0, 0, {20000, 9000, 8000}, {"A", "B", "C"})},
      {"two new scores of mine", table(0, 0, {30000, 20000, 10000}, {"Me", "Me", "Sonic"}),
       table(0, 0, {25000, 10000, 5000}, {"You", "Sonic", "Tails"}),
       table(0, 0, {30000, 25000, 20000}, {"Me", "You", "Me"})},
      {"levels: an unlock of mine and one of theirs", table(2, 0, {10000, 5000, 2500}, {"Sonic", "Tails", "Knuckles"}),
       table(0, 3, {10000, 5000, 2500}, {"Sonic", "Tails", "Knuckles"}),
       table(2, 3, {10000, 5000, 2500}, {"Sonic", "Tails", "Knuckles"})},
      {"levels: what I did not change is theirs", base,
       table(1, 4, {10000, 5000, 2500}, {"Sonic", "Tails", "Knuckles"}),
       table(1, 4, {10000, 5000, 2500}, {"Sonic", "Tails", "Knuckles"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MergeTables(c.mine, base, c.theirs), c.merged);
  }
  // The code that locks everything again is a change of mine, and stays one.
  const StoredTable unlocked = table(2, 7, {10000, 5000, 2500}, {"Sonic", "Tails", "Knuckles"});
  const StoredTable locked = table(0, 0, {10000, 5000, 2500}, {"Sonic", "Tails", "Knuckles"});
  const StoredTable theirs = table(2, 7, {10000, 9000, 5000}, {"Sonic", "You", "Tails"});
  EXPECT_EQ(MergeTables(locked, unlocked, theirs), table(0, 0, {10000, 9000, 5000}, {"Sonic", "You", "Tails"}));
}

/// What a run of the hidden code does to the file: each code a write from the title
/// window, the play window reading it now and then and writing its own lines.
class CodeRun {
 public:
  explicit CodeRun(std::string path, ShowMessage show) : path_(std::move(path)), show_(std::move(show)) {
    ReadSaveFile(title_, path_, show_);
  }
  const TitleSaveVariables& title() const { return title_; }
  void Codes(int n) {
    for (int i = 0; i < n; ++i) {
      ++codes_;
      if (title_.ModesUnlocked < 2) {
        title_.ModesUnlocked = 2;
      } else if (title_.SecretsUnlocked < 7) {
        title_.SecretsUnlocked = 7;
      } else {
        title_.ModesUnlocked = title_.SecretsUnlocked = 0;
      }
      title_.CreditSetting = static_cast<int16_t>(codes_);  // each write's bytes its own
      WriteSaveFile(title_, path_, show_);
    }
  }
  void PlayGame(int64_t score) {
    ReadSaveFile(play_, path_, show_);
    EXPECT_EQ(play_.CreditSetting, title_.CreditSetting) << "a read finds the newest write";
    play_.Score = score;
    WriteSaveFile(play_, path_, show_);
    ReadSaveFile(title_, path_, show_);
    title_.LastScore = score;
    title_.EnteredName = "Run";
    WriteSaveFile(title_, path_, show_);
  }

 private:
  std::string path_;
  ShowMessage show_;
  TitleSaveVariables title_;
  PlaySaveVariables play_;
  int codes_ = 0;
};

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

/// Held writes for the scope of a test, and the usual immediate ones after it.
struct HeldSaveWrites {
  HeldSaveWrites() { SetSaveWrites(SaveWrites::Held); }
  HeldSaveWrites(const HeldSaveWrites&) = delete;
  HeldSaveWrites& operator=(const HeldSaveWrites&) = delete;
  ~HeldSaveWrites() {
    WriteHeldSaveFiles();
    SetSaveWrites(SaveWrites::Immediate);
  }
};

TEST_F(SaveFileTest, HeldWritesEndInTheSameFileReachTheDiskInTimeAndLoseNoOtherCopysScore) {
  // The same run written at once and held: the same file at every read and at the end.
  const std::string immediatePath = (dir_ / "immediate.dat").string();
  CodeRun immediate(immediatePath, Recorder());
  immediate.Codes(kWritesHeld + 3);
  immediate.PlayGame(12000);
  immediate.Codes(7);

  {
    const HeldSaveWrites held;
    CodeRun run(path_, Recorder());
    run.Codes(1);
    const std::string landed = Contents(path_);
    run.Codes(kWritesHeld - 1);
    EXPECT_EQ(Contents(path_), landed) << "writes after one that landed are held";
    run.Codes(1);  // the kWritesHeld-th held write lands
    EXPECT_NE(Contents(path_), landed);
    run.Codes(2);
    run.PlayGame(12000);  // each window reads what the other wrote last
    run.Codes(7);
    WriteHeldSaveFiles();
    EXPECT_EQ(Contents(path_), Contents(immediatePath));

    // Another copy enters a score while this run's writes are held: it stays.
    run.Codes(5);
    std::vector<std::string> theirs = Lines();
    theirs[6] = " 11000 ";
    theirs[7] = "Other";
    theirs[8] = CheckValue(1, 11000);
    WriteLines(theirs);
    run.Codes(1);
    WriteHeldSaveFiles();
    TitleSaveVariables after;
    ReadSaveFile(after, path_, Recorder());
    EXPECT_EQ(after.HighScore2, 11000);
    EXPECT_EQ(after.HighScore2Name, "Other");
    EXPECT_EQ(after.HighScore1, 12000);
    EXPECT_EQ(after.ModesUnlocked, run.title().ModesUnlocked) << "and this run's last code too";
    EXPECT_EQ(after.SecretsUnlocked, run.title().SecretsUnlocked);
  }
  EXPECT_TRUE(messages_.empty());

  // A file that cannot be written is reported at the first write, as without holding.
  const HeldSaveWrites held;
  TitleSaveVariables t;
  ReadSaveFile(t, (dir_ / "missing folder" / "l1hs.dat").string(), Recorder());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("Cannot save the high scores"), std::string::npos);
}

TEST_F(SaveFileTest, TwoCopiesOfTheGameEachEnteringAScoreLoseNeither) {
  // Two processes, as two copies of the game: each reads the table when its title window
  // loads, then both enter a new score at the same moment.
  constexpr int kRounds = 10;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    fs::remove(path_);
    {
      TitleSaveVariables first;
      ReadSaveFile(first, path_, Recorder());
    }
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> copies;
    for (int copy = 0; copy < 2; ++copy) {
      const pid_t pid = fork();
      if (pid == 0) {
        close(go[1]);
        TitleSaveVariables t;
        bool said = false;
        ReadSaveFile(t, path_, [&said](const std::string&) { said = true; });
        char ready = 0;
        if (read(go[0], &ready, 1) != 0) _exit(3);  // the start: the parent closes its end
        t.LastScore = copy == 0 ? 7000 : 6000;
        t.EnteredName = copy == 0 ? "First" : "Second";
        WriteSaveFile(t, path_, [&said](const std::string&) { said = true; });
        _exit(said ? 2 : 0);
      }
      ASSERT_GT(pid, 0);
      copies.push_back(pid);
    }
    close(go[0]);
    usleep(20000);  // both have read the table
    close(go[1]);
    for (const pid_t pid : copies) {
      int status = 0;
      ASSERT_EQ(waitpid(pid, &status, 0), pid);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    TitleSaveVariables after;
    ReadSaveFile(after, path_, Recorder());
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(after.HighScore1, 10000);
    EXPECT_EQ(after.HighScore2, 7000);
    EXPECT_EQ(after.HighScore2Name, "First");
    EXPECT_EQ(after.HighScore3, 6000);
    EXPECT_EQ(after.HighScore3Name, "Second");
  }
}

/// Another copy of the game stuck inside its save (its disk stalls in the flush): it has
/// read the table and merged its new score into it, and holds the folder's lock until it is
/// told to go on; then it puts its file in place, as the stalled save's rename does.
class StalledCopy {
 public:
  StalledCopy(const std::string& path, int64_t score, const std::string& name) {
    int inside[2], go[2];
    if (pipe(inside) != 0 || pipe(go) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      close(inside[0]);
      close(go[1]);
      // Its file, made by a save of its own over a copy of the file as it is now.
      const fs::path folder = fs::path(path).parent_path();
      const std::string draft = (folder / "stalled" / "l1hs.dat").string();
      fs::create_directories(fs::path(draft).parent_path());
      fs::copy_file(path, draft);
      TitleSaveVariables t;
      const ShowMessage quiet = [](const std::string&) {};
      ReadSaveFile(t, draft, quiet);
      t.LastScore = score;
      t.EnteredName = name;
      WriteSaveFile(t, draft, quiet);
      const int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
      if (lock < 0 || flock(lock, LOCK_EX) != 0) _exit(3);
      if (write(inside[1], "i", 1) != 1) _exit(3);
      char ready = 0;
      if (read(go[0], &ready, 1) != 0) _exit(3);  // the parent closes its end
      fs::rename(draft, path);
      _exit(0);
    }
    close(inside[1]);
    close(go[0]);
    go_ = go[1];
    char got = 0;
    inside_ = pid_ > 0 && read(inside[0], &got, 1) == 1;
    close(inside[0]);
  }
  StalledCopy(const StalledCopy&) = delete;
  StalledCopy& operator=(const StalledCopy&) = delete;
  ~StalledCopy() { GoOn(); }

  bool inside() const { return inside_; }
  /// Lets it finish its save; true when it did.
  bool GoOn() {
    if (go_ >= 0) close(std::exchange(go_, -1));
    if (pid_ <= 0) return false;
    int status = 0;
    const bool done = waitpid(std::exchange(pid_, -1), &status, 0) > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return done;
  }

 private:
  pid_t pid_ = -1;
  int go_ = -1;
  bool inside_ = false;
};

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_F(SaveFileTest, ACopyStalledInsideItsSaveForTenSecondsLosesNoScore) {
  // This copy enters 12000 while the other, stuck inside its save, holds the lock for 10 s
  // and then puts in place a table it merged before: nothing may be written meanwhile, or
  // the other's rename would erase it. Played by a window (each save at once) and by a
  // headless run (saves held).
  for (const SaveWrites writes : {SaveWrites::Immediate, SaveWrites::Held}) {
    SCOPED_TRACE(writes == SaveWrites::Held ? "held" : "immediate");
    fs::remove(path_);
    fs::remove_all(dir_ / "stalled");
    messages_.clear();
    SetSaveWrites(writes);
    TitleSaveVariables mine;
    ReadSaveFile(mine, path_, Recorder());  // the title window loads
    const std::string before = Contents(path_);
    const auto start = std::chrono::steady_clock::now();
    StalledCopy other(path_, 15000, "Other");
    ASSERT_TRUE(other.inside());

    testing::internal::CaptureStderr();
    mine.LastScore = 12000;
    mine.EnteredName = "Mine";
    WriteSaveFile(mine, path_, Recorder());
    EXPECT_EQ(Contents(path_), before) << "nothing is written without the lock";
    EXPECT_EQ(mine.HighScore1, 12000) << "the table is kept in memory";
    mine.CreditSetting = 3;  // another save, still waiting
    WriteSaveFile(mine, path_, Recorder());
    EXPECT_EQ(Contents(path_), before);
    if (writes == SaveWrites::Immediate) {
      // The table screen reads the file again: it shows what this copy holds, and the
      // score it entered is not pending again.
      ReadSaveFile(mine, path_, Recorder());
      EXPECT_EQ(mine.HighScore1, 12000);
      EXPECT_EQ(mine.LastScore, 0);
      EXPECT_EQ(mine.CreditSetting, 3);
    }
    // The program ends while the other copy is still stuck; it lets go after 10 s.
    std::thread letGo([&] {
      std::this_thread::sleep_until(start + std::chrono::seconds(10));
      EXPECT_TRUE(other.GoOn());
    });
    WriteHeldSaveFiles();
    letGo.join();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(said, "the high scores could not be saved yet"), 1u) << said;
    EXPECT_EQ(Count(said, "Cannot save"), 0u) << said;

    TitleSaveVariables after;
    ReadSaveFile(after, path_, Recorder());
    EXPECT_EQ(after.HighScore1, 15000);
    EXPECT_EQ(after.HighScore1Name, "Other");
    EXPECT_EQ(after.HighScore2, 12000);
    EXPECT_EQ(after.HighScore2Name, "Mine");
    EXPECT_EQ(after.HighScore3, 10000);
    EXPECT_EQ(Lines()[14], " 3 ") << "the last save of this copy";
    EXPECT_TRUE(messages_.empty());
  }
  SetSaveWrites(SaveWrites::Immediate);
}

TEST_F(SaveFileTest, ResettingADamagedFileKeepsWhatAnotherCopyMadeWholeMeanwhile) {
  // One window shows "High Score Error"; before the player clicks OK, another copy resets
  // the file and enters 12000. The OK must not write the default table over it.
  auto damaged = ValidLines(0, 0);
  damaged[0] = "Plinkerton Scores";  // a header that is not the game's: nothing is taken from it
  WriteLines(damaged);
  TitleSaveVariables slow, quick;
  bool first = true;
  const ShowMessage meanwhile = [&](const std::string& text) {
    messages_.push_back(text);
    if (!std::exchange(first, false)) return;
    ReadSaveFile(quick, path_, Recorder());  // the other copy: its own message, its reset
    quick.LastScore = 12000;
    quick.EnteredName = "Quick";
    WriteSaveFile(quick, path_, Recorder());
  };
  slow.ModesUnlocked = 1;  // this window's levels stay as a reset leaves them
  ReadSaveFile(slow, path_, meanwhile);
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_EQ(messages_[0], "High Score Error - Click to reset");
  EXPECT_EQ(slow.HighScore1, 12000) << "this window takes the table the other copy made";
  EXPECT_EQ(slow.HighScore1Name, "Quick");
  TitleSaveVariables after;
  ReadSaveFile(after, path_, Recorder());
  EXPECT_EQ(after.HighScore1, 12000);
  EXPECT_EQ(after.HighScore2, 10000);
  // This window's next write keeps it too.
  slow.LastScore = 6000;
  slow.EnteredName = "Slow";
  WriteSaveFile(slow, path_, Recorder());
  ReadSaveFile(after, path_, Recorder());
  EXPECT_EQ(after.HighScore1, 12000);
  EXPECT_EQ(after.HighScore3, 6000);
  EXPECT_EQ(after.HighScore3Name, "Slow");
  EXPECT_EQ(after.ModesUnlocked, 1);
  EXPECT_EQ(messages_.size(), 2u);
}

}  // namespace
}  // namespace plink
