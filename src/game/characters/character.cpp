/*
 * Drives a walking figure frame by frame and holds small helpers that its other topics share.
 * `Update` runs the handler of the current state, then the upkeep of needs, feel icon, safe place
 * and pin. States change through `SetState`, which winds up the old one before the new one takes
 * hold. `Init` has to come first, because the later steps read the manager, body and region that
 * it binds.
 */
#include "game/characters/character.h"

#include "game/characters/character_steps.h"
#include "game/characters/feels.h"
#include "game/characters/purpose_table.h"
#include "game/data/converter.h"
#include "game/data/data.h"
#include "game/data/prefab_data.h"
#include "game/data/utils.h"
#include "game/furniture/furniture_controller.h"
#include "game/minigames/dig_manager.h"
#include "game/minigames/puzzle_manager.h"
#include "game/scene/camera_object.h"
#include "game/scene/loading.h"
#include "game/scene/manager.h"
#include "game/scene/region.h"
#include "game/scene/route_node.h"
#include "game/scene/sound.h"
#include "game/scene/sound_unit.h"
#include "game/scene/territory.h"
#include "game/scene/touch_event.h"
#include "game/staff/item.h"
#include "game/staff/select_dog.h"
#include "game/ui/pin.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

constexpr float kFirstStay = 1;
constexpr int kMakeoverRemarkOdds = 600;
// Until this many customers have come, figures keep moving while a scene loads.
constexpr int kCustomersOfANewGame = 2;

bool IsTimeRunning() {
  const bool playing =
      Manager::IsRunning() || SelectDog::IsSelecting() || PuzzleManager::IsPuzzleMode() || DigManager::IsDigMode();
  return playing && (Data::instance->total_customer < kCustomersOfANewGame || Loading::state == Loading::State::None);
}

void ListenToTouches(Character* figure) {
  const Ref<TouchEvent> touch = figure->touch;
  touch->DragStart.Add({figure, [figure] { figure->OnCarryStart(figure->touch); }});
  touch->Drag.Add({figure, [figure] { figure->OnCarry(figure->touch); }});
  touch->DragEnd.Add({figure, [figure] { figure->OnCarryEnd(figure->touch); }});
  touch->ClickUp.Add({figure, [figure] { figure->OnTouch(figure->touch); }});
  touch->SetUseDrag(true);
}

void OnStay(Character& figure) {
  // `IsTimePassed` has restarted the timer by now, so a figure that cannot get up tries again
  // after another full stay. On success `GetUp` only switches the state; `SetStateMove` then picks
  // the goal of the stroll.
  if (figure.IsTimePassed() && steps::GetUp(figure)) figure.SetStateMove();
  const bool watches_makeover = FurnitureController::IsMakeover() && steps::SceneOf(figure) != SceneType::Field;
  // Rolled in each frame without a balloon: at 80 frames a second, odds of 1 in 600 give a remark
  // about every 7.5 seconds.
  if (watches_makeover && !figure.speech && steps::OneIn(kMakeoverRemarkOdds)) figure.SetMakeoverSpeech();
}

void RunState(Character& figure) {
  using enum CharacterState;
  // A state without a case, such as `Carry`, has no step of its own here, but the rest of
  // `DoBehavior` still runs for it.
  switch (figure.state) {
    case Stay:
      return OnStay(figure);
    case Move:
      return steps::OnMove(figure);
    case Catering:
      return steps::OnCatering(figure);
    case Lunch:
      return steps::OnLunch(figure);
    case Sleep:
      return steps::OnSleep(figure);
    case CateringArrive:
      return steps::OnCateringArrive(figure);
    case Shower:
      return steps::OnShower(figure);
    case Cooking:
      return steps::OnCooking(figure);
    case CrepeBuy:
      return steps::OnCrepeBuy(figure);
    case DeliveryArrive:
      return steps::OnDeliveryArrive(figure);
    case CrepeEating:
      return steps::OnCrepeEating(figure);
    default:
      return;
  }
}

