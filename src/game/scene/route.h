#pragma once

#include <functional>
#include <optional>

#include "engine/engine.h"
#include "game/scene/purpose.h"
#include "game/scene/specific_id.h"

namespace kobalune {

class Furniture;
class Manager;
class Territory;

// A point of the route network. All positions here are in the scene manager's space.
class Route : public Component {
 public:
  enum class Type { Node, Gateway, Relay, Max };
  using SpecificID = kobalune::SpecificID;

  void Declare(Fields& fields) override { fields("size", rect); }
  virtual void Init(Ref<Manager> manager) { m = manager; }

  // Whether the point serves that errand, or leads towards a node for its purpose.
  virtual bool Contains(Purpose /*purpose*/, int /*id*/) const { return false; }
  virtual bool IsTemporary() const { return false; }
  Ref<Furniture> GetFurniture() const { return furniture; }

  // Where the point itself is, however deep it hangs.
  Vec2 GetPos() const;
  // How far a point lies from the other figures, in clearances up to 1.
  using Room = std::function<float(Vec2)>;
  // Where a figure of that size, coming from `pos`, stands at this point: within the point's area, the nearest place
  // clear of furniture that has the most `room`.
  Vec2 GetPos(Vec2 pos, Ref<Territory> territory, Vec2 region_size = {}, const Room& room = {}) const;

  const Type type;
  Ref<Manager> m;
  std::optional<Vec2> rect;  // the size of the area around the point in which a figure may stand
  Ref<Furniture> furniture;  // the piece that the point belongs to, if any

 protected:
  explicit Route(Type kind) : type(kind) {}
};

}  // namespace kobalune
