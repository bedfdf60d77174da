/*
 * Keeps the lists of checks and contact sheets, and runs those whose names match, one process for
 * each. RunEach does the filtering, reporting and summing up for both kinds.
 */
#include "check/checks.h"

#include <filesystem>

#include "play/own_process.h"

namespace kobalune {
namespace {

constexpr float kSheetPixelsPerUnit = 400;

template <class Entry, class Work>
bool RunEach(const List<const Entry*>& entries, std::string_view only, Work work) {
  bool all_passed = true;
  for (const Entry* entry : entries) {
    if (entry->name.find(only) == std::string_view::npos) continue;
    // The faults are counted inside the entry's own process, and only the verdict comes back, so
    // one entry's faults do not count against the next.
    const bool passed = RunInOwnProcess([&] {
      CheckRun::Try(entry->name, [&] { work(*entry); });
      return FaultCount() == 0;
    });
    fmt::print("{}: {}\n", entry->name, passed ? "ok" : "FAILED");
    // A failure is remembered but does not end the loop, so the later entries still run.
    all_passed = all_passed && passed;
  }
  return all_passed;
}

void AddSheetCamera(Vec2 size) {
  const Ref<Camera> camera = Object::Create("Main Camera")->Add<Camera>();
  camera->Owner()->tag = "MainCamera";
  camera->size = size.y / 2 / kSheetPixelsPerUnit;
  camera->background = Color::Hex(0xFFF4DE);
  camera->layers = {Layer::Default, Layer::UI, Layer::Field, Layer::MainContents, Layer::SubContents};
}

}  // namespace

List<const Check*>& Check::All() {
  // Created on first use, because static checks in other files sign up before main, in no fixed
  // order between files.
  static List<const Check*> checks;
  return checks;
}

List<const ContactSheet*>& ContactSheet::All() {
  static List<const ContactSheet*> sheets;
  return sheets;
}

bool RunChecks(std::string_view only) {
  return RunEach(Check::All(), only, [](const Check& check) {
    CheckRun run;
    check.run(run);
  });
}

bool WriteContactSheets(const std::string& folder, std::string_view only) {
  std::filesystem::create_directories(folder);
  return RunEach(ContactSheet::All(), only, [&folder](const ContactSheet& sheet) {
    CheckRun run({.size = sheet.size, .side_bars = false});
    // The camera comes before the layout, which may look it up and change its scale.
    AddSheetCamera(sheet.size);
    sheet.lay_out(run);
    run.Shot(fmt::format("{}/{}.png", folder, sheet.name));
  });
}

}  // namespace kobalune
