#include <span>

#include "game/characters/feels.h"
#include "game/characters/head_marks.h"
#include "game/characters/speech.h"
#include "game/furniture/furniture.h"
#include "game/scene/queue_line.h"
#include "game/scene/route_node.h"
#include "game/scene/sound.h"
#include "game/scene/territory.h"
#include "game/staff/parttime_manager.h"
#include "support/careers.h"
#include "support/staff.h"
#include "support/stand.h"

namespace kobalune {
namespace {

class Figures : public Playthrough {
 protected:
  Figures() { options.settings = SeasonedSave(); }

  double MeanCoveringEaters(std::span<const uint64_t> seeds, int area);
};

bool IsLooping(const Player& player, SeType sound) { return player.speaker.IsLooping(Sound::GetSe(sound)); }

TEST_F(Figures, ABedRefusesARestedDogAndASleeperCannotBePickedUp) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Ref<Character> dog = Manager::instance->main_dog;
    const Ref<Furniture> bed = Manager::instance->required_bed;
    CarryTo(player, dog, bed->Owner()->position);
    EXPECT_LT(Distance(dog->Position(), dog->revert_pos), 0.05F);
    EXPECT_FALSE(IsLooping(player, SeType::Carry));

    dog->Record().status[WorkerStatus::SLEEPLINESS] = 0;
    CarryTo(player, dog, bed->Owner()->position);
    ASSERT_EQ(dog->state, CharacterState::Sleep);
    CarryTo(player, dog, {-0.7F, -0.6F});
    EXPECT_EQ(dog->state, CharacterState::Sleep);
    EXPECT_EQ(dog->feel->type, FeelsType::X);

    // Robbed of its spot, it forgets it where it lies.
    const Vec2 lying = dog->Position();
    bed->ReleaseSpotAll();
    EXPECT_FALSE(dog->IsFurnitureEvent());
    EXPECT_EQ(dog->Position(), lying);
    EXPECT_TRUE(dog->SetPurpose(Purpose::Wagon));
  });
}

TEST_F(Figures, ARestThatIsCutShortLeavesNoSoundOrBlurBehind) {
  HireFor(options.settings, 1, SkillType::NONE);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Ref<Character> dog = StaffDog(1);
    dog->Record().status[WorkerStatus::SLEEPLINESS] = 0;
    ASSERT_SOON(player, IsLooping(player, SeType::Snore), 60);
    dog->Record().status[WorkerStatus::CLEANLINESS] = 0;
    ParttimeManager::EndWork(0, 1);
    EXPECT_FALSE(IsLooping(player, SeType::Snore));

    ASSERT_SOON(player, dog->HasItem(ItemType::Splashes), 60);
    ParttimeManager::EndWork(0, 1);
    EXPECT_FALSE(dog->water_fall || dog->HasItem(ItemType::Splashes));
    EXPECT_TRUE(dog->IsThisMaterial(MaterialType::Character));
  });
}

TEST_F(Figures, ThreeTiredDogsShareOneBedAndTheFloor) {
  for (int id = 1; id <= 3; ++id) HireFor(options.settings, id, SkillType::NONE);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    for (int id = 1; id <= 3; ++id) StaffDog(id)->Record().status[WorkerStatus::SLEEPLINESS] = 0;
    for (int id = 1; id <= 3; ++id) {
      ASSERT_SOON(player, StaffDog(id)->Record().status[WorkerStatus::SLEEPLINESS] == 120, 90);
    }
    player.Wait(1);
    EXPECT_FALSE(Manager::instance->Owner()->Find("temporary_node"));
  });
}

TEST_F(Figures, ADogStoppedInTheDoorwayFindsItsWayOn) {
  for (const Purpose next : {Purpose::Wagon, Purpose::Flyers}) {
    for (const float stop_at : {0.42F, 0.5F, 0.58F}) {
      Play([=](Player& player) {
        ASSERT_TRUE(WaitForWagon(player));
        const Ref<Character> dog = Manager::instance->main_dog;
        dog->SetPurpose(Purpose::CateringArrive);
        ASSERT_SOON(player, dog->territory->type != TerritoryType::Wagon && dog->Position().x >= stop_at, 20);
        ASSERT_TRUE(dog->SetPurpose(next));
        ASSERT_SOON(player, next == Purpose::Wagon ? static_cast<bool>(dog->node) : dog->Position().y < -1.5F, 40);
      });
    }
  }
}

