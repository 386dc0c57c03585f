#include "formats/save_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <type_traits>
#include <utility>

#include "formats/file_lock.h"
#include "formats/json_writer.h"
#include "formats/seq_file.h"

namespace plink {

using namespace save_codes;

std::string CheckValue(int entry, int64_t score) {
  const CheckConstants& k = kCheck.at(static_cast<size_t>(entry));
  const double value = std::floor((static_cast<double>(score) / k.divisor + k.addend) * k.multiplier);
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

std::string_view ModesMarker(int level) { return kModesMarkers[static_cast<size_t>(std::clamp(level, 0, 2))]; }

std::string SecretsCode(int level) {
  level = std::clamp(level, 0, static_cast<int>(kSecrets.size()));
  return level == 0 ? "0" : std::to_string(kSecrets[static_cast<size_t>(level - 1)].code);
}

std::string NameAsEntered(std::string_view name) {
  size_t end = 0;
  for (size_t characters = 0; characters < kLongestName && end < name.size(); ++characters) {
    const auto lead = static_cast<unsigned char>(name[end++]);
    const size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    for (size_t i = 0; i < extra && end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80; ++i) {
      ++end;
    }
  }
  return std::string(name.substr(0, end));
}

StoredTable MergeTables(const StoredTable& mine, const StoredTable& base, const StoredTable& theirs) {
  StoredTable merged = theirs;
  if (mine.ModesUnlocked != base.ModesUnlocked) merged.ModesUnlocked = mine.ModesUnlocked;
  if (mine.SecretsUnlocked != base.SecretsUnlocked) merged.SecretsUnlocked = mine.SecretsUnlocked;
  std::array<bool, 3> inBase{};  // each entry of the base matches one entry of mine at most
  for (size_t i = 0; i < mine.scores.size(); ++i) {
    bool known = false;
    for (size_t j = 0; j < base.scores.size() && !known; ++j) {
      if (!inBase[j] && base.scores[j] == mine.scores[i] && base.names[j] == mine.names[i]) known = inBase[j] = true;
    }
    if (known) continue;
    // A score this window entered: into the file's table the way a new score goes in.
    for (size_t at = 0; at < merged.scores.size(); ++at) {
      if (mine.scores[i] <= merged.scores[at]) continue;
      for (size_t k = merged.scores.size() - 1; k > at; --k) {
        merged.scores[k] = merged.scores[k - 1];
        merged.names[k] = merged.names[k - 1];
      }
      merged.scores[at] = mine.scores[i];
      merged.names[at] = mine.names[i];
      break;
    }
  }
  return merged;
}

int16_t SecretsLevelOf(int64_t code) {
  for (size_t i = 0; i < kSecrets.size(); ++i) {
    if (kSecrets[i].code == code) return static_cast<int16_t>(i + 1);
  }
  return 0;
}

void DumpVariables(JsonWriter& out, const HighScoreTable& t) {
  out.Field("ModesUnlocked", t.ModesUnlocked);
  out.Field("SecretsUnlocked", t.SecretsUnlocked);
  out.Field("HighScore1", t.HighScore1);
  out.Field("HighScore1Name", t.HighScore1Name);
  out.Field("HighScore2", t.HighScore2);
  out.Field("HighScore2Name", t.HighScore2Name);
  out.Field("HighScore3", t.HighScore3);
  out.Field("HighScore3Name", t.HighScore3Name);
}

void DumpVariables(JsonWriter& out, const SecretSettings& s) {
  for (const Secret& secret : kSecrets) {
    if (secret.setting != nullptr) {
      out.Field(secret.field, s.*secret.setting);
    } else {
      out.Field(secret.field, s.CreditSetting);
    }
  }
}

namespace {

/// The header or a check value did not match.
struct Damaged {};

struct Entry {
  int64_t HighScoreTable::*score;
  std::string HighScoreTable::*name;
};
constexpr std::array<Entry, 3> kEntries = {{
    {&HighScoreTable::HighScore1, &HighScoreTable::HighScore1Name},
    {&HighScoreTable::HighScore2, &HighScoreTable::HighScore2Name},
    {&HighScoreTable::HighScore3, &HighScoreTable::HighScore3Name},
}};

/// Lines 1 to 12. The levels and each entry go into memory as they are read, so when a
/// later check fails they stay there (the reset only puts the table back).
void ReadTable(SeqReader& in, HighScoreTable& t) {
  if (in.ReadString() != kHeader) throw Damaged{};
  const std::string marker = in.ReadString();
  for (size_t level = 0; level < kModesMarkers.size(); ++level) {
    if (marker == kModesMarkers[level]) t.ModesUnlocked = static_cast<int16_t>(level);
  }
  t.SecretsUnlocked = 0;
  t.SecretsUnlocked = SecretsLevelOf(in.ReadNumber());
  for (size_t i = 0; i < kEntries.size(); ++i) {
    t.*kEntries[i].score = in.ReadNumber();
    t.*kEntries[i].name = NameAsEntered(in.ReadString());
    if (in.ReadString() != CheckValue(static_cast<int>(i), t.*kEntries[i].score)) throw Damaged{};
  }
}

void WriteTable(SeqWriter& out, const HighScoreTable& t) {
  out.Write(kHeader);
  out.Write(ModesMarker(t.ModesUnlocked));
  out.Write(SecretsCode(t.SecretsUnlocked));
  for (size_t i = 0; i < kEntries.size(); ++i) {
    out.WriteNumber(t.*kEntries[i].score);
    out.Write(t.*kEntries[i].name);
    out.Write(CheckValue(static_cast<int>(i), t.*kEntries[i].score));
  }
}

/// Lines 13 to 19, one a secret.
void WriteSettings(SeqWriter& out, const SecretSettings& s) {
  for (const Secret& secret : kSecrets) {
    if (secret.setting != nullptr) {
      out.Write(s.*secret.setting);
    } else {
      out.WriteNumber(s.CreditSetting);
    }
  }
}

void ReadSettings(SeqReader& in, SecretSettings& s) {
  for (const Secret& secret : kSecrets) {
    if (secret.setting != nullptr) {
      s.*secret.setting = in.ReadString();
    } else {
      s.CreditSetting = in.ReadInteger();
    }
  }
}

/// The one place the file is written. A file in the way that the last read could not read
/// stays as it is without another word; any other failure is reported.
bool Save(const SeqWriter& out, const HighScoreTable& t, const std::string& path, const ShowMessage& show) {
  try {
    out.SaveAtomically(path);
    return true;
  } catch (const FileError& e) {
    if (e.kind() == FileError::Kind::Unreadable && t.SaveFileUnreadable) return false;
    show(std::string(kUnwritableMessage) + e.what());
    return false;
  }
}

StoredTable Snapshot(const HighScoreTable& t) {
  StoredTable s{t.ModesUnlocked, t.SecretsUnlocked, {}, {}};
  for (size_t i = 0; i < kEntries.size(); ++i) {
    s.scores[i] = t.*kEntries[i].score;
    s.names[i] = t.*kEntries[i].name;
  }
  return s;
}

void Apply(HighScoreTable& t, const StoredTable& s) {
  t.ModesUnlocked = s.ModesUnlocked;
  t.SecretsUnlocked = s.SecretsUnlocked;
  for (size_t i = 0; i < kEntries.size(); ++i) {
    t.*kEntries[i].score = s.scores[i];
    t.*kEntries[i].name = s.names[i];
  }
}

/// The levels and the table a file's text holds, as a reader that starts afresh takes
/// them; nothing when it is not a whole table.
std::optional<StoredTable> Decode(SeqReader in) {
  try {
    HighScoreTable fresh;
    ReadTable(in, fresh);
    return Snapshot(fresh);
  } catch (const FileError&) {
  } catch (const Damaged&) {
  }
  return std::nullopt;
}

SaveWrites gSaveWrites = SaveWrites::Immediate;

/// A write of one file that is not on the disk yet: held back in a run whose writes are held
/// (SaveWrites::Held), or waiting for another copy of the game to let the folder's lock go.
/// Until it lands, the windows read it as the file.
struct HeldWrite {
  std::string text;                   ///< what the file is to hold
  StoredTable table;                  ///< its levels and table
  std::optional<StoredTable> onDisk;  ///< what the disk held when the last write landed
  ShowMessage show;                   ///< how the window that wrote it reports a failure
  int count = 0;                      ///< writes held since then
  bool pending = false;
  /// The default file after a damaged one: a whole file that another copy has made since
  /// is kept rather than written over.
  bool reset = false;
  bool told = false;  ///< that it could not be saved yet has been said
};

std::map<std::string, HeldWrite>& HeldWrites() {
  static std::map<std::string, HeldWrite> held;
  return held;
}

/// `text` with its first twelve lines (the levels and the table) written from `table`.
std::string WithTable(const StoredTable& table, const std::string& text) {
  size_t rest = 0;
  for (int line = 0; line < 12 && rest != std::string::npos; ++line) {
    rest = text.find('\n', rest);
    if (rest != std::string::npos) ++rest;
  }
  HighScoreTable t;
  Apply(t, table);
  SeqWriter out;
  WriteTable(out, t);
  return out.contents() + (rest == std::string::npos ? std::string() : text.substr(rest));
}

/// The file's text now; nothing when it is missing or cannot be read.
std::optional<std::string> TextNow(const std::string& path) {
  try {
    return SeqReader::Open(path).text();
  } catch (const FileError&) {
    return std::nullopt;
  }
}

std::optional<StoredTable> StoredNow(const std::string& path) {
  const std::optional<std::string> text = TextNow(path);
  return text ? Decode(SeqReader(*text)) : std::nullopt;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

/// Said once on standard error, not in a box: the player loses nothing, and the game goes on.
void TellNotSavedYet(const std::string& path, HeldWrite& h) {
  if (h.told) return;
  h.told = true;
  std::fprintf(stderr,
               "plinkerton: the high scores could not be saved yet: another copy of the game has kept %s locked "
               "for %lld s; they are kept, and saved at the next save or when the game ends\n",
               FolderOf(path).c_str(), static_cast<long long>(kLockWait.count() / 1000));
}

/// Brings a write not yet on the disk up to what another copy wrote since the last write
/// of this run landed.
void Rebase(HeldWrite& h, const std::optional<StoredTable>& theirs) {
  if (!theirs || !h.onDisk || *theirs == *h.onDisk) return;
  h.table = MergeTables(h.table, *h.onDisk, *theirs);
  h.text = WithTable(h.table, h.text);
  h.onDisk = theirs;
}

/// Puts a held write on the disk, under the lock, merged first with what another copy
/// wrote since this run's last write landed. False when another copy kept the lock for all
/// of `wait`: nothing is written, and the write stays held, brought up to what the disk
/// holds now.
bool Land(const std::string& path, HeldWrite& h, std::chrono::milliseconds wait) {
  if (!h.pending) return true;
  h.count = 0;
  const FileLock lock(path, wait);
  const std::optional<StoredTable> theirs = StoredNow(path);
  Rebase(h, theirs);
  if (!lock.MayWrite()) return false;
  h.pending = h.told = false;
  if (std::exchange(h.reset, false) && theirs) {  // another copy made the file whole meanwhile
    h.onDisk = theirs;
    return true;
  }
  const HighScoreTable readable;  // a file in the way now is reported
  if (Save(SeqWriter(h.text), readable, path, h.show)) {
    h.onDisk = Decode(SeqReader(h.text));
    if (h.onDisk) h.table = *h.onDisk;  // the windows' next writes merge with what landed
  }
  return true;
}

/// Lands the held write of `path`, if there is one. Returns it when it is still not on the
/// disk (another copy keeps the lock), nullptr when there is none or it landed.
HeldWrite* LandHeld(const std::string& path) {
  const auto it = HeldWrites().find(path);
  if (it == HeldWrites().end()) return nullptr;
  if (Land(path, it->second, kLockWait)) {
    // A run whose writes are held keeps holding them; otherwise the next write goes to the disk at once.
    if (gSaveWrites == SaveWrites::Immediate) HeldWrites().erase(it);
    return nullptr;
  }
  TellNotSavedYet(path, it->second);
  return &it->second;
}

/// Writes the table and the window's own lines, under the lock, merged first with what
/// another copy of the game wrote since this window last read or wrote the file. In a run
/// whose writes are held, a write after one that landed stays in memory (see SaveWrites):
/// the file it would have read is the run's newest write. A write that cannot have the lock
/// is never made without it: it is held the same way, and tried again at each save.
template <typename WriteRest>
void WriteMerged(HighScoreTable& t, const std::string& path, const ShowMessage& show, WriteRest writeRest) {
  const auto held = HeldWrites().find(path);
  if (held != HeldWrites().end()) {
    HeldWrite& h = held->second;
    if (t.LastStored && h.table != *t.LastStored) Apply(t, MergeTables(Snapshot(t), *t.LastStored, h.table));
    SeqWriter out;
    WriteTable(out, t);
    writeRest(out);
    if (std::optional<StoredTable> table = Decode(SeqReader(out.contents()))) {
      h.text = out.contents();
      h.table = *table;
      h.show = show;
      h.pending = true;
      h.reset = false;
      t.LastStored = table;
      const bool immediate = gSaveWrites == SaveWrites::Immediate;
      if (!immediate && ++h.count < kWritesHeld) return;
      if (!Land(path, h, kLockWait)) {
        TellNotSavedYet(path, h);
      } else if (immediate) {
        HeldWrites().erase(held);
      }
      return;
    }
    // A text this reader cannot take back goes out at once, as it would unheld, after the held one.
    if (!Land(path, h, kLockWait)) {
      TellNotSavedYet(path, h);
      return;
    }
    HeldWrites().erase(held);
  }
  const FileLock lock(path);
  std::optional<StoredTable> theirs;
  if (t.LastStored) {
    theirs = StoredNow(path);
    if (theirs && *theirs != *t.LastStored) Apply(t, MergeTables(Snapshot(t), *t.LastStored, *theirs));
  }
  SeqWriter out;
  WriteTable(out, t);
  writeRest(out);
  if (!lock.MayWrite()) {
    const std::optional<StoredTable> table = Decode(SeqReader(out.contents()));
    HeldWrite& h = HeldWrites()[path];
    h = HeldWrite{out.contents(), table.value_or(Snapshot(t)), theirs ? theirs : t.LastStored, show, 0, true};
    if (table) t.LastStored = table;
    TellNotSavedYet(path, h);
    return;
  }
  if (Save(out, t, path, show)) {
    t.LastStored = Decode(SeqReader(out.contents()));
    if (gSaveWrites == SaveWrites::Held && t.LastStored) {
      HeldWrites()[path] = HeldWrite{out.contents(), *t.LastStored, t.LastStored, show};
    }
  }
}

void DefaultTable(HighScoreTable& t) {
  for (size_t i = 0; i < kEntries.size(); ++i) {
    t.*kEntries[i].score = kDefaultScores[i];
    t.*kEntries[i].name = std::string(kDefaultNames[i]);
  }
}

/// The default file; the two windows differ only in how they write the secrets level.
std::string DefaultText(bool secretsAsNumber) {
  SeqWriter out;
  out.Write(kHeader);
  out.Write(ModesMarker(0));
  if (secretsAsNumber) {
    out.WriteNumber(0);
  } else {
    out.Write("0");
  }
  for (size_t i = 0; i < kEntries.size(); ++i) {
    out.WriteNumber(kDefaultScores[i]);
    out.Write(kDefaultNames[i]);
    out.Write(CheckValue(static_cast<int>(i), kDefaultScores[i]));
  }
  // No secret set yet (empty, as "Off" is read), the default credits; then no game mode.
  for (const Secret& secret : kSecrets) out.Write(secret.setting != nullptr ? "" : std::to_string(kDefaultCredits));
  out.Write("");
  for (int i = 0; i < 6; ++i) out.Write("0");
  return out.contents();
}

/// What a read that failed found in the file (nothing when nothing could be read there).
struct FailedRead {
  std::optional<std::string> text;
};

/// Writes the default file and puts the default table in memory, the levels staying as
/// they are. After a read that failed (`failed`), the file is read again under the lock
/// first: when another copy has made it whole since (the player took a while to dismiss
/// the message), it is kept, and this window takes its table.
void ResetFile(HighScoreTable& t, bool secretsAsNumber, const std::string& path, const ShowMessage& show,
               const FailedRead* failed) {
  const std::string text = DefaultText(secretsAsNumber);
  LandHeld(path);  // a write of this run not yet on the disk goes first
  const FileLock lock(path);
  DefaultTable(t);
  if (failed != nullptr) {
    const std::optional<std::string> now = TextNow(path);
    const std::optional<StoredTable> theirs = now ? Decode(SeqReader(*now)) : std::nullopt;
    if (theirs && now != failed->text) {
      const int16_t modes = t.ModesUnlocked, secrets = t.SecretsUnlocked;
      Apply(t, *theirs);
      t.ModesUnlocked = modes;  // as after a reset, the levels in memory stay and go out with the next write
      t.SecretsUnlocked = secrets;
      t.LastStored = theirs;
      return;
    }
  }
  if (!lock.MayWrite()) {
    // Written when the lock comes free, unless the file is whole by then; read as the file meanwhile.
    HeldWrite& h = HeldWrites()[path];
    if (!h.pending) {
      const std::optional<StoredTable> table = Decode(SeqReader(text));
      h = HeldWrite{text, *table, table, show, 0, true, true};
    }
    t.LastStored = h.table;
    TellNotSavedYet(path, h);
    return;
  }
  HeldWrites().erase(path);  // the next write goes to the disk at once again
  t.LastStored = Save(SeqWriter(text), t, path, show) ? Decode(SeqReader(text)) : std::nullopt;
}

/// Lines 21 to 26 hand values from one window to the other. One that is not a number,
/// out of range or cut off is taken as 0: it is no reason to lose the table.
int64_t HandOverNumber(SeqReader& in) {
  try {
    return in.ReadNumber();
  } catch (const FileError&) {
    return 0;
  }
}

int16_t HandOverInteger(SeqReader& in) {
  try {
    return in.ReadInteger();
  } catch (const FileError&) {
    return 0;
  }
}

/// Opens the file, reads the table and then the window's own lines. A missing file is a
/// first run and gets the default content quietly; anything short, garbled or failing a
/// check is reported and reset. A file that cannot be read is reported (once while it
/// stays so) and left alone: the window goes on with the default table in memory. A write
/// of this run that is not on the disk yet is what the file holds.
template <typename Variables, typename ReadRest>
void ReadWith(Variables& v, const std::string& path, const ShowMessage& show, ReadRest readRest) {
  const HeldWrite* held = LandHeld(path);
  FailedRead failed;
  try {
    SeqReader in = held != nullptr ? SeqReader(held->text, path) : SeqReader::Open(path);
    failed.text = in.text();
    const SeqReader whole = in;
    v.SaveFileUnreadable = false;
    ReadTable(in, v);
    readRest(in);
    v.LastStored = Decode(whole);
    return;
  } catch (const FileError& e) {
    if (e.kind() == FileError::Kind::Missing) {
      v.SaveFileUnreadable = false;
      ResetFile(v, std::is_same_v<Variables, PlaySaveVariables>, path, show, &failed);
      return;
    }
    if (e.kind() == FileError::Kind::OpenFailed) {
      if (!v.SaveFileUnreadable) show(std::string(kUnreadableMessage) + e.what());
      v.SaveFileUnreadable = true;
      DefaultTable(v);
      return;
    }
  } catch (const Damaged&) {
  }
  show(std::string(kDamagedMessage));
  ResetFile(v, std::is_same_v<Variables, PlaySaveVariables>, path, show, &failed);
}

}  // namespace

void SetSaveWrites(SaveWrites writes) { gSaveWrites = writes; }

void WriteHeldSaveFiles() {
  for (auto& [path, held] : HeldWrites()) {
    if (!Land(path, held, kLockWaitAtExit)) {
      std::fprintf(stderr, "plinkerton: %sanother copy of the game kept %s locked for %lld s\n",
                   std::string(kUnwritableMessage).c_str(), FolderOf(path).c_str(),
                   static_cast<long long>(kLockWaitAtExit.count() / 1000));
    }
  }
  HeldWrites().clear();  // a later write goes to the disk at once again
}

void ReadSaveFile(TitleSaveVariables& v, const std::string& path, const ShowMessage& show) {
  ReadWith(v, path, show, [&v](SeqReader& in) {
    for (size_t line = 0; line <= kSecrets.size(); ++line) in.ReadString();  // the settings and the mode
    v.ReturnAction = HandOverInteger(in);
    v.LastScore = HandOverNumber(in);
    v.LastHits = HandOverInteger(in);
    v.LastHostagesShot = HandOverInteger(in);
    v.LastMisses = HandOverInteger(in);
  });
}

void ResetSaveFile(TitleSaveVariables& v, const std::string& path, const ShowMessage& show) {
  ResetFile(v, false, path, show, nullptr);
}

void WriteSaveFile(TitleSaveVariables& v, const std::string& path, const ShowMessage& show) {
  // Enter the pending score; an equal score goes below the entry it equals.
  if (v.LastScore > v.HighScore1) {
    v.HighScore3 = v.HighScore2;
    v.HighScore3Name = v.HighScore2Name;
    v.HighScore2 = v.HighScore1;
    v.HighScore2Name = v.HighScore1Name;
    v.HighScore1 = v.LastScore;
    v.HighScore1Name = v.EnteredName;
  } else if (v.LastScore > v.HighScore2) {
    v.HighScore3 = v.HighScore2;
    v.HighScore3Name = v.HighScore2Name;
    v.HighScore2 = v.LastScore;
    v.HighScore2Name = v.EnteredName;
  } else if (v.LastScore > v.HighScore3) {
    v.HighScore3 = v.LastScore;
    v.HighScore3Name = v.EnteredName;
  }
  v.LastScore = 0;
  v.EnteredName.clear();

  WriteMerged(v, path, show, [&v](SeqWriter& out) {
    WriteSettings(out, v);
    out.Write(v.GameMode);
    for (int i = 0; i < 5; ++i) out.Write("0");
    out.WriteNumber(v.ChallengeNumber);
  });
}

void ReadSaveFile(PlaySaveVariables& v, const std::string& path, const ShowMessage& show) {
  ReadWith(v, path, show, [&v](SeqReader& in) {
    ReadSettings(in, v);
    const std::string mode = in.ReadString();
    if (mode == "Training") v.TrainingStep = 1;
    if (mode == "Remix") v.RemixMode = 1;
    for (int line = 21; line <= 25; ++line) HandOverNumber(in);
    v.ChallengeNumber = HandOverInteger(in);
  });
}

void ResetSaveFile(PlaySaveVariables& v, const std::string& path, const ShowMessage& show) {
  ResetFile(v, true, path, show, nullptr);
}

void WriteSaveFile(PlaySaveVariables& v, const std::string& path, const ShowMessage& show) {
  WriteMerged(v, path, show, [&v](SeqWriter& out) {
    WriteSettings(out, v);
    out.Write("");
    out.WriteNumber(v.ReturnAction);
    out.WriteNumber(v.Score);
    out.WriteNumber(v.Hits);
    out.WriteNumber(v.HostagesShot);
    out.WriteNumber(v.Misses);
    out.Write("0");
  });
}

}  // namespace plink
