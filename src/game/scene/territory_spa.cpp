/*
 * Carries out the key-frame events of the office and spa animations, which arrive in OnMessage by
 * name. The handlers play sounds and clips, switch objects on, or pass the event to the manager or
 * the wagon. Objects are found by path relative to this territory, so moving them in the scene
 * breaks the lookup.
 */
#include "game/scene/territory.h"

#include <fmt/format.h>
#include "game/data/data.h"
#include "game/scene/manager.h"
#include "game/scene/sound.h"
#include "game/scene/territory_wagon.h"
#include "game/staff/field_jobs.h"

namespace kobalune {

void Territory::OnMessage(Message& message) {
  // The strings must match the event names in the animations, odd spellings included.
  message.Handle("SpaWagonBreake", this, &Territory::SpaWagonBreake);
  message.Handle("OpenRoofSpa", this, &Territory::OpenRoofSpa);
  message.Handle("EndWagonSpa", this, &Territory::EndWagonSpa);
  message.Handle("SetOnsenSteam", this, &Territory::SetOnsenSteam);
  message.Handle("EndOnsenAnim", this, &Territory::EndOnsenAnim);
  message.Handle("CompleteSubRoomOpen", this, &Territory::CompleteSubRoomOpen);
}

// The manager has to be a FieldJobs here, as the cast is used without a test.
void Territory::CompleteSubRoomOpen() { m.As<FieldJobs>()->SetdogSubRoom(); }

void Territory::SpaWagonBreake() { Sound::PlaySe(SeType::Brake); }

void Territory::OpenRoofSpa() { Owner()->Get<ClipPlayer>("../MainRoad")->Play("RoofSpa"); }

void Territory::EndWagonSpa() {
  const auto wagon = m->GetTerritory(Type::Wagon).As<TerritoryWagon>();
  wagon->FinishAppearance();
  wagon->OpenForPlay();
  // Saving comes last, after the wagon has finished its arrival and opened.
  Data::Save();
}

void Territory::SetOnsenSteam() {
  // The names count from 1, so steam_1 up to steam_ with the number kSpaSteams must exist.
  for (int number = 1; number <= Manager::kSpaSteams; ++number) {
    Owner()->Child(fmt::format("../Fence/Bg/steam_{}", number))->SetActive(true);
  }
}

void Territory::EndOnsenAnim() {
  Sound::PlaySe(SeType::Mission_Complete);
  m->setSpaPoint();
}

}  // namespace kobalune
