#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "game/data/save_key.h"
#include "game/furniture/furniture_controller.h"
#include "game/minigames/puzzle_manager.h"
#include "game/ui/ui.h"
#include "game/ui/ui_coin.h"
#include "game/ui/ui_mission.h"
#include "game/ui/ui_stats.h"
#include "platform/save/database.h"
#include "platform/save/save_folder.h"
#include "play/own_process.h"
#include "support/careers.h"
#include "support/effort.h"
#include "support/place.h"

namespace kobalune {
namespace {

constexpr double kStretch = 60;

bool IsAtRest(Player& player) {
  if (!Manager::IsRunning() || player.Scene() == "loading" || player.OpenScreen()) return false;
  return !FurnitureController::IsMakeover() && player.FindButton("ButtonCamera");
}

// What a lost player would do: the buttons that lead on, and otherwise the back key.
void TryToGetOn(Player& player, RandomSource& whims) {
  for (const char* path : {"ok_button", "no_button", "panel_", "grant"}) {
    if (const auto found = player.FindPath(path)) return player.Tap(found->point);
  }
  for (const char* button : {"SelectDog", "CloseMission", "Help"}) {
    if (const auto found = player.FindButton(button); found && whims.Range(0, 2) == 0) return player.Tap(found->point);
  }
  // The back key would only pause a puzzle, which ends by itself.
  if (PuzzleManager::IsPuzzleMode() && PuzzleManager::puzzle_instance->game_mode == PuzzleManager::eMode::PLAY) return;
  List<Touchable> touchables = player.Touchables();
  touchables.RemoveIf([](const Touchable& found) { return found.button == "PuzzleStart"; });
  const bool choosing = player.Scene() == "startup" || player.Scene() == "loading";
  if (choosing && !touchables.empty()) return player.Tap(touchables[whims.Range(0, touchables.Count())].point);
  player.Back();
}

int CountOf(const List<int>& ids, int id) { return static_cast<int>(std::count(ids.begin(), ids.end(), id)); }

// A hired dog is the player's own, works at one wagon, is on holiday at the villa (and may keep its wagon) or
// waits in the spare room. A dog that is not hired is nowhere.
void ExpectEachDogInOnePlace() {
  const Data& data = *Data::instance;
  for (int id = 0; id < Character::DOG_MAX; ++id) {
    SCOPED_TRACE(fmt::format("dog {} at place {}", id, ToInt(data.worker[id].place)));
    int wagons = 0;
    for (const StoreData& wagon : data.store_data)
      wagons += wagon.reg == Data::ON ? CountOf(wagon.visit_parttimer, id) : 0;
    const int holidays = CountOf(data.villa_data.visit_list, id);
    const auto expect = [&](int want_wagons, int want_holidays) {
      EXPECT_EQ(wagons, want_wagons) << "on the wagons' staff lists";
      EXPECT_EQ(holidays, want_holidays) << "on the villa's guest list";
    };
    // The main dog and a dog that is nowhere expect the same, and are told apart for the reader.
    if (id == data.main_id) {  // NOLINT(bugprone-branch-clone)
      expect(0, 0);
    } else if (data.worker[id].level <= 0) {
      expect(0, 0);
      EXPECT_EQ(data.worker[id].place, Place::NONE);
    } else if (data.worker[id].place == Place::WORK_AREA) {
      expect(1, 0);
    } else if (data.worker[id].place == Place::VILLA_AREA) {
      EXPECT_LE(wagons, 1) << "on the wagons' staff lists";
      EXPECT_EQ(holidays, 1) << "on the villa's guest list";
    } else {
      expect(0, 0);
    }
  }
  List<int> shown = {Manager::instance->main_dog->id};
  for (const Ref<Character>& dog : Manager::instance->dogs) shown.push_back(dog->id);
  for (int id = 0; id < Character::DOG_MAX; ++id) EXPECT_LE(CountOf(shown, id), 1) << "dog " << id << " in the scene";
}

// The counter is on screen and ends up showing the stored coins; a new player has none.
void ExpectCoinCounterRight(Player& player) {
  const Ref<Object> mark = UI::GetUICoin();
  ASSERT_TRUE(mark) << "no coin counter";
  const Ref<UICoin> counter = mark->GetAbove<UICoin>();
  ASSERT_TRUE(counter && counter->Owner()->IsActive()) << "no coin counter on screen";
  ASSERT_SOON(player, counter->coin == player.store.FindInt("COIN").value_or(0), 60);
}

void GetToRest(Player& player, RandomSource& whims) {
  for (int tries = 0; tries < 200 && !IsAtRest(player); ++tries) {
    TryToGetOn(player, whims);
    player.Wait(0.7);
  }
  if (!IsAtRest(player)) player.TapPath("a way out");
}

// Any mission display keeps the back key, even a note that only goes by itself.
bool IsPopupUp() { return UIMission::IsOpen() || UIStats::IsOccupying(); }

bool OpensSettings(Player& player) {
  player.TapButton("ButtonSettings");
  return player.WaitUntil([&] { return player.OpenScreen() == "Setting"; }, 5);
}

// A tap on the settings button opens them, and the back key leads back. A popup that comes up as the finger goes
// down, such as the next lesson's, takes the tap: it is answered and the tap made again. One that has come up over
// the settings is answered before the back key.
void ExpectToTakeTaps(Player& player, RandomSource& whims) {
  bool opened = OpensSettings(player);
  for (int tries = 0; tries < 3 && !opened && IsPopupUp(); ++tries) {
    GetToRest(player, whims);
    opened = OpensSettings(player);
  }
  ASSERT_TRUE(opened) << "the settings never opened";
  for (int tries = 0; tries < 20 && IsPopupUp(); ++tries) {
    TryToGetOn(player, whims);
    player.Wait(0.7);
  }
  player.Back();
  ASSERT_SOON(player, !player.OpenScreen(), 5);
  GetToRest(player, whims);
}

void ExpectNotStuck(Player& player, RandomSource& whims) {
  GetToRest(player, whims);
  ExpectEachDogInOnePlace();
  ExpectCoinCounterRight(player);
  ExpectToTakeTaps(player, whims);
}

struct Standing {
  const char* name;
  StoredValues (*save)();
};

const auto kStandings = testing::Values(Standing{"New", [] { return StoredValues(); }}, Standing{"Middle", MiddleSave},
                                        Standing{"Finished", FinishedSave});

class Unbreakable : public Playthrough, public testing::WithParamInterface<Standing> {
 protected:
  // Minutes of random play from the save, each followed by a look at whether the game is still whole.
  void Romp(const char* minutes_variable, int usual_minutes) {
    options.settings = GetParam().save();
    options.seed = static_cast<uint64_t>(Effort("KOBALUNE_SEED", 1));
    Play([&](Player& player) {
      RandomSource whims(options.seed);
      for (int minute = 0; minute < Effort(minutes_variable, usual_minutes) && !HasFailure(); ++minute) {
        SCOPED_TRACE(minute);
        player.Monkey(kStretch);
        ExpectNotStuck(player, whims);
      }
    });
  }
};

// KOBALUNE_SEED and KOBALUNE_MINUTES make other and longer runs.
TEST_P(Unbreakable, AMonkeyNeitherBreaksTheGameNorGetsItStuck) { Romp("KOBALUNE_MINUTES", 4); }

// With every frame drawn as a window draws it, texts are set and drawings made on the raster threads, large pictures
// come into textures a band at a time, scenery is drawn in the cells that the view reaches and the scene on its way is
// drawn ahead, all while the game goes on. Each frame that fills the screen is also painted afresh, and must be the
// same as the frame painted only where it changed. KOBALUNE_SEED and KOBALUNE_LIVE_MINUTES make other and longer runs.
TEST_P(Unbreakable, NorDoesOneThatSeesEveryFrame) {
  options.live = true;
  options.check_repaints = 1;
  Romp("KOBALUNE_LIVE_MINUTES", 1);
}

INSTANTIATE_TEST_SUITE_P(Saves, Unbreakable, kStandings, [](const auto& each) { return each.param.name; });

using CrookedStaff = Playthrough;

// A save that an older game or an interrupted one could leave, with each dog crooked in its own way.
TEST_F(CrookedStaff, IsStraightenedAtLoadSoThatEachDogIsInOnePlace) {
  options.settings = MiddleSave();
  options.settings["VILLA_REG"] = 1;
  // Dog 1 is on two wagons, and so is dog 4, which has been sent away; the main dog is on one too.
  AddStaff(options.settings, 0, {1, 2, 4});
  AddStaff(options.settings, 1, {1, 4, 0, 7});
  options.settings["WORKER_PLACE_4"] = -1;
  // Dog 3 works at a wagon that is not open, and dog 5 is on holiday but not on the guest list.
  AddStaff(options.settings, 2, {3, 5});
  options.settings["WAGON_REG_2"] = 0;
  options.settings["WORKER_PLACE_5"] = 1;
  // Dog 7 works and is on the guest list.
  options.settings["VILLA_VISIT_0"] = 7;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    ExpectEachDogInOnePlace();
  });
}

