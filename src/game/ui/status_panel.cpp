/*
 * Shows one dog's portrait, level stars and needs, and keeps the needs current by reading them
 * from Data on each update. Init builds the gauges and must run before anything else is shown;
 * until then the dog id of -1 keeps Update idle. The maximum in the texts is held apart from the
 * real one so that it can climb after a level-up. The level-up effects are collected in a list and
 * stay until RemoveRankUpItems.
 */
#include "game/ui/status_panel.h"

#include "game/characters/character_ui.h"
#include "game/data/data.h"
#include "game/data/prefab_data.h"
#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/scene/custom_text.h"
#include "game/scene/gauge.h"
#include "game/scene/sound.h"

namespace kobalune {
namespace {

constexpr Color kEmptyNeedTint{0.56F, 0.73F, 1, 1};
constexpr Vec2 kGaugePos{0.145F, 0.074F};
constexpr int kGaugeOrder = 4200;
constexpr int kPortraitOrder = 5002;
constexpr Vec2 kRankUpPos{0.24F, 0.65F};
constexpr Vec2 kArrowPos{0.24F, 0.12F};
// The time for one step of the count: three steps take half a second.
constexpr float kCountUpSeconds = 0.5F / 3;

}  // namespace

void StatusPanel::Declare(Fields& fields) { fields("needs", need_roots); }

void StatusPanel::Init(Ref<Manager> m, int shown_dog) {
  dog_id = shown_dog;
  // Starting at the real maximum keeps the count still when the bar opens.
  shown_max = Data::GetStatusMax(dog_id);
  const Ref<Object> seat = Owner()->Child("CharacterArea/seat");
  CharacterUI::CreateUI(m, seat, PortraitType::Status, CharacterType::Dog, dog_id)->SetOrderInLayer(kPortraitOrder);

  for (const WorkerStatus status : EnumValues<WorkerStatus>()) {
    const Ref<Object> root = need_roots[status];
    const Ref<Object> gauge = PrefabData::GetGauge(GaugeStyle::Normal).Instantiate(root);
    gauge->position = kGaugePos;
    Utils::SetOrderInLayer(gauge, kGaugeOrder);
    needs[status] = {root, gauge->Get<Gauge>(), root->Get<SpriteRenderer>("contents/icon"),
                     root->Get<CustomText>("contents/text")};
    needs[status].gauge->Init(Gauge::Short);
  }
  ShowLevel();
  ShowNeeds();
}

void StatusPanel::Update() {
  if (dog_id < 0) return;
  // Time adds up only while the shown maximum lags behind, because the second half of the test is
  // skipped otherwise. Going from 5 to 8 takes three steps.
  if (shown_max < Data::GetStatusMax(dog_id) && (elapsed_time += Time::kDelta) >= kCountUpSeconds) {
    ++shown_max;
    elapsed_time = 0;
  }
  ShowNeeds();
}

void StatusPanel::ShowNeeds() {
  const auto full = static_cast<float>(Data::GetStatusMax(dog_id));
  for (const WorkerStatus status : EnumValues<WorkerStatus>()) {
    const int value = Data::instance->worker[dog_id].status[status];
    // The gauge uses the real maximum at once while the text counts up: right after a rise from 5
    // to 8, a need of 5 reads "5/5" on a gauge filled to 5/8.
    needs[status].gauge->Set(Utils::Per(static_cast<float>(value), full), false);
    needs[status].icon->color = value == 0 ? kEmptyNeedTint : Color();
    needs[status].text->SetText(std::to_string(value) + "/" + std::to_string(shown_max));
  }
}

void StatusPanel::ShowLevel() {
  int stars = 0;
  for (const Ref<SpriteRenderer>& star : Owner()->Child("Level")->Gather<SpriteRenderer>()) {
    // Stars count from 1, so level 2 lights the first two that Gather returns.
    star->sprite = SpriteCommon::GetUiLevelStar(++stars <= Data::instance->worker[dog_id].level);
  }
}

void StatusPanel::VibrateEmptyNeeds() {
  for (const WorkerStatus status : EnumValues<WorkerStatus>()) {
    const Ref<ClipPlayer> anim = needs[status].root->Get<ClipPlayer>();
    // A shake that is still playing is left alone, so repeated calls don't restart it.
    if (Data::instance->worker[dog_id].status[status] == 0 && !anim->IsPlaying()) anim->Play("StatusVibrate");
  }
}

void StatusPanel::SetLevelUpDog() {
  Sound::PlaySe(SeType::Mission_Complete);
  // Reads the level from Data, so the new level must be stored before this call.
  ShowLevel();
  const auto show = [this](std::string_view path, Ref<Object> parent, Vec2 pos) {
    rank_up_items.push_back(Utils::Load(path, parent));
    rank_up_items.back()->position = pos;
  };
  show("Prefab/Common/effect_rank_up", Owner(), kRankUpPos);
  for (const Need& need : needs) show("Prefab/UI/rankup_arrow", need.root, kArrowPos);
}

void StatusPanel::RemoveRankUpItems() {
  // The list is emptied as it is taken, so a second call finds nothing to destroy.
  for (const Ref<Object>& item : std::exchange(rank_up_items, {})) Destroy(item);
}

}  // namespace kobalune
