#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace kobalune {

// The living members of some kind, in the order in which they joined.
template <class T>
class Roster {
 public:
  void Add(Ref<T> member) { members.push_back(member); }

  // Visits those that were there when the walk began, and drops the dead and those for which `visit` answers false.
  template <class Visit>
  void Sift(Visit visit) {
    const size_t count = members.size();
    bool gaps = false;
    ++walks;
    for (size_t i = 0; i < count; ++i) {
      T* member = members[i].Get();
      if (member != nullptr && visit(*member)) continue;
      members[i] = nullptr;
      gaps = true;
    }
    if (--walks == 0 && gaps) std::erase_if(members, [](const Ref<T>& member) { return !member; });
  }

  template <class Visit>
  void ForEach(Visit visit) {
    Sift([&visit](T& member) {
      visit(member);
      return true;
    });
  }

 private:
  std::vector<Ref<T>> members;
  int walks = 0;
};

}  // namespace kobalune
