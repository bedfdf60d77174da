#pragma once

#include "engine/draw/sprite_renderer.h"
#include "game/characters/pose.h"
#include "game/data/catalogue.h"
#include "game/data/scroll_data.h"
#include "game/furniture/furniture_type.h"
#include "game/scene/dir.h"
#include "game/scene/node_motion.h"
#include "game/scene/purpose.h"

namespace kobalune {

// A parent is sorted among the other things of its territory, and its children are drawn right with it.
enum class FurnitureSortType { None = -1, Parent, Child, Shadow, Max };

// Parts that look different by day and by night.
enum class FurnitureSpecific { None = -1, HalloweenPumpkin, Max };

// The catalogue of all furniture: what each piece is built from, in each direction.
class FurnitureData : public Catalogue<FurnitureData> {
 public:
  static constexpr const char* kPath = "Prefab/Data/FurnitureData";

  // One sprite.
  struct Parts {
    std::string name;
    FurnitureSortType type = FurnitureSortType::None;
    int relation_id = -1;  // ties children and spots to their parent
    Sprite sprite;
    Vec2 pos;
    int euler_z = 0;
    bool flipX = false;
    bool flipY = false;
    int order_in_layer = 0;
    DrawMode draw_mode = DrawMode::Simple;
    Vec2 size;
    Color color;
    FurnitureSpecific specific = FurnitureSpecific::None;
  };

  struct LightParts {
    Sprite sprite;
    Vec2 pos;
    Vec2 size;
    Color color;
    float lightup_alpha = 1;
  };

  // A box at `offset` from an object at `pos`.
  struct RegionParts {
    Vec2 pos;
    Vec2 offset;
    Vec2 size;
  };

  struct TouchCollider {
    bool use = false;
    RegionParts region;
  };

  // Where a figure uses the piece, or a smaller piece stands on it.
  struct RegionSpot {
    // What a figure does there for one purpose.
    struct Node {
      Purpose purpose = Purpose::None;
      Dir dir = Dir::None;
      Pose pose = Pose::None;
      Vec2 pos_offset;
    };

    bool unuse_collider = false;
    NodeMotion motion = NodeMotion::None;
    int relation_id = 0;
    RegionParts region;
    List<Node> nodes;
  };

  // A piece in one direction.
  struct PartsList {
    bool reg = false;  // the piece can face this way
    List<Parts> list;
    List<RegionParts> region_list;  // what figures walk around
    List<RegionSpot> spots;
    List<LightParts> light_list;
    TouchCollider touch_collider;
  };

  // A piece.
  struct PartsData {
    int area = -1;  // must be open before the shop offers it
    int width = 1;
    int height = 1;
    Purpose default_purpose = Purpose::None;  // what an idle figure does when dropped on it
    EnumArray<Dir, PartsList> set;
    std::string clip;  // the file whose first clip it plays while it stands
    // How lists and the shop show it.
    float ui_pos_y = 0;
    Dir ui_dir = Dir::Down;

    // Only what can be picked up appears in lists and in the shop.
    bool IsListed() const { return set[ui_dir].touch_collider.use; }
  };

  void Declare(Fields& fields) override;

  static const PartsData& GetPartsData(FurnitureType type, int id) { return Get().data_set[type][id]; }
  // The listed pieces of a kind, narrowest first.
  static List<DimensionsMeta> GetDimensionsList(FurnitureType type);

 private:
  EnumArray<FurnitureType, List<PartsData>> data_set;
};

}  // namespace kobalune
