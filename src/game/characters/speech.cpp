#include "game/characters/speech.h"

#include <utility>

#include "game/characters/head_marks.h"
#include "game/characters/sprite_group.h"
#include "game/data/converter.h"
#include "game/data/prefab_data.h"
#include "game/scene/manager.h"
#include "game/scene/sound.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

// The balloon's width for each saying, in hundredths.
constexpr EnumArray<SpeechPattern, int> kWidths = {
    {{48, 24, 35, 49, 26, 38, 49, 46, 65, 74, 37, 19, 27, 37, 44, 51, 43, 54, 40, 56, 54, 30, 26, 48, 70, 44, 28,
      31, 43, 42, 42, 28, 36, 82, 55, 45, 87, 55, 44, 91, 89, 23, 27, 50, 68, 45, 47, 44, 16, 16, 16, 16, 16}}};

// A balloon that has to rise over others rises at most over this many, and keeps this far above them.
constexpr int kMostRises = 2;
constexpr float kBalloonGap = 0.01F;

}  // namespace

KOBALUNE_COMPONENT(Speech);

Ref<Speech> Speech::Make(Ref<Manager> manager, Ref<Object> parent) {
  const Ref<Speech> speech = PrefabData::GetSpeech().Instantiate<Speech>(parent);
  speech->m = manager;
  speech->bg = speech->Owner()->Get<SpriteRenderer>();
  speech->text = speech->Owner()->Get<TextRenderer>("text");
  return speech;
}

Ref<Speech> Speech::Create(Ref<Manager> manager, Ref<Object> parent) {
  const Ref<Speech> speech = Make(manager, parent);
  speech->SetOrderInLayer(manager->last_order_in_layer);
  speech->keeps_apart = true;
  manager->AddSpeech(speech);
  return speech;
}

Ref<Speech> Speech::Create(Ref<Manager> manager, Ref<Object> parent, int order_in_layer) {
  const Ref<Speech> speech = Make(manager, parent);
  speech->SetOrderInLayer(order_in_layer);
  fixed.RemoveIf([](const Ref<Speech>& gone) { return !gone; });
  fixed.push_back(speech);
  return speech;
}

void Speech::SetText(TextPattern pattern, float interval, float expire_time, Callback<Ref<Speech>> on_end) {
  text_pattern = pattern;
  letter_time = interval;
  stay_time = expire_time;
  callback = std::move(on_end);
  typing_text = Converter::TextPatternStr(pattern);
  length = 1;
  elapsed_time = 0;
  state = State::Running;
  text->text.clear();
  bg->size.x = static_cast<float>(kWidths[pattern]) / 100;
  CentreText();
  // Whoever speaks finds room for a new balloon, or keeps quiet; from the next frame on it keeps off the others.
  ShowIfFitting(false);
}

void Speech::Update() {
  if (state != State::Running && state != State::Finished) return;
  // Heard from the first frame on, so that small talk that kept quiet at once makes no sound.
  if (!heard) Sound::PlaySe(SeType::Speech);
  heard = true;
  elapsed_time += Time::kDelta;
  if (state == State::Running) {
    if (elapsed_time >= letter_time) TypeLetter();
  } else if (elapsed_time >= stay_time) {
    Remove();
  }
}

// Once every figure has moved.
void Speech::LateUpdate() {
  if (state == State::Running || state == State::Finished) ShowIfFitting(keeps_apart);
}

void Speech::TypeLetter() {
  elapsed_time = 0;
  text->text = typing_text.substr(0, ++length);
  if (length >= typing_text.size()) state = stay_time > 0 ? State::Finished : State::None;
}

// A balloon shows the letters typed so far from its first frame on, so that it never shows empty. It is never cut
// off: one that would cross the edge of its frame or of the screen is moved in, and one whose figure stands outside
// them waits hidden.
void Speech::ShowIfFitting(bool keep_apart) {
  SlideBack();
  const bool placed = !keep_apart || KeepApart();
  const std::optional<Box> room = Room();
  bg->enabled = placed && (!room || (MoveInto(*room) && KeepOffTheInterface()));
  text->text = bg->enabled ? typing_text.substr(0, length) : "";
}

// Turning keeps the tail at the figure's head, so it comes before sliding.
bool Speech::MoveInto(const Box& room) {
  if (!room.Contains(Owner()->Parent()->WorldPosition())) return false;
  if (FitsInRoom()) return true;
  TurnAround();
  if (FitsInRoom()) return true;
  TurnAround();
  Slide(HeadMarks::Inward(bg->WorldBounds(), room));
  return true;
}

// The interface lies over the scene, so a balloon keeps off its buttons, and off the balloons of its pop-ups, as it
// keeps inside the screen: it turns to its figure's other side, or else slides up off what lies below it or down off
// what lies above it. False when it still lies under the interface, and waits hidden.
bool Speech::KeepOffTheInterface() {
  if (!UnderTheInterface()) return true;
  TurnAround();
  if (!UnderTheInterface() && FitsInRoom() && !(keeps_apart && CoversAnOlder())) return true;
  TurnAround();
  for (int slide = 0; slide < kMostRises; ++slide) {
    const std::optional<Box> over = UnderTheInterface();
    if (!over) break;
    const Box bounds = bg->WorldBounds();
    const bool above = bounds.Center().y >= over->Center().y;
    Slide({0, above ? over->max.y - bounds.min.y + kBalloonGap : over->min.y - bounds.max.y - kBalloonGap});
  }
  return !UnderTheInterface() && FitsInRoom();
}

