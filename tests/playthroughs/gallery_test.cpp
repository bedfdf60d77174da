// Not a test: takes a picture of each screen at three window shapes, for looking them over side by side.

#include <array>
#include <cstdlib>
#include <span>

#include "game/characters/character.h"
#include "game/characters/clothes.h"
#include "game/characters/speech.h"
#include "game/data/language.h"
#include "game/minigames/field_puzzle.h"
#include "game/minigames/puzzle_clock.h"
#include "game/scene/help_pages.h"
#include "game/ui/help_wall.h"
#include "support/balloons.h"
#include "support/careers.h"
#include "support/furnishing.h"
#include "support/games.h"
#include "support/pupil.h"
#include "support/stand.h"

namespace kobalune {
namespace {

constexpr Vec2 kShapes[] = {{750, 1334}, {750, 1000}, {600, 1334}};
constexpr Vec2 kTall[] = {{750, 1334}};

class DISABLED_Gallery : public Playthrough {
 protected:
  // KOBALUNE_LOCALE, such as "ja" or "zh_TW", shows every screen in that language, as a new player's system would.
  // KOBALUNE_CLOCK, such as "2026-01-01T10:18:00" for night, starts every picture at that time of day.
  DISABLED_Gallery() : clock(std::getenv("KOBALUNE_CLOCK")) {
    if (const char* locale = std::getenv("KOBALUNE_LOCALE")) options.locale = locale;
    if (clock != nullptr) options.clock = clock;
  }

  void Take(const std::string& name, const StoredValues& save, const std::function<void(Player&)>& scene,
            std::span<const Vec2> shapes = kShapes) {
    for (const Vec2 shape : shapes) {
      options.settings = save;
      options.size = shape;
      if (clock != nullptr) options.clock = clock;
      Play([&](Player& player) {
        if (!save.empty()) {
          ASSERT_TRUE(WaitForWagon(player));
        }
        player.Wait(3);
        scene(player);
        player.Shot(fmt::format("{}_{}x{}.png", name, shape.x, shape.y));
      });
    }
  }

