/*
 * Tests a window built from the constant layout and timer tables below: loading and unloading,
 * showing and placing, click routing, shared pictures, keys and the text box, timer cadence,
 * ending the program, hover notes, the draw signature and the dump. TestForm wires every click,
 * key and timer handler to append a tag to its `log`, so each test drives the window through a
 * headless environment and compares that log. FormTest writes the pictures into a scratch folder
 * before it builds the environment and the window, because the window's pictures are read from
 * those files.
 */
#include "foundation/form.h"
#include "foundation/keys.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "formats/json_writer.h"
#include "foundation/render.h"
#include "tests/test_support.h"

namespace plink {
namespace {

// Row order matters: earlier rows lie in front, so the label and rectangle cover imgTop, and
// imgTop covers imgUnder. imgParked at left 800 lies outside the 794-wide window, and
// imgAmmo(0)/(1) form one indexed array.
constexpr std::array<LayoutRow, 10> kRows = {{
    {.name = "lblNote",
     .kind = ElementKind::Label,
     .left = 100,
     .top = 100,
     .width = 100,
     .height = 30,
     .caption = "Hello",
     .foreColor = Color::Hex(0xFFFF00)},
    {.name = "shpFrame",
     .kind = ElementKind::Rectangle,
     .left = 90,
     .top = 90,
     .width = 140,
     .height = 60,
     .borderColor = Color::Hex(0xFF0000)},
    {.name = "imgTop", .kind = ElementKind::Picture, .left = 100, .top = 100, .width = 20, .height = 20},
    {.name = "imgUnder",
     .kind = ElementKind::Picture,
     .left = 100,
     .top = 100,
     .width = 80,
     .height = 80,
     .picture = "green.png"},
    {.name = "imgParked", .kind = ElementKind::Picture, .left = 800, .top = 100, .width = 40, .height = 40},
    {.name = "cmdOk",
     .kind = ElementKind::Button,
     .left = 300,
     .top = 300,
     .width = 60,
     .height = 25,
     .caption = "&Ok"},
    {.name = "txtName", .kind = ElementKind::TextBox, .left = 300, .top = 350, .width = 129, .height = 33},
    {.name = "imgAmmo(0)",
     .kind = ElementKind::Picture,
     .left = 0,
     .top = 600,
     .width = 81,
     .height = 81,
     .picture = "green.png"},
    {.name = "imgAmmo(1)",
     .kind = ElementKind::Picture,
     .left = 0,
     .top = 700,
     .width = 81,
     .height = 81,
     .picture = "blue.png"},
    {.name = "lblHidden",
     .kind = ElementKind::Label,
     .left = 0,
     .top = 0,
     .width = 50,
     .height = 20,
     .visible = false,
     .caption = "x"},
}};
// Listing order settles ties: timers due at the same moment fire in this order. tmrB starts
// disabled.
constexpr std::array<TimerRow, 2> kTimers = {{
    {.name = "tmrA", .interval = 100, .enabled = true},
    {.name = "tmrB", .interval = 250, .enabled = false},
}};
constexpr FormDefinition kDefinition = {.rows = kRows, .timers = kTimers};

// Handlers are bound in the constructor after the element members exist; each tags `log`, and the
// timers add the clock reading, e.g. "A@100".
class TestForm : public Form {
 public:
  explicit TestForm(Environment& env) : Form(env, "frmTest", kDefinition) {
    imgTop.Click = [this] { log.emplace_back("imgTop"); };
    imgUnder.Click = [this] { log.emplace_back("imgUnder"); };
    imgParked.Click = [this] { log.emplace_back("imgParked"); };
    cmdOk.Click = [this] { log.emplace_back("cmdOk"); };
    // The array's handler receives the element's index, so a click on imgAmmo(1) logs "imgAmmo1".
    imgAmmo.OnClick([this](int i) { log.push_back("imgAmmo" + std::to_string(i)); });
    tmrA.OnTimer = [this] { log.push_back("A@" + std::to_string(Env().clock().Now())); };
    tmrB.OnTimer = [this] { log.push_back("B@" + std::to_string(Env().clock().Now())); };
  }

