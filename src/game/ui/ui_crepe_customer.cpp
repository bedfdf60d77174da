/*
 * Shows a customer count and toggles a note with the total on a click; the text is rewritten
 * whenever the count changes.
 */
#include "game/ui/ui_crepe_customer.h"

#include "game/data/data.h"
#include "game/scene/custom_text.h"
#include "game/scene/touch_event.h"
#include "game/ui/total.h"

namespace kobalune {
namespace {

constexpr Vec2 kTotalPos{0.18F, -0.14F};

}  // namespace

KOBALUNE_COMPONENT(UICrepeCustomer);

void UICrepeCustomer::Declare(Fields& fields) { fields("text", text); }

void UICrepeCustomer::Init() {
  SetCustomer(0);
  Owner()->Get<TouchEvent>()->ClickUp.Add(
      {this, [this] { total = Total::Toggle(total, Owner(), kTotalPos, Data::instance->total_customer); }});
}

// UpdateCustomer comes through here as well, which keeps the number and its text in step.
void UICrepeCustomer::SetCustomer(int value) {
  customer_count = value;
  text->SetText(std::to_string(value));
}

void UICrepeCustomer::SetCustomerOver() { Owner()->Get<ClipPlayer>()->Play("CustomerOver"); }

}  // namespace kobalune