 private:
  const char* clock;
};

// Customers in play each wear one of a few tops, or none, and have one of their kind's looks; the queue is dressed
// so, with neighbours in different tops, rather than all alike.
void DressQueue(StoredValues& save, int count, int area) {
  constexpr int kTopChoices = ClothesTops::CustomerTopsId.Count() + 1;
  constexpr int kKindsInTurn = 3;  // the queue's rabbits, pigs and frogs take turns
  for (int i = 0; i < count; ++i) {
    const int slot = StoreData::ORDER_MAX + i;
    const int row = i / kKindsInTurn;
    const int choice = (row + i % kKindsInTurn) % kTopChoices;
    save[fmt::format("CUSTOMER_CLOTHES_TOPS_{}_{}", area, slot)] =
        choice == 0 ? -1 : ClothesTops::CustomerTopsId[choice - 1];
    save[fmt::format("CUSTOMER_ID_{}_{}", area, slot)] = row % Character::kLooksPerKind;
  }
}

void Nothing(Player&) {}
void TapDog(Player& player) {
  player.Tap(Manager::instance->main_dog->Owner());
  player.Wait(1);
}

TEST_F(DISABLED_Gallery, Title) {
  Take("title", {}, [](Player& player) { player.Wait(1); });
}
// The choice of the first dog, and each lesson as it begins, with its note and balloon.
TEST_F(DISABLED_Gallery, Tutorial) {
  Play([](Player& player) {
    ASSERT_SOON(player, player.FindPath("Dog_4"), 20);
    player.Wait(1);
    player.Shot("choice.png");
    player.TapPath("Dog_4");
    ASSERT_SOON(player, player.FindButton("SelectDog"), 2);
    player.TapButton("SelectDog");
    for (const MissionSet lesson : kLessons) {
      player.Wait(2);
      player.Shot(fmt::format("lesson_{}_{}.png", ToInt(lesson.category_id), lesson.item_id));
      ASSERT_TRUE(Learn(player, lesson));
    }
  });
}
TEST_F(DISABLED_Gallery, Wagon) { Take("wagon", MiddleSave(), Nothing); }
TEST_F(DISABLED_Gallery, Finished) {
  Take("finished", FinishedSave(), [](Player& p) { p.Wait(30); });
}
TEST_F(DISABLED_Gallery, Queue) {
  for (int area = 0; area < Area::MAX; ++area) {
    StoredValues save = FinishedSave();
    save["MAIN_AREA"] = area;
    PutInQueue(save, 20, area);
    DressQueue(save, 20, area);
    Take(fmt::format("queue{}", area), save, [](Player& p) { p.Wait(40); });
  }
}
TEST_F(DISABLED_Gallery, DogBar) { Take("dogbar", MiddleSave(), TapDog); }
TEST_F(DISABLED_Gallery, Kitchen) {
  Take("kitchen", MiddleSave(), [](Player& p) {
    OpenKitchen(p);
    p.Wait(1);
  });
}
TEST_F(DISABLED_Gallery, Street) {
  Take("street", MiddleSave(), [](Player& p) {
    OpenStreet(p);
    p.Wait(1);
  });
}
TEST_F(DISABLED_Gallery, Field) {
  Take("field", MiddleSave(), [](Player& p) {
    OpenStrawberryField(p);
    p.Wait(1);
  });
}

// The kitchen, the street and the field of each other place, whose views differ from the first one's.
TEST_F(DISABLED_Gallery, Stands) {
  constexpr std::array kFields = {"HarvestBanana", "HarvestFish", "HarvestGrape", "HarvestMushroom"};
  for (int area = 1; area < Area::MAX; ++area) {
    StoredValues save = FinishedSave();
    save["MAIN_AREA"] = area;
    const auto open_field = [&](Player& p) { OpenField(p, kFields.at(static_cast<size_t>(area - 1))); };
    const std::pair<const char*, std::function<void(Player&)>> views[] = {
        {"kitchen", [](Player& p) { OpenKitchen(p); }},
        {"street", [](Player& p) { OpenStreet(p); }},
        {"field", open_field},
    };
    for (const auto& view : views) {
      Take(fmt::format("{}{}", view.first, area), save, [&](Player& p) {
        view.second(p);
        p.Wait(1);
      });
    }
  }
}

// The offer to open the spa's bath and the mountains' terrace for bones.
TEST_F(DISABLED_Gallery, Locks) {
  const std::pair<int, const char*> locks[] = {{Area::SPA, "LockOnsen"}, {Area::MOUNTAINOUS, "LockSkyTerrace"}};
  for (const auto& [area, lock] : locks) {
    StoredValues save = FinishedSave();
    save["MAIN_AREA"] = area;
    Take(fmt::format("lock{}", area), save, [lock = lock](Player& p) { Press(p, lock); });
  }
}

// A screen, and the buttons that lead there.
struct Sight {
  const char* name;
  std::vector<const char*> buttons;
};
const Sight kScreens[] = {
    {"map", {"ButtonMap"}},
    {"jobs", {"ButtonJobs"}},
    {"hire", {"ButtonJobs", "Plus"}},
    {"mainchange", {"ButtonJobs", "MainChange"}},
    {"shop", {"ButtonShop"}},
    {"camera", {"ButtonCamera"}},
    {"furniture", {"ButtonFurniture"}},
    {"browser", {"ButtonFurniture", "FurnitureArrow"}},
    {"placing", {"ButtonFurniture", "FurnitureArrow", "RunMakeover"}},
    {"clothes", {"ButtonClothes"}},
    {"wardrobe", {"ButtonClothes", "ClothesArrow"}},
    {"settings", {"ButtonSettings"}},
    {"language", {"ButtonSettings", "SettingLanguage"}},
    {"missions", {"OpenMission"}},
    {"stats", {"OpenStats"}},
    {"help", {"OpenHelpMain"}},
};

TEST_F(DISABLED_Gallery, Screens) {
  for (const Sight& screen : kScreens) {
    Take(screen.name, FinishedSave(), [&](Player& p) {
      for (const char* button : screen.buttons) {
        if (p.FindButton(button)) Press(p, button);
      }
      p.Wait(1);
    });
  }
}

// Two offers are sold, and their sign is set on two lines in some languages.
void SellOutTwoOffers(StoredValues& save) {
  OfferOnly(save, FurnitureType::Chair, 4);
  for (int slot = 0; slot < 2; ++slot) save[fmt::format("SHOP_PRODUCT_SOLDOUT_0_{}", slot)] = 1;
}

// The longest words of a few languages, in the screens that carry the most text.
TEST_F(DISABLED_Gallery, Languages) {
  for (const Language language : {Language::De, Language::Ru, Language::Fr, Language::Th}) {
    for (const Sight& screen : kScreens) {
      StoredValues save = FinishedSave();
      save["LANG"] = ToInt(language);
      SellOutTwoOffers(save);
      const std::string name = fmt::format("{}_{}", EnumName(language), screen.name);
      Take(
          name, save,
          [&](Player& p) {
            for (const char* button : screen.buttons) {
              if (p.FindButton(button)) Press(p, button);
            }
            p.Wait(1);
          },
          kTall);
    }
  }
}

void ScrollToLastMissions(Player& player) {
  Press(player, "OpenMission");
  for (int flick = 0; flick < 12; ++flick) {
    player.Drag(Vec2(300, 950), Vec2(300, 550));
    player.Wait(0.3);
  }
  player.Wait(1);
}

// The end of the missions, where the numbers are longest, and the reward of one of them.
TEST_F(DISABLED_Gallery, LastMissions) {
  Take("missions_end", FinishedSave(), ScrollToLastMissions, kTall);
  Take(
      "mission_reward", FinishedSave(),
      [](Player& p) {
        ScrollToLastMissions(p);
        p.TapPath("treasure_box");
        p.Wait(1);
      },
      kTall);
}

// The question before a place is bought, which names it and shows its postcard.
TEST_F(DISABLED_Gallery, PlaceNames) {
  StoredValues save = FinishedSave();
  for (int area = 1; area < Area::MAX; ++area) save.erase(fmt::format("WAGON_REG_{}", area));
  save.erase("VILLA_REG");
  for (const char* place : {"MapTown", "MapSeaside", "MapSpa", "MapMountain", "MapVilla"}) {
    Take(
        place, save,
        [&](Player& p) {
          Press(p, "ButtonMap");
          p.Wait(1);
          p.TapButton(place);
          p.Wait(1);
        },
        kTall);
  }
}

// The pages that follow the tutorial, each with its caption.
TEST_F(DISABLED_Gallery, HelpPages) {
  options.settings = TutorialDoneSave();
  options.settings["HELP_ANIM"] = 1;
  Play([](Player& player) {
    ASSERT_SOON(player, HelpPages::instance, 3);
    for (int page = 0; page < HelpPages::Max; ++page) {
      if (page > 0) player.TapPath("next_button");
      player.Wait(1);
      player.Shot(fmt::format("help_page{}.png", page));
    }
  });
}

// The three steps of the question for a review, which closing a screen puts once enough coins are earned.
TEST_F(DISABLED_Gallery, Review) {
  options.settings = TutorialDoneSave();
  options.settings["TOTAL_COIN"] = 1000;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    for (int press = 0; press < 2; ++press) {
      player.TapButton("ButtonSettings");
      player.Wait(1.5);
    }
    constexpr std::array kAnswers = {"yes_button", "yes_button", "ok_button"};
    for (size_t step = 0; step < kAnswers.size(); ++step) {
      player.Shot(fmt::format("review{}.png", step));
      player.TapButton("Review", kAnswers[step]);
      player.Wait(1);
    }
  });
}