void RememberSafePos(Character& figure) {
  const Vec2 pos = Utils::Ceil3rd(figure.Position());
  // A figure that has not moved since the last record skips the costlier search and overlap tests
  // below.
  if (!figure.region || pos == figure.safety_pos) return;
  const Ref<Territory> below = figure.state == CharacterState::Carry ? figure.SearchTerritory(false) : figure.territory;
  if (!below || !steps::IsFreeAt(figure, below, pos)) return;
  // Territory and point are replaced together, and only after both tests passed, so the pair
  // always describes one place that was free.
  figure.safety_territory = below;
  figure.safety_pos = pos;
}

// The goal is marked for a figure that cannot get there, and for the dog whose bar is shown.
bool WantsPin(const Character& figure) {
  if (figure.GetPurpose() == Purpose::None) return false;
  if (figure.feel && figure.feel->type == FeelsType::Impassable) return true;
  if (figure.type != CharacterType::Dog || !UI::GetUIBottomContents()) return false;
  const BottomType bar = UI::CurrentUIBottomContents();
  if (bar == BottomType::Status) return UI::CurrentUIBottomContentsDogID() == figure.id;
  return bar == BottomType::MainStatus && figure.IsMainDog();
}

void RemovePin(Character& figure) { DestroyOwner(std::exchange(figure.pin, nullptr)); }

void DoPinAction(Character& figure) {
  // Decided anew each frame, so the pin goes as soon as the errand ends or the bar changes, and
  // otherwise follows the target.
  if (!WantsPin(figure)) return RemovePin(figure);
  if (!figure.pin) figure.pin = Pin::Create(figure.m->Owner(), figure.Owner());
  figure.pin->MoveTo(figure.target.distination);
}

}  // namespace

Ref<Object> Character::InstantiateBody(Ref<Object> parent) { return PrefabData::GetCharacter().Instantiate(parent); }

Ref<Object> Character::InstantiateBody(const Ref<Manager>& manager, Type kind, int kind_id) {
  const Ref<Object> body = InstantiateBody(manager->Owner());
  body->name = Converter::CharacterStr(kind) + "_" + std::to_string(kind_id);
  return body;
}

void Character::Init(Ref<Manager> manager, Type kind, int kind_id, const ClothesSet& outfit) {
  m = manager;
  usage = Usage::Character;
  anim = Owner()->Get<ClipPlayer>();
  contents = Owner()->Child("Contents");
  ClearSpecificOrderList();
  // `Init` may run again on a bound figure; the test for `touch` keeps the listeners from being
  // added twice, as the one for `sound` below does for the sound unit.
  if (!touch && contents->Find("touch")) {
    touch = contents->Get<TouchEvent>("touch");
    ListenToTouches(this);
  }
  if (kind == Type::Dog && !sound) sound = Owner()->Add<SoundUnit>()->Init(Sound::Type::SE);
  SetParts();
  SetRegion(contents->Find("region"));
  target.Clear();
  avoid.Clear();
  SetType(kind, kind_id);
  SetDir(static_cast<Dir>(Random::Range(0, EnumCount<Dir>())));
  Dress(outfit);
  SetStateStay(Pose::Stay_1, dir, kFirstStay);
}

bool Character::IsMainDog() const { return type == Type::Dog && id == Data::instance->main_id; }

// Meant for dogs only: for other figures `id` is a look and would pick some dog's record.
WorkerData& Character::Record() const { return Data::instance->worker[id]; }

void Character::Update() {
  if (!IsTimeRunning()) return;
  DoBehavior();
  DoPinAction(*this);
}

void Character::OnDisable() {
  // Covers a figure switched off in mid-carry without `SetEnabled`, which would have stopped the
  // loop through `SetState`.
  if (state == State::Carry) Sound::StopLoopSe();
  RemovePin(*this);
}

void Character::DoBehavior() {
  RunState(*this);
  steps::UpdateMainStatus(*this);
  steps::ChkStatus(*this);
  AdjustFeelPos();
  RememberSafePos(*this);
  steps::UpdateHarbor(*this);
}

