/*
 * Takes garments through their whole round: bought, unpacked, worn, hung up as an outfit, sold and
 * put back in storage. The helpers drive the dressing room by touch, and the tests then hold three
 * things against each other: the clothes drawn on a figure, the clothes saved for the dog, and the
 * counts in storage. A worn garment is not counted in storage, so every change has to move a piece
 * from one side to the other. Stock and outfits are written into the settings before Play, which
 * loads them.
 */
#include "game/characters/clothes.h"

#include <random>
#include <set>

#include "game/characters/character_on_stand.h"
#include "game/furniture/field_dressup.h"
#include "game/furniture/field_dressup_dog.h"

#include "game/scene/territory.h"
#include "game/scene/touch_event.h"
#include "game/ui/finger.h"
#include "support/furnishing.h"
#include "support/staff.h"

namespace kobalune {
namespace {

constexpr ClothesType kHead = ClothesType::Head;
constexpr ClothesType kTops = ClothesType::Tops;

// These refer to the live data, so a test that wants to compare before and after must take a copy
// first.
ClothesStock& Storage() { return Data::instance->clothes_stock; }
const ClothesSet& Saved(int dog = 0) { return Data::instance->worker[dog].clothes; }
// Can be used only while the clothes screen is the open field.
Ref<FieldDressupDog> Room() { return UI::GetField().As<FieldDressup>()->dressup; }

// Reads what is drawn, not what is saved. A slot with no piece, or with a piece that has no
// sprite, counts as -1, and the third part of the set is always -1.
ClothesSet Shown(Ref<Character> figure) {
  const auto id = [&](BodyPart slot) {
    const Ref<Clothes> piece = figure->parts[slot].clothes;
    return piece && piece->renderer->sprite ? piece->id : -1;
  };
  return {id(BodyPart::ClothesHead), id(BodyPart::ClothesTops), -1};
}

std::string Counter() { return UI::GetField()->Owner()->Child("Frame/stock")->Gather<TextRenderer>().front()->text; }

void OpenDressingRoom(Player& player) {
  // The button also closes the clothes screen, so it is pressed only when that screen is not open
  // yet.
  if (!UI::IsOpenField(FieldType::Clothes)) Press(player, "ButtonClothes");
  Press(player, "ClothesArrow");
}

// Scrolls to the piece in the browser and taps it.
void Pick(Player& player, ClothesType type, int id) {
  Press(player, "TabClothes", fmt::format("tab_{}", ToInt(type)));
  for (int pull = 0; pull < 40; ++pull) {
    // A mannequin matches only if it shows this one piece and nothing else, which tells it from a
    // dog in a full outfit. It must also be within reach, as a row may be listed while it is still
    // scrolled out of sight; otherwise the list is pulled on, up to 40 times.
    for (const Ref<Character>& mannequin : UI::GetField()->Owner()->Gather<Character>()) {
      if (Shown(mannequin) == ClothesSet(type, id) && player.Reach(mannequin->touch->Owner())) {
        return player.Tap(mannequin->touch->Owner());
      }
    }
    const Vec2 list = player.window_size * Vec2(0.5F, 0.7F);
    player.Drag(list, list - Vec2(0, 110));
    player.Wait(0.2);
  }
  FAIL() << "not listed: " << id;
}

// The same two taps put a piece on and take it off: if the dog already wears it, it comes off.
void Toggle(Player& player, ClothesType type, int id) {
  Pick(player, type, id);
  Press(player, "ClothesFix");
}

void CarryInRoom(Player& player, Ref<Character> dog, std::string_view place) {
  const Ref<Object> goal = Room()->Owner()->Child(place);
  // The camera measures height from the bottom of the screen and the player's finger from the top,
  // so y is turned over: on a screen 1334 high, 300 becomes 1034.
  const Vec2 from_bottom = Object::FindTagged("Field Camera")->Get<Camera>()->WorldToScreen(goal->WorldPosition());
  PickUp(player, dog);
  player.Move({from_bottom.x, Screen::Size().y - from_bottom.y});
  player.Up();
  player.Wait(2);
}

class Wardrobe : public Playthrough {
 protected:
  Wardrobe() { options.settings = ShopperSave(70'000); }

  // Sets how many of a piece lie in storage; one that a dog wears is not among them.
  void Store(ClothesType type, int id, int count) {
    options.settings[fmt::format("CLOTHES_STOCK_UNIT_COUNT_{}_{}", ToInt(type), id)] = count;
  }
  void Wear(int head, int tops) {
    options.settings["WORKER_CLOTHES_HEAD_0"] = head;
    options.settings["WORKER_CLOTHES_TOPS_0"] = tops;
  }
};

TEST_F(Wardrobe, ABoughtHatIsWornForGood) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    Press(player, "ButtonShop");
    Press(player, "ShopClothes");
    const List<ShopData::Product>& offers = Data::instance->shop_data.products[ShopType::Clothes].list;
    const auto hat = std::find_if(offers.begin(), offers.end(),
                                  [](const ShopData::Product& offer) { return offer.type == 0 && offer.id != 0; });
    // The shop must offer a hat other than number 0, since the result of the search is used
    // without a check.
    const int id = hat->id;
    const std::string offer = fmt::format("offer_{}/", hat - offers.begin());
    // The first half of the offers lies past the arrow: of eight, numbers 0 to 3 need it pressed.
    if (hat - offers.begin() < offers.Count() / 2) Press(player, "ShopArrow");
    player.TapPath(offer);
    Press(player, "FixSales");
    player.Wait(2);

    Press(player, "ButtonClothes");
    Press(player, "DeliveryBox");
    player.Back();
    player.TapPath("Cat_0");
    player.Wait(1);
    Press(player, "AcceptDelivery");
    EXPECT_EQ(Storage().units[kHead].counts[id], 1);

    OpenDressingRoom(player);
    Toggle(player, kHead, id);
    EXPECT_EQ(Shown(Room()->current).head, id);
    Press(player, "ButtonClothes");
    EXPECT_FALSE(player.OpenScreen());
    EXPECT_EQ(Shown(UI::MainDog()).head, id);
  });
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Ref<Manager> m = Manager::instance;
    const Ref<Character> dog = m->main_dog;
    // The id is not known in this run, but the hat was chosen with an id other than 0.
    EXPECT_GT(Saved().head, 0);
    EXPECT_EQ(Shown(dog), Saved());