TEST_F(Figures, CustomersUseAChairAndFindTheirWayAroundATable) {
  HireFor(options.settings, 1, SkillType::COOKING);
  PutInQueue(options.settings, 9);
  StockFridge(options.settings, 0, FoodType::STRAWBERRY, 9);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Ref<Manager> m = Manager::instance;
    const Ref<Furniture> chair = Furniture::Create(m, FurnitureType::Chair, 2, Dir::Down, {-0.8F, -0.5F}, 0);
    Furniture::Create(m, FurnitureType::Table, 0, Dir::Down, {-0.6F, -1.1F}, 0);
    const auto is_eaten_on = [&] {
      const Ref<Character> guest = chair->spots[0]->node->character;
      return guest && guest->state == CharacterState::CrepeEating;
    };
    ASSERT_SOON(player, is_eaten_on(), 120);
    ASSERT_SOON(player, m->customers.empty(), 400);
    EXPECT_TRUE(chair->IsOpenSpot());
  });
}

TEST_F(Figures, ADogGetsOutOfThePocketBetweenATableAndTheWagon) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Ref<Character> dog = Manager::instance->main_dog;
    Furniture::Create(Manager::instance, FurnitureType::Table, 0, Dir::Down, {-0.6F, -1.1F}, 0);
    for (int attempt = 0; attempt < 3; ++attempt) {
      CarryDogTo(player, {-0.5F, -0.9F});
      dog->SetPurpose(Purpose::Wagon);
      ASSERT_SOON(player, dog->GetPurpose() == Purpose::None, 70);
    }
  });
}

TEST_F(Figures, ACarriedCustomerResumesItsErrandOrVanishesQuietly) {
  PutAtCounter(options.settings, 0);
  PutInQueue(options.settings, 1);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Ref<Character> walker = Manager::GetCharacter(3);
    ASSERT_SOON(player, walker->GetPurpose() == Purpose::CrepeBuy_2, 3);
    CarryTo(player, walker, {-0.5F, -1.2F});
    EXPECT_LT(walker->Position().y, -1);
    ASSERT_SOON(player, walker->state == CharacterState::CrepeBuy, 30);

    // Jostled off the counter, it steps back and keeps what is left of its order.
    Data::instance->SetRequestFood(0, 3, FoodType::FISH);
    walker->SetPosition(walker->Position() - Vec2(0.1F, 0));
    player.Wait(3);
    EXPECT_EQ(walker->state, CharacterState::CrepeBuy);
    EXPECT_EQ(Wagon().customers[3].request_food, FoodType::FISH);

    const Ref<Character> dog = Manager::instance->main_dog;
    const std::function<void()> interruptions[] = {[&] { dog->SetStateStay(Pose::Stay_1, Dir::Down, -1); },
                                                   [&] { dog->SetEnabled(false); }};
    for (const auto& interrupt : interruptions) {
      PickUp(player, dog);
      EXPECT_TRUE(IsLooping(player, SeType::Carry));
      interrupt();
      EXPECT_FALSE(IsLooping(player, SeType::Carry));
      player.Up();
      player.Wait(0.5);
    }

    walker->CatchCrepe(OrderKind::CREPE, true);
    PickUp(player, walker);
    EXPECT_TRUE(IsLooping(player, SeType::Carry));
    Manager::instance->RemoveCustomer(3);
    player.Step(2);
    EXPECT_FALSE(IsLooping(player, SeType::Carry));
    player.Up();
  });
}

TEST_F(Figures, ADogWhoseGoalVanishesRestsThereOrAsksAgainOrStands) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Ref<Character> dog = Manager::instance->main_dog;
    const auto walk_to_nothing = [&](Purpose errand) {
      static constexpr Vec2 kGoal{-0.7F, -0.75F};
      CarryDogTo(player, {-0.7F, -0.6F});
      dog->SetTemporaryNode(errand, kGoal);
      dog->ReleaseNode();
      ASSERT_SOON(player, Distance(dog->Position(), kGoal) < 0.005F, 10);
      player.Step(2);
    };
    walk_to_nothing(Purpose::Trash);  // only the kitchen has one
    EXPECT_EQ(dog->GetPurpose(), Purpose::None);
    EXPECT_EQ(dog->state, CharacterState::Stay);

    walk_to_nothing(Purpose::Wagon);
    ASSERT_SOON(player, dog->territory->type == TerritoryType::Wagon && dog->node, 70);

    dog->Record().status[WorkerStatus::SLEEPLINESS] = 0;
    walk_to_nothing(Purpose::Sleep);
    EXPECT_EQ(dog->state, CharacterState::Sleep);
  });
}

