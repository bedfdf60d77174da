#pragma once

#include "engine/engine.h"

namespace kobalune {

class ButtonObject;
class HelpButton;
class HelpText;

// The help of a scene, which exists only in Japanese: it offers the button of the help mode, holds the "?" buttons as
// its children, and shows the balloon of the one that was pressed.
class HelpManager : public Component {
 public:
  static inline Ref<HelpManager> instance;

  // Whether there is help: in Japanese, once the main dog has been tapped.
  static bool IsOffered();
  // Darkens the screen and puts a "?" on each thing that shows.
  static void OpenHelpMode();
  static void SetTextWindow(Ref<HelpButton> button);
  // Answers whether one was open.
  static bool CloseBalloon();
  // Removes the balloon and every "?" button.
  static void OnHelpDestroy();

  void Declare(Fields& fields) override;
  void OnCreate() override { instance = this; }
  void Update() override;

 private:
  Ref<ButtonObject> help_button;
  Ref<HelpButton> pressed;
  Ref<HelpText> balloon;
};

}  // namespace kobalune