    Data::instance->AddCharacterStatus(0, WorkerStatus::CLEANLINESS, -100);
    CarryDogTo(player, m->required_shower->Owner()->position);
    ASSERT_SOON(player, dog->state == CharacterState::Shower, 2);
    // Clothes come off for the shower and are back on as soon as the dog is done.
    EXPECT_EQ(Shown(dog), ClothesSet());
    ASSERT_SOON(player, dog->state == CharacterState::Stay, 120);
    EXPECT_EQ(Shown(dog), Saved());

    // A sleeper keeps its pajamas, and wakes up in what it was given meanwhile.
    Data::instance->AddCharacterStatus(0, WorkerStatus::SLEEPLINESS, -100);
    CarryDogTo(player, m->required_bed->Owner()->position);
    ASSERT_SOON(player, dog->state == CharacterState::Sleep, 2);
    const ClothesSet pajamas(Area::COUNTRYSIDE, Area::COUNTRYSIDE, -1);
    EXPECT_EQ(Shown(dog), pajamas);
    OpenDressingRoom(player);
    Pick(player, kHead, 0);
    // Lowered once more so that the dog is sure to be asleep still when the hat is chosen and the
    // pajamas are checked.
    Data::instance->AddCharacterStatus(0, WorkerStatus::SLEEPLINESS, -100);
    Press(player, "ClothesFix");
    EXPECT_EQ(Shown(dog), pajamas);
    Press(player, "ButtonClothes");
    ASSERT_SOON(player, Shown(dog) == ClothesSet(kHead, 0), 120);
  });
}

TEST_F(Wardrobe, TheMansionLightsUpRoomByRoom) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    Press(player, "ButtonClothes");
    for (int level = 2; level <= ClothesStock::LevelMax; ++level) {
      const Ref<Object> room = UI::GetField()->Owner()->Child(fmt::format("Outside/Bg/mansion/room_{}", level));
      // A room shows no sprites until its level is bought, so the same search is empty before the
      // purchase and finds some after it.
      EXPECT_TRUE(room->Gather<SpriteRenderer>().empty());
      Press(player, "Plus");
      Press(player, "FixSales");
      EXPECT_FALSE(room->Gather<SpriteRenderer>().empty());
    }
    EXPECT_FALSE(player.FindButton("Plus"));
    // All the levels together cost 61,000 of the 70,000 coins that the save begins with.
    EXPECT_EQ(Data::instance->coin, 9000);
  });
}

