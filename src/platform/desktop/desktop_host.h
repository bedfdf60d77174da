#pragma once

#include "engine/system/platform.h"
#include "platform/desktop/window.h"
#include "platform/system/machine.h"
#include "platform/system/screen_picture.h"

namespace kobalune {

// The host of a game in a window.
class DesktopHost final : public Host {
 public:
  DesktopHost(Window& shown_in, std::string data_folder) : window(shown_in), folder(std::move(data_folder)) {}

  std::string Version() const override { return Machine::GameVersion(); }
  // The desktop has no advertising service to ask for consent.
  bool IsInEEA() const override { return false; }
  std::string Locale() const override { return Machine::Locale(); }
  std::string DataFolder() const override { return folder; }
  void Minimize() override { window.Minimize(); }
  // A picture that cannot be saved is told of as a save that fails is.
  bool CaptureScreen(const std::string& file) override {
    return SaveScreenPicture(window.Capture(), file,
                             [this](const std::string& message) { window.ShowMessage(message); });
  }
  void OpenInBrowser(const std::string& address) override { SDL_OpenURL(address.c_str()); }
  std::string SecureRandomBytes(size_t count) override { return Machine::SecureRandomBytes(count); }

  // The desktop's share sheet is the clipboard and the user's picture viewer.
  void Share(const std::string& message, const std::string& picture) override {
    SDL_SetClipboardText(message.c_str());
    if (!picture.empty()) SDL_OpenURL(std::filesystem::absolute(picture).c_str());
  }

 private:
  Window& window;
  std::string folder;
};

}  // namespace kobalune
