#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/core/enums.h"
#include "engine/core/fault.h"

namespace kobalune {

// Whole numbers and members of enumerations index tables alike.
template <class I>
concept Index = std::is_integral_v<I> || std::is_enum_v<I>;

template <Index I>
constexpr size_t CheckedIndex(I index, size_t size) {
  if (static_cast<size_t>(index) >= size) ThrowBadIndex(static_cast<long long>(index), size);
  return static_cast<size_t>(index);
}

// A vector in which a bad index is a fault. To change one while walking it, walk a `Copy()`.
template <class T>
class List : public std::vector<T> {
  using Base = std::vector<T>;

 public:
  using Base::Base;

  decltype(auto) operator[](Index auto index) { return Base::operator[](CheckedIndex(index, this->size())); }
  decltype(auto) operator[](Index auto index) const { return Base::operator[](CheckedIndex(index, this->size())); }
  decltype(auto) front() { return (*this)[0]; }
  decltype(auto) front() const { return (*this)[0]; }
  decltype(auto) back() { return (*this)[Count() - 1]; }
  decltype(auto) back() const { return (*this)[Count() - 1]; }
  void pop_back() { RemoveAt(Count() - 1); }

  int Count() const { return static_cast<int>(this->size()); }
  bool HasIndex(Index auto index) const { return static_cast<size_t>(index) < this->size(); }
  List Copy() const { return *this; }

  // The place of the first equal element, or -1.
  int IndexOf(const T& value) const {
    const auto found = std::find(this->begin(), this->end(), value);
    return found == this->end() ? -1 : static_cast<int>(found - this->begin());
  }
  bool Contains(const T& value) const { return IndexOf(value) >= 0; }

  void Insert(int index, T value) {
    CheckedIndex(index, this->size() + 1);
    this->insert(this->begin() + index, std::move(value));
  }
  void RemoveAt(int index) {
    CheckedIndex(index, this->size());
    this->erase(this->begin() + index);
  }
  // Removes the first equal element and tells whether there was one.
  bool Remove(const T& value) {
    const int index = IndexOf(value);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  template <class Test>
  void RemoveIf(Test test) {
    this->erase(std::remove_if(this->begin(), this->end(), test), this->end());
  }
};

// A table of fixed size in which a bad index is a fault. Written like a plain array: `Array<int, 2> a = {1, 2};`.
// The compiler names the loop of the defaulted comparison itself.
template <class T, int N>
struct Array {  // NOLINT(bugprone-reserved-identifier)
  T items[N]{};

  static constexpr Array Filled(const T& value) {
    Array array;
    array.Fill(value);
    return array;
  }

  bool operator==(const Array&) const = default;
  constexpr T& operator[](Index auto index) { return items[CheckedIndex(index, N)]; }
  constexpr const T& operator[](Index auto index) const { return items[CheckedIndex(index, N)]; }
  constexpr T* begin() { return items; }
  constexpr T* end() { return items + N; }
  constexpr const T* begin() const { return items; }
  constexpr const T* end() const { return items + N; }

  static constexpr int Count() { return N; }
  static constexpr size_t size() { return N; }
  static constexpr bool HasIndex(Index auto index) { return static_cast<size_t>(index) < size(); }
  constexpr void Fill(const T& value) { std::fill(begin(), end(), value); }
  constexpr bool Contains(const T& value) const { return std::find(begin(), end(), value) != end(); }
};

// A table with one slot for each member of an enumeration. Content files name its slots by member.
template <class E, class T>
struct EnumArray : Array<T, EnumCount<E>()> {
  static constexpr EnumArray Filled(const T& value) { return {Array<T, EnumCount<E>()>::Filled(value)}; }
};

}  // namespace kobalune
