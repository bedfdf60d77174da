/*
 * Creates the hourglass on the first busy call, leaves it as it is on repeats, and destroys it and
 * empties `mark` when the wait ends.
 */
#include "game/ui/busy_mark.h"

#include "game/data/prefab_data.h"

namespace kobalune {

void ShowBusy(Ref<Object>& mark, bool busy, Ref<Object> parent, Vec2 pos) {
  if (!busy) return Destroy(std::exchange(mark, {}));
  if (mark) return;
  mark = PrefabData::GetBusy().Instantiate(parent);
  mark->position = pos;
}

}  // namespace kobalune
