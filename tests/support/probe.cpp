/*
 * Gathers the notes of all probes in one shared diary, in the order in which they were made.
 */
#include "support/probe.h"

namespace kobalune {
namespace {

std::string diary;

}  // namespace

KOBALUNE_COMPONENT(Probe);

// Empties the diary as it reads it, so one test step's notes do not show up in the next.
std::string Probe::TakeDiary() { return std::string(Trim(std::exchange(diary, {}))); }

void Probe::Note(std::string_view what) const { diary += fmt::format("{}:{} ", Owner()->name, what); }

void Probe::Declare(Fields& fields) {
  fields("announce", announce);
  fields("partner", partner);
  fields("makes", makes);
  fields("entries", entries);
  fields("by_mode", by_mode);
}

void Probe::OnCreate() {
  if (announce) Note(partner ? "knows-" + partner->Owner()->name : "created");
}

}  // namespace kobalune