  Label lblNote{*this, "lblNote"};
  Shape shpFrame{*this, "shpFrame"};
  PictureBox imgTop{*this, "imgTop"};
  PictureBox imgUnder{*this, "imgUnder"};
  PictureBox imgParked{*this, "imgParked"};
  Button cmdOk{*this, "cmdOk"};
  TextBox txtName{*this, "txtName"};
  ElementArray<PictureBox> imgAmmo{*this, "imgAmmo", 2};
  Label lblHidden{*this, "lblHidden"};
  Timer tmrA{*this, "tmrA"};
  Timer tmrB{*this, "tmrB"};

  int Loads = 0, Unloads = 0;
  int Counter = 0;  // a window variable: survives unloading
  std::vector<std::string> log;
  std::string swallow;  // characters the window keeps from the text box

 protected:
  void Form_Load() override { ++Loads; }
  void Form_Unload() override { ++Unloads; }
  void Form_KeyDown(int keyCode, int shift) override {
    log.push_back("key" + std::to_string(keyCode) + "/" + std::to_string(shift));
  }
  // Setting `c` to 0 drops the character before the text box sees it; the key test swallows commas
  // and quotes this way.
  void Form_KeyPress(int& c) override {
    if (swallow.find(static_cast<char>(c)) != std::string::npos) c = 0;
  }
  // Variables are dumped even while unloaded, which the dump test checks with Counter = 3.
  void DumpVariables(JsonWriter& out) const override { out.Field("Counter", Counter); }
};

class FormTest : public testing::Test {
 protected:
  // blue.png is 81 x 81 like its layout row, so imgAmmo(1) keeps its size; green.png is 30 x 20,
  // smaller than imgUnder's 80 x 80 row.
  void SetUp() override {
    root_ = test::ScratchFolder();
    test::WritePicture(root_ / "assets" / "green.png", 30, 20, 0x00FF00);
    test::WritePicture(root_ / "assets" / "blue.png", 81, 81, 0x0000FF);
    test::WritePicture(root_ / "Data" / "graphics" / "big.png", 200, 120, 0xFF00FF, true);
    h_ = std::make_unique<test::Headless>(root_);
    form_ = std::make_unique<TestForm>(h_->env);
  }
  std::filesystem::path root_;
  // Declared after root_ and before form_, so the window, which holds the environment, is
  // destroyed first while the environment still exists.
  std::unique_ptr<test::Headless> h_;
  std::unique_ptr<TestForm> form_;
};

TEST_F(FormTest, LoadCreatesElementsAfreshWhileVariablesSurvive) {
  TestForm& f = *form_;
  EXPECT_FALSE(f.IsLoaded());
  // A second Load on a loaded window does nothing, hence Loads stays 1.
  f.Load();
  f.Load();
  EXPECT_EQ(f.Loads, 1);
  EXPECT_EQ(f.imgUnder.Width, 30);  // the built-in picture's size wins over the layout's
  EXPECT_EQ(f.lblNote.Caption, "Hello");
  EXPECT_EQ(f.lblNote.FontName, "MS Sans Serif");  // the window's default font
  EXPECT_EQ(f.Elements().front(), &f.lblNote);

  f.lblNote.Caption = "changed";
  f.imgTop.Left = 5;
  f.Counter = 42;
  f.Unload();
  EXPECT_EQ(f.Unloads, 1);
  EXPECT_FALSE(f.IsLoaded());
  EXPECT_TRUE(f.imgUnder.Picture.empty());  // pictures are let go
  // Reloading restores every element from the layout table ("Hello", left 100), while the member
  // Counter keeps 42.
  f.Load();
  EXPECT_EQ(f.Loads, 2);
  EXPECT_EQ(f.lblNote.Caption, "Hello");
  EXPECT_EQ(f.imgTop.Left, 100);
  EXPECT_EQ(f.Counter, 42);
}

TEST_F(FormTest, TouchingThePositionLoadsAndTheFirstShowCentres) {
  TestForm& f = *form_;
  f.Show();
  EXPECT_TRUE(f.IsVisible());
  // The headless screen is 1920 x 1080 and the window 794 x 538, so it centres at (563, 271).
  EXPECT_EQ(static_cast<int>(f.Left), (1920 - 794) / 2);
  EXPECT_EQ(static_cast<int>(f.Top), (1080 - 538) / 2);
  EXPECT_EQ(h_->env.ActiveForm(), &f);
  f.Unload();
  f.Left = 10;  // touching an unloaded window loads it, and it keeps its new place
  EXPECT_TRUE(f.IsLoaded());
  EXPECT_FALSE(f.IsVisible());
  f.Top = 20;
  f.Visible = true;
  EXPECT_EQ(f.ScreenLeft(), 10);
  EXPECT_EQ(f.ScreenTop(), 20);
  f.Visible = false;
  EXPECT_EQ(h_->env.ActiveForm(), nullptr);
}

TEST_F(FormTest, ClicksGoToTheFrontMostElementThatTakesThem) {
  TestForm& f = *form_;
  f.Show();
  struct Case {
    Point at;
    const char* expect;  // "" for nothing
  };
  // At x 125, imgTop (100 to 120) is passed and imgUnder, shrunk to 100 to 130, takes it; at x 140
  // only the label and the rectangle remain, and neither takes clicks.
  const Case cases[] = {
      {{110, 110}, "imgTop"},                      // the label and the rectangle in front take no clicks
      {{125, 110}, "imgUnder"},                    // beside imgTop; imgUnder took its picture's 30 x 20
      {{140, 110}, ""},                            // only the label and the rectangle here
      {{330, 310}, "cmdOk"},    {{795, 110}, ""},  // outside the client area, on a parked element
      {{-1, 110}, ""},
  };
  for (const Case& c : cases) {
    f.log.clear();
    f.PointerDown(c.at, kLeftButton, 0);
    EXPECT_EQ(f.log.empty() ? "" : f.log.front(), c.expect) << c.at.x << "," << c.at.y;
  }
  f.log.clear();
  // Only the left button shoots; a disabled button lets the click fall through.
  f.log.clear();
  // Button 3 is not the left button, so it logs nothing; then the disabled cmdOk lets its click
  // fall through to no element.
  f.PointerDown({110, 110}, 3, 0);
  f.cmdOk.Enabled = false;
  f.PointerDown({330, 310}, kLeftButton, 0);
  EXPECT_TRUE(f.log.empty());
}

TEST_F(FormTest, PicturesAreSharedCachedAndSizeTheirElement) {
  TestForm& f = *form_;
  f.Show();
  const std::string big = h_->env.DataFolder() + "graphics\\big.png";
  const size_t before = h_->env.pictures().loaded_count();
  f.imgTop.Picture = f.LoadPicture(big);
  EXPECT_EQ(f.imgTop.Width, 200);
  EXPECT_EQ(f.imgTop.Height, 120);
  // The picture's name is its path relative to the data folder with forward slashes, although it
  // was asked for with a backslash.
  EXPECT_EQ(f.imgTop.Picture.name(), "graphics/big.png");
  f.imgParked.Picture = f.imgTop.Picture;  // copying shares the same picture
  EXPECT_TRUE(f.imgParked.Picture == f.imgTop.Picture);
  EXPECT_TRUE(f.imgParked.Picture.get() == f.LoadPicture(big));
  EXPECT_FALSE(f.imgAmmo[0].Picture == f.imgAmmo[1].Picture);
  // Loading big.png twice and copying it twice add only one entry to the cache.
  EXPECT_EQ(h_->env.pictures().loaded_count(), before + 1);  // loaded once

  f.imgTop.Stretch = true;
  f.imgTop.Picture = f.imgAmmo[1].Picture;
  EXPECT_EQ(f.imgTop.Width, 200);  // a stretched element keeps its size
  f.imgUnder.Picture = f.LoadPicture("");
  EXPECT_TRUE(f.imgUnder.Picture.empty());
  EXPECT_EQ(f.imgUnder.Width, 30);  // an empty picture leaves the size alone
  EXPECT_THROW(f.LoadPicture(h_->env.DataFolder() + "graphics/none.gif"), PictureError);
}

TEST_F(FormTest, KeysReachTheWindowFirstThenTheTextBox) {
  TestForm& f = *form_;
  f.Show();
  f.swallow = ",\"";
  f.KeyDown('S', 0);
  for (const char c : std::string("Bob, \"the\" Builder of all things")) f.KeyPress(c);
  // With the comma and quotes gone, the input reads "Bob the Builder…", cut off after 12
  // characters.
  EXPECT_EQ(f.txtName.Text, "Bob the Buil");  // 12 characters, comma and quote swallowed
  f.KeyPress(8);
  f.KeyPress(8);
  EXPECT_EQ(f.txtName.Text, "Bob the Bu");
  f.txtName.Text = "";
  // é becomes the two bytes C3 A9, € is accepted, then backspace removes all of it, not one byte,
  // leaving "éx".
  for (const int c : {0xE9, 0x20AC, 8, int{'x'}}) f.KeyPress(c);  // é € backspace x
  EXPECT_EQ(f.txtName.Text, "\xC3\xA9x");
  // Only KeyDown reaches Form_KeyDown: 'S' is code 83 with no shift; KeyPress never logs.
  EXPECT_EQ(f.log, (std::vector<std::string>{"key83/0"}));

  f.log.clear();
  f.KeyDown('O', kAltMask);  // the button's access key
  // The window's KeyDown runs first ("key79/4", Alt being mask 4); then the '&O' in "&Ok" clicks
  // cmdOk.
  EXPECT_EQ(f.log, (std::vector<std::string>{"key79/4", "cmdOk"}));
}

TEST_F(FormTest, TheTextBoxEditsAtItsCaret) {
  TestForm& f = *form_;
  f.Show();
  auto key = [&f](const char* name) { f.KeyDown(KeyCodeFromName(name), 0); };
  for (const char c : std::string("Bob")) f.KeyPress(c);
  key("Left");
  key("Left");
  f.KeyPress('X');
  EXPECT_EQ(f.txtName.Text, "BXob");
  key("Delete");
  EXPECT_EQ(f.txtName.Text, "BXb");
  f.KeyPress(8);
  EXPECT_EQ(f.txtName.Text, "Bb");
  key("Home");
  f.KeyPress(8);  // nothing before the caret
  key("Left");
  f.KeyPress(0xE9);  // é, two bytes, at the start
  key("End");
  key("Delete");  // nothing after the caret
  key("Right");
  f.KeyPress('!');
  EXPECT_EQ(f.txtName.Text,
            "\xC3\xA9"
            "Bb!");
  key("Home");
  key("Right");
  key("Delete");  // the B after the é
  EXPECT_EQ(f.txtName.Text,
            "\xC3\xA9"
            "b!");
  // The caret counts characters, not bytes: it stands after é at 1, although é takes two bytes.
  EXPECT_EQ(f.txtName.Caret(), 1u);
  for (int i = 0; i < 20; ++i) f.KeyPress('a');  // at most 12 characters, typed in the middle
  // The 12-character limit holds for insertion mid-text: é, 9 a's and "b!" make 12, leaving the
  // caret at 10.
  EXPECT_EQ(f.txtName.Text,
            "\xC3\xA9"
            "aaaaaaaaab!");
  f.KeyDown(KeyCodeFromName("Home"), kAltMask);  // not an editing key with Alt
  EXPECT_EQ(f.txtName.Caret(), 10u);
  // Assigning Text clamps the caret to the new length, so the backspace removes "l".
  f.txtName.Text = "Al";  // changed by the game: the caret stays within it
  EXPECT_EQ(f.txtName.Caret(), 2u);
  f.KeyPress(8);
  EXPECT_EQ(f.txtName.Text, "A");
}

TEST_F(FormTest, TimersKeepTheirCadenceAndRestartAsTold) {
  TestForm& f = *form_;
  EventLoop& loop = h_->loop;
  loop.At(0, [&] { f.Show(); });
  loop.RunTimersUntil(350);
  // Shown at 0, tmrA fires every 100 ms; by 350 that is 100, 200, 300, and disabled tmrB never
  // fires.
  EXPECT_EQ(f.log, (std::vector<std::string>{"A@100", "A@200", "A@300"}));

  f.log.clear();
  loop.At(360, [&] {
    f.tmrB.Enabled = true;  // a fresh period from now: 610, 860 ...
    f.tmrA.Interval = 100;  // assigning the interval restarts it: 460 ...
  });
  loop.At(600, [&] {
    // Re-enabling a running timer keeps its deadline, so tmrB still fires at 610, not 850.
    f.tmrB.Enabled = true;  // already on: no restart
  });
  loop.RunTimersUntil(700);
  EXPECT_EQ(f.log, (std::vector<std::string>{"A@460", "A@560", "B@610", "A@660"}));

  f.log.clear();
  loop.At(700, [&] {
    f.tmrB.Enabled = false;
    f.tmrB.Enabled = true;  // off and on again restarts: 950
    // A zero interval stops tmrA, so only tmrB's restarted 950 lands before 1000.
    f.tmrA.Interval = 0;    // an interval of 0 never fires
  });
  loop.RunTimersUntil(1000);
  EXPECT_EQ(f.log, (std::vector<std::string>{"B@950"}));

  // Equal deadlines fire in the order the window lists its timers.
  f.log.clear();
  loop.At(1000, [&] {
    f.tmrA.Interval = 250;
    f.tmrB.Interval = 250;
  });
  loop.RunTimersUntil(1250);
  EXPECT_EQ(f.log, (std::vector<std::string>{"A@1250", "B@1250"}));

  // Unloading stops the timers.
  f.log.clear();
  loop.At(1300, [&] { f.Unload(); });
  // Unloading clears every deadline, leaving the loop nothing to wait for.
  EXPECT_EQ(loop.NextDeadline(), Timer::kNever);
}

TEST_F(FormTest, AStalledTimerFiresOnceAndPicksUpFromThen) {
  TestForm& f = *form_;
  h_->loop.At(0, [&] { f.Show(); });
  // tmrA is due at 100 with a 100 ms period: at 150 the loop is not stalled, at 200 it is.
  EXPECT_FALSE(h_->loop.Stalled(150));
  EXPECT_TRUE(h_->loop.Stalled(200));
  // Firing late, as the live loop may: one event, and the next a full period on.
  h_->env.clock().Set(1000);
  f.tmrA.Fire(1000);
  EXPECT_EQ(f.log.size(), 1u);
  // The next deadline is the late firing time plus one period, 1100, not the missed 200, so no
  // backlog of events follows.
  EXPECT_EQ(f.tmrA.Deadline(), 1100);
}

TEST_F(FormTest, EndStopsEverythingAndErrorsEndWithFailure) {
  TestForm& f = *form_;
  EventLoop& loop = h_->loop;
  loop.At(0, [&] { f.Show(); });
  bool after = false;
  f.tmrA.OnTimer = [&] {
    f.End(ExitStatus::Failure);
    after = true;
  };
  loop.RunTimersUntil(1000);
  // End does not return into the handler: the line after it never runs.
  EXPECT_FALSE(after);
  EXPECT_TRUE(loop.Finished());
  EXPECT_EQ(h_->env.Status(), ExitStatus::Failure);
  loop.At(2000, [&] { after = true; });  // nothing runs once the program has ended
  EXPECT_FALSE(after);

  test::Headless other(root_);
  TestForm g(other.env);
  other.loop.At(0, [&] { g.Show(); });
  // A picture that fails to load inside an event ends the program with failure and one message
  // naming the file.
  other.loop.At(10, [&] { g.LoadPicture(other.env.DataFolder() + "missing.gif"); });
  EXPECT_EQ(other.env.Status(), ExitStatus::Failure);
  ASSERT_EQ(other.platform.messages().size(), 1u);
  EXPECT_NE(other.platform.messages()[0].find("missing.gif"), std::string::npos);

  test::Headless third(root_);
  TestForm k(third.env);
  third.loop.At(0, [&] { k.Show(); });
  // Unloading the only shown window ends the loop with a normal status.
  third.loop.At(10, [&] { k.Unload(); });  // the last window closed: the program ends well
  EXPECT_TRUE(third.loop.Finished());
  EXPECT_EQ(third.env.Status(), ExitStatus::Normal);
}

TEST_F(FormTest, HoverTextShowsAfterThePointerRests) {
  TestForm& f = *form_;
  h_->loop.At(0, [&] { f.Show(); });
  f.imgTop.ToolTipText = "Shoot me";
  h_->loop.At(100, [&] { f.PointerMove({110, 110}, 0, 0); });
  EXPECT_EQ(f.ToolTip(), "");
  // Resting the pointer starts the delay; the note appears only once the clock reaches that
  // deadline.
  EXPECT_EQ(f.ToolTipDeadline(), 100 + Form::kToolTipDelay);
  const uint64_t before = f.DrawSignature();
  h_->loop.At(100 + Form::kToolTipDelay, [] {});
  EXPECT_EQ(f.ToolTip(), "Shoot me");
  EXPECT_NE(f.DrawSignature(), before);  // the note needs drawing
  h_->loop.At(1000, [&] { f.PointerDown({110, 110}, kLeftButton, 0); });
  // A click clears the note.
  EXPECT_EQ(f.ToolTip(), "");
}

TEST_F(FormTest, TheDrawSignatureChangesOnlyWithWhatIsSeen) {
  TestForm& f = *form_;
  f.Show();
  const uint64_t start = f.DrawSignature();
  f.lblHidden.Caption = "still hidden";
  f.imgParked.Left = 900;  // off the client area
  f.lblNote.Tag = "7";
  // Hidden elements, elements off the client area and the Tag do not affect the signature.
  EXPECT_EQ(f.DrawSignature(), start);
  f.lblNote.Caption = "Bye";
  EXPECT_NE(f.DrawSignature(), start);
  f.lblNote.Caption = "Hello";
  // The signature follows the current visible state, not a change count: restoring the caption
  // restores the value.
  EXPECT_EQ(f.DrawSignature(), start);
  f.imgUnder.Picture = f.imgAmmo[1].Picture;
  EXPECT_NE(f.DrawSignature(), start);
}

TEST_F(FormTest, DumpListsElementsTimersAndVariables) {
  TestForm& f = *form_;
  JsonWriter unloaded;
  f.Counter = 3;
  f.Dump(unloaded);
  // Unloaded, the window dumps no elements but still dumps its variables.
  EXPECT_NE(unloaded.str().find("\"elements\": {}"), std::string::npos) << unloaded.str();
  EXPECT_NE(unloaded.str().find("\"Counter\": 3"), std::string::npos);

  f.Show();
  f.imgParked.Picture = f.imgAmmo[1].Picture;
  JsonWriter out;
  f.Dump(out);
  const std::string& j = out.str();
  // The expected fragments fix the JSON layout, six-space indentation included, and the field
  // order inside each element.
  for (const char* part :
       {"\"loaded\": true", R"("backColor": "#000000")", "\"imgAmmo(1)\": {", R"("picture": "blue.png")",
        "\"tmrB\": {\n      \"kind\": \"timer\",\n      \"interval\": 250,\n      \"enabled\": false",
        "\"lblNote\": {\n      \"kind\": \"label\"", R"("caption": "Hello")", R"("foreColor": "#FFFF00")",
        "\"fontSize\": 12", "\"caption\": \"&Ok\",\n      \"enabled\": true"}) {
    EXPECT_NE(j.find(part), std::string::npos) << part << "\n" << j;
  }
}

}  // namespace
}  // namespace plink
