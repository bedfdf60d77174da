#include "game/ui/payment.h"

#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/scene/custom_text.h"
#include "game/scene/effect.h"
#include "game/scene/manager.h"
#include "game/ui/ui.h"
#include "game/ui/ui_mission.h"
#include "game/ui/ui_stats.h"

namespace kobalune {
namespace {

constexpr std::string_view kSlide = "Payment";
// The clip slides out one digit's width a frame, after ten frames for the icon and the sign.
constexpr int kFrames = 20;
constexpr int kFramesBeforeDigits = 10;
constexpr float kHoldSeconds = 2;
constexpr float kLeaveSpeed = -1.5F;
constexpr int kFlyingCoins = 5;
constexpr int kCoinsOrder = 9000;

// A framed screen or a list over the scene, which the slip stays under.
bool UnderAScreen() { return UI::GetField() || UIMission::IsOccupying() || UIStats::IsOccupying(); }

}  // namespace

KOBALUNE_COMPONENT(Payment);

void Payment::Add(int area, int coin) {
  queue.push_back({area, coin});
  if (queue.Count() == 1) ShowFirst();
}

void Payment::Rewind() {
  if (state == State::Show) Anim()->Play(kSlide);
}

void Payment::ShowFirst() {
  const Takings takings = queue.front();
  Owner()->Get<SpriteRenderer>("slip/mark")->sprite = SpriteCommon::GetAreaIcon(takings.area);
  Owner()->Get<CustomText>("slip/text")->SetText("+" + std::to_string(takings.coin));
  stop_time = static_cast<float>(Utils::Digit(takings.coin) + kFramesBeforeDigits) / kFrames;
  Anim()->Play(kSlide);
  state = State::Show;
}

void Payment::Update() {
  // Hidden under a screen, the slip and its coins go on, and the takings are counted in all the same.
  const bool shown = !UnderAScreen();
  Owner()->Child("slip")->SetActive(shown);
  if (coins) coins->Owner()->SetActive(shown);
  const Ref<ClipPlayer> anim = Anim();
  if (state == State::Show && (anim->NormalizedTime() >= stop_time || !anim->IsPlaying())) {
    anim->speed = 0;
    elapsed_time = 0;
    state = State::Hold;
    Credit();
  } else if (state == State::Hold && (elapsed_time += Time::kDelta) >= kHoldSeconds) {
    anim->speed = kLeaveSpeed;
    state = State::Leave;
  } else if (state == State::Leave && !anim->IsPlaying()) {
    state = State::None;
    if (!queue.empty()) ShowFirst();
  }
}

void Payment::Credit() {
  const int coin = queue.front().coin;
  queue.RemoveAt(0);
  const Ref<Manager> m = UI::instance->m;
  coins = Effect::Coin(coin, kFlyingCoins, m->PositionOf(Owner()->Child("slip/mark")), UI::GetUICoin(), {});
  coins->SetLayer(Layer::UI);
  coins->SetOrderInLayer(kCoinsOrder);
  UI::AddCoinUI(coin);
}

}  // namespace kobalune
