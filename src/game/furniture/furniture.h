#pragma once

#include <memory>

#include "game/data/material_type.h"
#include "game/furniture/furniture_spot.h"
#include "game/furniture/furniture_type.h"
#include "game/scene/entity.h"

namespace kobalune {

class Character;
class FurnitureParts;
class LightObject;
class RegionMarker;
class Route;
class TouchEvent;

// A piece of furniture, built from the catalogue or authored in a scene. Its origin is the middle of its footprint.
class Furniture : public Entity {
 public:
  using Type = FurnitureType;
  using Spot = FurnitureSpot;
  // At rest, lifted by the player, or being dragged.
  enum class State { None, Select, Carry };

  static constexpr const EnumArray<Type, int>& MAX = kFurnitureMax;
  // How far a held piece floats above the floor.
  static constexpr float kLift = 0.05F;

  // A piece at `pos` under the manager. With `ui` it is only for show: no lights, footprint, spots or territory.
  static Ref<Furniture> Create(Ref<Manager> manager, Type type, int id, Dir dir, Vec2 pos, int territory_id,
                               bool ui = false);
  static Ref<Furniture> Create(Ref<Manager> manager, Type type, int id, Dir dir, Vec2 pos, int territory_id,
                               int unique_id, int reference_unique_id, bool ui = false);

  // As a screen shows it: masked, unlit, facing its best way and raised so that it stands on the height 0.
  static Ref<Furniture> CreateForShow(Ref<Manager> screen, Type type, int id);
  static bool ExistDirData(Type type, int id, Dir dir);
  static int GetSaleArea(Type type, int id);
  // The drawings of the pieces that stand in an area, or in the villa for -1, as a scene on its way will show them.
  static std::vector<Sprite> SpritesAt(int area);

  Furniture() { usage = Usage::Furniture; }
  void Declare(Fields& fields) override;
  void OnCreate() override;

  // The steps that bind a piece, in the order of `Manager::SetFurniture`.
  void Init(Ref<Manager> manager, Type piece_type, int piece_id);
  void SetSortList();
  void SetRegion(bool init_spot);
  // The caller takes the piece out of its old territory first.
  void SetTerritory(Ref<Territory> next) override;
  void SetRoute();
  void SetSpotEnabled(bool on);
  void SetRegionEnabled(bool on);
  void SetTouchCollider();

  void AddToTerritory(Ref<Territory> next);
  void RemoveFromTerritory();
  void Destroy();

  // Its look (furniture_look.cpp). `MaterialType::None` keeps the materials.
  void SetTouchEnabled(bool on);
  void SelectMaterial();
  void SetMaterial(MaterialType material);
  void CustomMask(MaskMode mask, Layer layer, MaterialType material);
  // For a piece on a framed screen.
  void FieldMask(MaterialType material);
  // For a piece that no territory draws.
  int SetOrderInLayer(int order_in_layer) override;
  void SetVisibility(bool visibility);
  List<Ref<SpriteRenderer>> GetSpriteRendererList() const;
  Ref<FurnitureParts> GetBottomParts() const;

  // Figures on its spots (furniture_use.cpp). A figure gets the nearest free spot for its purpose, or none.
  Ref<Spot> SetCharacter(Ref<Character> figure, Purpose purpose);
  void DelCharacter(Ref<Spot> spot);
  void ReleaseSpotAll();
  Ref<Spot> IsMySpot(Ref<Route> route) const;
  // Only the first spot with a node is asked.
  bool SpotExist(Purpose purpose, int node_id) const;
  // Whether a figure could use some spot, and whether nothing and nobody is on any.
  bool IsFreeSpot() const;
  bool IsOpenSpot() const;

  // Standing on another piece.
  void PutSpot(Ref<Spot> spot);
  void LeaveSpot();
  Ref<Spot> GetFitInSpot(Ref<Furniture> other_furniture) const;
  void OccurCollisionStay(Ref<Region> own, Ref<Entity> other, Ref<BoxCollider> collider) override;

  // Being moved by the player (furniture_placing.cpp).
  void SetSelectMode(bool lifted);
  void OnMove(Dir towards);
  // The arrow that shows which way it faces.
  void SetCursor();
  void RemoveCursor();
  // Turns the marker blue where the piece may be set down, and red elsewhere.
  void CheckSafeRegion();
  bool IsAvailableSetting() const;
  void OccurCollisionEnter(Ref<Region> own, Ref<Entity> other, Ref<BoxCollider> collider) override;
  void OccurCollisionExit(Ref<Region> own, Ref<Entity> other, Ref<BoxCollider> collider) override;

  Type type = Type::None;
  int id = -1;
  int unique_id = -1;            // its slot in the saved layout
  int reference_unique_id = -1;  // the slot of the piece that it stands on
  int width = 1;                 // -1 marks a fixed piece of the villa, which not even a carpet may cover
  int height = 1;
  Purpose default_purpose = Purpose::None;
  State state = State::None;

  List<Ref<FurnitureParts>> sort_targets;  // the parent parts
  List<Ref<FurnitureParts>> shadows;
  List<Ref<Renderer>> renderers;  // of the parents, then of their children
  List<Ref<LightObject>> lights;
  List<std::unique_ptr<Spot>> spots;
  Ref<Spot> stay_spot;
  Ref<TouchEvent> touch;

 private:
  // Makes the child objects of the catalogue's piece (furniture_building.cpp).
  void CreateParts(bool ui, bool touchable);
  void FollowDay(bool follow);
  static Ref<Spot> GetOtherSpot(Ref<BoxCollider> collider);

  void Lift();
  void SetDown();
  void Raise(float distance, float depth);
  void OnTouch();
  void OnCarryStart();
  void OnCarry();
  void OnCarryEnd();
  bool MayBeSetDown();
  Ref<Spot> GetFitInSpot() const;
  Ref<Territory> SearchTerritory();
  Ref<Furniture> OverlapFurniture();
  void DeleteMarker();

  // A scene's piece may take its parts from the catalogue instead of listing them.
  bool from_catalogue = false;
  List<Ref<FurnitureParts>> specific_parts;  // those that change between day and night
  bool follows_day = false;

  // While the player holds it.
  List<Ref<Spot>> other_spots;  // the spots that it touches, nearest to the viewer first
  Ref<Territory> now_territory;
  Ref<RegionMarker> region_marker;
  Ref<Object> cursor;
  Vec2 touch_offset;
};

}  // namespace kobalune