TEST_F(Wardrobe, AnOutfitIsHungUpAndPutBackOn) {
  Wear(4, 26);
  for (int id = 0; id < 24; ++id) Store(kHead, id, id == 4 ? 0 : 1);
  Store(kTops, 26, 0);
  Store(kTops, 1, 1);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const ClothesSet berry(4, 26, -1);
    const ClothesSet other(1, 1, -1);
    OpenDressingRoom(player);
    Press(player, "ClothesHanger", "hanger_2");
    // An empty hanger has nothing to try on; it only offers to store the outfit being worn.
    EXPECT_FALSE(player.FindButton("ClothesSetDressup"));
    Press(player, "ClothesSetStock");
    Press(player, "ClothesSetOK");
    player.Back();
    // The hangers are numbered from one and the saved outfits from zero.
    EXPECT_EQ(Data::instance->worker[0].reserved_clothes[1], berry);
    Toggle(player, kTops, 1);
    Toggle(player, kHead, 1);

    // Trying on changes only what the dog in the room shows. Nothing is saved or taken from
    // storage before ClothesSetOK.
    const auto try_on = [&] {
      Press(player, "ClothesHanger", "hanger_2");
      Press(player, "ClothesSetDressup");
      EXPECT_EQ(Shown(Room()->current), berry);
    };
    try_on();
    // Choosing another hanger ends the trial, and the dog is back in what it really wears.
    Press(player, "ClothesHanger", "hanger_1");
    EXPECT_EQ(Shown(Room()->current), other);

    // A piece that has left the storage since the trial is not worn for free.
    try_on();
    Storage().DelStock(kTops, 26);
    const ClothesStock before = Storage();
    Press(player, "ClothesSetOK");
    EXPECT_EQ(Saved(), other);
    EXPECT_EQ(Storage(), before);

    // With the top in storage again, the same press now goes through, and the dog outside changes
    // too.
    Storage().AddStock(kTops, 26);
    Press(player, "ClothesSetOK");
    player.TapPath("details");
    EXPECT_EQ(Saved(), berry);
    EXPECT_EQ(Shown(Room()->current), berry);
    EXPECT_EQ(Shown(UI::MainDog()), berry);
  });
}

TEST_F(Wardrobe, AFullStorageSwapsButSwallowsNothing) {
  Wear(1, 0);
  Store(kHead, 1, 0);
  // 98 and 2 hats fill all 100 places, while the hat and top being worn are counted as none.
  Store(kHead, 2, 98);
  Store(kHead, 3, 2);
  Store(kTops, 0, 0);
  options.settings["CLOTHES_SET_HEAD_0_0"] = 2;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    OpenDressingRoom(player);
    const ClothesStock full = Storage();
    // Taking the hat off would make 101 pieces, so it stays on. The outfit on the hanger names
    // only a hat: one piece would leave and two come back, 100 - 1 + 2 = 101, and that is refused
    // as well.
    Toggle(player, kHead, 1);
    Press(player, "ClothesHanger", "hanger_1");
    Press(player, "ClothesSetDressup");
    Press(player, "ClothesSetOK");
    player.Back();
    EXPECT_EQ(Storage(), full);
    EXPECT_EQ(Shown(Room()->current), ClothesSet(1, 0, -1));

    // A swap of hat for hat keeps the total at 100, so it is allowed even now.
    Toggle(player, kHead, 2);
    EXPECT_EQ(Saved().head, 2);
    EXPECT_EQ(Storage().units[kHead].counts[1], 1);

    // Nor does a pile grow past its limit, however much room there is.
    Storage().LevelUp();
    while (Storage().AddStock(kHead, 2)) {
    }
    // Hat 3 would send hat 2 back to a pile that takes no more, so the dog keeps hat 2.
    Toggle(player, kHead, 3);
    EXPECT_EQ(Saved().head, 2);
  });
}

