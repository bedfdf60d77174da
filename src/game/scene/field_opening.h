#pragma once

#include "game/scene/field.h"

namespace kobalune {

// Ends the first run's welcome: the chosen dog gets its cook's hat, says goodbye and sets out for the wagon.
class FieldOpening : public Field {
 public:
  static inline Ref<FieldOpening> instance;

  void Init(Ref<Manager> host) override;
  void Post() override;
  void CompletedOpen(bool first) override;
  Ref<Territory> GetDefaultTerritory() override;

 private:
  Routine Perform();
  Ref<Object> GiveHat();
  void SayFarewell();
  void Depart();
};

}  // namespace kobalune