TEST_F(Figures, AWalkerStepsAsideOnlyOntoFreeGround) {
  HireFor(options.settings, 1, SkillType::NONE);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Ref<Character> dog = Manager::instance->main_dog;
    CarryDogTo(player, {-0.7F, -0.6F});
    // Going up with somebody ahead, it turns right. At the second place the wagon is there.
    for (const auto& [x, steps_aside] : {std::pair(-0.6F, true), std::pair(-0.47F, false)}) {
      dog->SetPosition({x, -0.7F});
      dog->avoid.Clear();
      dog->SetStateMove({x, -0.6F});
      StaffDog(1)->SetPosition({x - 0.03F, -0.65F});
      dog->OccurCollisionEnter({}, StaffDog(1), {});
      EXPECT_EQ(dog->avoid.enabled, steps_aside) << x;
    }
  });
}

// Whether the figure is a customer who stands at its spot in the queue's line.
bool StandsInLine(const Character& figure) {
  const int area = Data::instance->main_area;
  const List<int>& queue = Data::instance->store_data[area].wait_customer;
  return QueueLine::instance && figure.state == CharacterState::Stay && queue.Contains(figure.customer_id) &&
         Distance(figure.Position(), QueueLine::instance->Spot(*Manager::instance, queue.IndexOf(figure.customer_id))) <
             0.03F;
}

// Those at the counters and in a line stand where the place puts them; the others choose their own spots.
bool HasAFixedPlace(const Character& figure) {
  return figure.state == CharacterState::CrepeBuy || StandsInLine(figure);
}

// How many pairs of the square's figures, standing still or eating, cover one another, where at least one of the
// two chose its spot.
int CoveringPairs() {
  const List<Ref<Character>>& square = Manager::instance->GetTerritory(TerritoryType::Outside)->characters;
  int pairs = 0;
  for (const Ref<Character>& one : square) {
    for (const Ref<Character>& other : square) {
      const bool settled = one->state != CharacterState::Move && other->state != CharacterState::Move;
      const bool chosen = !HasAFixedPlace(*one) || !HasAFixedPlace(*other);
      if (&*one < &*other && settled && chosen && Character::Apart(one->Position(), other->Position()) < 1) ++pairs;
    }
  }
  return pairs;
}

// Twenty customers crowd the narrow square of the first place. Those who wait stand in file, each on its own spot,
// and each one who strolls or eats looks for a spot where it hides nobody.
TEST_F(Figures, AFullSquareSpreadsItsCustomers) {
  PutInQueue(options.settings, 20);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    player.Wait(30);
    const List<Ref<Character>>& square = Manager::instance->GetTerritory(TerritoryType::Outside)->characters;
    int pairs = 0;
    for (int look = 0; look < 60; ++look) {
      player.Wait(1);
      pairs += CoveringPairs();
      const auto in_line = std::ranges::count_if(square, [](const Ref<Character>& one) { return StandsInLine(*one); });
      EXPECT_EQ(in_line, Wagon().wait_customer.Count());
    }
    EXPECT_LT(pairs / 60.0, 6.5);
  });
}

// How many eaters of the square who have sat down cover a figure that stands or sits there.
int CoveringEaters() {
  const List<Ref<Character>>& square = Manager::instance->GetTerritory(TerritoryType::Outside)->characters;
  int pairs = 0;
  for (const Ref<Character>& eater : square) {
    if (eater->state != CharacterState::CrepeEating) continue;
    for (const Ref<Character>& other : square) {
      const bool settled = other->state != CharacterState::Move;
      if (other != eater && settled && Character::Apart(eater->Position(), other->Position()) < 1) ++pairs;
    }
  }
  return pairs;
}

