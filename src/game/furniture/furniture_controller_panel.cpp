#include "game/data/data.h"
#include "game/furniture/furniture.h"
#include "game/furniture/furniture_controller.h"
#include "game/scene/button_object.h"
#include "game/scene/manager.h"
#include "game/scene/sound.h"
#include "game/ui/notices.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

// A button that cannot be used now turns biscuit, with a faint mark, as every disabled button does.
constexpr std::string_view kDisabledFace = "biscuit";
constexpr Color kFaintMark{1, 1, 1, 0.42F};
constexpr Vec2 kTopPos{-0.9F, -0.73F};
// A held arrow repeats after 0.3 s, and then every 0.1 s.
constexpr int kFirstRepeatFrames = Time::kFramesPerSecond * 3 / 10;
constexpr int kRepeatFrames = Time::kFramesPerSecond / 10;
constexpr EnumArray<Dir, std::string_view> kArrows = {
    {{"icon_arrow_down", "icon_arrow_up", "icon_arrow_left", "icon_arrow_right"}}};

void SetFixEnabled(Ref<ButtonObject> button, bool live) {
  live ? button->DefaultFace() : button->SetFace(std::string(kDisabledFace));
  live ? button->DefaultMarkColor() : button->SetMarkColor(kFaintMark);
  button->SetEnabled(live);
}

}  // namespace

Ref<ButtonObject> FurnitureController::Button(std::string_view name) const {
  return Owner()->Child("panel")->Get<ButtonObject>(name);
}

void FurnitureController::InitPanel() {
  for (const Ref<ButtonObject>& button : Owner()->Gather<ButtonObject>()) button->Init();
  for (const Dir dir : EnumValues<Dir>()) {
    Button(kArrows[dir])->AddDown({this, [this, dir] { OnMoveDown(dir); }});
    Button(kArrows[dir])->AddMove({this, [this, dir] { OnMoveDepression(dir); }});
  }
}

void FurnitureController::ShowButtons(bool holding, bool may_set, bool may_put_back) {
  SetFixEnabled(Button("icon_set"), may_set);
  SetFixEnabled(Button("icon_put_back"), may_put_back);
  for (const std::string_view name : {"icon_reset", "icon_rotate"}) SetFixEnabled(Button(name), holding);
  for (const std::string_view name : kArrows) SetFixEnabled(Button(name), holding);
  Button("b_back")->Owner()->SetActive(true);
}

// A piece from storage is still counted there, so there is always room for it.
void FurnitureController::SetButtonSelected() {
  const bool has_room = init_info.from_depot || m->data->furniture_stock.IsPossibleAdd(furniture->type, furniture->id);
  ShowButtons(true, furniture->IsAvailableSetting(), has_room);
}

void FurnitureController::SetButtonCarry() {
  ShowButtons(false, false, false);
  Button("b_back")->Owner()->SetActive(false);
}

void FurnitureController::DenyPutBack() {
  const Ref<ButtonObject> button = Button("icon_put_back");
  Sound::PlaySe(SeType::Beep);
  DenyFurniture::Create(furniture->type, button->Owner(), 1);
  button->SetAnimation("DenyButtonObject", 1, 0);
}

void FurnitureController::OnMoveDown(Dir dir) { keep_moves = {dir, Time::Frame() + kFirstRepeatFrames, false}; }

// This also comes when the finger slides onto an arrow from elsewhere.
void FurnitureController::OnMoveDepression(Dir dir) {
  if (!furniture || keep_moves.dir != dir || Time::Frame() < keep_moves.next_step) return;
  furniture->OnMove(dir);
  keep_moves = {dir, Time::Frame() + kRepeatFrames, true};
}

void FurnitureController::OnMove(Dir dir) {
  if (furniture && !keep_moves.moved) furniture->OnMove(dir);
  keep_moves = {};
}

// A hold that ends off its arrow gets no release.
void FurnitureController::LateUpdate() {
  if (Input::GetPointer().phase == Pointer::Phase::Ended) keep_moves = {};
}

void FurnitureController::SetControllerPos() {
  at_top = !at_top;
  Owner()->SetParent(at_top ? UI::GetUITopC() : UI::GetUIBottomRoot());
  Owner()->position = at_top ? kTopPos : Vec2();
  Owner()->Get<ClipPlayer>()->Sample("Top", at_top ? 1 : 0);
}

}  // namespace kobalune
