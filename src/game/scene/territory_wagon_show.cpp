/*
 * Plays the wagon's arrival as one small state machine per part: `SetFirstAppearance` puts the
 * part at its starting place, and `Update` then takes it from state to state until `Running`. The
 * upright wagon's parts are linked only by reading each other's `state`: the window unfolds on a
 * timer, the roof waits for the window, and the body waits for the roof. A sideways wagon does it
 * all in its body. The body gives control back, through `OpenForPlay` and then `FinishAppearance`.
 */
#include "game/scene/territory_wagon.h"

#include <fmt/format.h>
#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/scene/manager.h"
#include "game/scene/sound.h"
#include "game/scene/sound_unit.h"
#include "game/scene/touch_manager.h"
#include "game/ui/smoke.h"
#include "game/ui/tutorial.h"

namespace kobalune {
namespace {

constexpr float kDriveInterval = 0.05F;
// A step of 0.01 every 0.05 seconds is at most 0.2 units a second, so a start 2 units away takes
// at least 10 seconds.
constexpr float kDriveStep = 0.01F;
// Counted in frames, not seconds: a sprite that starts with an alpha of 1 is gone after about 50
// frames.
constexpr float kRoofFadePerFrame = 0.02F;
constexpr float kSecondsBeforeUnfolding = 0.5F;
constexpr float kSecondsPerFold = 0.3F;
constexpr float kGreetingSeconds = 3;

}  // namespace

// The first two wagons drive down the screen in three parts; the others drive sideways in one.
bool TerritoryWagon::IsUpright() const { return m->area == Area::COUNTRYSIDE || m->area == Area::TOWN; }

TerritoryWagon::State TerritoryWagon::StateOf(Type part) const {
  return m->GetTerritory(part).As<TerritoryWagon>()->state;
}

// Adds a frame's time on each call, so a part may call it only once a frame; the callers test
// `state` first to keep to that. What ran over the wait is dropped.
bool TerritoryWagon::HasWaited(float seconds) {
  elapsed_time += Time::kDelta;
  if (elapsed_time < seconds) return false;
  elapsed_time = 0;
  return true;
}

void TerritoryWagon::SetFirstAppearance() {
  state = State::Appearance;
  elapsed_time = 0;
  if (m->area == Area::SPA) return;
  if (!IsUpright()) {
    Owner()->position.x = appearance_pos.x;
    StartEngine({0.62F, -0.52F}, 4, 270);
    opening_obj = Utils::Load(fmt::format("Prefab/Territory/OpeningWagonRoof_{}", m->area), Owner());
    return;
  }
  Owner()->position.y = appearance_pos.y;
  if (type == Type::WagonWindow) {
    ShowWindow({}, {{0.16F, 0.17F}, {0.06F, 0.45F}});
  } else if (type == Type::WagonUpper) {
    opening_obj = Utils::Load("Prefab/Territory/OpeningWagonRoof", bg);
    ApplyPaint();
    GatherBg();
  } else {
    StartEngine({-0.01F, 1}, 3, 0);
  }
}

void TerritoryWagon::StartEngine(Vec2 exhaust, float smoke_seconds, float smoke_angle) {
  smoke = Smoke::Create(Owner(), exhaust, smoke_seconds);
  smoke->Owner()->rotation = smoke_angle;
  smoke->SetMaterial(MaterialType::Character);
  sound->Play(SeType::Engine, true);
}

void TerritoryWagon::ShowWindow(Template look, ShadowShape shadow) {
  Utils::DestroyChildren(bg);
  if (look) look.Instantiate(bg);
  ApplyPaint();
  GatherBg();
  // Until the next pass the new sprites would lie behind the scenery.
  if (look) m->SetOrderInLayer();
  if (!window_shadow) return;
  window_shadow->Owner()->position = shadow.pos;
  window_shadow->size = shadow.size;
}

void TerritoryWagon::Update() {
  if (state == State::None || state == State::Running || m->area == Area::SPA) return;
  if (state == State::Appearance) {
    Drive();
  } else if (type == Type::WagonWindow) {
    UpdateWindow();
  } else if (type == Type::WagonUpper) {
    UpdateRoof();
  } else {
    UpdateBody();
  }
}

void TerritoryWagon::Drive() {
  // The exchange empties `smoke`, so the smoke gets its order once, on the first frame of the
  // drive; a part without smoke skips this.
  if (smoke) std::exchange(smoke, {})->SetOrderInLayer(bg_object[0]->order + 1);
  if (!IsUpright()) Utils::SetOrderInLayer(opening_obj, wagon_2_body->order + 1);
  if (!HasWaited(kDriveInterval)) return;
  Owner()->position = StepTowards(Owner()->position, default_pos, kDriveStep);
  // All parts must arrive on the same step, whatever rounding has crept into their positions.
  if (Distance(Owner()->position, default_pos) > kDriveStep / 2) return;
  // A part that is 0.004 off counts as arrived and is put exactly in place; one that is 0.006 off
  // takes another step.
  Owner()->position = default_pos;
  state = State::Arrival;
  // Only the body goes on from here, so the engine stops and the brake sounds once for the whole
  // wagon.
  if (type != Type::Wagon) return;
  sound->Stop();
  Sound::PlaySe(SeType::Brake);
}

void TerritoryWagon::UpdateWindow() {
  if (state == State::PostOpen) {
    state = State::Running;
  } else if (state == State::Arrival && HasWaited(kSecondsBeforeUnfolding)) {
    ShowWindow(Template::Find("Prefab/Territory/OpeningWagonWindow_1"), {{0.15F, 0.15F}, {0.07F, 0.46F}});
    state = State::PreOpen;
  } else if (state == State::PreOpen && HasWaited(kSecondsPerFold)) {
    ShowWindow(Template::Find("Prefab/Territory/OpeningWagonWindow_2"), {{0.11F, 0.15F}, {0.11F, 0.46F}});
    state = State::Open;
  } else if (state == State::Open && HasWaited(kSecondsPerFold)) {
    ShowWindow(bg_prefab, default_window_shadow);
    state = State::PostOpen;
  }
}

void TerritoryWagon::UpdateRoof() {
  if (state == State::PostOpen) {
    if (FadeRoof()) state = State::Running;
    return;
  }
  const State window = StateOf(Type::WagonWindow);
  // Running counts as well, because the window stays in PostOpen for only one update and then
  // moves on for good.
  state = window == State::PostOpen || window == State::Running ? State::PostOpen : State::Open;
}

void TerritoryWagon::UpdateBody() {
  if (state == State::Arrival) {
    m->SetVisibilityFurniture(true);
    Sound::PlaySe(SeType::SignBoard);
    state = State::PreOpen;
  } else if (!IsUpright()) {
    UpdateSidewaysBody();
  } else if (const State roof = StateOf(Type::WagonUpper); roof == State::PostOpen || roof == State::Running) {
    // Reached when the roof begins to fade, not when it is gone, so play starts under a roof that
    // is still visible.
    OpenForPlay();
    FinishAppearance();
  }
}

void TerritoryWagon::UpdateSidewaysBody() {
  if (state == State::PreOpen) {
    OpenForPlay();
    state = State::Open;
  } else if (FadeRoof()) {
    FinishAppearance();
  }
}

void TerritoryWagon::OpenForPlay() {
  m->SetLampsEnabled(true);
  m->tm->SetMode(TouchManager::MainMode);
}

// One frame of the fade; true once the roof is gone.
bool TerritoryWagon::FadeRoof() {
  bool faded = false;
  for (const Ref<Renderer>& sprite : opening_obj->Gather<Renderer>()) {
    sprite->color.a -= kRoofFadePerFrame;
    // The first sprite to reach zero ends the fade for the whole roof, so sprites with a higher
    // alpha vanish with it.
    faded = faded || sprite->color.a <= 0;
  }
  // `opening_obj` must not be used after this; both callers leave the fading state as soon as they
  // get true.
  if (faded) opening_obj->DestroyNow();
  return faded;
}

void TerritoryWagon::FinishAppearance() {
  state = State::Running;
  if (!m->main_dog->IsFurnitureEvent()) m->main_dog->SetStateStay(Pose::Stay_1, Dir::Down, kGreetingSeconds);
  m->main_dog->SetGreetingSpeech(false);
  m->data->SetStoreFinishedAppearance(m->area);
  // Reaching each area after the first is a mission.
  if (m->area != Area::COUNTRYSIDE) Tutorial::SetMissionAchieved(MissionCategory::Store, m->area - 1);
}

}  // namespace kobalune
