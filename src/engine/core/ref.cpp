#include "engine/core/ref.h"

#include <vector>

namespace kobalune {
namespace {

struct Slots {
  std::vector<uint32_t> generations;
  std::vector<uint32_t> free;
};

// Never destroyed, because static objects give their slots back in any order at exit.
Slots& GetSlots() {
  static auto* slots = new Slots;
  return *slots;
}

}  // namespace

Tracked::Tracked() {
  Slots& slots = GetSlots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
    Ticket::generations = slots.generations.data();
  }
  ticket = {slots.free.back(), slots.generations[slots.free.back()]};
  slots.free.pop_back();
}

void Tracked::Expire() {
  if (!ticket.IsValid()) return;
  // A slot whose count has run out is retired, so that no old reference can come back to life.
  if (++Ticket::generations[ticket.slot] != 0) GetSlots().free.push_back(ticket.slot);
}

}  // namespace kobalune
