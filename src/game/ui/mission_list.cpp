#include "game/data/data.h"
#include "game/data/prefab_data.h"
#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/scene/button_object.h"
#include "game/scene/manager.h"
#include "game/scene/sound.h"
#include "game/scene/touch_event.h"
#include "game/scene/touch_manager.h"
#include "game/ui/mission_block.h"
#include "game/ui/mission_pay_detail.h"
#include "game/ui/scroller.h"
#include "game/ui/treasure_box.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui.h"
#include "game/ui/ui_mission.h"

namespace kobalune {
namespace {

// The room that a category's title and each of its lines take.
constexpr float kTitleHeight = 0.2F;
constexpr float kLineHeight = 0.2F;
constexpr Vec2 kBoxPos{1.22F, 0};
constexpr float kCheerSeconds = 0.5F;
// A line's words get this much room before they would run under its treasure box, and this much space around them.
constexpr float kTextRoom = 0.9F;
constexpr float kTextMargin = 0.06F;
// A picked line whose words do not fit slides left in these steps until its last word shows.
constexpr float kSlideStep = 0.01F;
constexpr float kSlideSeconds = 0.05F;

// How much wider a line's words are than the room it gives them.
float Overflow(Ref<Object> line) {
  return std::max(line->Get<SpriteRenderer>("text")->sprite.Size().x + kTextMargin - kTextRoom, 0.0F);
}

Routine Slide(Ref<Object> line, float rest_x, float distance) {
  while (line->position.x > rest_x - distance) {
    co_await WaitSeconds{kSlideSeconds};
    line->position.x = std::max(line->position.x - kSlideStep, rest_x - distance);
  }
}

// All the missions, with a treasure box beside each one that has a reward.
class MissionList : public UIMission {
 public:
  void Init(Ref<Manager> manager);

 private:
  void OnOpened() override;
  void OnClose() override;
  bool OnBackKey() override;

  void BindLine(Ref<Object> line, MissionSet about);
  void Pick(Ref<Object> line);
  void PutBack(Ref<Object> line);
  void OpenBox(Ref<TreasureBox> box, MissionSet about);
  Routine Cheer();
  void CloseDetail();

