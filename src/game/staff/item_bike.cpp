// What a bike has beyond other props: paint, exhaust, lights, and a node that leads its courier to it.
#include "game/characters/character.h"
#include "game/scene/color_object.h"
#include "game/scene/light_object.h"
#include "game/scene/manager.h"
#include "game/scene/route_node.h"
#include "game/scene/territory.h"
#include "game/staff/item.h"

namespace kobalune {
namespace {

constexpr float kPuffInterval = 0.3F;

}  // namespace

void Item::SetUpBike(Purpose purpose, const List<Color>& paints) {
  for (const Ref<ColorObject>& panel : Owner()->Gather<ColorObject>()) {
    if (paints.HasIndex(panel->type)) panel->SetColor(paints[panel->type]);
  }

  node = Owner()->Add<RouteNode>();
  node->AddPurpose(purpose, -1, nullptr, {.pose = Pose::Stay_1});
  node->Init(m);

  steam = steam_template.Instantiate(m->Owner());

  lights = Owner()->Gather<LightObject>();
  for (const Ref<LightObject>& light : lights) light->Init(m);
  if (const Ref<Territory> lamps = m->GetTerritory(TerritoryType::LightLower)) lamps->AddLightObject(lights);
}

void Item::Update() {
  if (!steam) return;
  elapsed_time += Time::kDelta;
  if (elapsed_time >= kPuffInterval) PuffSteam();
}

void Item::PuffSteam() {
  elapsed_time = 0;
  steam->SetWorldPosition(Owner()->WorldPosition());
  steam->Get<SpriteRenderer>("steam")->order = owner->shadow->order + 1;
  steam->scale.x = owner->contents->scale.x;
  steam->Get<ClipPlayer>()->Play(EnumName(ViewOf(owner->dir)));
}

void Item::TerritoryChanged(Ref<Territory> territory, Ref<Territory> old_territory) {
  if (!node) return;
  if (old_territory) old_territory->RemoveRoute(node);
  if (territory) territory->SetRoute(node);
}

void Item::Release() {
  if (node) {
    node->Release(owner);
    TerritoryChanged(nullptr, owner->territory);
    if (const Ref<Territory> lamps = m->GetTerritory(TerritoryType::LightLower)) lamps->RemoveLightObject(lights);
  }
  Owner()->Destroy();
}

// The exhaust hangs in the scene, so it would outlive a rider that is destroyed with its bike.
void Item::OnDestroy() { Destroy(steam); }

}  // namespace kobalune
