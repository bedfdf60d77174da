#pragma once

#include "engine/engine.h"
#include "game/data/shop_data.h"

namespace kobalune {

class Manager;
class TouchEvent;

// Sets one floor's offers out on the store's eight shelves: two halves of two rows of two columns.
class ShopShelves final : public Component {
 public:
  // An offer on show.
  struct Product {
    int product_id = -1;  // its place in the floor's list
    bool on_left = true;
    Ref<Object> root;
    Ref<TouchEvent> touch;  // none once it is sold out
  };

  // Where an offer stands, in the store's space.
  struct Spot {
    int shelf = 0;
    Vec2 pos;
  };

  // Pieces of those sizes, one or two to a shelf, as far as the shelves last.
  static List<Spot> ArrangeFurniture(const List<Vec2>& sizes);
  static Spot ArrangeClothes(int index);
  static int PriceOf(ShopType floor, const ShopData::Product& offer);

  // Takes the place of whatever is on show.
  void Display(Ref<Manager> screen, ShopType shown_floor);
  // Puts a marker in the offer's place.
  void SetSoldout(int product_id);
  void EnabledProductsTouch(bool on);

  List<Product> products;
  // Hears the id of the offer that was tapped.
  Callback<int> on_touch;

 private:
  void Stock(Product& product, const ShopData::Product& offer);
  Ref<TouchEvent> SetFurniture(Ref<Object> root, const ShopData::Product& offer);
  Ref<TouchEvent> SetClothes(Ref<Object> root, const ShopData::Product& offer);
  Ref<Object> AddProp(Template prop, Ref<Object> root);

  Ref<Manager> m;
  ShopType floor = ShopType::None;
};

}  // namespace kobalune
