#pragma once

#include "engine/system/platform.h"
#include "platform/desktop/window.h"
#include "platform/system/machine.h"

namespace kobalune {

// The host of a game in a window.
class DesktopHost final : public Host {
 public:
  DesktopHost(Window& shown_in, std::string data_folder) : window(shown_in), folder(std::move(data_folder)) {}

  std::string Version() const override { return Machine::GameVersion(); }
  std::string Locale() const override { return Machine::Locale(); }
  std::string DataFolder() const override { return folder; }
  void Minimize() override { window.Minimize(); }
  bool CaptureScreen(const std::string& file) override { return window.Capture().SavePng(file); }

 private:
  Window& window;
  std::string folder;
};

}  // namespace kobalune
