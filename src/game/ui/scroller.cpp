/*
 * Scrolls a long list by moving one root object and reusing a few rows. Init binds the rows and
 * the touch events once, then SetContents fills the rows from a model and goes to the top. Drags
 * move the root through MoveTo; each Update springs it back when it is past an end, recycles a row
 * that has left the window, and switches texts and touches by what is inside. The owner hears of
 * recycled rows through the callback, but fills the first ones itself after SetContents.
 */
#include "game/ui/scroller.h"

#include "game/scene/custom_text.h"
#include "game/scene/touch_event.h"
#include "game/ui/lock.h"
#include "game/ui/scroll_bar.h"

namespace kobalune {
namespace {

constexpr int kRowObjects = 6;
// How far the list can be pulled past an end, and how far it springs back in a frame.
constexpr float kOverPull = 0.3F;
constexpr float kSpringStep = 0.1F;
// The share of an entry that must be in the window for it to take touches.
constexpr float kTouchableShare = 0.7F;

Scroller::Contents MakeSlot(Ref<Object> row, const std::string& name, Template slot_template) {
  Scroller::Contents slot;
  // A child already in the row is kept; the template serves only for a missing one.
  slot.obj = row->Find(name);
  if (!slot.obj) slot.obj = slot_template.Instantiate(row);
  slot.obj->name = name;
  slot.text_contents = slot.obj->Find("text_contents");
  if (slot.text_contents) {
    slot.text = slot.text_contents->Get<CustomText>("text");
    slot.text_bg = slot.text_contents->Get<SpriteRenderer>("bg");
    slot.text_contents->SetActive(false);
  }
  return slot;
}

}  // namespace

KOBALUNE_COMPONENT(Scroller);

void Scroller::Contents::SetProduct(Ref<Object> object, Ref<TouchEvent> events) {
  // The slot owns its product, so the one it held is destroyed here.
  Destroy(std::exchange(product, object));
  touch = events;
}

void Scroller::Declare(Fields& fields) {
  fields("root", root);
  fields("range_corner", range_corner);
  fields("range_size", range_size);
  fields("range_bottom_offset", range_bottom_offset);
  fields("point_top", point_top);
  fields("point_bottom", point_bottom);
  fields("scroll_bar", scroll_bar);
}

void Scroller::Init(int slots, Template slot_template) {
  Init(List<int>(kRowObjects, slots), "group_", "contents_", slot_template);
}

void Scroller::Init(const List<int>& slots, std::string_view group_name, std::string_view contents_name,
                    Template slot_template) {
  // Kept as the resting height for a model without rows.
  default_root_y = root->position.y;
  screen.Set(range_corner, {}, range_size);
  const Ref<TouchEvent> touch = Owner()->Get<TouchEvent>();
  touch->SetUseDrag(true);
  touch->DragStart.Add({this, &Scroller::DragStart});
  touch->Drag.Add({this, &Scroller::Drag});
  touch->DragEnd.Add({this, &Scroller::DragEnd});

  for (const int count : slots) {
    Group group;
    group.root = root->Find(std::string(group_name) + std::to_string(row_objects.Count() + 1));
    // Names count from 1, and the first one missing ends the search, so there may be fewer rows
    // than counts.
    if (!group.root) break;
    for (int slot = 1; slot <= count; ++slot) {
      group.contents.push_back(MakeSlot(group.root, std::string(contents_name) + std::to_string(slot), slot_template));
    }
    row_objects.push_back(group);
  }
}

void Scroller::SetContents(ScrollData model) {
  // Comes first, because Fill, Lowest and Highest all read the model.
  meta_data = std::move(model);
  const int rows = meta_data.groups.Count();
  groups.clear();
  for (Group& group : row_objects) {
    // With six row objects and four rows, the first four show rows 0 to 3 and the other two are
    // hidden.
    const bool used = groups.Count() < rows;
    group.root->SetActive(used);
    if (!used) continue;
    Fill(group, groups.Count());
    groups.push_back(&group);
  }
  // Five rows give a bar of 0.4. Up to two rows fill the track, which also avoids dividing by
  // zero.
  if (scroll_bar) scroll_bar->SetBarSize(rows <= 2 ? 1 : 2 / static_cast<float>(rows));
  MoveTo(Lowest());
}

void Scroller::Fill(Group& group, int row) {
  const ScrollData::Group& model = meta_data.groups[row];
  group.id = row;
  group.root->position.y = model.y;
  for (int index = 0; index < group.contents.Count(); ++index) {
    Contents& slot = group.contents[index];
    slot.obj->SetActive(model.contents.HasIndex(index));
    // A hidden slot keeps its old id and place, so go through GetContents, which leaves such slots
    // out.
    if (!model.contents.HasIndex(index)) continue;
    slot.id = model.contents[index].id;
    slot.obj->position.x = model.contents[index].x;
  }
}

List<Ref<Scroller::Contents>> Scroller::GetContents(Group& group) {
  List<Ref<Contents>> slots;
  for (Contents& slot : group.contents) {
    if (slot.obj->IsSelfActive()) slots.push_back(&slot);
  }
  return slots;
}

List<Ref<Scroller::Contents>> Scroller::GetContents() const {
  List<Ref<Contents>> slots;
  for (const Ref<Group>& group : groups) {
    for (const Ref<Contents>& slot : GetContents(*group)) slots.push_back(slot);
  }
  return slots;
}

void Scroller::SetEnabled(bool on) {
  active = on;
  holding = false;
  // Switched off even when the list is being enabled; the next Update turns them on again for the
  // rows in the window.
  for (const Ref<Contents>& slot : GetContents()) {
    if (slot->text_contents) slot->text_contents->SetActive(false);
    if (slot->lock_area) slot->lock_area->SetTouchEnabled(false);
  }
}

void Scroller::ShowScrollBar() {
  if (!scroll_bar) return;
  scroll_bar->Show();
  scroll_bar->Hide();
}

float Scroller::FingerHeight() const { return Owner()->ToLocal(Owner()->Get<TouchEvent>()->param.pos).y; }

float Scroller::Lowest() const {
  return meta_data.groups.empty() ? default_root_y : point_top - meta_data.groups.front().y;
}

float Scroller::Highest() const {
  // With point_bottom -1 and a last row at -6 the root may rise to 5. A short list would end up
  // below Lowest, so the maximum makes both limits equal and it always returns to the top.
  return meta_data.groups.empty() ? default_root_y : std::max(point_bottom - meta_data.groups.back().y, Lowest());
}

void Scroller::DragStart() {
  if (!active) return;
  holding = true;
  prev_finger = FingerHeight();
  if (scroll_bar) scroll_bar->Show();
}

void Scroller::Drag() {
  if (!holding) return;
  const float step = FingerHeight() - prev_finger;
  prev_finger = FingerHeight();
  MoveTo(std::clamp(root->position.y + step, Lowest() - kOverPull, Highest() + kOverPull));
}

void Scroller::DragEnd() {
  // Since holding ends here, the frame number lets WasDragged stay true through the next frame,
  // for handlers that run after this one.
  drag_frame = Time::Frame();
  holding = false;
  if (scroll_bar) scroll_bar->Hide();
}

void Scroller::MoveTo(float y) {
  // An unchanged height keeps the last direction, which Recycle depends on.
  if (y != root->position.y) moving_up = y > root->position.y;
  root->position.y = y;
  const float travel = Highest() - Lowest();
  if (scroll_bar) scroll_bar->SetBar(travel > 0 ? (y - Lowest()) / travel : 0);
}

void Scroller::Update() {
  if (!active || groups.empty()) return;
  const float y = root->position.y;
  // The inner clamp finds the resting height, the outer one limits the step: with Highest at 5, a
  // root at 5.25 goes to 5.15, 5.05 and then 5.
  if (!holding) MoveTo(std::clamp(std::clamp(y, Lowest(), Highest()), y - kSpringStep, y + kSpringStep));
  // Runs before the visibility check, so that a refilled row is judged at its new place.
  Recycle();
  for (const Ref<Group>& group : groups) ShowWhatIsInside(*group);
}

// At most one row a frame.
void Scroller::Recycle() {
  // Both ends are held here, since front() and back() name other rows after the rotation.
  const Ref<Group> top = groups.front();
  const Ref<Group> tail = groups.back();
  const auto height = [this](Ref<Group> group) { return root->position.y + group->root->position.y; };
  // If the rows show 0 to 5 of 8 and row 0 has passed the top, its object is refilled as row 6 and
  // becomes the last in groups.
  if (moving_up && meta_data.groups.HasIndex(tail->id + 1) && height(top) > screen.top) {
    Fill(*top, tail->id + 1);
    std::rotate(groups.begin(), groups.begin() + 1, groups.end());
    // Called after Fill and the rotation, so the owner finds the new ids and the order from top to
    // bottom.
    callback(top);
  } else if (!moving_up && top->id > 0 && height(tail) < screen.bottom + range_bottom_offset) {
    Fill(*tail, top->id - 1);
    std::rotate(groups.begin(), groups.end() - 1, groups.end());
    callback(tail);
  }
}

// The first slot decides for its whole row.
void Scroller::ShowWhatIsInside(Group& group) {
  // A row therefore needs at least one slot.
  const Contents& first = group.contents.front();
  const bool readable = first.text_bg && screen.FitIn(LocalCorner(first.text_bg->WorldBounds()));
  const bool touchable =
      first.touch &&
      screen.FitIn(LocalCorner(first.touch->Owner()->Get<BoxCollider>()->WorldBounds()), kTouchableShare);
  for (const Contents& slot : group.contents) {
    if (slot.text_contents) slot.text_contents->SetActive(readable);
    if (slot.touch) slot.touch->SetEnabled(touchable);
    // A padlock scrolled out of sight would still take the taps meant for what is shown there, such as the bottom bar.
    if (slot.lock_area) slot.lock_area->SetTouchEnabled(touchable);
  }
}

Corner Scroller::LocalCorner(const Box& world) const {
  // The window is kept in the list's own space, so world bounds must be converted before they are
  // compared with it.
  const Box local{Owner()->ToLocal(world.min), Owner()->ToLocal(world.max)};
  return {local.Center(), local.Size()};
}

}  // namespace kobalune
