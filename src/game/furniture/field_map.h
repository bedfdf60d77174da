#pragma once

#include "game/data/area.h"
#include "game/scene/field.h"

namespace kobalune {

class AreaPrompt;
class Lock;

// The map, on which the player travels between the places and buys new ones. `Area::NONE` stands for the villa.
class FieldMap : public Field {
 public:
  // The open map, or none.
  static Ref<FieldMap> Current();

  void Init(Ref<Manager> host) override;
  void Post() override;
  void Update() override;
  void Close(bool immediate) override;
  bool CloseInnerPanel() override;

  // A marker was tapped: travels there, offers the place, or names the missions that it waits for.
  void ChangeMap(int place);
  // The prompt's OK and close.
  void FixNextArea();
  void CancelNextArea();

  // The padlocks of the areas that missions hold shut.
  EnumArray<Area, Ref<Lock>> lock_area;
  Ref<AreaPrompt> area_prompt;

 private:
  Ref<Object> PlaceObject(int place) const;
  Ref<ButtonObject> Marker(int place) const;
  bool IsOwned(int place) const;
  void SetUpMarker(int place);
  void DimMarker(int place, bool dimmed);
  void OpenArea(int place);
  void SetDefaultAnimation();
  void OpenVilla();
  void SetLoading(int place);
};

}  // namespace kobalune
