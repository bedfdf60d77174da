#pragma once

#include "game/scene/field.h"

namespace kobalune {

// The end of the tutorial: the main dog takes a bow, and then come the help pages and a fresh wagon scene.
class FieldTutorial : public Field {
 public:
  void Post() override;
  Ref<Territory> GetDefaultTerritory() override { return GetTerritory(TerritoryType::Background); }

  // The dog has reached the middle of the stage.
  void ArrivalPoint();

 private:
  void TakeLeave();
};

}  // namespace kobalune
