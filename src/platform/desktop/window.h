#pragma once

#include <optional>

#include "platform/graphics/painter.h"

namespace kobalune {

// What the player did to the window, in the game's terms.
struct WindowEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Back, Minimized, Restored, Quit };

  Kind kind{};
  // Where the pointer is, in pixels from the bottom left of the stage.
  Vec2 point;
};

// The game's window on the desktop.
class Window {
 public:
  // With no size it is as tall as the monitor allows. Throws when there is no display.
  explicit Window(std::optional<Vec2> size);

  // The next event that means something to the game; none when there is no more for now.
  std::optional<WindowEvent> Poll();
  // Sleeps until there may be an event.
  void Wait();

  // The game's part of the window, in real pixels.
  Vec2 StageSize() const;
  // Shows the world as it is now, and says whether every picture in it was ready.
  bool Redraw();
  Image Capture() { return painter.Capture(); }
  void Minimize() { SDL_MinimizeWindow(window.get()); }
  void SetIcon(Sprite drawing);
  void ShowMessage(const std::string& message);

 private:
  std::optional<WindowEvent> Translate(const SDL_Event& event);
  std::optional<WindowEvent> Translate(const SDL_WindowEvent& event);
  std::optional<WindowEvent> Press(bool down);
  void MovePointer(int x, int y);

  SdlVideo video{SdlVideo::Driver::Desktop};
  SdlPtr<SDL_Window> window;
  SdlPtr<SDL_Renderer> renderer;
  Painter painter;
  Vec2 pointer;
  bool pressed = false;
};

}  // namespace kobalune