TEST_F(Wardrobe, NoGarmentIsLostOrGainedWhateverIsTapped) {
  Wear(1, 0);
  AddStaff(options.settings, 0, {1, 2});
  for (int id = 0; id < 4; ++id) {
    // 86 + 6 hats and 8 tops make exactly 100, so the random moves begin with a full storage,
    // where a refusal is most likely.
    Store(kHead, id, id == 0 ? 86 : 2);
    Store(kTops, id, 2);
  }
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    OpenDressingRoom(player);
    // Everything in storage plus the head and top of each of the three dogs; putting on, taking
    // off and swapping must leave this sum alone.
    const auto owned = [] {
      int count = Storage().total_count;
      for (const int dog : {0, 1, 2}) count += (Saved(dog).head != -1 ? 1 : 0) + (Saved(dog).tops != -1 ? 1 : 0);
      return count;
    };
    const int at_first = owned();
    int sold = 0;
    std::set<std::string> pressed;
    // A fixed seed repeats the same moves in every run.
    std::mt19937 whim(1);
    for (int move = 0; move < 150; ++move) {
      List<Touchable> choices = player.Touchables();
      choices.RemoveIf([](const Touchable& choice) {
        // Only the dressing room's own touchables count, without the filter behind a pop-up.
        return choice.path.find("FieldDressup") == std::string::npos || choice.path.ends_with("bg_filter");
      });
      Touchable choice = choices[static_cast<int>(whim() % choices.size())];
      // Blind taps would seldom see a deal through.
      for (const char* next : {"Sales", "ClothesFix", "FixSales", "ClothesSetOK"}) {
        for (const Touchable& other : choices) {
          if (other.button == next && whim() % 2 == 0) choice = other;
        }
      }
      // Dogs are carried to the booth, as a tap would not put them there.
      if (choice.path.find("Dog_") != std::string::npos) {
        CarryInRoom(player, choice.object->Parent()->Parent()->Get<Character>(), "DressUp/spot");
      } else {
        player.Tap(choice.point);
        player.Wait(0.2);
      }
      pressed.insert(choice.button.value_or(""));
      sold += choice.button == "FixSales" ? 1 : 0;
      // A sale takes one piece out for good, so adding the sales so far brings the sum back to
      // where it began.
      ASSERT_EQ(owned() + sold, at_first) << choice.path;
      ASSERT_THAT(Counter(), testing::HasSubstr(fmt::format("{}/100", Storage().total_count))) << choice.path;
    }
    // Without this the test could pass with no garment ever worn, hung up or sold.
    EXPECT_THAT(pressed, testing::IsSupersetOf({"ClothesFix", "ClothesSetOK", "FixSales"}));
  });
}

TEST_F(Wardrobe, StaffTakeTurnsInTheBooth) {
  AddStaff(options.settings, 0, {1, 2, 3, 14});
  AddStaff(options.settings, 1, {5});
  // Merging adds these keys and leaves alone any that are already set. Dog 6 gets a place in the
  // villa this way.
  options.settings.merge(
      StoredValues{{"VILLA_REG", 1}, {"WORKER_LEVEL_6", 3}, {"WORKER_PLACE_6", 1}, {"VILLA_VISIT_0", 6}});
  // One hat for dog 1 and one for dog 5, which take theirs in turn below.
  Store(kHead, 1, 2);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    OpenDressingRoom(player);
    EXPECT_FALSE(player.FindButton("TabArea", "tab_2"));
    EXPECT_FALSE(Room()->Owner()->Gather<Finger>().empty());

    CarryInRoom(player, Room()->dogs[0], "DressUp/spot");
    ASSERT_EQ(Room()->current->id, 1);
    EXPECT_EQ(Room()->current->Position(), Room()->Owner()->Child("DressUp/spot")->position);
    // The booth holds one dog at a time, so the main dog has to step outside when another is
    // carried in.
    EXPECT_EQ(Room()->main_dog->territory->type, TerritoryType::FieldOutside);
    EXPECT_TRUE(Room()->Owner()->Gather<Finger>().empty());
    Toggle(player, kHead, 1);
    EXPECT_EQ(Shown(StaffDog(1)).head, 1);

    // With the booth empty there is nobody to choose for.
    Press(player, "TabArea", "tab_1");
    Pick(player, kHead, 1);
    EXPECT_FALSE(player.FindButton("ClothesFix") || player.FindButton("ClothesHanger"));

    CarryInRoom(player, Room()->dogs[0], "DressUp/spot");
    Toggle(player, kHead, 1);
    EXPECT_EQ(Saved(5).head, 1);
    // Carrying the dog to the exit empties the booth again.
    CarryInRoom(player, Room()->current, "Outside/Exit_0");
    EXPECT_FALSE(Room()->current);

    Press(player, "TabArea", "tab_5");
    ASSERT_EQ(Room()->dogs.Count(), 1);
    EXPECT_EQ(Room()->dogs[0]->id, 6);
  });
}

}  // namespace
}  // namespace kobalune
