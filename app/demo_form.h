// A small window that shows what the UI layer can do: pictures, labels, rectangles, a
// button, a text box, the cross-hair and timers. It stands in until the game's windows exist.
#pragma once

#include "foundation/form.h"
#include "foundation/json_writer.h"

namespace plink {

class DemoForm : public Form {
 public:
  explicit DemoForm(Environment& env);

  // elements, front-most first
  Button cmdHello{*this, "cmdHello"};
  TextBox txtName{*this, "txtName"};
  Label lblTitle{*this, "lblTitle"};
  Label lblClock{*this, "lblClock"};
  Label lblHint{*this, "lblHint"};
  PictureBox imgHeart{*this, "imgHeart"};
  ElementArray<PictureBox> imgAmmo{*this, "imgAmmo", 2};
  PictureBox imgMagazine{*this, "imgMagazine"};
  Shape shpHatch{*this, "shpHatch"};
  Shape shpPanel{*this, "shpPanel"};
  Timer tmrBlink{*this, "tmrBlink"};
  Timer tmrClock{*this, "tmrClock"};

  // variables
  int Seconds = 0;
  int Shots = 0;

 protected:
  void Form_Load() override;
  void Form_KeyDown(int keyCode, int shift) override;
  void DumpVariables(JsonWriter& out) const override;

 private:
  void tmrBlink_Timer();
  void tmrClock_Timer();
  void imgMagazine_Click();
  void cmdHello_Click();
  void UpdateClock();

  plink::Picture heartFull_;
  plink::Picture heartEmpty_;
};

}  // namespace plink