// How many eaters cover another figure of the square with a full queue, on the mean over a minute of a game for each
// seed, once the first have been served.
double Figures::MeanCoveringEaters(std::span<const uint64_t> seeds, int area) {
  double covering = 0;
  for (const uint64_t seed : seeds) {
    StartAfresh(seed);
    options.settings = FinishedSave();
    options.settings["MAIN_AREA"] = area;
    PutInQueue(options.settings, StoreData::WAITING_MAX + StoreData::ORDER_MAX, area);
    Play([this](Player& player) {
      ASSERT_TRUE(WaitForWagon(player));
      player.Wait(30);
      int pairs = 0;
      for (int look = 0; look < 60; ++look) {
        player.Wait(1);
        pairs += CoveringEaters();
      }
      folder.Write("covering", fmt::format("{}", pairs / 60.0));
    });
    double game = 0;
    std::ifstream(folder.path / "covering") >> game;
    covering += game;
  }
  return covering / static_cast<double>(seeds.size());
}

// With a full queue the cooks serve more customers than the square has eating spots. Those who come after walk to a
// free spot or a patch of their own, off the line and the counters, rather than sitting down in a bunch on the way.
// Where each one sits is left to chance, so each square is judged over several games.
TEST_F(Figures, EatersOfAFullSquareSitApart) {
  constexpr std::array<uint64_t, 8> kSeeds = {1, 2, 3, 4, 5, 6, 7, 8};
  for (const int area : {Area::COUNTRYSIDE, Area::TOWN}) {
    EXPECT_LT(MeanCoveringEaters(kSeeds, area), 1.5) << "area " << area;
  }
}

// How often the scene's balloons and icons cover one another, or its balloons run off the sides of the screen.
struct BalloonFaults {
  int covering = 0;
  int off_screen = 0;
};

void LookAtBalloons(BalloonFaults& faults) {
  const Ref<Camera> camera = Camera::Main();
  List<Box> shown = HeadMarks::Shown();
  for (const Ref<Speech>& speech : Manager::instance->Speeches()) {
    if (!speech || speech->IsGone() || !speech->bg->enabled) continue;
    const Box bounds = speech->bg->WorldBounds();
    shown.push_back(bounds);
    faults.off_screen +=
        camera->WorldToScreen(bounds.min).x < 0 || camera->WorldToScreen(bounds.max).x > Screen::Size().x;
  }
  for (size_t one = 0; one < shown.size(); ++one) {
    for (size_t other = one + 1; other < shown.size(); ++other) faults.covering += shown[one].Overlaps(shown[other]);
  }
}

// Customers who eat and stroll in a crowd keep talking, and dogs show their needs; balloons and icons move aside
// rather than cover one another.
TEST_F(Figures, TheBalloonsOfACrowdKeepApartAndOnTheScreen) {
  options.settings = FinishedSave();
  options.settings["MAIN_AREA"] = Area::TOWN;
  PutInQueue(options.settings, StoreData::WAITING_MAX, Area::TOWN);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    BalloonFaults faults;
    for (int look = 0; look < 400; ++look) {
      player.Wait(0.25);
      LookAtBalloons(faults);
    }
    EXPECT_EQ(faults.covering, 0);
    EXPECT_EQ(faults.off_screen, 0);
  });
}

// The wagons that lie across have a shallow room behind their plates. A dog put down behind a cook at its plate
// moves over at once, so that the two stand side by side.
TEST_F(Figures, AnIdlerMakesRoomForACookAtItsPlate) {
  options.settings = FinishedSave();
  options.settings["MAIN_AREA"] = Area::HARBOR;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Ref<Territory> wagon = Manager::instance->GetTerritory(TerritoryType::Wagon);
    const auto cooking = [](const Ref<Character>& figure) { return figure->state == CharacterState::Cooking; };
    ASSERT_SOON(player, std::ranges::any_of(wagon->characters, cooking), 90);
    const Ref<Character> cook = *std::ranges::find_if(wagon->characters, cooking);
    const Ref<Character> dog = Manager::instance->main_dog;
    for (const Vec2 behind : {Vec2(0.03F, 0.12F), Vec2(-0.05F, 0.2F), Vec2(0.08F, 0.1F)}) {
      CarryDogTo(player, cook->Position() + behind);
      ASSERT_SOON(player, dog->state != CharacterState::Carry, 1);
      ASSERT_SOON(player,
                  dog->state == CharacterState::Move || Character::Apart(dog->Position(), cook->Position()) >= 1, 0.5);
      ASSERT_SOON(player, dog->state != CharacterState::Move, 10);
      EXPECT_GE(Character::Apart(dog->Position(), cook->Position()), 1) << behind.x << "," << behind.y;
    }
  });
}

}  // namespace
}  // namespace kobalune
