/*
 * A piece passes through Take, which records how it stood, and Lift, which raises it. OnSetting
 * and OnPutBack then end in Release, which empties the hand and makes the other pieces touchable
 * again; OnCancel does so only for a piece that was already placed. The steps share init_info,
 * from which turning and cancelling build the piece anew. In this code, stock and layout data are
 * written only by OnSetting and OnPutBack.
 */
#include "game/furniture/furniture_controller.h"

#include "game/data/data.h"
#include "game/data/furniture_data.h"
#include "game/furniture/furniture.h"
#include "game/furniture/furniture_parts.h"
#include "game/furniture/placement_net.h"
#include "game/scene/manager.h"
#include "game/scene/sound.h"
#include "game/scene/territory.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

// Where a piece from storage appears.
constexpr Vec2 kDepotPos{0, -1};
// The depth from one piece to the next nearer one, while the mode is open.
constexpr float kSortOn = -0.01F;
// SortTouchObject starts from this depth and adds its step before each piece, so a step of 0
// leaves them all exactly here.
constexpr float kRestingDepth = -0.1F;

// The next way round that the item can face; its present one if there is no other.
Dir NextDir(const Furniture& piece) {
  constexpr EnumArray<Dir, Dir> kClockwise = {{{Dir::Left, Dir::Right, Dir::Up, Dir::Down}}};
  // The cycle runs Down, Left, Up, Right. A piece with data for Down and Right only, now facing
  // Down, skips Left and Up and gets Right. The loop ends only if at least one direction has data.
  Dir dir = kClockwise[piece.dir];
  while (!Furniture::ExistDirData(piece.type, piece.id, dir)) dir = kClockwise[dir];
  return dir;
}

void ShowCounters(bool shown) {
  UI::SetCoinEnabled(shown);
  UI::SetCrepeCustomerEnabled(shown);
  UI::SetAreaIconEnabled(shown);
  UI::SetMissionIconEnabled(shown);
}

}  // namespace

KOBALUNE_COMPONENT(FurnitureController);

void FurnitureController::Init(Ref<Manager> manager) {
  instance = this;
  reserved_makeover = false;
  m = manager;
  InitPanel();
  ShowCounters(false);
  Sound::PlayBgm(FieldType::Jobs, true);
  // Figures must leave first: Release makes only those pieces touchable whose spots are all
  // unoccupied.
  for (const Ref<Furniture>& piece : Pieces()) piece->ReleaseSpotAll();
  Release();
}

void FurnitureController::FinishControl() {
  Sound::PlayBgm(FieldType::Furniture, true);
  ShowCounters(true);
  // An empty hand has from_depot false and falls to OnCancel, which then does nothing. A stored
  // piece needs OnPutBack, because OnCancel would keep it in the hand.
  init_info.from_depot ? OnPutBack() : OnCancel();
  // Release, if it ran just now, has switched touches on and spread the depths for the open mode,
  // so both are undone after it.
  SetFurnituresTouchEnabled(false);
  SortTouchObject(0);
  instance = {};
}

void FurnitureController::CreateSelectFurniture(FurnitureType type, int id) {
  const TerritoryType ground =
      m->scene_type == SceneType::Villa ? TerritoryType::VillaHouseFront : TerritoryType::Outside;
  const Dir dir = FurnitureData::GetPartsData(type, id).ui_dir;
  Take(Furniture::Create(m, type, id, dir, kDepotPos, m->GetTerritory(ground)->id), true);
}

bool FurnitureController::Register(Ref<Furniture> piece) {
  if (furniture) return false;
  Take(piece, false);
  return true;
}

void FurnitureController::Take(Ref<Furniture> piece, bool from_depot) {
  furniture = piece;
  // This has to be noted before Lift, which raises the position, moves the piece to another
  // territory and clears its spot and reference id.
  init_info = {{piece->unique_id, piece->type, piece->id, piece->dir, piece->Owner()->position, piece->territory->id,
                piece->reference_unique_id},
               piece->stay_spot,
               from_depot};
  net = PlacementNet::Create(m, piece);
  Lift();
}

void FurnitureController::Lift() {
  // In a place without a shower, the first one made takes the role. It has not earned it before it is set.
  if (init_info.from_depot && m->required_shower == furniture) m->required_shower = {};
  if (init_info.from_depot && m->required_bed == furniture) m->required_bed = {};
  furniture->SetTouchEnabled(true);
  furniture->SetSelectMode(true);
  furniture->SetCursor();
  // Comes after SetSelectMode, which creates the marker that decides whether the set button is
  // live.
  SetButtonSelected();
}

