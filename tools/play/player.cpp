/*
 * Turns taps, drags and other input into pointer events and simulated frames, and finds points
 * where a tap would land. A search goes from a collider through the touch cameras to a probed
 * point. Callers' points are window pixels, while hit tests and the world take stage points, so
 * each crossing converts. `Down` remembers the buttons under the finger for `Up` to compare, so it
 * has to come first.
 */
#include "play/player.h"

#include "game/inspect.h"
#include "platform/graphics/stage.h"

namespace kobalune {
namespace {

constexpr int kFramesOfATap = 3;
constexpr int kFramesOfADrag = 12;

// Where to try a box, as shares of its sides: the middle first, then outwards.
constexpr float kProbes[] = {0.5F, 0.3F, 0.7F, 0.08F, 0.92F};

// Cuts the box to the stage, whose last pixel is its size minus one. A box wholly outside comes
// out inverted: on a stage 750 wide, 800 to 900 becomes 800 to 749, and `Probe` turns down the
// negative width.
Box OnScreen(const Box& box, const Camera& camera) {
  const Vec2 min = camera.WorldToScreen(box.min);
  const Vec2 max = camera.WorldToScreen(box.max);
  return {{std::max(min.x, 0.0F), std::max(min.y, 0.0F)},
          {std::min(max.x, Screen::Size().x - 1), std::min(max.y, Screen::Size().y - 1)}};
}

// Tries up to 25 whole-pixel points, row by row, so a box that fails at its middle can still be
// reached. For a box from 0 to 100 both ways, (50, 50) comes first, then (30, 50).
std::optional<Vec2> Probe(const Box& box, Ref<Object> object) {
  if (box.Size().x <= 0 || box.Size().y <= 0) return std::nullopt;
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      const Vec2 point(std::round(Lerp(box.min.x, box.max.x, x)), std::round(Lerp(box.min.y, box.max.y, y)));
      if (Inspect::TouchedAt(point).Contains(object)) return point;
    }
  }
  return std::nullopt;
}

bool TakesTouches(Layer layer) {
  return LayerMask{Layer::MainContents, Layer::SubContents, Layer::UI, Layer::ScrollContents, Layer::OccupiedContents}
      .Has(layer);
}

}  // namespace

Player::Player(const SimulationOptions& options) : Simulation(options), whims(options.seed) {
  Scenes::Load("startup");
  Step();
}

Player::~Player() { world.Quit(); }

void Player::Down(Vec2 point) {
  // Comes before the press, since the frame that handles it may close a screen.
  NoteScreens();
  finger = point;
  under_finger = ButtonsAt(point);
  world.PointerDown(StagePoint(window_size, point));
  Step();
}

void Player::Move(Vec2 point) {
  finger = point;
  world.PointerMove(StagePoint(window_size, point));
  Step();
}

void Player::Up() {
  // Asked before the release, whose handling may move or remove the buttons. Sliding from a button
  // of one type to one of another adds neither.
  for (const std::string& button : ButtonsAt(finger)) {
    if (under_finger.Contains(button)) pressed.insert(button);
  }
  under_finger.clear();
  world.PointerUp();
  Step();
  NoteScreens();
}

void Player::Tap(Vec2 point) {
  Down(point);
  Step(kFramesOfATap);
  Up();
}

void Player::Drag(Vec2 from, Vec2 to) {
  Down(from);
  Step();
  // Starting at 1 leaves out the point already pressed and ends on `to`: over 120 pixels, each
  // move covers 10.
  for (int frame = 1; frame <= kFramesOfADrag; ++frame)
    Move(Lerp(from, to, static_cast<float>(frame) / kFramesOfADrag));
  Step(kFramesOfATap);
  Up();
}

void Player::Back() {
  NoteScreens();
  world.PressBack();
  Step();
}

void Player::Away(double seconds) {
  world.SetPaused(true);
  clock.ticks += std::llround(seconds * Clock::kTicksPerSecond);
  world.SetPaused(false);
  Step();
}

void Player::TapPath(std::string_view fragment) {
  const std::optional<Touchable> found = FindPath(fragment);
  if (!found) FailToReach(fragment);
  Tap(found->point);
}

