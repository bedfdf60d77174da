/*
 * Drives a change of scene as a state machine that moves on by at most one step a frame. Next
 * records the request and loads the tile scene, whose component then goes from TimeLag (if a delay
 * was asked for) through Show, Unloading, Running and Hide to Finished. Its destruction calls
 * Complete, which resets the state and starts a queued request. State and request are kept outside
 * the component because they must outlast it.
 */
#include "game/scene/loading.h"

#include <fmt/core.h>

#include "game/data/prefab_data.h"
#include "game/data/utils.h"
#include "game/furniture/furniture.h"
#include "game/scene/button_object.h"
#include "game/scene/help_pages.h"
#include "game/scene/main_touch.h"
#include "game/scene/manager.h"
#include "game/scene/touch_manager.h"

namespace kobalune {
namespace {

constexpr std::string_view kCover = "LoadingTile";
constexpr std::string_view kUncover = "LoadingTileReverse";

// The change that has been asked for. It outlives the scenes that it passes between.
struct Request {
  Loading::Scene scene = Loading::Scene::None;
  int id = -1;
  float time_lag = -1;
  float waited = 0;
  // The help pages come first.
  bool held = false;
  // It came too late for the change under way, and follows that one.
  bool queued = false;
};

Request request;
// The unload or load under way; Advance polls it, so only one of them runs at a time.
SceneOperation operation;

}  // namespace

KOBALUNE_COMPONENT(Loading);

std::string Loading::SceneName(Scene which, int id) {
  const std::string name = Lowercase(EnumName(which));
  // Only wagon scenes carry their id: Wagon with id 3 gives "wagon_3", while other scenes ignore
  // it.
  return which == Scene::Wagon ? fmt::format("{}_{}", name, id) : name;
}

void Loading::Init(Scene shown, int id) {
  current = shown;
  current_id = id;
}

void Loading::Next(Scene next, int id, float time_lag) {
  request.waited = 0;
  request.time_lag = time_lag;
  if (state == State::TimeLag || state == State::Show || state == State::Unloading) {
    return Utils::Log(fmt::format("Loading: {} not loading next Scene yet.  .. do return", EnumName(state)));
  }
  if (state == State::None) {
    Utils::Log(fmt::format("Loading: state is None. go next scene ({}, {})", EnumName(next), id));
    Scenes::Load(SceneName(Scene::Loading, -1));
    state = time_lag >= 0 ? State::TimeLag : State::Show;
  } else {
    Utils::Log(fmt::format("Loading: {} already loaded next Scene. so request [Reload]", EnumName(state)));
    // The new scene is already loading and the steps left no longer read the request's scene or
    // id, so both can be overwritten below. A further request replaces the queued one.
    request.queued = true;
  }
  // Next clears the hold, which is why SetTrigger has to come after it.
  request.held = false;
  request.scene = next;
  request.id = id;
}

void Loading::SetTrigger() { request.held = true; }
void Loading::Fire() { request.held = false; }

void Loading::PushedHelp(Ref<ButtonObject> button) {
  if (HelpPages::instance) HelpPages::instance->Pushed(static_cast<HelpPages::ButtonType>(button->id));
}

void Loading::PushBackKey() {
  if (HelpPages::instance) HelpPages::instance->Pushed(HelpPages::ButtonType::Prev);
}

void Loading::Declare(Fields& fields) { fields("help", help); }

// The kitchen is the screen that a place opens most, and reading it takes milliseconds: it is read while the tiles
// cover the change rather than in the frame of the tap that opens it.
void Loading::OnCreate() {
  // The id stands for a place only in these scenes; the others pass an empty sprite list.
  const bool furnished = request.scene == Scene::Wagon || request.scene == Scene::Villa;
  Scenes::Foresee(SceneName(request.scene, request.id),
                  furnished ? Furniture::SpritesAt(request.id) : std::vector<Sprite>());
  if (request.scene == Scene::Wagon) PrefabData::GetFieldCooking(request.id).ReadAhead();
  anim = Owner()->Get<ClipPlayer>();
  anim->Play(kCover, state == State::TimeLag ? 0 : 1);
}

void Loading::Update() {
  // The delay is counted in every frame, while the other states wait for the tile clip to end.
  if (state == State::TimeLag || !anim->IsPlaying()) Advance();
  if (Input::IsBackPressed()) PushBackKey();
}

void Loading::Advance() {
  if (state == State::TimeLag) {
    request.waited += Time::kDelta;
    if (request.waited < request.time_lag) return;
    anim->Play(kCover);
    state = State::Show;
  } else if (state == State::Show) {
    // Reached only when the cover clip has ended, so the old scene is removed out of sight.
    UnloadOldScene();
  } else if (state == State::Unloading && operation.IsDone() && !request.held) {
    operation = Scenes::Load(SceneName(request.scene, request.id));
    state = State::Running;
  } else if (state == State::Running && operation.IsDone()) {
    anim->Play(kUncover);
    state = State::Hide;
  } else if (state == State::Hide) {
    // This removes the scene that the component itself lives in. The state is set right after, so
    // OnDestroy sees Finished and completes the change.
    Scenes::Unload(SceneName(Scene::Loading, -1));
    state = State::Finished;
  }
}

void Loading::UnloadOldScene() {
  if (request.held) {
    help->Open();
    Owner()->Get<TouchManager>()->SetMode(TouchManager::OccupiedMode);
  }
  // Names the old scene, since the new one has not yet called Init.
  operation = Scenes::Unload(SceneName(current, current_id));
  state = State::Unloading;
}

void Loading::OnDestroy() {
  if (state == State::Finished) Complete();
}

void Loading::Complete() {
  // Must come before the call to Next below, which would otherwise take the change as still under
  // way and queue it again.
  state = State::None;
  // Not every scene has a manager, and during an arrival show the touches are not handed back
  // here.
  if (Manager::instance && !IsArrivalShowRunning()) ReturnToMainMode(Manager::instance->tm);
  if (!std::exchange(request.queued, false)) return;
  Utils::Log(fmt::format("Reload: current({}, {}) next({}, {})", EnumName(current), current_id, EnumName(request.scene),
                         request.id));
  // A negative delay covers the screen at once.
  Next(request.scene, request.id, -1);
}

}  // namespace kobalune
