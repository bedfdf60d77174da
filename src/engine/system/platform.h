#pragma once

#include <cstdint>
#include <string>

namespace kobalune {

class Backend;
class Speaker;
class Store;

class WallClock {
 public:
  virtual ~WallClock() = default;

  // Local time, in ticks of 100 ns since the year 1.
  virtual int64_t Ticks() const = 0;
};

// What the game asks of the machine around it.
class Host {
 public:
  virtual ~Host() = default;

  virtual std::string Version() const = 0;
  // Whether the user is in the European Economic Area, where adverts need the user's consent.
  virtual bool IsInEEA() const = 0;
  // The user's language, such as "ja_JP".
  virtual std::string Locale() const = 0;
  // The folder of the save and the screenshot.
  virtual std::string DataFolder() const = 0;
  // Sends the game to the background.
  virtual void Minimize() = 0;
  // Writes a PNG of the screen, whole or not at all, and tells whether that worked. The player hears of a failure.
  virtual bool CaptureScreen(const std::string& file) = 0;
  // Callers go through `OpenAddress`, which lets only web addresses pass.
  virtual void OpenInBrowser(const std::string& address) = 0;
  // Offers a message and a picture's file, which may be empty, to the user's other programs.
  virtual void Share(const std::string& message, const std::string& picture) = 0;
  // Bytes that nobody can guess.
  virtual std::string SecureRandomBytes(size_t count) = 0;
};

// All that the window, the tests and the tools hand to the one game.
struct Platform {
  WallClock& clock;
  Store& store;
  Speaker& speaker;
  Host& host;
  Backend& backend;
};

// The running world's platform.
const Platform& GetPlatform();
inline Store& GetStore() { return GetPlatform().store; }
inline Host& GetHost() { return GetPlatform().host; }

// Asks the loop to close the game after this frame.
void RequestQuit();

// Sends a message to the active object of that name at the start of the next frame; it is dropped if there is none.
void PostMessage(std::string object_name, std::string method, std::string text = {});

}  // namespace kobalune
