/*
 * Turns a place in the queue into a position, read afresh from the child objects.
 */
#include "game/scene/queue_line.h"

#include "game/scene/manager.h"

namespace kobalune {

KOBALUNE_COMPONENT(QueueLine);

Vec2 QueueLine::Spot(const Manager& manager, int place) const {
  const List<Ref<Object>>& spots = Owner()->Children();
  // With five spots, place 7 becomes index 4. There must be at least one child.
  return manager.PositionOf(spots[std::clamp(place, 0, spots.Count() - 1)]);
}

}  // namespace kobalune
