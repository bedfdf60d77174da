/*
 * Switches the can's outline and plays its clips, using one flag to tell whether it is still
 * moving.
 */
#include "game/kitchen/trash.h"

#include "game/data/material_data.h"
#include "game/scene/sound.h"

namespace kobalune {

KOBALUNE_COMPONENT(Trash);

void Trash::OnMessage(Message& message) { message.Handle("EndTrashAnim", this, &Trash::EndTrashAnim); }

void Trash::SetOutline() { MaterialData::SetMaterial(MaterialType::UIOutline, Owner()->Get<Renderer>("parts")); }

void Trash::ClearOutline() { MaterialData::SetMaterial(MaterialType::UI, Owner()->Get<Renderer>("parts")); }

void Trash::Jump() {
  if (!moving) Play("TrashJump");
}

void Trash::Swallow() {
  Play("TrashGrowing");
  Sound::PlaySe(SeType::Trash);
}

// Until an EndTrashAnim message arrives, Jump does nothing; Swallow does not check the flag and
// plays regardless.
void Trash::Play(std::string_view clip) {
  moving = true;
  Owner()->Get<ClipPlayer>()->Play(clip);
}

}  // namespace kobalune
