#include "title/title_screen.h"

#include "formats/json_writer.h"
#include "title/title_layout.h"

namespace plink {

TitleScreen::TitleScreen(Environment& env, Form& frmMainWindow)
    : Form(env, "frmTitleScreen", TitleScreenDefinition()), frmMainWindow_(frmMainWindow) {
  // The settings start the run at their defaults; a load does not touch them.
  DefaultSettings();

  tmrSlogan.OnTimer = [this] { tmrSlogan_Timer(); };
  tmrTitleScreen.OnTimer = [this] { tmrTitleScreen_Timer(); };
  tmrUnloading.OnTimer = [this] { tmrUnloading_Timer(); };
  tmrClick2Cancel.OnTimer = [this] { tmrClick2Cancel_Timer(); };

  lblSlogan.Click = [this] { ShowTitleBackground(); };
  imgLogo.Click = [this] { ShowTitleBackground(); };
  imgClick2Start.Click = [this] { imgClick2Start_Click(); };
  imgClick2Return.Click = [this] { imgClick2Return_Click(); };
  imgClick2Cancel.Click = [this] { imgClick2Cancel_Click(); };
  imgTitleBG.MouseMove = [this](int, int, int, int) { imgTitleBG_MouseMove(); };
  imgModeSelect.OnMouseMove([this](int i, int, int, int, int) { imgModeSelect_MouseMove(i); });
  imgModeSelect.OnClick([this](int i) { imgModeSelect_Click(i); });
  imgSettingsBox.OnMouseMove([this](int k, int, int, int, int) { imgSettingsBox_MouseMove(k); });
  imgSettingsBox.OnClick([this](int k) { SettingsBox_Click(k); });
  lblSettingsBox.OnClick([this](int k) { SettingsBox_Click(k); });
  cmdNewHighScore.Click = [this] { cmdNewHighScore_Click(); };
}

void TitleScreen::PlayWav(const std::string& name) { sndPlaySound(DataFolder + name, 3); }

void TitleScreen::ReadSaveFile() {
  plink::ReadSaveFile(*this, SaveFilePath, [this](const std::string& text) { Env().SaveFileMessage(text); });
}

void TitleScreen::ResetSaveFile() {
  plink::ResetSaveFile(*this, SaveFilePath, [this](const std::string& text) { Env().SaveFileMessage(text); });
}

void TitleScreen::WriteSaveFile() {
  plink::WriteSaveFile(*this, SaveFilePath, [this](const std::string& text) { Env().SaveFileMessage(text); });
}

void TitleScreen::DumpVariables(JsonWriter& out) const {
  out.Field("DataFolder", DataFolder);
  out.Field("SaveFilePath", SaveFilePath);
  out.Field("TitleStage", TitleStage);
  out.Key("ModeButtonState");
  out.BeginArray();
  for (const int16_t state : ModeButtonState) out.Value(state);
  out.EndArray();
  plink::DumpVariables(out, static_cast<const HighScoreTable&>(*this));
  out.Field("ReturnAction", ReturnAction);
  out.Field("ChallengeNumber", ChallengeNumber);
  out.Field("ChallengeInRemix", ChallengeInRemix);
  out.Field("GameMode", GameMode);
  out.Field("SettingsShown", SettingsShown);
  out.Field("CodeKeyCount", CodeKeyCount);
  out.Field("LastScore", LastScore);
  out.Field("LastHits", LastHits);
  out.Field("LastHostagesShot", LastHostagesShot);
  out.Field("LastMisses", LastMisses);
  out.Field("EnteredName", EnteredName);
  plink::DumpVariables(out, static_cast<const SecretSettings&>(*this));
}

}  // namespace plink
