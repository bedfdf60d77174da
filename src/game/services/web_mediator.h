#pragma once

#include "engine/engine.h"

namespace kobalune {

// The game's door to the machine it runs on. The desktop has no advertising service, so the bridge answers for it: a
// video loads at once and ends as watched.
class WebMediator : public Component {
 public:
  // Only the first call acts.
  static void Install();

  static std::string GetVersion() { return GetHost().Version(); }
  static bool IsEEA() { return GetHost().IsInEEA(); }
  // The desktop has no consent form to show, so the request is only noted.
  static void SetConsentForm();
  static void MoveTaskToBack() { GetHost().Minimize(); }

  // The answers go to the `AdManager` as messages.
  static void LoadVideo();
  static void PlayVideo();

 private:
  static inline Ref<WebMediator> instance;
};

}  // namespace kobalune
