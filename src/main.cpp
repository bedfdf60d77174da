// Kobalune in a window.

#include <CLI/CLI.hpp>
#include <random>

#include "engine/core/log.h"
#include "engine/objects/scenes.h"
#include "platform/audio/openal_speaker.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/game_loop.h"
#include "platform/graphics/typesetter.h"
#include "platform/network/http_backend.h"
#include "platform/save/save_folder.h"
#include "platform/system/clocks.h"

namespace kobalune {
namespace {

// Someone who started the game from an icon sees no log, so the window tells them too.
std::unique_ptr<SaveFolder> OpenSave(const std::string& folder, Window& window) {
  try {
    // The callback keeps a reference to the window, so the window has to outlive the save folder.
    return std::make_unique<SaveFolder>(folder, [&window](const std::string& message) { window.ShowMessage(message); });
  } catch (const SaveError& error) {
    Log::Error(error.what());
    window.ShowMessage(error.what());
    return nullptr;
  }
}

// Locals are destroyed in reverse order, so the world goes first and the window last. Keep each
// one declared after what it is given.
int Play(const std::string& folder, std::optional<Vec2> size) {
  Machine::LocateContent();
  UseRealFonts();
  Window window(size);
  window.SetIcon(Sprite::Find("food/crepes#strawberry"));
  const std::unique_ptr<SaveFolder> save = OpenSave(folder, window);
  // OpenSave has already told the player why.
  if (!save) return 1;

  Store store(*save);
  const SystemClock system_clock;
  HeldClock clock(system_clock);
  const std::unique_ptr<Speaker> speaker = OpenAlSpeaker::OpenOrSilent();
  DesktopHost host(window, folder);
  HttpBackend backend(Addresses::Read());
  World world({clock, store, *speaker, host, backend}, std::random_device()(), window.StageSize());
  Scenes::Load("startup");
  GameLoop(world, window, clock).Run();
  // A failed flush turns an otherwise normal end into exit code 1.
  return store.HasFailedFlush() ? 1 : 0;
}

int Main(int argc, char** argv) {
  std::string folder;
  std::string size;
  bool verbose = false;
  CLI::App app("Kobalune: dogs run a crepe wagon.");
  app.add_option("--data-dir", folder, "The folder of the save")->type_name("DIR");
  app.add_option("--size", size, "The window's first size")->type_name("WxH");
  app.add_flag("--verbose", verbose, "Logs what the game does");
  app.set_version_flag("--version", "Kobalune " + Machine::GameVersion());
  // Leaves Main here for --help, --version and bad arguments, before anything is opened.
  CLI11_PARSE(app, argc, argv);

  Log::SetVerbose(verbose);
  // An empty folder counts as none given, and an empty size leaves the choice to the window.
  return Play(folder.empty() ? SaveFolder::Usual().string() : folder,
              size.empty() ? std::nullopt : std::optional(Machine::ParseScreenSize(size)));
}

}  // namespace
}  // namespace kobalune

int main(int argc, char** argv) {
  // Whatever standard exception escapes is logged and becomes exit code 1; catching it here also
  // lets the locals of Play be destroyed on the way, the window among them.
  try {
    return kobalune::Main(argc, argv);
  } catch (const std::exception& error) {
    kobalune::Log::Error(error.what());
    return 1;
  }
}
