#pragma once

#include "engine/engine.h"

namespace kobalune {

class ButtonObject;

// The picture book that explains the game after the tutorial, shown over the loading tiles.
class HelpPages : public Component {
 public:
  // The ids of its buttons.
  enum class ButtonType { Next, Prev, OK, Max };

  static constexpr int Max = 9;
  // Set while the pages are shown.
  static inline Ref<HelpPages> instance;

  void OnAppPause(bool paused) override;
  void OnAppQuit() override { OnAppPause(true); }

  void Open();
  void Pushed(ButtonType button);

 private:
  void Show(int page);
  void Finish();

  EnumArray<ButtonType, Ref<ButtonObject>> buttons;
  int current = 0;
};

}  // namespace kobalune
