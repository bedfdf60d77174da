#pragma once

#include "engine/content/template.h"

namespace kobalune {

// The base of a component that exists once for the whole run. `Self` names its template in `kPath`.
template <class Self>
class Catalogue : public Component {
 public:
  static inline Ref<Self> instance;

  static void Init() {
    if (instance) return;
    instance = Template::Find(Self::kPath).template Instantiate<Self>();
    instance->Owner()->KeepAcrossScenes();
  }

 protected:
  static Self& Get() {
    Init();
    return *instance;
  }
};

}  // namespace kobalune
