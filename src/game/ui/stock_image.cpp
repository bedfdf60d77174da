/*
 * Pictures the furniture and clothes storages by icon, background colour and fullness. Show fills
 * the component's own object from Data at the moment of the call and doesn't follow later changes.
 * The static helpers apply the same colours and count badges to objects that the caller supplies.
 */
#include "game/ui/stock_image.h"

#include <fmt/format.h>

#include "game/data/data.h"
#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/scene/custom_text.h"

namespace kobalune {
namespace {

constexpr EnumArray<StockType, Color> kBgColors = {{{{0.45F, 0.69F, 0.65F, 1}, {0.47F, 0.66F, 0.77F, 1}}}};

template <class Storage>
std::string Fullness(const Storage& stock) {
  // Both numbers are padded to three characters to keep the slash in place: 7 of 50 gives "  7/50
  // ". The capacity grows in proportion to the storage's level.
  return fmt::format("{:>3}/{:<3}", stock.total_count, stock.level * Storage::CapacityMax);
}

}  // namespace

KOBALUNE_COMPONENT(StockImage);

void StockImage::SetColor(Ref<SpriteRenderer> bg, StockType type) { bg->color = kBgColors[type]; }

void StockImage::ShowCount(Ref<SpriteRenderer> badge, Ref<CustomText> text, int count) {
  constexpr Color kSome{0.47F, 0.66F, 0.78F, 1};
  constexpr Color kNone{1, 0.38F, 0.21F, 0.67F};
  // A count below zero is treated like zero: the badge takes the kNone colour and reads 0.
  badge->color = count > 0 ? kSome : kNone;
  text->SetText(std::to_string(std::max(count, 0)));
}

Ref<Object> StockImage::CreateStockOver(StockType type, Ref<Object> parent) {
  const Ref<Object> sign = Utils::Load("Prefab/UI/sales_stock_over", parent);
  sign->Get<SpriteRenderer>("icon")->sprite = SpriteCommon::GetStockIcon(type);
  SetColor(sign->Get<SpriteRenderer>("bg"), type);
  return sign;
}

void StockImage::Show(StockType type) {
  const Data& data = *Data::instance;
  Owner()->Get<SpriteRenderer>()->sprite = SpriteCommon::GetStockIcon(type);
  SetColor(Owner()->Get<SpriteRenderer>("bg"), type);
  Owner()->Get<CustomText>("text")->SetText(type == StockType::Furniture ? Fullness(data.furniture_stock)
                                                                         : Fullness(data.clothes_stock));
}

}  // namespace kobalune
