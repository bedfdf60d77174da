#pragma once

#include "game/characters/character.h"
#include "game/scene/scene_type.h"
#include "game/scene/territory_type.h"

// The steps of a figure's life that only the actor's own files share.
namespace kobalune::steps {

// One chance in `count`.
inline bool OneIn(int count) { return Random::Range(0, count) == 0; }

SceneType SceneOf(const Character& figure);
bool IsIn(const Character& figure, TerritoryType territory_type);
// The figure's footprint if it stood at `pos`.
Corner RegionAt(const Character& figure, Vec2 pos);
bool IsFreeAt(Character& figure, Ref<Territory> territory, Vec2 pos);
// Whether the figure has been pushed more than `slack` off the node it holds.
bool IsOffNode(const Character& figure, float slack);
// Stands for a few seconds.
void Idle(Character& figure);
// Leaves the furniture and node at the end of a stay. A figure that cannot leave takes its waiting pose instead.
bool GetUp(Character& figure);

// Errands and walking.
Vec2 StandingPoint(const Character& figure, Ref<Route> way);
// Makes `way` the errand's next stop, with a fresh budget of way points and none planned yet.
void AimAt(Character& figure, Purpose purpose, int node_id, Ref<Route> way);
// The same for the running errand, and starts walking.
void WalkOnTo(Character& figure, Ref<Route> way);
void PlanLegs(Character& figure, Vec2 goal);
void FaceNextWayPoint(Character& figure);
void PassRelay(Character& figure);
void PassGateway(Character& figure);
// Leads a figure that was stopped in the middle of a passage into its territory.
void SearchNearGateway(Character& figure);
void ArriveAtNode(Character& figure);
void EndInPlace(Character& figure);
bool CanUseTemporary(Purpose purpose);
void SetPositionNode(Character& figure, Purpose purpose);

// Entering a state on arrival.
void StartShower(Character& figure, Purpose purpose, Pose pose, Dir dir);
void SetStateCateringArrive(Character& courier, Pose pose, Dir dir);
void SetStateDeliveryArrive(Character& courier, Pose pose, Dir dir);
// Ends the shake-off after a shower, if one is going on.
void EndShakeOff(Character& figure);

// One frame in a state.
void OnMove(Character& figure);
void OnCatering(Character& dog);
void OnLunch(Character& dog);
void OnSleep(Character& dog);
void OnShower(Character& dog);
void OnCooking(Character& dog);
void OnCrepeBuy(Character& customer);
void OnCrepeEating(Character& customer);
void OnCateringArrive(Character& courier);
void OnDeliveryArrive(Character& courier);

// Every frame, whatever the state.
void UpdateMainStatus(Character& figure);
void ChkStatus(Character& figure);
void UpdateHarbor(Character& figure);

// Furniture, the hot spring and bikes.
void DropOnFurniture(Character& figure, Ref<Furniture> furniture, Purpose purpose, Ref<Territory> territory, Vec2 pos);
// The first seat of the hot spring beside `territory` that nobody sits in.
Ref<Furniture> FreeSpaSeat(Ref<Territory> territory);
bool IsInOpenSpring(Ref<Territory> territory);
// A courier takes its bike back from the `rider` it has bumped into.
bool RobbedVehicle(Character& courier, Character& rider);

}  // namespace kobalune::steps
