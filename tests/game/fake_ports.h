// The game's ports as its tests give them: the Data folder's scene part files as texts in
// memory, the title window's hand-over as the test wants it, random numbers the test may
// choose, and a record of every sound, save, message, hand back and end of the program.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "formats/save_file.h"
#include "formats/scene_part_file.h"
#include "formats/seq_file.h"
#include "game/game_ports.h"

namespace plink::test {

/// Thrown where the program would end: nothing of the game runs after it.
struct GameEndedProgram {
  bool failure;
};

class FakePorts : public GamePorts {
 public:
  static constexpr const char* kDataFolder = "Data/";

  FakePorts() {
    // The title window's defaults: the default table, every setting off, two credits.
    handOver.HighScore1 = save_codes::kDefaultScores[0];
    handOver.HighScore2 = save_codes::kDefaultScores[1];
    handOver.HighScore3 = save_codes::kDefaultScores[2];
    handOver.HighScore1Name = save_codes::kDefaultNames[0];
    handOver.HighScore2Name = save_codes::kDefaultNames[1];
    handOver.HighScore3Name = save_codes::kDefaultNames[2];
    DefaultSecrets(handOver);
  }

  std::string DataFolder() override { return kDataFolder; }

  const ScenePart& ScenePartFile(const std::string& path) override {
    if (auto kept = parts_.find(path); kept != parts_.end()) return kept->second;
    ++reads[path];
    const std::string name = path.starts_with(kDataFolder) ? path.substr(std::string(kDataFolder).size()) : path;
    const auto file = files.find(name);
    if (file == files.end()) throw FileError(FileError::Kind::Missing, path + ": there is no such file");
    SeqReader in(file->second, path);
    return parts_.emplace(path, ReadScenePart(in)).first->second;
  }

  void PlaySound(const std::string& path) override { sounds.push_back(path); }

  /// What the play window's reading takes from the file the title window wrote.
  void ReadSaveFile(PlaySaveVariables& v) override {
    static_cast<HighScoreTable&>(v) = handOver;
    static_cast<SecretSettings&>(v) = handOver;
    if (handOver.GameMode == "Training") v.TrainingStep = 1;
    if (handOver.GameMode == "Remix") v.RemixMode = 1;
    v.ChallengeNumber = handOver.ChallengeNumber;
    ++readings;
  }

  void WriteSaveFile(PlaySaveVariables& v) override { saves.push_back(v); }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }

  void EndProgram(bool failure) override {
    ended = true;
    endedInFailure = failure;
    throw GameEndedProgram{failure};
  }

  void Randomize() override { state_ ^= static_cast<uint64_t>(now) * 0xD6E8FEB86659FD93ULL; }

  /// The test's own rolls first, then numbers of a fixed sequence.
  double Rnd() override {
    if (!rolls.empty()) {
      const double roll = rolls.front();
      rolls.pop_front();
      return roll;
    }
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
  }

  void HandBack() override { ++handBacks; }

  /// How many sounds end with `name` ("Shoot2.wav").
  int Sounds(const std::string& name) const {
    int n = 0;
    for (const std::string& s : sounds) n += s.ends_with(name) ? 1 : 0;
    return n;
  }

  std::map<std::string, std::string> files;  ///< scene part files by name, as text
  TitleSaveVariables handOver;               ///< what the title window wrote before the game
  int64_t now = 0;                           ///< the clock Randomize seeds from
  std::deque<double> rolls;                  ///< random numbers the game gets before any others

  std::map<std::string, int> reads;  ///< how often each scene part file was read
  int readings = 0;                  ///< save file readings
  std::vector<std::string> sounds;
  std::vector<PlaySaveVariables> saves;
  std::vector<std::string> messages;
  int handBacks = 0;
  bool ended = false;
  bool endedInFailure = false;

 private:
  std::map<std::string, ScenePart> parts_;
  uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

}  // namespace plink::test
