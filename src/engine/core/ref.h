#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/fault.h"

namespace kobalune {

// Names one life: it stays valid until whatever it was issued for is gone.
struct Ticket {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool operator==(const Ticket&) const = default;
  bool IsValid() const { return generation != 0 && generations[slot] == generation; }

  static inline uint32_t* generations = nullptr;
};

// The base of whatever a `Ref` can point to or a callback can belong to. A copy is a life of its own, so a record that
// is referred to must stay where it is: hold it by value in its component, or by unique_ptr in a list.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked& /*other*/) : Tracked() {}
  Tracked& operator=(const Tracked& /*other*/) { return *this; }
  ~Tracked() { Expire(); }

  Ticket GetTicket() const { return ticket; }

 private:
  friend class Lifecycle;

  // Makes every reference read as none, ahead of the destructor.
  void Expire();

  Ticket ticket;
};

// A weak reference. It reads as none once its target is gone, and following it then is a fault.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U* target)
      : pointer(target), ticket(target != nullptr ? target->GetTicket() : Ticket()) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : pointer(other.Get()), ticket(other.ticket) {}

  explicit operator bool() const { return ticket.IsValid(); }
  T* Get() const { return ticket.IsValid() ? pointer : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!ticket.IsValid()) ThrowDeadReference(typeid(T*));
    return pointer;
  }

  // The same target as a more specific kind; none when it is not of that kind.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  // All references that read as none are equal.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return ticket == other.ticket || (!*this && !other);
  }
  bool operator==(const Tracked* other) const { return other != nullptr ? ticket == other->GetTicket() : !*this; }

 private:
  template <class U>
  friend class Ref;

  T* pointer = nullptr;
  Ticket ticket;
};

}  // namespace kobalune
