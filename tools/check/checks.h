#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "play/simulation.h"

namespace kobalune {

// What a check works with: an empty world of its own on the real content.
class CheckRun : public Simulation {
 public:
  using Simulation::Simulation;

  // A mistake, which fails the check; so does any fault or exception.
  static void Fail(std::string_view problem) { ReportFault(problem); }
  // Something to list without failing.
  static void Note(std::string_view remark) { fmt::print("note: {}\n", remark); }
  // Runs one piece of a check, so that a mistake in it does not hide the next.
  template <class Work>
  static void Try(std::string_view what, Work work) {
    Guarded(work, [what] { return what; });
  }
};

// A rule for the content. A static one signs itself up: `const Check kRule("rule", CheckRule);`.
// Each runs in a process of its own, so it may start catalogues and load scenes.
struct Check {
  static List<const Check*>& All();

  Check(std::string_view check_name, void (*check)(CheckRun&)) : name(check_name), run(check) { All().push_back(this); }

  std::string_view name;
  void (*run)(CheckRun&);
};

// A picture of content side by side, for looking at: `const ContactSheet kCast("cast", {1600, 1200}, LayOutCast);`.
// `lay_out` fills a world in which a camera already looks at the origin, at 400 pixels a unit unless it is changed.
struct ContactSheet {
  static List<const ContactSheet*>& All();

  ContactSheet(std::string_view sheet_name, Vec2 pixels, void (*arrange)(CheckRun&))
      : name(sheet_name), size(pixels), lay_out(arrange) {
    All().push_back(this);
  }

  std::string_view name;
  Vec2 size;
  void (*lay_out)(CheckRun&);
};

// Both tell whether all went well. They take only those whose name holds `only`.
bool RunChecks(std::string_view only);
bool WriteContactSheets(const std::string& folder, std::string_view only);

}  // namespace kobalune
