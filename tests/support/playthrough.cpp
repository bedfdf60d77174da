/*
 * Plays scripts against the game in a child process and carries the save from one run to the next
 * through the test's folder. What the child changes in memory is lost to the parent, so the clock
 * comes back through a file in that folder.
 */
#include "support/playthrough.h"

#include <cstdlib>
#include <ctime>

#include "play/own_process.h"

namespace kobalune {
namespace {

constexpr const char* kClockFile = "clock.txt";

// The next whole second, as `SimulationOptions::clock` takes it.
std::string TimeAfter(int64_t ticks) {
  // The division drops the fraction and the 1 moves on, so the next run never starts earlier: 10.4
  // seconds becomes 11, and so does exactly 10.
  const time_t seconds = (ticks - *ParseLocalTime("1970-01-01T00:00:00")) / Clock::kTicksPerSecond + 1;
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", std::gmtime(&seconds));
  return text.data();
}

// Adds what the player did to this test's notes.
void NoteWhatWasDone(const Player& player) {
  // Appends, so that several plays within one test add to the same notes.
  const std::filesystem::path file = PressRecordOf(*testing::UnitTest::GetInstance()->current_test_info());
  if (file.empty()) return;
  std::ofstream notes(file, std::ios::app);
  for (const std::string& button : player.pressed) notes << "button " << button << "\n";
  for (const std::string& screen : player.screens) notes << "screen " << screen << "\n";
}

// KOBALUNE_CHECK_REPAINTS=N draws every frame as a window does, and paints every Nth whole frame afresh as well, to
// check it against the frame painted only where it changed.
SimulationOptions OptionsFor(const std::filesystem::path& folder, uint64_t seed) {
  SimulationOptions options{.data_dir = folder, .seed = seed};
  if (const char* every = std::getenv("KOBALUNE_CHECK_REPAINTS")) {
    options.live = true;
    options.check_repaints = std::atoi(every);
  }
  return options;
}

}  // namespace

std::filesystem::path PressRecords() {
  const char* folder = std::getenv("KOBALUNE_PRESS_RECORDS");
  return folder != nullptr ? folder : "";
}

std::filesystem::path PressRecordOf(const testing::TestInfo& test) {
  if (PressRecords().empty()) return {};
  std::string name = fmt::format("{}.{}", test.test_suite_name(), test.name());
  // A slash would mean a subfolder: "Places/Dig.Opens/0" becomes "Places-Dig.Opens-0".
  std::replace(name.begin(), name.end(), '/', '-');
  return PressRecords() / name;
}

// `folder` is declared before `options`, so its path exists by now.
Playthrough::Playthrough() : options(OptionsFor(folder.path, 1)) {}

void Playthrough::Play(const std::function<void(Player&)>& script) {
  const bool passed = RunInOwnProcess([&] {
    try {
      Player player(options);
      script(player);
      folder.Write(kClockFile, TimeAfter(player.clock.ticks));
      NoteWhatWasDone(player);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    EXPECT_EQ(FaultCount(), 0) << "faults were logged";
    return !HasFailure();
  });
  options.settings.clear();
  // A run that failed before writing its clock leaves the file of the run before it in place.
  std::ifstream(folder.path / kClockFile) >> options.clock;
  EXPECT_TRUE(passed) << "the run failed";
}

void Playthrough::StartAfresh(uint64_t seed) {
  for (const auto& entry : std::filesystem::directory_iterator(folder.path)) std::filesystem::remove_all(entry);
  // Builds the options anew, which also drops the clock carried over from the last run.
  options = OptionsFor(folder.path, seed);
}

}  // namespace kobalune