TEST_F(DISABLED_Gallery, Places) {
  for (int area = 1; area < Area::MAX; ++area) {
    StoredValues save = FinishedSave();
    save["MAIN_AREA"] = area;
    Take(fmt::format("area{}", area), save, [](Player& p) { p.Wait(30); });
  }
  StoredValues villa = FinishedSave();
  villa["MAIN_PLACE"] = 1;
  Take("villa", villa, [](Player& p) { p.Wait(30); });
}

TEST_F(DISABLED_Gallery, Games) {
  Take("puzzle", FinishedSave(), [](Player& p) {
    ASSERT_TRUE(EnterGame(p, "OpenPuzzle", "puzzle"));
    p.TapButton("PuzzleStart");
    p.Wait(5);
  });
  Take("dig", FinishedSave(), [](Player& p) {
    ASSERT_TRUE(EnterGame(p, "OpenDig", "dig"));
    p.Wait(2);
  });
  Take("dig_hint", FinishedSave(), [](Player& p) {
    ASSERT_TRUE(EnterGame(p, "OpenDig", "dig"));
    p.TapButton("DigStart");
    p.Wait(0.8);
  });
}

// The balloon of a saying, once it is typed out.
Ref<Speech> WholeSaying(SpeechPattern saying) {
  for (const Ref<Object>& root : Object::Roots()) {
    for (const Ref<Speech>& speech : root->Gather<Speech>()) {
      if (speech->text_pattern == saying && speech->IsTypedOut() && !speech->IsGone()) return speech;
    }
  }
  return {};
}

