#pragma once

#include "game/data/paint_parts.h"
#include "game/scene/territory.h"

namespace kobalune {

// The villa's house or its front. Both take paint; by day the sun falls into the house.
class TerritoryVillaHouse final : public Territory {
 public:
  void Declare(Fields& fields) override;
  void Init(Ref<Manager> manager) override;
  void SetColor(VillaColorParts parts, Color color);

 private:
  void InitEntrance();
  void InitSunlight();
  void FadeSunlight(float goal);
  void SetSunlight(float alpha);
  Routine Fade(float goal);

  List<Ref<SpriteRenderer>> sunlights;
  RoutineHandle fade;
};

}  // namespace kobalune
