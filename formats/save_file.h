// The save file "l1hs.dat": 26 lines holding the unlock levels, the high-score table with
// its check values, the secret settings and what the two windows hand to each other.
// Each window has its own copy of the variables and its own read, reset and write.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "formats/secrets.h"

namespace plink {

/// The fixed texts and numbers of the anti-cheating scheme, shared by every reader and writer.
namespace save_codes {
inline constexpr std::string_view kFileName = "l1hs.dat";
inline constexpr std::string_view kHeader = "Plinkerton Scores - Built In Anti Cheating System";
inline constexpr std::string_view kDamagedMessage = "High Score Error - Click to reset";
inline constexpr std::string_view kUnreadableMessage = "Cannot read the high scores: ";
inline constexpr std::string_view kUnwritableMessage = "Cannot save the high scores: ";

/// Divisor, addend and multiplier of one table entry's check value.
struct CheckConstants {
  double divisor;
  double addend;
  double multiplier;
};
inline constexpr std::array<CheckConstants, 3> kCheck = {{
    {7.0, 1493.0, 13.0},
    {3.0, 2711.0, 29.0},
    {11.0, 877.0, 41.0},
}};

/// The modes level (0, 1, 2) is stored as one of these markers.
inline constexpr std::array<std::string_view, 3> kModesMarkers = {"QX7L-PLNK-0R", "MZ4T-PLNK-1V", "JW9C-PLNK-2K"};

/// Default table: score and name of entries 1..3.
inline constexpr std::array<int64_t, 3> kDefaultScores = {10000, 5000, 2500};
inline constexpr std::array<std::string_view, 3> kDefaultNames = {"Sonic", "Tails", "Knuckles"};
}  // namespace save_codes

/// The check value of a score in table entry 0..2, as it is written in the file.
std::string CheckValue(int entry, int64_t score);
/// The line that stores a modes level (clamped to 0..2).
std::string_view ModesMarker(int level);
/// The line that stores a secrets level (clamped to 0..kSecrets.size()): "0", or the code of
/// the level's last secret (kSecrets).
std::string SecretsCode(int level);
/// The secrets level a stored code number stands for; 0 for any other number.
int16_t SecretsLevelOf(int64_t code);

/// The longest name the table keeps: what the name entry takes. A longer one in the file
/// (the check values cover only the scores) is cut to it when read.
inline constexpr size_t kLongestName = 12;
/// `name` cut to kLongestName characters (UTF-8; a character is at most four bytes).
std::string NameAsEntered(std::string_view name);

/// The levels and the table as one copy of the game stored them: what a write compares to
/// tell its own changes from those another copy made meanwhile.
struct StoredTable {
  int16_t ModesUnlocked = 0;
  int16_t SecretsUnlocked = 0;
  std::array<int64_t, 3> scores{};
  std::array<std::string, 3> names{};
  bool operator==(const StoredTable&) const = default;
};

/// What to write when the file (`theirs`) changed since this window last read or wrote it
/// (`base`): a level this window changed is its own (an unlock, the code that locks them
/// again), one it did not is the file's; the scores this window entered since are entered
/// into the file's table as a new score is (an equal score goes below), so no copy's new
/// score is lost to another's write.
StoredTable MergeTables(const StoredTable& mine, const StoredTable& base, const StoredTable& theirs);

/// The part of a window's state that both windows keep in the file.
struct HighScoreTable {
  int16_t ModesUnlocked = 0;
  int16_t SecretsUnlocked = 0;
  int64_t HighScore1 = 0;
  std::string HighScore1Name;
  int64_t HighScore2 = 0;
  std::string HighScore2Name;
  int64_t HighScore3 = 0;
  std::string HighScore3Name;
  /// Not in the file: the last read found a file it could not read (another user's, a
  /// folder) and has said so. The window plays on with the default table and its writes
  /// leave that file alone without saying so again.
  bool SaveFileUnreadable = false;
  /// Not in the file: the levels and the table as the file held them when this window
  /// last read or wrote it; nothing before then.
  std::optional<StoredTable> LastStored;
};

/// What the title window reads from and writes to the file.
struct TitleSaveVariables : HighScoreTable, SecretSettings {
  std::string GameMode;
  int16_t ChallengeNumber = 0;
  int16_t ReturnAction = 0;
  int64_t LastScore = 0;
  int16_t LastHits = 0;
  int16_t LastHostagesShot = 0;
  int16_t LastMisses = 0;
  std::string EnteredName;
};

/// What the play window reads from and writes to the file.
struct PlaySaveVariables : HighScoreTable, SecretSettings {
  int16_t ChallengeNumber = 0;
  int16_t TrainingStep = 0;
  int16_t RemixMode = 0;
  int16_t ReturnAction = 0;
  int64_t Score = 0;
  int16_t Hits = 0;
  int16_t HostagesShot = 0;
  int16_t Misses = 0;
};

/// When a write reaches the disk. A player's game writes the file at each save
/// (Immediate). A headless replay may save a million times in a moment (100 MB of the
/// hidden code): there a write after one that reached the disk is held in memory (Held),
/// and the newest reaches the disk before the file is read or reset again, after every
/// kWritesHeld writes, and when WriteHeldSaveFiles is called at the end of the run. The
/// file ends with the same bytes either way; another copy's changes made meanwhile are
/// merged as the held write lands, as a write merges them at once. A file that cannot be
/// written is never held, so it is reported at its first write as before.
///
/// Either way a write is never made without the folder's lock (FileLock). One that cannot
/// have it in time (another copy's disk stalls inside its save) is held the same way: said
/// once on standard error ("the high scores could not be saved yet"), read back as the
/// file by both windows, tried again at every save and read, and at the end of the run
/// (WriteHeldSaveFiles), each time merged with what the other copy wrote meanwhile.
enum class SaveWrites { Immediate, Held };
/// Set once by the program before anything is written; Immediate until then.
void SetSaveWrites(SaveWrites writes);
inline constexpr int kWritesHeld = 1000;
/// Puts every held write on the disk (a failure is shown as the write's own would be),
/// waiting up to kLockWaitAtExit for the lock; the next write of each file goes to the disk
/// at once. Called when the run ends.
void WriteHeldSaveFiles();
/// Calls WriteHeldSaveFiles when it goes out of scope, however the run ends.
struct HeldSaveFilesWriter {
  HeldSaveFilesWriter() = default;
  HeldSaveFilesWriter(const HeldSaveFilesWriter&) = delete;
  HeldSaveFilesWriter& operator=(const HeldSaveFilesWriter&) = delete;
  ~HeldSaveFilesWriter() { WriteHeldSaveFiles(); }
};

class JsonWriter;

/// Writes the table's and the settings' variables into a window's state dump, by name.
void DumpVariables(JsonWriter& out, const HighScoreTable& table);
void DumpVariables(JsonWriter& out, const SecretSettings& settings);

/// How a save procedure tells the player something: a modal message box.
using ShowMessage = std::function<void(const std::string&)>;

/// The three procedures of each window. Each write takes a lock beside the file (FileLock)
/// and reads the file again first: when another copy of the game wrote it meanwhile, the
/// two are merged (MergeTables) and the window's table becomes the merged one. The seven
/// settings and lines 20 to 26 are always the writing window's own. A missing file is
/// created with the default content without a word (first run); a damaged one is reported,
/// then reset, unless another copy has made it whole by the time the message is dismissed
/// (the reset reads it again under the lock, and keeps it); a file that cannot be written
/// is reported, and the game goes on with what it has in memory. A file that cannot be
/// read is reported once ("Cannot read the high scores: ...") and never replaced: the game
/// plays with the default table in memory. Lines 21 to 26 only carry values from one
/// window to the other; one that cannot be read is taken as 0.
void ReadSaveFile(TitleSaveVariables& v, const std::string& path, const ShowMessage& show);
void ResetSaveFile(TitleSaveVariables& v, const std::string& path, const ShowMessage& show);
void WriteSaveFile(TitleSaveVariables& v, const std::string& path, const ShowMessage& show);

void ReadSaveFile(PlaySaveVariables& v, const std::string& path, const ShowMessage& show);
void ResetSaveFile(PlaySaveVariables& v, const std::string& path, const ShowMessage& show);
void WriteSaveFile(PlaySaveVariables& v, const std::string& path, const ShowMessage& show);

}  // namespace plink