// What the killed game had committed last, read from a copy of the file and its log.
StoredValues LastFlush(const std::filesystem::path& folder) {
  const TempFolder copy;
  for (const char* name : {"save.db", "save.db-wal"}) {
    if (std::filesystem::exists(folder / name)) std::filesystem::copy_file(folder / name, copy.path / name);
  }
  return Database(copy.path / "save.db").ReadAll();
}

class Mistreated : public Playthrough, public testing::WithParamInterface<Standing> {};

// KOBALUNE_SEED and KOBALUNE_KILLS make other and longer runs.
TEST_P(Mistreated, KilledInTheMiddleOfPlayTheGameStartsAgainWithItsLastFlush) {
  options.settings = GetParam().save();
  options.seed = static_cast<uint64_t>(Effort("KOBALUNE_SEED", 1));
  Play([](Player& player) { player.Wait(5); });
  RandomSource moments(options.seed);
  for (int kills = 0; kills < Effort("KOBALUNE_KILLS", 1); ++kills) {
    SCOPED_TRACE(kills);
    ++options.seed;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      Player player(options);
      player.Monkey(1e6);
    }
    usleep(static_cast<useconds_t>(moments.Range(200'000, 1'200'000)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const StoredValues flushed = LastFlush(folder.path);
    Play([&](Player& player) {
      // Starting may add what follows from the save, such as missions that its counters have reached.
      const StoredValues& loaded = player.store.Values();
      for (const auto& [key, value] : flushed) {
        const auto found = loaded.find(key);
        EXPECT_TRUE(found != loaded.end() && found->second == value) << key << " is not as it was last saved";
      }
      ExpectNotStuck(player, moments);
    });
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path / "save.damaged-1.db"));
}

INSTANTIATE_TEST_SUITE_P(Saves, Mistreated, kStandings, [](const auto& each) { return each.param.name; });

// The key itself, and its first slots with up to three indices.
void Spoil(StoredValues& save, std::string key, const StoredValue& value) {
  for (int indices = 0; indices <= 3; ++indices, key += "_0") {
    save[key] = value;
    save[key + "_1"] = value;
  }
}

class SpoiltKeys : public testing::TestWithParam<StoredValue> {};

// Faults are allowed here: they are how the game says that it has found nonsense. Crashes and hangs are not.
TEST_P(SpoiltKeys, NeverCrashOrHangTheGame) {
  for (int family = 0; family < EnumCount<SaveKey>(); family += Effort("KOBALUNE_KEY_STEP", 9)) {
    SimulationOptions options{.settings = MiddleSave()};
    const std::string key(EnumName(static_cast<SaveKey>(family)));
    Spoil(options.settings, key, GetParam());
    EXPECT_TRUE(RunInOwnProcess([&options] {
      Player player(options);
      player.Wait(14);
      player.Monkey(Effort("KOBALUNE_SECONDS", 10));
      return true;
    })) << key;
  }
}

// The villa's area beside a place that is missing or spoilt, which reads as a wagon's, starts at the countryside's.
TEST_P(SpoiltKeys, NorDoesTheVillasAreaBesideAPlaceThatIsNoPlace) {
  for (const bool spoilt : {false, true}) {
    SimulationOptions options{.settings = MiddleSave()};
    options.settings["MAIN_AREA"] = -1;
    if (spoilt) options.settings["MAIN_PLACE"] = GetParam();
    EXPECT_TRUE(RunInOwnProcess([&options] {
      Player player(options);
      RandomSource whims(options.seed);
      if (!WaitForWagon(player) || player.Scene() != "wagon_0") return false;
      ExpectNotStuck(player, whims);
      return !testing::Test::HasFailure();
    })) << (spoilt ? "spoilt" : "missing");
  }
}

INSTANTIATE_TEST_SUITE_P(With, SpoiltKeys,
                         testing::Values(int64_t{-2}, int64_t{2'147'483'647}, std::string("9223372036854775807")));

}  // namespace
}  // namespace kobalune
