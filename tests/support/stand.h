#pragma once

#include "game/data/area.h"
#include "game/data/store_data.h"
#include "game/data/worker_enums.h"
#include "game/staff/staff_state.h"
#include "support/place.h"

// The steps of running the stand, each done by real taps and drags. A step that cannot be done throws.
namespace kobalune {

class FieldCooking;
class FieldFlyer;
class FieldHarvest;

// The record of the wagon on screen.
StoreData& Wagon();

// These tap the main dog first if its bar is not up, and wait until the frame is open.
Ref<FieldCooking> OpenKitchen(Player& player);
Ref<FieldFlyer> OpenStreet(Player& player);
// `button` names the field's button on the harvest bar.
Ref<FieldHarvest> OpenField(Player& player, std::string_view button);
inline Ref<FieldHarvest> OpenStrawberryField(Player& player) { return OpenField(player, "HarvestStrawberry"); }
// Presses the back key and waits until the screen has gone.
void CloseScreen(Player& player);
// Opens the missions and flicks their list to its end.
void OpenMissionsAtTheirEnd(Player& player);

// Taps a passer-by who has no flyer yet, as soon as there is one.
void HandOutFlyer(Player& player);
// Taps a ripe spot, as soon as there is one.
void PickCrop(Player& player);

// Taps the plate and waits until its crepe is baked.
void Bake(Player& player, int plate);
void Top(Player& player, int plate, int dish);
// Waits until somebody stands at the counter, and gives that customer's slot.
int WaitForCustomer(Player& player, int counter);
// Drags the plate's crepe to the counter.
void Sell(Player& player, int plate, int counter);

// Additions to a prepared save, all for the first area.
void StockFridge(StoredValues& save, int dish, FoodType food, int count);
// The customer's slot is the counter's number. Loading draws the order anew.
void PutAtCounter(StoredValues& save, int counter);
// These take the slots after the counters', of the first area unless told otherwise.
void PutInQueue(StoredValues& save, int count, int area = Area::COUNTRYSIDE);
void UnlockDispenser(StoredValues& save, int dispenser);
// Hires dog `id`, from 1 up, for that job alone.
void HireFor(StoredValues& save, int id, SkillType job, StaffState state = StaffState::NONE);

}  // namespace kobalune
