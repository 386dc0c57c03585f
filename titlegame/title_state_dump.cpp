/*
 * Writes the title's variables into a state dump as named fields in a fixed order: the title's own
 * folder, stage and mode-button states first (the five states as one array), then the high-score
 * table, the last game's result and the entered name, and the secret settings last.
 */
#include "formats/json_writer.h"
#include "titlegame/title_state.h"

namespace plink {

void DumpTitleState(JsonWriter& out, const TitleState& s) {
  out.Field("DataFolder", s.DataFolder);
  out.Field("SaveFilePath", s.SaveFilePath);
  out.Field("TitleStage", s.TitleStage);
  out.Key("ModeButtonState");
  out.BeginArray();
  for (const int16_t state : s.ModeButtonState) out.Value(state);
  out.EndArray();
  // Each cast selects the DumpVariables overload for that base of the state, which writes its own
  // fields.
  DumpVariables(out, static_cast<const HighScoreTable&>(s));
  out.Field("ReturnAction", s.ReturnAction);
  out.Field("ChallengeNumber", s.ChallengeNumber);
  out.Field("ChallengeInRemix", s.ChallengeInRemix);
  out.Field("GameMode", s.GameMode);
  out.Field("SettingsShown", s.SettingsShown);
  out.Field("CodeKeyCount", s.CodeKeyCount);
  out.Field("LastScore", s.LastScore);
  out.Field("LastHits", s.LastHits);
  out.Field("LastHostagesShot", s.LastHostagesShot);
  out.Field("LastMisses", s.LastMisses);
  out.Field("EnteredName", s.EnteredName);
  DumpVariables(out, static_cast<const SecretSettings&>(s));
}

}  // namespace plink
