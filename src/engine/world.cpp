/*
 * Runs the single world, one frame at a time and in a fixed order. `Step` carries out scene
 * requests, delivers mail and backend answers and takes one input change before the updates, which
 * therefore see their effects in the same frame. Input calls fill a queue between frames. The free
 * functions at the end go through `World::Current`, so they throw when there is no world.
 */
#include "engine/world.h"

#include "engine/audio/speaker.h"
#include "engine/clips/clip_player.h"
#include "engine/contacts/contacts.h"
#include "engine/draw/renderer.h"
#include "engine/objects/lifecycle.h"
#include "engine/objects/routines.h"
#include "engine/objects/scenes.h"
#include "engine/system/backend.h"
#include "engine/system/random.h"
#include "engine/system/store.h"
#include "engine/system/time.h"

namespace kobalune {
namespace {

constexpr int kFramesBetweenFlushRetries = 5 * Time::kFramesPerSecond;

World* current = nullptr;

}  // namespace

World::World(const Platform& services, uint64_t seed, Vec2 size) : platform(services), screen_size(size) {
  if (current != nullptr) throw Fault("there is a world already");
  current = this;
  Random::Seed(seed);
  SetAmbientLight({});
}

World::~World() {
  // `current` is cleared last, because code that runs while the objects are dropped may still ask
  // for the world.
  Lifecycle::DropAll();
  Scenes::Reset();
  current = nullptr;
}

World& World::Current() {
  if (current == nullptr) throw Fault("there is no world");
  return *current;
}

void World::Step() {
  ++frame;
  Scenes::CarryOutRequests();
  DeliverMail();
  Guarded([this] { platform.backend.Poll(); }, [] { return "an answer of the backend"; });
  TakeInput();
  Contacts::Report();
  Lifecycle::RunUpdates();
  Routines::ResumeDue();
  ClipPlayer::AdvanceAll();
  Lifecycle::RunLateUpdates();
  Routines::ResumeAtEndOfFrame();
  ClipPlayer::PoseLateStarters();
  Lifecycle::FinishFrame();
  platform.speaker.Update();
  RetryFailedFlush();
}

void World::PointerDown(Vec2 position) {
  PointerUp();
  pointer_changes.push_back({Pointer::Phase::Began, position});
  latest_position = position;
  latest_down = true;
}

void World::PointerMove(Vec2 position) {
  if (!latest_down) return;
  latest_position = position;
  // Of several moves in a row only the newest is kept, so a fast drag cannot lag behind the
  // frames. Down, move, move, up leaves Began, Held, Ended: three frames.
  if (!pointer_changes.empty() && pointer_changes.back().phase == Pointer::Phase::Held) pointer_changes.pop_back();
  pointer_changes.push_back({Pointer::Phase::Held, position});
}

void World::PointerUp() {
  if (std::exchange(latest_down, false)) pointer_changes.push_back({Pointer::Phase::Ended, latest_position});
}

void World::TakeInput() {
  back_pressed = back_presses > 0;
  if (back_pressed) --back_presses;
  // Began and Ended last one frame; without a new change they turn into Held and Absent.
  if (pointer.phase == Pointer::Phase::Began) pointer.phase = Pointer::Phase::Held;
  if (pointer.phase == Pointer::Phase::Ended) pointer.phase = Pointer::Phase::Absent;
  if (pointer_changes.empty()) return;
  pointer = pointer_changes.front();
  pointer_changes.pop_front();
}

void World::DeliverMail() {
  // The mailbox is emptied first, so mail that a receiver posts waits for the next frame instead
  // of growing the vector under this loop.
  for (const Mail& mail : std::exchange(mailbox, {})) {
    const Ref<Object> object = Object::FindNamed(mail.object_name);
    if (!object) continue;
    Guarded([&] { object->Send({.method = mail.method, .text = mail.text}); }, [&] { return mail.object_name; });
  }
}

void World::RetryFailedFlush() {
  if (platform.store.HasFailedFlush() && frame % kFramesBetweenFlushRetries == 0) platform.store.Flush();
}

void World::SetPaused(bool pause) {
  if (std::exchange(paused, pause) == pause) return;
  // Ends a press still under way, so the game does not come back to a pointer held down.
  if (pause) PointerUp();
  platform.speaker.SetSuspended(pause);
  Lifecycle::Broadcast([pause](Component& component) { component.OnAppPause(pause); });
}

void World::Quit() {
  // Components hear of it first, so that what they store now is still flushed.
  Lifecycle::Broadcast([](Component& component) { component.OnAppQuit(); });
  platform.store.Flush();
}

const Platform& GetPlatform() { return World::Current().platform; }
void RequestQuit() { World::Current().quit_requested = true; }

void PostMessage(std::string object_name, std::string method, std::string text) {
  World::Current().mailbox.push_back({std::move(object_name), std::move(method), std::move(text)});
}

int64_t Time::Frame() { return World::Current().frame; }
int64_t Clock::Now() { return GetPlatform().clock.Ticks(); }
const Pointer& Input::GetPointer() { return World::Current().pointer; }
bool Input::IsBackPressed() { return World::Current().back_pressed; }
Vec2 Screen::Size() { return World::Current().screen_size; }

}  // namespace kobalune