// The dog's farewell at the end of the tutorial.
TEST_F(DISABLED_Gallery, TutorialEnd) {
  options.settings = OpenedSave();
  Play([](Player& player) {
    ASSERT_TRUE(Learn(player, kLessons[7]));
    for (int tries = 0; !WholeSaying(SpeechPattern::TUTORIAL_FINISHED); ++tries) {
      ASSERT_LT(tries, 400);
      FollowTheFinger(player);
    }
    player.Shot("tutorial_end.png");
  });
}

// Each of the seven dogs of the first choice greets, wherever it has wandered; the last time in a narrow window.
TEST_F(DISABLED_Gallery, Greetings) {
  for (const uint64_t seed : {1, 2, 3}) {
    options.seed = seed;
    options.size = seed == 3 ? Vec2(600, 1334) : Vec2(750, 1334);
    Play([seed](Player& player) {
      ASSERT_SOON(player, player.FindPath("Dog_6"), 20);
      for (int dog = 0; dog < 7; ++dog) {
        const std::string path = fmt::format("Dog_{}/", dog);
        player.TapPath(path);
        ASSERT_SOON(player, BalloonsAreWhole(), 2);
        player.Step(2);
        player.Shot(fmt::format("greeting{}_{}.png", seed, dog));
        if (player.FindPath(path)) player.TapPath(path);
        player.Wait(0.5);
      }
    });
  }
}

// The clock's bar flashes its extra time after a run that no customer wanted.
TEST_F(DISABLED_Gallery, PuzzleFlash) {
  Take(
      "puzzle_flash", GamesOpenSave(),
      [](Player& p) {
        ASSERT_TRUE(EnterGame(p, "OpenPuzzle", "puzzle"));
        p.TapButton("PuzzleStart");
        p.Wait(3);
        PuzzleManager& puzzle = *PuzzleManager::puzzle_instance;
        for (const Ref<CharacterPuzzle>& customer : puzzle.fp->customer_list)
          customer->request_food = PanelType::STRAWBERRY;
        Lay("012345 234501 111023 012345 234501 450123");
        puzzle.board->RemoveAllRuns();
        ASSERT_SOON(p, puzzle.clock->gauge_plus->enabled && puzzle.clock->gauge_plus->size.x > 0, 3);
        p.Step(4);
      },
      kTall);
}

// The first visit to the villa, with its guests among the padlocked piles.
TEST_F(DISABLED_Gallery, VillaFirstVisit) {
  StoredValues save = VeteranSave();
  save.merge(StoredValues{{"VILLA_REG", 1}, {"MAIN_PLACE", 1}});
  AddStaff(save, 0, {1, 2, 3});
  for (int slot = 0; slot < 3; ++slot) {
    save[fmt::format("VILLA_VISIT_{}", slot)] = slot + 1;
    save[fmt::format("WORKER_PLACE_{}", slot + 1)] = 1;
  }
  for (const double seconds : {2.0, 12.0, 30.0}) {
    Take(
        fmt::format("villa_visit_{}", seconds), save, [seconds](Player& p) { p.Wait(seconds); }, kTall);
  }
}

// A chair held over the bed, where it may not be set.
TEST_F(DISABLED_Gallery, PlacingBlocked) {
  StoredValues save = MiddleSave();
  save[StockKey(FurnitureType::Chair, 4)] = 1;
  Take(
      "placing_blocked", save,
      [](Player& p) {
        Choose(p, FurnitureType::Chair, 4);
        Press(p, "SetFurniture");
        DragHeldTo(p, Manager::instance->required_bed->Owner()->position);
        p.Wait(1);
      },
      kTall);
}

// The lessons of the bath and the bed, whose walls have holes over the gauge and the furniture.
TEST_F(DISABLED_Gallery, JapaneseBathAndBed) {
  options.settings = OpenedSave();
  options.settings["LANG"] = ToInt(Language::Ja);
  Play([](Player& player) {
    for (const int lesson : {5, 6}) {
      ASSERT_TRUE(Learn(player, kLessons[lesson]));
      ASSERT_SOON(player, HelpWall::IsWallDisplay(), 20);
      player.Wait(1);
      player.Shot(fmt::format("ja_lesson{}.png", lesson + 1));
    }
  });
}

}  // namespace
}  // namespace kobalune
