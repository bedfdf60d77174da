/*
 * Checks the furniture of a save whose tutorial is done: first that the pieces stand on available
 * ground without overlapping, then that bath and bed work. The second test takes the main dog
 * through a whole rest at each, from being dropped on the piece to standing clear of it.
 */
#include "game/furniture/furniture.h"

#include "game/data/data.h"
#include "game/scene/territory.h"
#include "support/place.h"

namespace kobalune {
namespace {

class FirstFurniture : public Playthrough {
 protected:
  FirstFurniture() { options.settings = TutorialDoneSave(); }
};

TEST_F(FirstFurniture, StandsOnFreeGroundWhereTheDefaultLayoutPutsIt) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    int pieces = 0;
    for (const Ref<Territory>& territory : Manager::instance->territories) {
      for (const Ref<Furniture>& piece : territory->furnitures) {
        // Pieces with a unique_id of -1 are left out of the count of three, yet their placement is
        // still checked.
        pieces += piece->unique_id != -1 ? 1 : 0;
        EXPECT_TRUE(territory->IsAvailable(piece, piece->GetCorner())) << piece->Owner()->name;
        EXPECT_FALSE(territory->OverlapFurniture(piece)) << piece->Owner()->name;
      }
    }
    EXPECT_EQ(pieces, 3);
  });
}

TEST_F(FirstFurniture, TheBathAndTheBedTakeADroppedDogAndLetItGoAgain) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Ref<Manager> m = Manager::instance;
    const std::tuple<Ref<Furniture>, WorkerStatus, CharacterState> rests[] = {
        {m->required_shower, WorkerStatus::CLEANLINESS, CharacterState::Shower},
        {m->required_bed, WorkerStatus::SLEEPLINESS, CharacterState::Sleep}};
    for (const auto& rest : rests) {
      const Ref<Furniture> piece = std::get<0>(rest);
      // The need is lowered first because a bed turns a rested dog away. Worker 0 has to be the
      // main dog, since the status is changed by index but the state is read from main_dog.
      Data::instance->AddCharacterStatus(0, std::get<1>(rest), -100);
      player.Wait(1);
      CarryDogTo(player, piece->Owner()->position);
      ASSERT_SOON(player, m->main_dog->state == std::get<2>(rest), 2);
      EXPECT_FALSE(piece->IsOpenSpot());
      ASSERT_SOON(player, piece->IsOpenSpot(), 120);
      EXPECT_GT(Data::instance->worker[0].status[std::get<1>(rest)], 90);
      EXPECT_FALSE(piece->Overlap(m->main_dog->GetCorner()));
    }
  });
}

}  // namespace
}  // namespace kobalune