void Player::TapButton(std::string_view type, std::string_view path_fragment) {
  const std::optional<Touchable> found = FindButton(type, path_fragment);
  if (!found) FailToReach(fmt::format("a {} button {}", type, path_fragment));
  Tap(found->point);
}

std::optional<Vec2> Player::ReachCollider(const BoxCollider& collider) const {
  if (!collider.IsAwake() || !TakesTouches(collider.Owner()->layer)) return std::nullopt;
  for (const Ref<Camera>& camera : Inspect::TouchCameras()) {
    if (const auto point = Probe(OnScreen(collider.WorldBounds(), *camera), collider.Owner()))
      return WindowPixel(window_size, *point);
  }
  return std::nullopt;
}

List<std::string> Player::ButtonsAt(Vec2 point) const {
  List<std::string> buttons;
  for (const Ref<Object>& touched : Inspect::TouchedAt(StagePoint(window_size, point))) {
    if (const std::optional<std::string> button = Inspect::ButtonTypeOf(touched)) buttons.push_back(*button);
  }
  return buttons;
}

void Player::AfterFrame() {
  // Catches a screen that opens and closes within a step of several frames, which the notes taken
  // around input would miss.
  if (const std::optional<std::string> screen = Inspect::OpenScreen()) screens.insert(*screen);
}

void Player::NoteScreens() {
  for (const std::string& screen : Inspect::Screens()) screens.insert(screen);
}

std::optional<Vec2> Player::Reach(Ref<Object> object) const {
  const Ref<BoxCollider> own = object->Get<BoxCollider>();
  // An object that takes touches itself is judged by its own collider alone; no other is tried
  // when that one is out of reach.
  if (own && TakesTouches(object->layer)) return ReachCollider(*own);
  for (const Ref<BoxCollider>& collider : object->Gather<BoxCollider>()) {
    if (const auto point = ReachCollider(*collider)) return point;
  }
  return std::nullopt;
}

Vec2 Player::PointOn(Ref<Object> object) const {
  const std::optional<Vec2> point = Reach(object);
  if (!point) FailToReach(object->Path());
  return *point;
}

// Does no hit test, so unlike the point from `PointOn` this one may be covered or outside the
// window.
Vec2 Player::PointOver(Ref<Object> object) const {
  Ref<Camera> view = Camera::Drawing(object->layer);
  if (!view) view = Camera::Main();
  return WindowPixel(window_size, view->WorldToScreen(object->WorldPosition()));
}

List<Touchable> Player::Touchables() const {
  List<Touchable> touchables;
  BoxCollider::All().ForEach([&](const BoxCollider& collider) {
    const Ref<Object> object = collider.Owner();
    const std::optional<Vec2> point = ReachCollider(collider);
    if (point) touchables.push_back({object, object->Path(), *point, Inspect::ButtonTypeOf(object)});
  });
  return touchables;
}

std::optional<Touchable> Player::FindPath(std::string_view fragment) const {
  for (const Touchable& touchable : Touchables()) {
    if (touchable.path.find(fragment) != std::string::npos) return touchable;
  }
  return std::nullopt;
}

std::optional<Touchable> Player::FindButton(std::string_view type, std::string_view path_fragment) const {
  for (const Touchable& touchable : Touchables()) {
    // An empty fragment is found in every path, so the type alone decides; a touchable without a
    // button equals no type.
    if (touchable.button == type && touchable.path.find(path_fragment) != std::string::npos) return touchable;
  }
  return std::nullopt;
}

void Player::FailToReach(std::string_view what) const {
  std::string message = fmt::format("no tap reaches {} in {}; within reach:", what, Scene());
  for (const Touchable& touchable : Touchables()) message += " " + touchable.button.value_or(touchable.object->name);
  throw std::runtime_error(message);
}

std::string Player::Scene() const {
  const List<std::string> scenes = Scenes::Loaded();
  // Loading wins wherever it stands in the list; otherwise the last scene listed is the answer, or
  // an empty name when there is none.
  if (scenes.Contains("loading")) return "loading";
  return scenes.empty() ? "" : scenes.back();
}

std::optional<std::string> Player::OpenScreen() const { return Inspect::OpenScreen(); }

}  // namespace kobalune
