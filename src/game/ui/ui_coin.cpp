/*
 * Shows a number of coins that runs after its goal. UpdateCoin moves the goal, reserved_coin, and
 * Update steps the shown coin towards it every kStepSeconds. While the counter is not running,
 * changes are shown at once.
 */
#include "game/ui/ui_coin.h"

#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/scene/custom_text.h"
#include "game/scene/touch_event.h"
#include "game/ui/payment.h"
#include "game/ui/total.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

constexpr float kStepSeconds = 0.05F;
constexpr Vec2 kTotalPos{0.14F, -0.125F};

}  // namespace

KOBALUNE_COMPONENT(UICoin);

void UICoin::FinishedEffectCoin(int price) { UI::AddCoinUI(price); }

void UICoin::Declare(Fields& fields) {
  fields("text", text);
  fields("mark", mark);
  fields("payment", payment);
}

void UICoin::Init() {
  reserved_coin = Data::instance->coin;
  Show(reserved_coin);
  running = true;
  Owner()->Get<TouchEvent>()->ClickUp.Add(
      {this, [this] { total = Total::Toggle(total, Owner(), kTotalPos, Data::instance->total_coin); }});
}

// Each step closes a tenth of the gap, and at least one coin.
void UICoin::Update() {
  const int gap = reserved_coin - coin;
  if (!running || gap == 0) return;
  elapsed_time += Time::kDelta;
  if (elapsed_time < kStepSeconds) return;
  elapsed_time = 0;
  // A gap of 57 moves the number by 5 and a gap of -7 by -1. Below 10 the division by ten would
  // give 0, and the number would never arrive.
  Show(coin + (std::abs(gap) >= 10 ? gap / 10 : gap / std::abs(gap)));
}

void UICoin::UpdateCoin(int change) {
  Utils::Log("COIN:" + std::to_string(change));
  reserved_coin = AddUpTo(reserved_coin, change, Data::instance->coin_max);
  if (!running) Show(reserved_coin);
}

void UICoin::SetEnabled(bool shown) {
  // Jumps to the goal both on hiding and on showing, so that no half-finished count is left over.
  Show(reserved_coin);
  running = shown;
  elapsed_time = 0;
  Owner()->SetActive(shown);
  if (shown) payment->Rewind();
}

void UICoin::Show(int value) {
  coin = value;
  text->SetText(std::to_string(coin));
}

}  // namespace kobalune