// Where the part of the interface is, in the world, that the balloon lies under; none for a balloon of the interface.
std::optional<Box> Speech::UnderTheInterface() const {
  const Ref<Camera> view = View();
  const Ref<Camera> interface = UI::GetUICamera();
  if (!view || !interface || view == interface) return std::nullopt;
  const Box bounds = bg->WorldBounds();
  const auto overlapping = [&](const Box& pixels) -> std::optional<Box> {
    const Box there{view->ScreenToWorld(pixels.min), view->ScreenToWorld(pixels.max)};
    return bounds.Overlaps(there) ? std::optional(there) : std::nullopt;
  };
  for (const Box& button : UI::ButtonsOnScreen()) {
    if (const std::optional<Box> over = overlapping(button)) return over;
  }
  for (const Ref<Speech>& popup : fixed) {
    if (!popup || popup->IsGone() || !popup->bg->IsAwake() || popup->View() != interface) continue;
    const Box world = popup->bg->WorldBounds();
    if (const auto over = overlapping({interface->WorldToScreen(world.min), interface->WorldToScreen(world.max)}))
      return over;
  }
  return std::nullopt;
}

void Speech::Slide(Vec2 shift) {
  if (!unslid) unslid = Owner()->position;
  Owner()->SetWorldPosition(Owner()->WorldPosition() + shift);
}

// Each frame starts again from the figure's head, since the figure may have moved away from the edge.
void Speech::SlideBack() {
  if (unslid) Owner()->position = *std::exchange(unslid, std::nullopt);
}

// Figures walk about with their balloons, so each frame a balloon looks again for a place off the older ones: at
// its figure's head on either side, or else risen over those that it would cover. False when it finds none, and
// waits hidden for room.
bool Speech::KeepApart() {
  Owner()->position.y = CharacterPos.y;
  if (!CoversAnOlder()) return true;
  TurnAround();
  if (!CoversAnOlder() && FitsInRoom()) return true;
  TurnAround();
  for (int rise = 0; rise < kMostRises; ++rise) {
    const std::optional<Box> covered = OlderCovered();
    if (!covered) return true;
    const float gap = covered->max.y - bg->WorldBounds().min.y + kBalloonGap;
    Owner()->SetWorldPosition(Owner()->WorldPosition() + Vec2(0, gap));
  }
  return !CoversAnOlder();
}

// The letters appear from the left, at the place that leaves the whole saying in the middle.
void Speech::CentreText() {
  const float middle = (bg->flip_x ? -bg->size.x : bg->size.x) / 2;
  text->Owner()->position.x = middle - MeasureText(typing_text, text->style).x / 2;
}

bool Speech::MakeRoom() {
  if (!CoversAnother()) return true;
  TurnAround();
  if (!CoversAnother() && FitsInRoom()) return true;
  TurnAround();
  return false;
}

void Speech::TurnAround() {
  Owner()->position.x = -Owner()->position.x;
  bg->flip_x = !bg->flip_x;
  CentreText();
}

bool Speech::Covers(const Speech& other) const {
  return &other != this && !other.IsGone() && other.bg->enabled && bg->WorldBounds().Overlaps(other.bg->WorldBounds());
}

bool Speech::CoversAnother() const {
  if (!m) return false;
  return std::ranges::any_of(m->Speeches(), [&](const Ref<Speech>& other) { return other && Covers(*other); });
}

// The marks over figures' heads count as older, since they stay there.
std::optional<Box> Speech::OlderCovered() const {
  for (const Ref<Speech>& other : m->Speeches()) {
    if (other == this) break;
    if (other && Covers(*other)) return other->bg->WorldBounds();
  }
  return HeadMarks::Covered(bg->WorldBounds());
}

bool Speech::CoversAnOlder() const { return OlderCovered().has_value(); }

Ref<Camera> Speech::View() const { return Camera::Drawing(Owner()->layer); }

std::optional<Box> Speech::Room() const { return HeadMarks::Room(Owner()->layer, frame); }

bool Speech::FitsInRoom() const {
  const std::optional<Box> room = Room();
  return !room || room->Contains(bg->WorldBounds());
}

void Speech::Remove() {
  if (IsGone()) return;
  state = State::Gone;
  text->text.clear();
  if (m) m->RemoveSpeech(this);
  Owner()->Destroy();
  callback(this);
}

int Speech::SetOrderInLayer(int order_in_layer) {
  bg->order = order_in_layer;
  text->order = order_in_layer + 1;
  return order_in_layer + 2;
}

void Speech::SetSortingLayer(SortingLayer layer) { bg->sorting_layer = text->sorting_layer = layer; }

void Speech::CustomMask(MaskMode mask, Layer layer) {
  SetMaskAndLayer(bg, mask, layer);
  SetMaskAndLayer(text, mask, layer);
}

void Speech::SetMask(Vec2 lower_left, Vec2 size) { frame = Box{lower_left, lower_left + size}; }

void Speech::SetOpposite() {
  bg->flip_x = true;
  CentreText();
}

}  // namespace kobalune
