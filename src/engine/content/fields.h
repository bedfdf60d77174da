#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/parse.h"
#include "engine/content/xml.h"
#include "engine/core/list.h"
#include "engine/objects/object.h"

namespace kobalune {

class Fields;

// A plain struct that content files fill through its own `Declare`.
template <class T>
concept Record = requires(T& record, Fields& fields) {
  record.Declare(fields);
};

// Fills a component or record from its element. `Declare` names each field once; whatever the element holds beyond
// those is an error.
class Fields {
 public:
  // Fills `record` from `node`. References are resolved from `origin`.
  template <Record T>
  static void Fill(const XmlNode& node, T& record, Ref<Object> origin = {}) {
    Fields fields(node, origin);
    record.Declare(fields);
    fields.Finish();
  }

  // A value, a reference or a record.
  template <class T>
  void operator()(std::string_view name, T& value) {
    if constexpr (Record<T>) {
      for (const XmlNode* element : TakeElements(name)) Fill(*element, value, origin);
    } else if (const XmlAttribute* attribute = TakeAttribute(name)) {
      Read(attribute->place, attribute->value, value);
    }
  }

  template <class T>
  void operator()(std::string_view name, std::optional<T>& value) {
    if (Has(name)) (*this)(name, value.emplace());
  }

  template <class T>
  void operator()(std::string_view name, List<T>& list) {
    if (Has(name)) list.clear();
    ReadSlots<int, T>(name, [&list](int slot) -> T* {
      if (slot >= list.Count()) list.resize(static_cast<size_t>(slot) + 1);
      return &list[slot];
    });
  }

  template <class T, int N>
  void operator()(std::string_view name, Array<T, N>& array) {
    ReadSlots<int, T>(name, [&array](int slot) { return slot < N ? &array[slot] : nullptr; });
  }

  template <class E, class T>
  void operator()(std::string_view name, EnumArray<E, T>& array) {
    ReadSlots<E, T>(name, [&array](int slot) { return array.HasIndex(slot) ? &array[slot] : nullptr; });
  }

  // Whether the element gives that field.
  bool Has(std::string_view name) const;
  // The element itself, for its text, and for `Node().place.Fail("...")`.
  const XmlNode& Node() const { return node; }
  // The child elements of that name, to be read in a way of the caller's own.
  std::vector<const XmlNode*> TakeElements(std::string_view name);

 private:
  Fields(const XmlNode& element, Ref<Object> from);

  const XmlAttribute* TakeAttribute(std::string_view name);
  std::vector<XmlAttribute> TakeItems(std::string_view name);
  Ref<Object> Resolve(const SourcePlace& place, std::string_view path) const;
  void Finish() const;

  template <class T>
  void Read(const SourcePlace& place, std::string_view text, T& value) {
    ParseAt(place, text, value);
  }

  void Read(const SourcePlace& place, std::string_view path, Ref<Object>& value) { value = Resolve(place, path); }

  template <class T>
  void Read(const SourcePlace& place, std::string_view path, Ref<T>& value) {
    const Ref<Object> object = Resolve(place, path);
    value = object ? object->Get<T>() : nullptr;
    if (object && !value) place.Fail("\"" + std::string(path) + "\" lacks the component that this field refers to");
  }

  // Reads a table, given as one attribute or as an element a slot. `slot_at` is null past the table's end.
  template <class Key, class T, class SlotAt>
  void ReadSlots(std::string_view name, SlotAt slot_at) {
    int next = 0;
    const auto take_slot = [&](const SourcePlace& place) -> T& {
      T* slot = next >= 0 ? slot_at(next++) : nullptr;
      if (slot == nullptr) place.Fail("\"" + std::string(name) + "\" has no such slot");
      return *slot;
    };
    if constexpr (!Record<T>) {
      for (const XmlAttribute& item : TakeItems(name)) Read(item.place, item.value, take_slot(item.place));
    }
    for (const XmlNode* element : TakeElements(name)) {
      Fields fields(*element, origin);
      auto at = static_cast<Key>(next);
      fields("at", at);
      next = static_cast<int>(at);
      if constexpr (Record<T>) {
        take_slot(element->place).Declare(fields);
      } else {
        fields("value", take_slot(element->place));
      }
      fields.Finish();
    }
  }

  const XmlNode& node;
  Ref<Object> origin;
  std::vector<bool> taken;
};

}  // namespace kobalune
