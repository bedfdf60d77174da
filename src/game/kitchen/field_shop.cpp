/*
 * Runs the shop screen: its two floors, the scrolling between the halves of a floor, the second
 * floor's lock and the timer for new offers. StartMoveFloor only sets up a scroll, which Update
 * then carries on through MoveStore frame by frame. ChangeTo hands the change of floor to Refresh,
 * whose callback ChangeFloor does the whole scroll in one go and redraws the shelves. The flags
 * far, floor_moving and purchasing tie these paths together, and a purchase under way blocks both
 * kinds of movement.
 */
#include "game/kitchen/field_shop.h"

#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/kitchen/shop_clerk.h"
#include "game/kitchen/shop_shelves.h"
#include "game/scene/button_object.h"
#include "game/scene/custom_text.h"
#include "game/scene/gauge.h"
#include "game/scene/sound.h"
#include "game/services/ad_manager.h"
#include "game/ui/lock.h"
#include "game/ui/stock_image.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui.h"
#include "game/ui/ui_bottom_contents.h"

namespace kobalune {
namespace {

constexpr std::string_view kCursor = "UI/Bg/cursor";
constexpr EnumArray<ShopType, std::string_view> kFloorButtons = {
    {{"UI/Bg/floor_button/furniture", "UI/Bg/floor_button/clothes"}}};

// The store's height when its far half is in view, and its step in a frame.
constexpr float kFarY = -1.2F;
// The way between 0 and -1.2 takes about 30 steps of this size, one in each frame.
constexpr float kScrollStep = 0.04F;
constexpr Vec2 kNearCursorPos{-0.43F, 0.85F};
constexpr Vec2 kFarCursorPos{-0.43F, 0.04F};
constexpr Vec2 kLockPos{0.09F, 0.09F};
constexpr Color kCurrentFloorColor{1, 1, 1, 0.4F};
constexpr float kClerkStaySeconds = 5;
constexpr Vec2 kClerkAtEntrance{-0.05F, -0.15F};
constexpr Vec2 kClerkAtElevator{-0.05F, -0.35F};

// The carpet's three cloths.
constexpr Array<std::string_view, 3> kCloths = {"carpet", "carpet/cloth_1", "carpet/cloth_2"};
// Indexed by floor and then by cloth, in the order of kCloths.
constexpr EnumArray<ShopType, Array<Color, 3>> kCarpets = {{{
    {{{0.98F, 0.57F, 0.46F}, {0.87F, 0.29F, 0.29F}, {0.93F, 0.31F, 0.31F}}},
    {{{0.79F, 0.9F, 0.77F}, {0.63F, 0.72F, 0.28F}, {0.72F, 0.79F, 0.46F}}},
}}};

// The door is taken by value, so the coroutine holds its own reference across the wait.
Routine LetThrough(Ref<ClipPlayer> door) {
  Sound::PlaySe(SeType::AutoDoor);
  door->Play(door->default_clip);
  co_await WaitSeconds{3};
  Sound::PlaySe(SeType::AutoDoor);
  door->Play(door->default_clip, -1, 1);
}

void Shut(Ref<Object> door) {
  const Ref<ClipPlayer> anim = door->Get<ClipPlayer>();
  // A LetThrough that is still waiting would otherwise wake up later and play its sound and clip
  // on a door already shut.
  anim->StopAllRoutines();
  anim->Play(anim->default_clip, 0);
}

}  // namespace

KOBALUNE_COMPONENT(FieldShop);

void FieldShop::Post() {
  SetCancelTouchEvent({this, [] { UI::CancelControllerButton(ControllerType::Shop); }});
  Sound::SetBgmSmall();
  Sound::PlayBgm(type, true);
  // The offers are settled and saved before ShowFloor puts them on the shelves.
  data->shop_data.Replace(false);
  Data::Save();

  main_dog->FieldCookingMask();
  main_dog->SetTerritory(GetDefaultTerritory());
  main_dog->SetPurposePos(Purpose::AnonymousEnter);
  main_dog->SetGraphics();
  clerk = ShopClerk::Create(this);
  clerk->Place(Purpose::AnonymousConnectExit, kClerkAtEntrance, Dir::Down, kClerkStaySeconds);
  clerk->ChaseAfter(3.5F);

  shelves = Owner()->Get<ShopShelves>("Background/Bg/Store");
  shelves->on_touch = {this, &FieldShop::OnTouch};
  // The lift hangs below the shelves' owner and scrolls along with it. The entrance belongs to the
  // window, so MoveStore has to shift it separately.
  elevator = shelves->Owner()->Child("elevator");
  entrance = Owner()->Child("UI/Bg/door");
  InitControls();
  ShowFloor();
  // The controls stay hidden until CompletedOpen, when the frame has stopped moving.
  ShowControls(false);
}

void FieldShop::InitControls() {
  for (const Ref<ButtonObject>& button : Owner()->Gather<ButtonObject>()) button->Init();
  // The lock is also made when an unlock is pending, so that Update has something to open.
  // Otherwise lock_2f stays empty, and its users test for that.
  if (Tutorial::IsShop2FAchievement() || UI::IsPendingUnlock(LockType::Shop, 0)) {
    lock_2f = Lock::Create(Owner()->Child(kFloorButtons[ShopType::Clothes]), kLockPos, LockType::Shop);
  }
  replace_timer = Owner()->Get<Gauge>("Frame/timer_area/timer");
  replace_timer->Init(Gauge::Short);
  Owner()->Get<SpriteRenderer>("Frame/timer_area/tips")->sprite = SpriteCommon::GetText("shop_timer_tip", data->lang);
}

// What lies outside the window would hang in the air while the frame moves.
void FieldShop::ShowControls(bool shown) {
  for (const char* part : {"UI/Bg/floor_button", "Frame/tray", "Frame/stock_area", "Frame/timer_area"}) {
    Owner()->Child(part)->SetActive(shown);
  }
  // The cursor is only disabled, while the parts above are hidden altogether.
  Button(kCursor)->SetEnabled(shown);
}

void FieldShop::ShowFloor() {
  shelves->Display(this, floor);
  for (int cloth = 0; cloth < kCloths.Count(); ++cloth) {
    shelves->Owner()->Get<SpriteRenderer>(kCloths[cloth])->color = kCarpets[floor][cloth];
  }
  for (const ShopType other : EnumValues<ShopType>()) {
    // The button of the floor on show is disabled and drawn faint, so only the other floor can be
    // chosen.
    Button(kFloorButtons[other])->SetEnabled(other != floor);
    Button(kFloorButtons[other])->SetButtonColor(other == floor ? kCurrentFloorColor : Color());
  }
  entrance->SetActive(floor == ShopType::Furniture);
  Owner()->Get<CustomText>("Frame/frame_top/plate/text")->SetText(fmt::format("{}F", ToInt(floor) + 1));
  Owner()->Get<StockImage>("Frame/stock_area/stock")->Show(Storage());
}

// The main dog comes in by the door, or out of the lift.
void FieldShop::CompletedOpen(bool first) {
  ShowControls(true);
  // The same routine serves both doors; they differ only in the purpose that the main dog walks
  // to. The greeting below is kept for the first opening.
  const Ref<ClipPlayer> door = (first ? entrance : elevator)->Get<ClipPlayer>();
  door->StartRoutine(LetThrough(door));
  main_dog->SetPurpose(first ? Purpose::AnonymousConnectEnter : Purpose::AnonymousConnectExit, -1, true);
  if (!first) return;
  Sound::PlaySe(SeType::Cat);
  clerk->Say(SpeechPattern::WELCOME, 2);
}

void FieldShop::Update() {
  FieldUpdate();
  if (floor_moving) MoveStore();
  UpdateTimer();
  // The state is tested first, so a pending unlock is not taken before the shop is running.
  if (state == State::Running && UIBottomContents::TakePendingUnlock(LockType::Shop, 0) && lock_2f) {
    // The member is emptied before the lock opens, so DenyClothesButton finds no lock from then
    // on.
    std::exchange(lock_2f, {})->Unlock();
  }
}

// A purchase under way is handed over first: the end of the clerk's balloon opens the notice.
void FieldShop::Close(bool immediate) {
  clerk->character->RemoveSpeech();
  CancelPrompt();
  CloseDeliveryVideo();
  ShowControls(false);
  Sound::SetBgmNormal();
  Sound::PlayBgm(m->area, m->villa, true);
  Field::Close(immediate);
}

// Sets only the destination and the cursor, which takes its new place at once; the store itself is
// moved by MoveStore.
void FieldShop::LookAt(bool far_half) {
  far = far_half;
  Button(kCursor)->Owner()->position = far ? kFarCursorPos : kNearCursorPos;
  Button(kCursor)->SetButtonReversedY(far);
}

// The figures do not scroll with the store: they come in again from the side that has gone out of view.
bool FieldShop::StartMoveFloor() {
  // A scroll already under way is no obstacle: a second call flips far, and the store turns back
  // from where it is.
  if (purchasing) return false;
  CancelPrompt();
  LookAt(!far);
  floor_moving = true;
  // Products cannot be touched and the figures stay hidden until MoveStore reaches the goal and
  // reverses both.
  shelves->EnabledProductsTouch(false);
  clerk->character->RemoveSpeech();
  for (const Ref<Character>& figure : {main_dog, clerk->character}) figure->SetEnabled(false);
  return true;
}

void FieldShop::MoveStore() {
  // This is a reference, so writing to it moves the store.
  Vec2& pos = shelves->Owner()->position;
  const Vec2 goal{pos.x, far ? kFarY : 0};
  const Vec2 next = Utils::Ceil3rd(StepTowards(pos, goal, kScrollStep));
  // The entrance gets the same shift as the store. It must be worked out before pos.y takes the
  // new value, or the difference would be zero.
  entrance->position.y += next.y - pos.y;
  pos.y = next.y;
  // The comparison is exact, and everything below runs once, in the step that lands on the goal.
  if (pos.y != goal.y) return;

  floor_moving = false;
  shelves->EnabledProductsTouch(true);
  const Purpose from = far ? Purpose::AnonymousEnter : Purpose::AnonymousExit;
  const Purpose to = far ? Purpose::AnonymousConnectEnter : Purpose::AnonymousConnectExit;
  // The figures are put at the edge where they come in and sent on from there: the main dog at
  // once, the clerk after 3 seconds.
  for (const Ref<Character>& figure : {main_dog, clerk->character}) figure->SetEnabled(true);
  main_dog->SetPurposePos(from);
  main_dog->SetPurpose(to, -1, true);
  clerk->Place(from, {}, far ? Dir::Up : Dir::Down, kClerkStaySeconds);
  clerk->WalkAfter(3, to);
}

bool FieldShop::ChangeTo(ShopType next) {
  // Also refuses while the screen is opening or closing. The floor itself changes later, inside
  // the callback given to Refresh.
  if (purchasing || state != State::Running) return false;
  Sound::PlaySe(SeType::ChangeFloor);
  clerk->character->RemoveSpeech();
  ShowControls(false);
  Refresh({this, [this, next] { ChangeFloor(next); }});
  return true;
}

// The lift is in the far half.
void FieldShop::ChangeFloor(ShopType next) {
  CancelPrompt();
  floor = next;
  LookAt(true);
  // Runs all the remaining steps within one call; MoveStore ends the loop by clearing
  // floor_moving. If the far half is already in view, a single pass is enough.
  for (floor_moving = true; floor_moving;) MoveStore();
  // MoveStore has just sent both figures walking in as after an ordinary scroll, so they are
  // placed again here. Moving these lines above the loop would lose their effect.
  main_dog->SetPurposePos(Purpose::AnonymousExit);
  main_dog->SetPurpose(Purpose::None, -1, true);
  main_dog->SetStateStay(Pose::Stay_1, Dir::Down, 1);
  clerk->Place(Purpose::AnonymousConnectExit, kClerkAtElevator, Dir::Up, kClerkStaySeconds);
  clerk->ChaseAfter(4);
  // Both doors may still be waiting to close after someone came through, and they must be at rest
  // when the floor appears.
  Shut(elevator);
  Shut(entrance);
  ShowFloor();
}

void FieldShop::DenyClothesButton() {
  if (lock_2f) lock_2f->Deny();
}

// At nought it waits: the offers only change when the shop is next opened.
void FieldShop::UpdateTimer() {
  const int left = Utils::ReminderTime(data->shop_data.time, ShopData::Time);
  replace_timer->SetText(Utils::SecToMinute(left));
  // The cast makes the share of time left a floating-point figure; whole numbers would lose the
  // fraction.
  replace_timer->Set(Utils::Per(static_cast<float>(left), ShopData::Time), false);
}

void FieldShop::ShowReplacementVideo() {
  // Both outcomes end in the same method, so the next video is requested whether or not this one
  // was watched.
  AdManager::PlayVideo({this, [this] { EndReplacementVideo(true); }}, {this, [this] { EndReplacementVideo(false); }});
}

void FieldShop::EndReplacementVideo(bool watched) {
  Utils::Log(watched ? "Shop : CompletedReplacementVideo" : "Shop : FailedReplacementVideo");
  Owner()->Get<ClipPlayer>("Frame/timer_area/replacement_video")->Play("Replace", -1, 1);
  AdManager::LoadVideo();
  if (!watched) return;
  // An offer that is being handed over is no longer there to be marked as sold.
  CancelPrompt();
  // The number refers to an offer of the old set; kept, it would point at a different product
  // after the replacement.
  select_product = -1;
  data->shop_data.Replace(true);
  // Saved straight away, so the offers earned by watching survive if the game is closed.
  Data::Save();
  Sound::PlaySe(SeType::Smoke);
  for (const ShopShelves::Product& product : shelves->products) Puff(product.root);
  // Comes after Replace, so the shelves show the new offers; the floor and the half in view stay
  // as they were.
  shelves->Display(this, floor);
}

}  // namespace kobalune
