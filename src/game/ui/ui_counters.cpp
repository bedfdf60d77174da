/*
 * Lets other code reach the coin counter, the customer counter, the area icon and the bone box
 * without holding them. Each call first checks that its target exists; without it, the setters do
 * nothing and the getters answer null. Customer changes name an area, and CounterOf drops those
 * for an area other than the main one.
 */
#include "game/data/data.h"
#include "game/scene/effect.h"
#include "game/scene/manager.h"
#include "game/scene/sound.h"
#include "game/ui/bone_box.h"
#include "game/ui/payment.h"
#include "game/ui/ui.h"
#include "game/ui/ui_coin.h"
#include "game/ui/ui_crepe_customer.h"

namespace kobalune {
namespace {

// Where "+1" rises from, in the customer counter's space.
constexpr Vec2 kPlusOnePos{0.2F, -0.2F};

// The customer counter, if it is counting that area.
Ref<UICrepeCustomer> CounterOf(int area) { return area == Data::instance->main_area ? UI::GetUICustomer() : nullptr; }

}  // namespace

void UI::AddCoinUI(int coin) {
  if (instance && instance->ui_coin) instance->ui_coin->UpdateCoin(coin);
}

void UI::SetPayment(int area, int coin) {
  if (instance && instance->ui_coin) instance->ui_coin->payment->Add(area, coin);
}

Ref<Object> UI::GetUICoin() { return instance && instance->ui_coin ? instance->ui_coin->mark : nullptr; }

void UI::SetCoinEnabled(bool shown) {
  if (instance && instance->ui_coin) instance->ui_coin->SetEnabled(shown);
}

Ref<UICrepeCustomer> UI::GetUICustomer() { return instance ? instance->ui_crepe_customer : nullptr; }

void UI::SetCustomerCount(int area, int value) {
  if (const auto counter = CounterOf(area)) counter->SetCustomer(value);
}

void UI::AddCustomerCount(int area) {
  const auto counter = CounterOf(area);
  if (!counter) return;
  counter->UpdateCustomer(1);
  // The point goes from the counter's space to the world and from there into the manager's space,
  // as the two objects have different parents or scales to account for.
  Effect::Value(1, instance->m->Owner()->ToLocal(counter->Owner()->ToWorld(kPlusOnePos)), Color())->SetLayer(Layer::UI);
  Sound::PlaySe(SeType::Plus);
}

void UI::DelCustomerCount(int area) {
  if (const auto counter = CounterOf(area)) counter->UpdateCustomer(-1);
}

void UI::SetUICrepeCustomerOver() {
  if (const auto counter = GetUICustomer()) counter->SetCustomerOver();
}

void UI::SetCrepeCustomerEnabled(bool shown) {
  if (const auto counter = GetUICustomer()) counter->Owner()->SetActive(shown);
}

void UI::SetAreaIconEnabled(bool shown) {
  if (instance && instance->ui_area) instance->ui_area->Owner()->SetActive(shown);
}

// Answers what the box's Show returns, and nothing when hiding or when the wanted side is missing
// or inactive. In that last case a box that is already out stays as it was.
Ref<Object> UI::SetBoneBox(bool shown, bool right) {
  if (!instance) return {};
  // A reference, so the box created below is kept in the instance. Later calls use it again for
  // either side, since Show is told the area each time.
  Ref<BoneBox>& box = instance->bone_box;
  if (!shown) {
    if (box) box->Hide();
    return {};
  }
  const Ref<Object> area = instance->Owner()->Find(right ? "ui_bottom_R/bone_box_area" : "ui_bottom_L/bone_box_area");
  if (!area || !area->IsActive()) return {};
  if (!box) box = BoneBox::Create(area);
  return box->Show(area);
}

Ref<BoneBox> UI::GetBoneBox() { return instance ? instance->bone_box : nullptr; }

}  // namespace kobalune
