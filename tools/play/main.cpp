// kobalune-play: the game without a window, driven by lines on standard input.

#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/system/machine.h"
#include "play/commands.h"
#include "play/player.h"

namespace kobalune {
namespace {

// Decimal text is how moments are stored, and they alone are too large for an int. Quotes force a text.
StoredValue ValueFrom(std::string_view text) {
  // The length test keeps a lone quote from counting as both the opening and the closing one. A 12
  // in quotes is stored as the text 12.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    return std::string(text.substr(1, text.size() - 2));
  if (const std::optional<int> whole = ParseInt(text)) return int64_t{*whole};
  // 12 has become a whole number by now and 1.5 turns into a real one, while 3000000000 is too
  // large for an int but parses as an int64_t, so it stays text.
  if (const std::optional<float> real = ParseFloat(text); real && !ParseInt64(text)) return double{*real};
  return std::string(text);
}

void Assign(const std::vector<std::string>& assignments, StoredValues& settings) {
  for (const std::string& assignment : assignments) {
    // Splits at the first equals sign, so a=b=c stores b=c under a. A key given twice keeps its
    // last value.
    const size_t equals = assignment.find('=');
    if (equals == std::string::npos) throw std::invalid_argument("--set takes KEY=VALUE, not " + assignment);
    settings[assignment.substr(0, equals)] = ValueFrom(assignment.substr(equals + 1));
  }
}

int Main(int argc, char** argv) {
  SimulationOptions options;
  std::string size = "750x1334";
  std::vector<std::string> assignments;
  bool verbose = false;
  CLI::App app("Plays Kobalune without a window: one command a line in, one line of JSON out.");
  app.add_option("--data-dir", options.data_dir, "The folder of the save")->required();
  app.add_option("--seed", options.seed, "The seed of all chance");
  app.add_option("--clock", options.clock, "The local time at the start")->capture_default_str();
  app.add_option("--size", size, "The screen, as WxH")->capture_default_str();
  app.add_option("--locale", options.locale, "The system's language")->capture_default_str();
  app.add_option("--set", assignments, "Stores KEY=VALUE before the game starts");
  app.add_flag("--live", options.live, "Draws every frame as a window does");
  app.add_option("--check-repaints", options.check_repaints,
                 "With --live, paints every Nth whole frame afresh too, and fails on any pixel that differs");
  app.add_flag("--verbose", verbose, "Logs what the game does");
  CLI11_PARSE(app, argc, argv);

  Log::SetVerbose(verbose);
  options.size = Machine::ParseScreenSize(size);
  // The player is built from the options, so the settings must be in them first.
  Assign(assignments, options.settings);
  Player player(options);
  return RunCommands(player, std::cin, std::cout) ? 0 : 1;
}

}  // namespace
}  // namespace kobalune

int main(int argc, char** argv) {
  try {
    const int status = kobalune::Main(argc, argv);
    // Read after Main has returned and its player is gone, so faults during the teardown count
    // too. A fault gives status 1 even when every command succeeded.
    return kobalune::FaultCount() > 0 ? 1 : status;
  } catch (const std::exception& error) {
    kobalune::Log::Error(error.what());
    return 1;
  }
}
