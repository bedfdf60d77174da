/*
 * Creates the single progress model inside a lasting component, fills it from the store and
 * flushes it back.
 */
#include "game/data/data.h"

#include "engine/engine.h"
#include "game/data/catalogue.h"
#include "game/data/utils.h"

namespace kobalune {
namespace {

// Keeps the one model alive across scenes.
class DataHolder : public Catalogue<DataHolder> {
 public:
  static constexpr const char* kPath = "Prefab/Data/Data";

  ~DataHolder() override {
    // The model dies with its holder, so the shared pointer must not outlive it.
    if (Data::instance == &data) Data::instance = nullptr;
  }

  void Declare(Fields& fields) override {
    fields("no_ads", data.no_ads);
    fields("delete_all", data.delete_all);
  }

  Data data;
};

}  // namespace

KOBALUNE_COMPONENT(DataHolder);

Data* Data::Init() {
  DataHolder::Init();
  // Repeated calls reach the same holder and do not reset the model.
  instance = &DataHolder::instance->data;
  return instance;
}

void Data::LoadData() {
  // Wiping comes before the loads, so that they find an emptied store.
  if (delete_all) {
    Log::Warning("Reset all data");
    GetStore().DeleteAll();
  }
  LoadPlayer();
  Utils::Log("data Load");
  LoadBones();
  LoadWorker();
  LoadWagon();
  furniture_stock.Load();
  clothes_stock.Load();
  LoadLayoutFurnitureData();
  LoadVilla();
  LoadShopData();
  LoadMissionData();
  LoadDigData();
  AdjustData();
}

void Data::Save() { GetStore().Flush(); }

}  // namespace kobalune
