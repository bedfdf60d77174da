/*
 * Shows the shop's furniture floor with freshly replaced offers while the clerk speaks, then
 * closes the field. Post sets the scene, CompletedOpen starts the announcement, and the end of the
 * balloon calls Finish.
 */
#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/kitchen/shop_clerk.h"
#include "game/kitchen/shop_shelves.h"
#include "game/scene/field.h"
#include "game/scene/touch_event.h"
#include "game/scene/touch_manager.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

// The shop's grand opening: a look inside, while the clerk announces it. It closes by itself.
class FieldShopOpening final : public Field {
 public:
  Ref<Territory> GetDefaultTerritory() override { return GetTerritory(TerritoryType::Anonymous); }

  void Init(Ref<Manager> host) override {
    SetProperty(host);
    OpenFrame();
    state = State::Open;
    SetTerritory();
  }

  void Post() override {
    // The stay outlasts the 3-second announcement, so the clerk keeps its place.
    constexpr float kForGood = 100;
    constexpr Vec2 kRoomForBalloon{-0.12F, 0};
    // Comes before Display, so that the shelves are filled with the new offers.
    data->shop_data.Replace(false);
    Data::Save();
    Owner()->Get<ShopShelves>("Background/Bg/Store")->Display(this, ShopType::Furniture);
    clerk = ShopClerk::Create(this);
    clerk->character->touch->SetEnabled(false);
    clerk->Place(Purpose::AnonymousEnter, kRoomForBalloon, Dir::Down, kForGood);
  }

  void CompletedOpen(bool /*first*/) override {
    clerk->Say(SpeechPattern::SHOP_OPENING, 3, {this, [this](Ref<Speech> /*balloon*/) { Finish(); }});
  }

 private:
  void Finish() {
    // Another field may be up by the time the balloon ends, and that one must not be closed.
    if (UI::GetField() != this) return;
    tm->SetMode(TouchManager::SubMode);
    UI::CloseField(false);
  }

  Ref<ShopClerk> clerk;
};

KOBALUNE_COMPONENT(FieldShopOpening);

}  // namespace
}  // namespace kobalune
