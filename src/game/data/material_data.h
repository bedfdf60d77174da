/*
 * Keeps one material for each MaterialType and compares or assigns them on renderers. Both static
 * methods go through Get() and dereference `renderer`, so it must refer to an existing one.
 * SetMaterial replaces whatever material it had.
 */
#pragma once

#include "engine/draw/renderer.h"
#include "game/data/catalogue.h"
#include "game/data/material_type.h"

namespace kobalune {

// The catalogue of the materials that the game switches between.
class MaterialData : public Catalogue<MaterialData> {
 public:
  using Type = MaterialType;
  static constexpr const char* kPath = "Prefab/Data/MaterialData";

  void Declare(Fields& fields) override;

  static void SetMaterial(Type type, Ref<Renderer> renderer) { renderer->material = Get().materials[type]; }
  static bool IsThis(Type type, Ref<Renderer> renderer) { return renderer->material == Get().materials[type]; }

 private:
  EnumArray<Type, Material> materials;
};

}  // namespace kobalune