// Each direction has parts of its own, so turning a piece means making it anew.
void FurnitureController::Rebuild(Dir dir, Vec2 pos) {
  const LayoutInfo& was = init_info.layout;
  // Asked before Destroy, while the old piece can still be compared; the role then passes to its
  // successor.
  const bool required = m->RequiredFurniture(was.type) == furniture;
  furniture->Destroy();
  furniture =
      Furniture::Create(m, was.type, was.id, dir, pos, was.territory_id, was.unique_id, was.reference_unique_id, false);
  if (required) m->SetRequiredFurniture(furniture);
  // Standing the new piece on its first spot lets the following lift note that spot as a
  // candidate, so a cancelled piece finds its way back onto it.
  if (init_info.spot) furniture->PutSpot(init_info.spot);
  Lift();
}

void FurnitureController::Release() {
  if (furniture) furniture->RemoveCursor();
  furniture = {};
  init_info = {};
  // The member is emptied before Remove runs on the net.
  if (net) std::exchange(net, {})->Remove();
  ShowButtons(false, false, false);
  SortTouchObject(kSortOn);
  SetFurnituresTouchEnabled(true);
}

void FurnitureController::OnSetting() {
  if (!furniture || !furniture->IsAvailableSetting()) return;
  // Setting down comes before registering, so that the position, territory and carrying piece are
  // final when the layout is stored. It also deletes the marker, which is why the check above
  // comes first.
  furniture->SetSelectMode(false);
  m->data->RegisterFurnitureLayoutData(furniture);
  if (init_info.from_depot) {
    m->data->furniture_stock.DelStock(furniture->type, furniture->id);
    Tutorial::SetMissionAchieved(MissionCategory::Furniture, 2);
  }
  Data::Save();
  Sound::PlaySe(SeType::Impact);
  Release();
}

void FurnitureController::OnCancel() {
  if (!furniture) return;
  Rebuild(init_info.layout.dir, init_info.layout.pos);
  // A stored piece stays in the hand, back in its first direction and place; init_info is kept for
  // the next step.
  if (init_info.from_depot) return;
  furniture->SetSelectMode(false);
  Release();
}

void FurnitureController::OnRotate() {
  // Rebuild expects the resting position, since its Lift adds kLift again. Without the subtraction
  // the piece would climb with every turn.
  if (furniture) Rebuild(NextDir(*furniture), furniture->Owner()->position - Vec2(0, Furniture::kLift));
}

void FurnitureController::OnPutBack() {
  if (!furniture) return;
  if (!init_info.from_depot) {
    // Refusal leaves the piece in the hand with no data changed. A piece from storage skips this
    // block, as its stock was never reduced.
    if (!furniture->territory->SearchReplacementFurniture(furniture->type)) return DenyPutBack();
    m->data->furniture_stock.AddStock(furniture->type, furniture->id);
    m->data->RemoveFurnitureLayoutData(furniture->unique_id);
    Data::Save();
  }
  Sound::PlaySe(SeType::Confirm2);
  furniture->Destroy();
  Release();
}

List<Ref<Furniture>> FurnitureController::Pieces() const {
  List<Ref<Furniture>> pieces;
  for (const Ref<Territory>& territory : m->territories) {
    for (const Ref<Furniture>& piece : territory->furnitures) {
      if (piece) pieces.push_back(piece);
    }
  }
  return pieces;
}

// A piece that carries another stays where it is.
void FurnitureController::SetFurnituresTouchEnabled(bool enable) {
  for (const Ref<Furniture>& piece : Pieces()) piece->SetTouchEnabled(enable && piece->IsOpenSpot());
}

// A touch finds the piece that is drawn in front, and a carpet last.
void FurnitureController::SortTouchObject(float step) {
  List<Ref<Furniture>> pieces = Pieces();
  // The comparison below needs a bottom part on both sides.
  pieces.RemoveIf([](const Ref<Furniture>& piece) { return !piece->GetBottomParts(); });
  std::sort(pieces.begin(), pieces.end(), [](const Ref<Furniture>& a, const Ref<Furniture>& b) {
    const bool a_flat = a->type == FurnitureType::Carpet;
    if (a_flat != (b->type == FurnitureType::Carpet)) return a_flat;
    return SortObject::IsBehind(a->GetBottomParts(), b->GetBottomParts());
  });
  float depth = kRestingDepth;
  // Pieces run from back to front, and a smaller z is nearer. With kSortOn the first gets -0.11,
  // the second -0.12 and the third -0.13.
  for (const Ref<Furniture>& piece : pieces) piece->Owner()->z = depth += step;
}

}  // namespace kobalune
