/*
 * Fills the catalogue's materials from the "materials" field of its data.
 */
#include "game/data/material_data.h"

#include "engine/content/fields.h"

namespace kobalune {

KOBALUNE_COMPONENT(MaterialData);

void MaterialData::Declare(Fields& fields) { fields("materials", materials); }

}  // namespace kobalune
