// The title window shows the title's state: each refresh copies it into the elements, one
// view per part of the screen, and runs the window's timers as the title runs its own.
#include <string>

#include "foundation/timer_follow.h"
#include "title/title_screen.h"

namespace plink {

namespace {

/// A counter as its element's Tag shows it: untouched since the load, the empty Tag.
std::string TagText(int16_t value) { return value == kUntouched ? std::string() : std::to_string(value); }

// An empty text leaves the caption as it stands, so a part of the state that was never set does
// not blank the label.
void ShowText(Label& label, const ScreenText& text) {
  if (text) label.Caption = *text;
}

}  // namespace

void TitleScreen::Refresh() {
  if (!IsLoaded()) return;  // launched: the elements are gone until the title loads again
  RefreshSequence();
  RefreshModeButtons();
  RefreshSettings();
  RefreshHighScores();
  RefreshTimers();
}

// An unset picture keeps the box's current one; a set picture is loaded again on every refresh.
void TitleScreen::ShowPicture(PictureBox& box, const ScreenPicture& picture) {
  if (picture) box.Picture = LoadPicture(*picture);
}

void TitleScreen::RefreshSequence() {
  const TitleScreenState& s = flow_.State().Screen;
  BackColor = Color::Hex(s.BackColor);
  lblSlogan.Visible = s.SloganVisible;
  ShowText(lblSlogan, s.SloganCaption);
  if (s.SloganColor) lblSlogan.ForeColor = Color::Hex(*s.SloganColor);
  if (s.SloganFontSize) lblSlogan.FontSize = *s.SloganFontSize;
  // The step shows in the Tag, empty while it is kUntouched; step 3 shows as "3".
  lblSlogan.Tag = TagText(s.SloganStep);
  lblSlogan2.Visible = s.Slogan2Visible;
  imgLogo.Visible = s.LogoVisible;

  imgTitleBG.Visible = s.BackgroundVisible;
  ShowPicture(imgTitleBG, s.Background);

  // The start, return and cancel prompts each take visibility, picture and blink phase from their
  // own part of the state.
  for (auto [box, prompt] : {std::pair{&imgClick2Start, &s.Click2Start}, std::pair{&imgClick2Return, &s.Click2Return},
                             std::pair{&imgClick2Cancel, &s.Click2Cancel}}) {
    box->Visible = prompt->Visible;
    ShowPicture(*box, prompt->Picture);
    box->Tag = TagText(prompt->Phase);
  }
  // The launch choice as a number, for example Remix as "2" and a challenge as "9".
  tmrUnloading.Tag = TagText(s.LaunchTag);
}

void TitleScreen::RefreshModeButtons() {
  const TitleScreenState& s = flow_.State().Screen;
  // The window's door count drives the loop; at() throws std::out_of_range if the state holds
  // fewer buttons.
  for (int i = 0; i < imgModeSelect.Count(); ++i) {
    const ModeButtonScreen& button = s.ModeButtons.at(static_cast<size_t>(i));
    PictureBox& door = imgModeSelect[i];
    // The door and the picture behind it share visibility and, once placed, position.
    door.Visible = imgMode[i].Visible = button.Visible;
    door.Tag = TagText(button.Frame);
    ShowPicture(door, button.Picture);
    door.ToolTipText = button.ToolTip;
    // An unplaced button stays where the window put it.
    if (button.Place) {
      door.Left = imgMode[i].Left = button.Place->left;
      door.Top = imgMode[i].Top = button.Place->top;
    }
  }
}

void TitleScreen::RefreshSettings() {
  const TitleScreenState& s = flow_.State().Screen;
  for (int k = 0; k < imgSettingsBox.Count(); ++k) {
    imgSettingsBox[k].Visible = lblSettingsBox[k].Visible = s.SettingsVisible;
    ShowText(lblSettingsBox[k], s.SettingsBoxCaptions.at(static_cast<size_t>(k)));
  }
  lblSettingsTitle.Visible = lblSettingsHelp.Visible = lblSettingsStatus.Visible = s.SettingsVisible;
  ShowText(lblSettingsTitle, s.SettingsTitle);
  ShowText(lblSettingsHelp, s.SettingsHelp);
  ShowText(lblSettingsStatus, s.SettingsStatus);
}

void TitleScreen::RefreshHighScores() {
  const TitleScreenState& s = flow_.State().Screen;
  const std::array<Label*, 3> names = {&lblHighScores1Name, &lblHighScores2Name, &lblHighScores3Name};
  const std::array<Label*, 3> scores = {&lblHighScores1Score, &lblHighScores2Score, &lblHighScores3Score};
  for (size_t i = 0; i < 3; ++i) {
    // The dividers follow the table's visibility like its names and scores.
    lblDivedor[static_cast<int>(i)].Visible = names[i]->Visible = scores[i]->Visible = s.TableVisible;
    ShowText(*names[i], s.TableNames[i]);
    ShowText(*scores[i], s.TableScores[i]);
  }

  const std::array<Label*, 3> stats = {&lblStats1, &lblStats2, &lblStats3};
  for (size_t i = 0; i < 3; ++i) {
    // The three stats lines show only with the name entry.
    stats[i]->Visible = s.NameEntryVisible;
    ShowText(*stats[i], s.Stats[i]);
  }
  for (Label* label : {&lblNewHighScore, &lblNewHighScore2, &lblNewHighScore3, &lblNewHighScore4}) {
    label->Visible = s.NameEntryVisible;
  }
  txtNewHighScore.Visible = cmdNewHighScore.Visible = s.NameEntryVisible;
  ShowText(lblNewHighScore, s.NewHighScoreHeadline);
  // The score appears on two labels, both taken from NewHighScore.
  ShowText(lblNewHighScore2, s.NewHighScore);
  ShowText(lblNewHighScore3, s.NewHighScore);
}

void TitleScreen::RefreshTimers() {
  // Each window timer in timers_ pairs by index with a member of TitleTimers through the kAll
  // list, and keeps its own entry of shownTimerPeriods_ across refreshes.
  const TitleTimers& timers = flow_.State().Timers;
  for (size_t i = 0; i < timers_.size(); ++i)
    FollowTimer(*timers_[i], timers.*TitleTimers::kAll[i], shownTimerPeriods_[i]);
}

}  // namespace plink
