/*
 * Moves dogs between the rooms of the staffing screen and paints what the moves would change.
 * Dragging edits only the `pending` lists; `settled` and `original` serve for comparison. Leave
 * takes the lifted dog off its list and notes the room, Enter marks the area under it, and Add
 * lists it where it was dropped. Each of the three ends by repainting through ShowRooms.
 */
#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/data/material_data.h"
#include "game/data/sprite_common.h"
#include "game/scene/button_object.h"
#include "game/scene/territory.h"
#include "game/staff/field_jobs.h"

namespace kobalune {

void FieldJobs::Join(int room, int id) { Insert(rooms[room].pending, id); }

// Keeps the ids ascending, because HasMoves compares whole lists: a dog taken out of {2, 5, 7} and
// put back gives {2, 5, 7} again, and so no move.
void FieldJobs::Insert(List<int>& ids, int id) { ids.insert(std::lower_bound(ids.begin(), ids.end(), id), id); }

bool FieldJobs::HasMoves() const {
  return std::any_of(rooms.begin(), rooms.end(), [](const Room& room) { return room.pending != room.settled; });
}

bool FieldJobs::Fits(int room, int more) const {
  return room == kSpare || rooms[room].pending.Count() + more <= Data::GetParttimerMax(room);
}

bool FieldJobs::AllFit() const {
  for (int room = 0; room < Area::MAX; ++room) {
    if (!Fits(room)) return false;
  }
  return true;
}

void FieldJobs::Leave(Ref<Character> figure) {
  for (int room = 0; room < rooms.Count(); ++room) {
    if (rooms[room].pending.Remove(figure->id)) lifted_from = room;
  }
  ShowRooms();
}

void FieldJobs::Enter(Ref<Character> figure) {
  int hovered = kNoRoom;
  // The last area that accepts the corner wins. The spare room is not tried, so it is never
  // highlighted.
  for (int room = 0; room < Area::MAX; ++room) {
    if (rooms[room].territory->IsAvailable(figure, figure->GetRegionCorner())) hovered = room;
  }
  ShowRooms(hovered);
}

void FieldJobs::Add(Ref<Character> figure) {
  const Room* const dropped_in =
      std::find_if(rooms.begin(), rooms.end(), [&](const Room& room) { return room.territory == figure->territory; });
  // Dropped outside the rooms, the dog goes back to the one that Leave noted.
  if (dropped_in == rooms.end()) {
    PutIn(figure, rooms[lifted_from].territory);
    Join(lifted_from, figure->id);
  } else {
    Join(static_cast<int>(dropped_in - rooms.begin()), figure->id);
  }
  SetFixEnabled(HasMoves());
  ShowRooms();
}

Ref<Object> FieldJobs::Badges(int room) const { return rooms[room].territory->Owner()->Child("Badges"); }

void FieldJobs::ShowRooms(int hovered) {
  for (int room = 0; room < Area::MAX; ++room) {
    const Ref<Object> badges = Badges(room);
    MaterialType look = room == hovered ? MaterialType::UIOutline : MaterialType::UI;
    // A dragged dog is on no list, so the hovered room is tested with one more: at 2 of 3 it is
    // outlined, at 3 of 3 it turns red.
    if (!Fits(room, room == hovered ? 1 : 0)) look = MaterialType::UIOutlineRed;
    for (const Ref<SpriteRenderer>& part :
         {rooms[room].territory->GetBg()->Get<SpriteRenderer>("bg"), badges->Get<SpriteRenderer>("mark")}) {
      MaterialData::SetMaterial(look, part);
    }
    badges->Child("over")->SetActive(!Fits(room));
    ShowMembers(room);
  }
  Owner()->Child("Background/Bg/fix_button/busy")->SetActive(!AllFit());
}

// First the dogs that stay, then, outlined, those that join, and in red the places that leavers free.
void FieldJobs::ShowMembers(int room) {
  // With {1, 2, 3} stored and {2, 5} pending, one dog stays: place 0 is plain, place 1 outlined,
  // and place 2 empty and red.
  const List<int>& pending = rooms[room].pending;
  const List<int>& stored = rooms[room].original;
  const auto staying = std::count_if(pending.begin(), pending.end(), [&](int id) { return stored.Contains(id); });
  for (int place = 0; const Ref<Object>& icon : Badges(room)->Child("members")->Children()) {
    const bool taken = place < pending.Count();
    MaterialType look = MaterialType::UI;
    if (taken && place >= staying) look = MaterialType::UIOutline;
    if (!taken && place < stored.Count()) look = MaterialType::UIOutlineRed;
    // `place` advances here, so `taken` and `look` have to be worked out above.
    icon->SetActive(place++ < Data::GetParttimerMax(room));
    icon->Get<SpriteRenderer>()->sprite = SpriteCommon::GetMemberIcon(taken);
    MaterialData::SetMaterial(look, icon->Get<SpriteRenderer>());
  }
}

}  // namespace kobalune
