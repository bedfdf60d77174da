/*
 * Ties each table of the template catalogue to the field name that the content uses for it. A new
 * table needs a line here as well as its member and getter in the header, or nothing here fills
 * it.
 */
#include "game/data/prefab_data.h"

#include "engine/content/fields.h"

namespace kobalune {

KOBALUNE_COMPONENT(PrefabData);

void PrefabData::Declare(Fields& declare) {
  declare("slot", slot);
  declare("ui_bottom_contents", ui_bottom_contents);
  declare("fields", fields);
  declare("field_flyers", field_flyers);
  declare("field_cookings", field_cookings);
  declare("crepe_steam", crepe_steam);
  declare("gauge", gauge);
  declare("setting_details", setting_details);
  declare("palette_button", palette_button);
  declare("palette_button_villa", palette_button_villa);
  declare("ui_mission_condition", ui_mission_condition);
  declare("clothes", clothes);
  declare("mannequin_clothes", mannequin_clothes);
}

}  // namespace kobalune
