#include "game/staff/bone_plus.h"

#include "game/data/data.h"
#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/furniture/villa_manager.h"
#include "game/kitchen/drink.h"
#include "game/scene/button_object.h"
#include "game/scene/custom_text.h"
#include "game/scene/field.h"
#include "game/scene/sound.h"
#include "game/scene/territory.h"
#include "game/scene/touch_manager.h"
#include "game/ui/smoke.h"
#include "game/ui/status_panel.h"
#include "game/ui/ui.h"
#include "game/ui/ui_bottom_contents.h"

namespace kobalune {
namespace {

constexpr std::string_view kPanel = "Prefab/Common/bone_plus";
constexpr Vec2 kOverBarPos{0.08F, 0.84F};
constexpr Vec2 kLeftOfLockPos{-1.38F, 0.4F};
constexpr Vec2 kRightOfLockPos{0.32F, 0.4F};
constexpr float kGaugeWidth = 0.44F;
constexpr float kDimmed = 0.4F;
constexpr float kHoldDelay = 1;

// The longer the button is held, the faster the bones go.
float HoldInterval(float held) {
  if (held < 3) return 0.2F;
  return held < 5 ? 0.1F : 0.01F;
}

void Puff(TerritoryType where, Vec2 pos) {
  constexpr float kSeconds = 1.5F;
  constexpr int kOrder = 20000;
  Smoke::Create(Manager::instance->GetTerritory(where)->Owner(), pos, kSeconds)->SetOrderInLayer(kOrder);
}

void OpenHotSpring() {
  const Ref<Manager> m = Manager::instance;
  Data::instance->SetOnsenUnlock();
  UI::SetActitveOnsenLock(false);
  m->GetTerritory(TerritoryType::Terrace)->Owner()->Get<ClipPlayer>()->Play("OnsenUnlock");
  m->Owner()->Get<ClipPlayer>("OnsenSteam")->Play("OnsenBase");
  Puff(TerritoryType::Terrace, {0.6F, -0.7F});
  Sound::PlaySe(SeType::Smoke);
}

void OpenSkyTerrace() {
  constexpr Vec2 kPuffs[] = {{-0.45F, -1.47F}, {-0.72F, -1.18F}, {-0.27F, -1.2F}, {-0.54F, -0.86F}};
  Data::instance->SetSkyTerraceUnlock();
  UI::SetActitveSkyTerraceLock(false);
  for (const TerritoryType type : {TerritoryType::SkyTerrace, TerritoryType::Outside}) {
    Manager::instance->GetTerritory(type)->UnlockSkyTerrace();
  }
  for (const Vec2 pos : kPuffs) Puff(TerritoryType::SkyTerrace, pos);
  Sound::PlaySe(SeType::Smoke);
}

void OpenVillaSpace(int space) {
  constexpr int kPool = VillaManager::kPool;
  Manager::instance->tm->SetMode(TouchManager::Ignore);
  Data::instance->SetVillaUnlockStage();
  VillaManager::SetActiveLockIcon(false);
  VillaManager::SetActiveCurrentFuniture();
  if (space < kPool) Puff(TerritoryType::VillaHouse, VillaManager::tSMOKE_POS[space]);
  if (space >= kPool - 1) Puff(TerritoryType::VillaHouseFront, VillaManager::tSMOKE_POS[kPool]);
  Sound::PlaySe(SeType::Smoke);
  VillaManager::SetReload();
}

}  // namespace

KOBALUNE_COMPONENT(BonePlus);

void BonePlus::Open(Mode purpose, Ref<ButtonObject> button) {
  DestroyUI();
  const Ref<UIBottomContents> bar = UI::GetUIBottomContents();
  const bool for_dog = purpose == Mode::RUNK_UP;
  const Ref<BonePlus> panel = Utils::Load<BonePlus>(kPanel, for_dog ? bar->Owner() : button->Owner());
  panel->current_button = button;
  panel->id = for_dog ? bar->status->dog_id : button->id;
  panel->Init(purpose);
}

void BonePlus::Open(Ref<Drink> dispenser) {
  DestroyUI();
  const Ref<BonePlus> panel = Utils::Load<BonePlus>(kPanel, dispenser->Owner());
  panel->drink = dispenser;
  panel->Init(Mode::DRINK);
}

void BonePlus::Init(Mode purpose) {
  constexpr EnumArray<Mode, ButtonType> kPlusButton = {
      {{ButtonType::PlusBone, ButtonType::DrinkPlusBone, ButtonType::OnsenPlusBone, ButtonType::VillaPlusBone,
        ButtonType::SkyTerracePlusBone}}};
  instance = this;
  mode = purpose;
  Vec2& pos = Owner()->position = kLeftOfLockPos;
  if (mode == Mode::RUNK_UP) pos = kOverBarPos;
  if (mode == Mode::SKYTERRACE) pos = kRightOfLockPos;
  if (mode == Mode::VILLA) pos = VillaManager::tGARBAGE_POS[id];
  // Only what stays locked until it is paid for wears a padlock; the villa's spaces are paid off as rubbish.
  if (mode == Mode::RUNK_UP) Owner()->Child("rank")->SetActive(true);
  if (mode == Mode::DRINK || mode == Mode::ONSEN || mode == Mode::SKYTERRACE) {
    Owner()->Child("level_area/lock")->SetActive(true);
  }
  Owner()->Get<TouchEvent>("boundary")->ClickUp.Add(DestroyUI);
  button_bone = Owner()->Get<ButtonObject>("b_plus");
  button_bone->type = kPlusButton[mode];
  button_bone->Init();
  Redraw();
}

void BonePlus::DestroyUI() {
  const Ref<BonePlus> panel = std::exchange(instance, nullptr);
  if (!panel) return;
  if (panel->current_button) panel->current_button->Convex();
  panel->Owner()->Destroy();
}

void BonePlus::UpdataBoneStock() {
  if (instance) instance->Redraw();
}

// What the panel hangs on has been put away.
void BonePlus::OnDisable() {
  if (instance == this) DestroyUI();
}

BonePlus::Progress BonePlus::GetProgress() const {
  const Data& data = *Data::instance;
  switch (mode) {
    case Mode::RUNK_UP:
      return {data.worker[id].exp, data.GetNextExp(id)};
    case Mode::DRINK:
      return {drink->Record().bone_count, drink->Record().BoneMax()};
    case Mode::ONSEN:
      return {data.onsen_bone, ONSEN_NEED_BONE};
    case Mode::VILLA:
      return {data.villa_data.unlock_bone[id], VillaManager::tGARBAGE_BONE[id]};
    default:
      return {data.sky_terrace_bone, SKY_TERRACE_NEED_BONE};
  }
}

void BonePlus::Redraw() {
  const Data& data = *Data::instance;
  const Progress progress = GetProgress();
  Owner()->Get<CustomText>("bone_area/text")->SetText(std::to_string(data.GetSumBone()));
  Owner()->Get<CustomText>("level_area/text")->SetText(fmt::format("{}/{}", progress.paid, progress.price));
  const Ref<SpriteRenderer> bar = Owner()->Get<SpriteRenderer>("level_area/bar");
  bar->size.x = kGaugeWidth * Utils::Per(static_cast<float>(progress.paid), static_cast<float>(progress.price));
  bar->enabled = progress.paid > 0;
  if (data.GetSumBone() <= 0) Field::ButtonDisabled(button_bone, kDimmed, false);
  if (mode != Mode::RUNK_UP) return;
  for (int star = 0; star < CharacterData::LEVEL_MAX; ++star) {
    Owner()->Get<SpriteRenderer>(fmt::format("rank/star_{}", star))->sprite =
        SpriteCommon::GetUiLevelStar(star < data.worker[id].level);
  }
}

bool BonePlus::PushedPlus(Ref<ButtonObject> button) {
  if (!instance || Data::instance->GetSumBone() <= 0) return false;
  button->Convex();
  instance->hold_time = 0;
  instance->Spend();
  return true;
}

void BonePlus::Update() {
  if (instance != this) return;
  if (button_bone->state != ButtonState::Depression || Data::instance->GetSumBone() <= 0) {
    hold_time = 0;
    return;
  }
  hold_time += Time::kDelta;
  if (hold_time < kHoldDelay) return;
  plus_time += Time::kDelta;
  if (plus_time <= HoldInterval(hold_time)) return;
  plus_time = 0;
  Sound::PlaySe(SeType::Click);
  Spend();
}

void BonePlus::Spend() {
  Data& data = *Data::instance;
  if (mode != Mode::RUNK_UP || !data.IsAlreadyLevelup(id)) data.DecreaseBone(1);
  if (Feed()) {
    DestroyUI();
    Unlock();
  } else {
    Redraw();
  }
  Data::Save();
}

bool BonePlus::Feed() {
  Data& data = *Data::instance;
  if (mode == Mode::RUNK_UP) {
    data.SetDogExp(id, 1);
    return data.level_up;
  }
  if (mode == Mode::DRINK) drink->Record().AddBone(1);
  if (mode == Mode::ONSEN) data.SetOnsenBone();
  if (mode == Mode::VILLA) data.SetVillaStockBone(id);
  if (mode == Mode::SKYTERRACE) data.SetSkyTerraceBone();
  const Progress progress = GetProgress();
  return progress.paid >= progress.price;
}

void BonePlus::Unlock() {
  switch (mode) {
    case Mode::RUNK_UP:
      return UI::GetUIBottomContents()->status->SetLevelUpDog();
    case Mode::DRINK:
      return drink->UnlockDrink();
    case Mode::ONSEN:
      return OpenHotSpring();
    case Mode::VILLA:
      return OpenVillaSpace(id);
    default:
      return OpenSkyTerrace();
  }
}

}  // namespace kobalune