void Character::SetState(State next) {
  if (next == state) return;
  // These endings depend on the state being left, and `IsStatusRecoverState` reads `state` itself,
  // so they must run before the assignment.
  if (state == State::Carry) Sound::StopLoopSe();
  if (IsStatusRecoverState() && sound) sound->Stop();
  if (state == State::Shower) steps::EndShakeOff(*this);
  state = next;
}

void Character::SetStateStay(Pose stay_pose, Dir facing, float seconds) {
  SetState(State::Stay);
  SetPose(stay_pose);
  SetDir(facing);
  // `SetState` does not touch the timer; without this reset, time counted in the previous state
  // would shorten the stay.
  elapsed_time = 0;
  expire_time = seconds;
  SetGraphics();
}

void Character::SetEnabled(bool shown) {
  SetState(shown ? State::Stay : State::None);
  Owner()->SetActive(shown);
  if (shown) SetGraphics();
}

bool Character::IsTimePassed() {
  // A negative limit never runs out. Otherwise the count restarts on each expiry, so a limit of 1
  // second comes true about every 80 calls.
  if (expire_time < 0) return false;
  elapsed_time += Time::kDelta;
  if (elapsed_time < expire_time) return false;
  elapsed_time = 0;
  return true;
}

void Character::SetTerritory(Ref<Territory> next) {
  // Items are told while `territory` still holds the old place, since they are given both. The
  // figure leaves the old list before it joins the new one, so setting the same territory again
  // keeps it listed. `next` must not be null.
  for (const Ref<Item>& item : items) item->TerritoryChanged(next, territory);
  if (territory) territory->RemoveCharacter(this);
  prev_territory = std::exchange(territory, next);
  territory->AddCharacter(this);
  SetCameraPlacing();
}

// The camera follows the main dog out to the street and back.
void Character::SetCameraPlacing() {
  // Being lifted leaves the camera alone. The drop then has the `Carry` territory as its previous
  // one, so a drop onto the street counts as stepping out even if the dog was picked up there.
  if (!IsMainDog() || m != Manager::instance || territory->type == TerritoryType::Carry) return;
  const bool was_on_street = prev_territory && prev_territory->type == TerritoryType::Flyer;
  const bool steps_out = territory->type == TerritoryType::Flyer && !was_on_street;
  CameraObject::Move(steps_out ? CameraObject::Placing::Flyer : CameraObject::Placing::Default);
}

Corner Character::GetRegionCorner() const { return steps::RegionAt(*this, Position()); }

namespace steps {

SceneType SceneOf(const Character& figure) { return figure.m->scene_type; }

bool IsIn(const Character& figure, TerritoryType territory_type) {
  return figure.territory && figure.territory->type == territory_type;
}

Corner RegionAt(const Character& figure, Vec2 pos) { return {pos, figure.region->GetSize()}; }

bool IsFreeAt(Character& figure, Ref<Territory> territory, Vec2 pos) {
  // The footprint is laid at `pos`, not where the figure is, so a place can be tested before
  // anyone moves there.
  const Corner footprint = RegionAt(figure, pos);
  return territory->IsAvailable(Ref<Character>(&figure), footprint) && !territory->OverlapFurniture(footprint);
}

bool IsOffNode(const Character& figure, float slack) {
  // A figure that holds no node is never off it.
  return figure.node && Distance(figure.Position(), StandingPoint(figure, figure.node)) > slack;
}

void Idle(Character& figure) {
  figure.SetStateStay(Pose::Stay_1, figure.dir, PurposeUnit::Of(Purpose::None).DrawStay());
}

bool GetUp(Character& figure) {
  // The node is given up only once the furniture has let the figure go; on failure it keeps the
  // node and waits in `wait_pose`.
  if (figure.FinishFurnitureEvent()) {
    figure.ReleaseNode();
    figure.SetState(CharacterState::Move);
    return true;
  }
  figure.SetState(CharacterState::Stay);
  figure.SetPose(figure.wait_pose);
  figure.SetGraphics();
  return false;
}

}  // namespace steps

}  // namespace kobalune
