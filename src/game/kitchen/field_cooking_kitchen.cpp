/*
 * Tints two sprites once, on creation, with the colours that two per-area tables, bound in
 * Declare, hold for the manager's current area.
 */
#include "engine/engine.h"
#include "game/data/area.h"
#include "game/scene/manager.h"

namespace kobalune {
namespace {

// Gives the kitchen's counter and notice board the colours of the area.
class FieldCookingKitchen : public Component {
 public:
  void Declare(Fields& fields) override {
    fields("customer_table", customer_table);
    fields("board", board);
    fields("CustomerTableColors", customer_table_colors);
    fields("BoardColors", board_colors);
  }

  void OnCreate() override {
    // Without a manager there is no area to look up, so both sprites keep the colour they already
    // have.
    if (!Manager::instance) return;
    customer_table->color = customer_table_colors[Manager::instance->area];
    board->color = board_colors[Manager::instance->area];
  }

 private:
  Ref<SpriteRenderer> customer_table;
  Ref<SpriteRenderer> board;
  EnumArray<Area, Color> customer_table_colors;
  EnumArray<Area, Color> board_colors;
};

}  // namespace

KOBALUNE_COMPONENT(FieldCookingKitchen);

}  // namespace kobalune
