/*
 * Turns a key and its indexes into a name and reads or writes the value under it through
 * GetStore(). Outfits and colours are split over neighbouring keys with After, so reading and
 * writing must use the same offsets.
 */
#include "game/data/stored.h"

#include <fmt/format.h>

#include "engine/engine.h"

namespace kobalune {

std::string Stored::Name() const { return std::string(EnumName(key_)) + suffix_; }

// Relies on the order of SaveKey: the three keys of one outfit or colour must stand next to each
// other.
Stored Stored::After(int steps) const {
  Stored other = *this;
  other.key_ = static_cast<SaveKey>(ToInt(key_) + steps);
  return other;
}

int Stored::Int(int fallback) const { return GetStore().FindInt(Name()).value_or(fallback); }

// An infinite or NaN value counts as missing.
float Stored::Float(float fallback) const {
  const float value = GetStore().FindFloat(Name()).value_or(fallback);
  return std::isfinite(value) ? value : fallback;
}

int64_t Stored::Time(int64_t fallback) const {
  const int64_t moment = ParseInt64(GetStore().FindString(Name()).value_or("")).value_or(-1);
  return moment < 0 ? fallback : moment;
}

ClothesSet Stored::Outfit(int fallback) const {
  // There are no bottoms to wear; their id 0, which customers default to, is harmless.
  const auto piece = [&](ClothesType type) {
    // With no bottoms the bound becomes 1 instead of 0, which lets id 0 through.
    return After(ToInt(type)).IndexBelow(std::max(kClothesMax[type], 1), fallback);
  };
  return {piece(ClothesType::Head), piece(ClothesType::Tops), piece(ClothesType::Bottoms)};
}

Color Stored::Paint(Color fallback) const {
  return {Float(fallback.r), After(1).Float(fallback.g), After(2).Float(fallback.b), 1};
}

// The fallback passes even when it lies outside the range. With 1 to 5 and fallback 1, a saved 9
// is reported and gives 1.
int Stored::Between(int first, int last, int fallback) const {
  const int value = Int(fallback);
  if (value == fallback || (first <= value && value <= last)) return value;
  ReportFault(fmt::format("The saved {} is {}, not between {} and {}", Name(), value, first, last));
  return fallback;
}

void Stored::Write(int value) const { GetStore().SetInt(Name(), value); }
void Stored::Write(float value) const { GetStore().SetFloat(Name(), value); }
void Stored::WriteTime(int64_t moment) const { GetStore().SetString(Name(), std::to_string(moment)); }

void Stored::Write(const ClothesSet& outfit) const {
  for (const ClothesType type : EnumValues<ClothesType>()) After(ToInt(type)).Write(outfit.GetValue(type));
}

void Stored::Write(const Color& color) const {
  Write(color.r);
  After(1).Write(color.g);
  After(2).Write(color.b);
}

}  // namespace kobalune