  Ref<Scroller> scroller;
  Ref<Object> picked;
  float picked_rest_x = 0;
  RoutineHandle sliding;
  Ref<TreasureBox> open_box;
  Ref<MissionPayDetail> pay_detail;
  RoutineHandle cheer;
};

void MissionList::Init(Ref<Manager> manager) {
  Begin(manager, Type::List);
  for (const char* outside : {"bg_filter", "card/cover_top", "card/cover_bottom"}) {
    Owner()->Get<TouchEvent>(outside)->ClickUp.Add(UIMission::Close);
  }
  Owner()->Get<SpriteRenderer>("card/ribbon/text")->sprite =
      SpriteCommon::GetText("mission_list", Data::instance->lang);
  scroller = Owner()->Get<Scroller>("card/scroller");
  scroller->Init({MissionData::ItemMax.begin(), MissionData::ItemMax.end()}, "category_", "item_");

  ScrollData model;
  float y = 0;
  for (const MissionCategory category : EnumValues<MissionCategory>()) {
    const Ref<Object> root = scroller->Owner()->Child("root/category_" + std::to_string(ToInt(category) + 1));
    ScrollData::Group& row = model.groups.emplace_back();
    row.y = y;
    for (const Ref<Object>& line : MissionBlock::OfCategory(root, category).lines) {
      BindLine(line, {category, row.contents.Count()});
      row.contents.push_back({row.contents.Count(), line->position.x});
    }
    y -= kTitleHeight + kLineHeight * static_cast<float>(row.contents.Count());
  }
  scroller->SetContents(std::move(model));
  Unfold("UIMissionOpen");
}

void MissionList::BindLine(Ref<Object> line, MissionSet about) {
  line->Get<TouchEvent>()->ClickUp.Add({this, [this, line] { Pick(line); }});
  // Long words widen their line to the right, past the window, until the line is picked and slides.
  line->Get<SpriteRenderer>()->size.x += Overflow(line);
  if (Data::GetMissionPay(about.category_id, about.item_id) == nullptr) return;
  // The box stays where it is while its line slides under it.
  const Ref<TreasureBox> box = TreasureBox::Create(line->Parent(), line->position + kBoxPos);
  box->Owner()->name = fmt::format("treasure_box_{}", about.item_id + 1);
  box->SetOnTouched({this, [this, box, about] { OpenBox(box, about); }});
  const MissionData::Item& saved = Data::instance->mission_data.categories[about.category_id].items[about.item_id];
  if (Tutorial::IsAchieved(about)) box->Achieved(saved.pay != 0);
}

void MissionList::OnOpened() {
  scroller->SetEnabled(true);
  close_button->SetEnabled(true);
}

void MissionList::OnClose() {
  scroller->SetEnabled(false);
  m->tm->SetMode(TouchManager::MainMode);
}

bool MissionList::OnBackKey() {
  pay_detail ? CloseDetail() : Close();
  return true;
}

void MissionList::Pick(Ref<Object> line) {
  if (scroller->WasDragged()) return;
  if (picked) PutBack(picked);
  picked = picked == line ? nullptr : line;
  if (!picked) return;
  picked->Get<SpriteRenderer>()->sprite = SpriteCommon::GetMissionItemBg(true);
  picked_rest_x = picked->position.x;
  if (const float overflow = Overflow(picked); overflow > 0) {
    sliding = Utils::RunRoutine(this, Slide(picked, picked_rest_x, overflow), sliding);
  }
}

void MissionList::PutBack(Ref<Object> line) {
  sliding.Stop();
  line->Get<SpriteRenderer>()->sprite = SpriteCommon::GetMissionItemBg(false);
  line->position.x = picked_rest_x;
}

// Shows what a mission pays, and claims it if it is due.
void MissionList::OpenBox(Ref<TreasureBox> box, MissionSet about) {
  if (state != State::Running || scroller->WasDragged()) return;
  Data& data = *Data::instance;
  const bool achieved = Tutorial::IsAchieved(about);
  const bool claiming = achieved && data.SetMissionPay(about.category_id, about.item_id);
  Sound::PlaySe(SeType::Click);
  scroller->SetEnabled(false);
  if (achieved) box->Achieved(true);
  open_box = box;
  box->SetLifted(true);
  pay_detail = MissionPayDetail::Create(box->Owner(), *Data::GetMissionPay(about.category_id, about.item_id), achieved);
  pay_detail->SetOnTouched({this, &MissionList::CloseDetail});
  pay_detail->SetChecked(achieved && !claiming);
  if (!claiming) return;

  Data::Save();
  UI::SetMissionGetMark(data.mission_data.IsUnacquired());
  type = Type::BoxGet;
  Sound::SetBgmSmall();
  Sound::PlaySe(SeType::OpenKey);
  cheer = StartRoutine(Cheer());
}

Routine MissionList::Cheer() {
  co_await WaitSeconds{kCheerSeconds};
  ShowPortrait(pay_detail->Owner(), pay_detail->PortraitPos());
  pay_detail->SetChecked(true);
}

void MissionList::CloseDetail() {
  if (type == Type::BoxGet) Sound::SetBgmNormal();
  type = Type::List;
  cheer.Stop();
  pay_detail->Remove();
  pay_detail = {};
  open_box->SetLifted(false);
  scroller->SetEnabled(true);
}

}  // namespace

Ref<UIMission> UIMission::Open(Ref<Manager> m) {
  if (IsOpen()) return {};
  m->tm->SetMode(TouchManager::OccupiedMode);
  PrefabData::UIMission().Instantiate(UI::instance->Owner())->Add<MissionList>()->Init(m);
  Sound::PlaySe(SeType::FieldOpen);
  return instance;
}

}  // namespace kobalune
