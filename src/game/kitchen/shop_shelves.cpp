/*
 * Turns one floor's list of offers into objects standing on the shelves. Display works out a spot
 * for each offer, makes a root object there, and fills it through Stock or, for a sold-out offer,
 * SetSoldout. An offer's index in the shop data, its spot and its entry in `products` are the same
 * number, which on_touch and SetSoldout rely on. Display also stores the manager and the floor
 * that the private helpers read, so it has to run before them.
 */
#include "game/kitchen/shop_shelves.h"

#include "game/characters/character_mannequin.h"
#include "game/data/data.h"
#include "game/data/furniture_data.h"
#include "game/data/prefab_data.h"
#include "game/data/price.h"
#include "game/data/utils.h"
#include "game/furniture/furniture.h"
#include "game/furniture/furniture_parts.h"
#include "game/scene/custom_text.h"
#include "game/scene/field.h"
#include "game/scene/manager.h"
#include "game/scene/territory.h"
#include "game/scene/touch_event.h"

namespace kobalune {
namespace {

constexpr int kShelves = 8;
constexpr Vec2 kShelfSize{0.64F, 0.46F};
constexpr Array<float, 2> kColumnX = {0, 1.07F};
constexpr Array<float, 4> kRowY = {-0.66F, -0.2F, 0.52F, 0.98F};
// What is on sale stands this far right of its spot.
constexpr float kContentsX = 0.1F;
constexpr float kMannequinY = 0.05F;

// Shelves are numbered left to right, then row by row: shelf 5 is column 1 of row 2, at (1.07,
// 0.52).
Vec2 ShelfCorner(int shelf) { return {kColumnX[shelf % 2], kRowY[shelf / 2]}; }

List<Vec2> SizesOf(const List<ShopData::Product>& offers) {
  List<Vec2> sizes;
  for (const ShopData::Product& offer : offers) {
    const FurnitureData::PartsData& item =
        FurnitureData::GetPartsData(static_cast<FurnitureType>(offer.type), offer.id);
    // The size is that of the touch area in the direction the piece faces in the UI, so spacing
    // follows what can be tapped rather than the picture.
    sizes.push_back(item.set[item.ui_dir].touch_collider.region.size);
  }
  return sizes;
}

}  // namespace

KOBALUNE_COMPONENT(ShopShelves);

// Two pieces share a shelf in proportion to their widths, each in the middle of its share.
List<ShopShelves::Spot> ShopShelves::ArrangeFurniture(const List<Vec2>& sizes) {
  List<Spot> spots;
  // Pieces are taken strictly in order and only neighbours are paired, which keeps a spot's index
  // equal to its offer's. When the shelves run out, the remaining pieces get no spot.
  for (int shelf = 0; shelf < kShelves && spots.Count() < sizes.Count(); ++shelf) {
    const int first = spots.Count();
    const bool pair = sizes.HasIndex(first + 1) && sizes[first].x + sizes[first + 1].x < kShelfSize.x;
    const float total = sizes[first].x + (pair ? sizes[first + 1].x : 0);
    // SetFurniture later moves the piece right by kContentsX, so starting that much to the left
    // centres it in its share. Widths 0.2 and 0.3 get shares of about 0.256 and 0.384, with spots
    // at x 0.028 and 0.348 from the corner; the pieces then appear at 0.128 and 0.448. A lone
    // piece has the whole width as its share.
    float left = -kContentsX;
    for (int index = first; index <= first + (pair ? 1 : 0); ++index) {
      const float share = Utils::Ceil3rd(sizes[index].x / total * kShelfSize.x);
      // One that is taller than its shelf still stands on it.
      const Vec2 on_shelf{left + share / 2, std::max(0.0F, (kShelfSize.y - sizes[index].y) / 2)};
      spots.push_back({shelf, Utils::Ceil3rd(ShelfCorner(shelf) + on_shelf)});
      left += share;
    }
  }
  return spots;
}

// Two stands to a shelf, so indexes 0 to 15 cover the eight shelves. Index 5 is the second stand
// of shelf 2, at (0, -0.2) + (0.38, 0.05) = (0.38, -0.15).
ShopShelves::Spot ShopShelves::ArrangeClothes(int index) {
  constexpr Array<Vec2, 2> kStands = {{{0.08F, 0.05F}, {0.38F, 0.05F}}};
  return {index / 2, ShelfCorner(index / 2) + kStands[index % 2]};
}

// An offer's type is a bare number whose meaning depends on the floor, so the floor has to be the
// one the offer was listed under.
int ShopShelves::PriceOf(ShopType floor, const ShopData::Product& offer) {
  return floor == ShopType::Furniture ? Price::BuyFurniture(static_cast<FurnitureType>(offer.type), offer.id)
                                      : Price::BuyClothes(static_cast<ClothesType>(offer.type), offer.id);
}

void ShopShelves::Display(Ref<Manager> screen, ShopType shown_floor) {
  m = screen;
  floor = shown_floor;
  // The list is emptied before anything is added, because the loop below finds each new entry by
  // its id.
  for (const Product& product : std::exchange(products, {})) product.root->Destroy();

  const List<ShopData::Product>& offers = m->data->shop_data.products[floor].list;
  List<Spot> spots;
  if (floor == ShopType::Furniture) spots = ArrangeFurniture(SizesOf(offers));
  while (floor == ShopType::Clothes && spots.Count() < offers.Count()) spots.push_back(ArrangeClothes(spots.Count()));
  // Counts spots, not offers, since furniture may have fewer spots than offers.
  for (int id = 0; id < spots.Count(); ++id) {
    products.push_back({id, spots[id].shelf % 2 == 0, Object::Create(fmt::format("offer_{}", id), Owner()), {}});
    products[id].root->position = spots[id].pos;
    offers[id].soldout != 0 ? SetSoldout(id) : Stock(products[id], offers[id]);
  }
}

void ShopShelves::Stock(Product& product, const ShopData::Product& offer) {
  product.touch = floor == ShopType::Furniture ? SetFurniture(product.root, offer) : SetClothes(product.root, offer);
  product.touch->Owner()->layer = Layer::SubContents;
  // The half of the store that is out of view lies behind the frame and over the backdrop.
  product.touch->window = m.As<Field>();
  // Captures the id rather than the product, whose reference would not survive the list growing.
  // The callback is looked up at the tap, so on_touch may be set after Display.
  product.touch->ClickUp.Add({this, [this, id = product.product_id] { on_touch(id); }});
  const Ref<Object> card = AddProp(PrefabData::GetPriceCard(), product.root);
  card->Get<CustomText>("text")->SetText(std::to_string(PriceOf(floor, offer)));
}

Ref<TouchEvent> ShopShelves::SetFurniture(Ref<Object> root, const ShopData::Product& offer) {
  const Ref<Furniture> piece = Furniture::CreateForShow(m, static_cast<FurnitureType>(offer.type), offer.id);
  piece->Owner()->SetParent(root);
  piece->Owner()->position.x = kContentsX;
  m->GetTerritory(TerritoryType::Background)->AddFurniture(piece);
  return piece->touch;
}

Ref<TouchEvent> ShopShelves::SetClothes(Ref<Object> root, const ShopData::Product& offer) {
  const auto type = static_cast<ClothesType>(offer.type);
  AddProp(PrefabData::GetShopClothesRoot(type), root);
  const Ref<Character> mannequin =
      CharacterMannequin::CreateMannequin(m, type == ClothesType::Head ? 1 : 0, {type, offer.id});
  mannequin->CustomMask(MaskMode::Inside, MaterialType::CharacterNoLighting, Layer::Field);
  mannequin->shadow->enabled = false;
  mannequin->Owner()->SetParent(root);
  mannequin->SetPosition({kContentsX, kMannequinY});
  m->GetTerritory(TerritoryType::Background)->AddSortObject(mannequin);
  return mannequin->touch;
}

// A prop is one part with its children, drawn by depth among the offers.
Ref<Object> ShopShelves::AddProp(Template prop, Ref<Object> root) {
  const Ref<FurnitureParts> part = prop.Instantiate<FurnitureParts>(root);
  part->SetList(0);
  m->GetTerritory(TerritoryType::Background)->AddSortObject(part);
  return part->Owner();
}

// Serves both a fresh root and one already stocked. The root stays, so the marker stands where the
// offer stood, while the piece and its price card go. Clearing `touch` makes EnabledProductsTouch
// pass over the entry.
void ShopShelves::SetSoldout(int product_id) {
  Product& product = products[product_id];
  for (const Ref<Object>& child : product.root->Children()) child->Destroy();
  product.touch = {};
  AddProp(Template::Find("Prefab/Common/soldout"), product.root);
}

void ShopShelves::EnabledProductsTouch(bool on) {
  for (const Product& product : products) {
    if (product.touch) product.touch->SetEnabled(on);
  }
}

}  // namespace kobalune
