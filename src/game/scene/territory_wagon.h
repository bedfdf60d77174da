#pragma once

#include "game/data/paint_parts.h"
#include "game/scene/territory.h"

namespace kobalune {

class Crepe;
class Drink;
class DropArea;
class Smoke;
class SoundUnit;
class Trash;

// A part of the wagon: its body, roof or window, or its kitchen seen from within. Each part plays its share of the
// arrival show.
class TerritoryWagon : public Territory {
 public:
  enum class State { None, Running, Appearance, Arrival, PreOpen, Open, PostOpen, Max };

  void Declare(Fields& fields) override;
  void Init(Ref<Manager> manager) override;
  int SetOrderInLayer(int order_in_layer) override;
  void OpenDoor(bool open) override;
  void SlideDoor(bool open) override { OpenDoor(open); }
  // Redraws a crepe from its saved plate.
  void CrepeSync(int plate);

  // Paint is tried out, and then either kept or taken back.
  void SetColor(WagonColorParts parts, Color color);

  // The arrival show (territory_wagon_show.cpp).
  void SetFirstAppearance();
  void Update() override;
  // Gives back the lamps and the taps that the show took away.
  void OpenForPlay();
  // The main dog greets, and the area counts as visited.
  void FinishAppearance();

  State state = State::None;
  // Unless authored, these are found below the territory.
  List<Ref<Crepe>> crepes = List<Ref<Crepe>>(3);
  List<Ref<Drink>> drinks = List<Ref<Drink>>(2);
  Ref<Trash> trash;
  List<Ref<DropArea>> customers;  // in the kitchen, where food is dropped for each counter

 private:
  struct ShadowShape {
    Vec2 pos;
    Vec2 size;
  };

  void CreateIgnoreFurniture(std::string_view name);
  void SetWagonShadow();
  void ApplyPaint();
  void InitFood();

  bool IsUpright() const;
  State StateOf(Type part) const;
  bool HasWaited(float seconds);
  void StartEngine(Vec2 exhaust, float smoke_seconds, float smoke_angle);
  bool FadeRoof();
  void ShowWindow(Template look, ShadowShape shadow);
  void Drive();
  void UpdateWindow();
  void UpdateRoof();
  void UpdateBody();
  void UpdateSidewaysBody();

  EnumArray<WagonColorParts, Color> shown_color;
  EnumArray<WagonColorParts, Color> fix_color;

  Ref<FurnitureParts> entrance_front;
  Ref<Renderer> kitchen_plate;  // the crepes are drawn just above it
  Ref<Object> door;             // shown while closed
  Ref<SoundUnit> sound;
  Ref<SpriteRenderer> window_shadow;
  ShadowShape default_window_shadow;

  Vec2 default_pos;
  Vec2 appearance_pos;         // the drive starts at this x or this y
  Ref<Renderer> wagon_2_body;  // a sideways wagon's roof is drawn just above it
  Ref<Object> opening_obj;     // the roof of the show
  Ref<Smoke> smoke;            // until it has its draw order
  float elapsed_time = 0;
};

}  // namespace kobalune
