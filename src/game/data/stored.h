#pragma once

#include <cstdint>
#include <string>

#include "engine/core/color.h"
#include "engine/core/vec.h"
#include "game/characters/clothes_set.h"
#include "game/data/save_key.h"

namespace kobalune {

// One value in the save file, such as `Stored(WORKER_LEVEL, id)`. Reading gives `fallback` when the value is missing or
// of the wrong kind, and never writes.
class Stored {
 public:
  explicit Stored(SaveKey key, Index auto... indexes) : key_(key) {
    ((suffix_ += '_' + std::to_string(static_cast<int>(indexes))), ...);
  }

  // The key's name, then "_" and each index.
  std::string Name() const;

  int Int(int fallback) const;
  float Float(float fallback) const;
  // A moment in ticks or seconds. It is kept as text, since the save file's integers have 32 bits.
  int64_t Time(int64_t fallback = -1) const;
  // These two span three keys, of which this is the first. A colour's alpha is not kept.
  ClothesSet Outfit(int fallback = -1) const;
  Color Paint(Color fallback) const;

  // A number that will index a table. One outside `first` to `last` is reported as a fault and read as missing.
  int Between(int first, int last, int fallback) const;
  // The same for -1 or an index below `count`, and for the members of an enumeration.
  int IndexBelow(int count, int fallback = -1) const { return Between(-1, count - 1, fallback); }
  template <class E>
  E Member(E fallback) const {
    const int first = EnumName(static_cast<E>(-1)).empty() ? 0 : -1;
    return static_cast<E>(Between(first, EnumCount<E>() - 1, ToInt(fallback)));
  }

  void Write(int value) const;
  void Write(float value) const;
  void Write(const ClothesSet& outfit) const;
  void Write(const Color& color) const;
  void WriteTime(int64_t moment) const;
  template <class E>
  requires std::is_enum_v<E>
  void Write(E member) const { Write(ToInt(member)); }

  // Changes a field of the model and its saved value together.
  template <class T>
  void Put(T& field, std::type_identity_t<T> value) const {
    field = value;
    Write(field);
  }

  // Adds to a count, which stops at `most` rather than wrapping round: a save may hold any number.
  void Add(int& count, int amount, int most = std::numeric_limits<int>::max()) const {
    Put(count, AddUpTo(count, amount, most));
  }

 private:
  // The value with the same indexes under the key that is `steps` further on.
  Stored After(int steps) const;

  SaveKey key_;
  std::string suffix_;
};

}  // namespace kobalune
