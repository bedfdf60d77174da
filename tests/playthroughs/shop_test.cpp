/*
 * Follows goods through the shop: offers are bought for coins, wait as delivery boxes, come with
 * the courier, and end in storage, in the scene or sold again. The fixture starts with 2000 coins
 * and offers of one known chair, so prices and counts can be worked out. The tests read and
 * sometimes set the live Data directly, while taps and waits drive the screens. Several start the
 * game again to see what was stored. The last test checks the layout of the shelves without a
 * game.
 */
#include "engine/art/strings.h"
#include "game/characters/character.h"
#include "game/data/language.h"
#include "game/data/price.h"
#include "game/kitchen/shop_shelves.h"
#include "game/scene/custom_text.h"
#include "game/scene/route_node.h"
#include "game/services/ad_manager.h"
#include "game/staff/services.h"
#include "game/ui/tutorial.h"
#include "support/furnishing.h"
#include "support/log_capture.h"
#include "support/playthrough.h"
#include "support/stand.h"

namespace kobalune {
namespace {

constexpr FurnitureType kChair = FurnitureType::Chair;
// Buying, ordering, placing and counting all use this one type and number, so StoredChairs sees
// each chair the tests bring in.
constexpr int kChairId = 4;
// An hour before the tests' clock, in ticks.
constexpr const char* kEarlier = "639028548000000000";

class Shopping : public Playthrough {
 protected:
  // The shop has just drawn its offers, and they are all that chair.
  Shopping() {
    options.settings = ShopperSave(2000);
    OfferOnly(options.settings, kChair, kChairId);
  }

  // Boxes are stored under consecutive numbers from zero. Their time lies in the past, so the
  // courier can bring them without a wait.
  void OrderChairs(int boxes) {
    for (int box = 0; box < boxes; ++box) {
      options.settings[fmt::format("FURNITURE_DELIVERY_TIME_{}", box)] = kEarlier;
      options.settings[fmt::format("FURNITURE_DELIVERY_TYPE_{}", box)] = ToInt(kChair);
      options.settings[fmt::format("FURNITURE_DELIVERY_ID_{}", box)] = kChairId;
    }
  }
};

// Returns the live storage by reference, so a test that assigns through it changes the running
// game.
FurnitureStock& Storage() { return Data::instance->furniture_stock; }
int StoredChairs() { return Storage().units[kChair].counts[kChairId]; }

void TapCourier(Player& player) {
  // The driver does not exist between deliveries, hence the null check before its state. A tap
  // counts only once it has arrived, which may take up to 30 seconds.
  ASSERT_SOON(player, Services::DeliveryDriver() && Services::DeliveryDriver()->state == CharacterState::DeliveryArrive,
              30);
  EXPECT_TRUE(Services::DeliveryDriver()->HasItem(ItemType::DeliveryBox));
  player.Tap(Services::DeliveryDriver()->Owner());
}

TEST_F(Shopping, AChairIsBoughtPlacedSatOnAndSold) {
  // Worked out once here and copied into the second launch, where it serves both for the cost and
  // for the resale.
  const int price = Price::BuyFurniture(kChair, kChairId);
  PutAtCounter(options.settings, 0);
  StockFridge(options.settings, 0, FoodType::STRAWBERRY, 5);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    Press(player, "ButtonShop");
    // The slash ends the name, so that offer_1/ would not also match offer_10.
    player.TapPath("offer_0/");
    Press(player, "FixSales");
    ASSERT_SOON(player, player.FindButton("CloseDeliveryVideo"), 3);
    Press(player, "CloseDeliveryVideo");
    EXPECT_FALSE(player.FindPath("offer_0/"));

    Press(player, "ButtonFurniture");
    TapCourier(player);
    Press(player, "AcceptDelivery");
    Choose(player, kChair, kChairId);
    Press(player, "SetFurniture");
    EXPECT_FALSE(player.FindButton("MakeoverSet")) << "it appears over the cab";
    DragHeldTo(player, kOpenGround);
    Press(player, "MakeoverSet");
    player.Back();
    player.Wait(1);
    // The launch ends with this screen still open, so the chair found by the next one was kept
    // without finishing the makeover.
    EXPECT_EQ(player.OpenScreen(), "Makeover");
  });
  Play([price](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    EXPECT_EQ(Data::instance->coin, 2000 - price);
    // Placing took the chair out of storage, so it is counted in the scene and not in both.
    EXPECT_EQ(StoredChairs(), 0);
    EXPECT_EQ(player.GetInt("SHOP_PRODUCT_SOLDOUT_0_0"), 1);
    const Ref<Furniture> chair = Placed(kChair, kChairId);
    ASSERT_TRUE(chair);
    EXPECT_EQ(chair->Owner()->position, kOpenGround);

    OpenKitchen(player);
    WaitForCustomer(player, 0);
    Bake(player, 0);
    Top(player, 0, 0);
    Sell(player, 0, 0);
    CloseScreen(player);
    // Looked up anew on each call, since the character on the chair's node comes and goes. The
    // node is empty until the customer has walked there with the crepe.
    const auto sitter = [chair] { return chair->spots[0]->node->character; };
    ASSERT_SOON(player, sitter() && sitter()->state == CharacterState::CrepeEating, 40);
    // Dogs are staff, so another type shows that the customer sits there.
    EXPECT_NE(sitter()->type, CharacterType::Dog);

    player.Back();
    player.Wait(1);
    // Read after the crepe was sold, so that income does not mix with the resale.
    const int coins = Data::instance->coin;
    Browse(player, kChair);
    Press(player, "RunMakeover");
    player.Tap(chair->Owner());
    // The chair has to return from the scene to storage first, because selling starts from the
    // storage list.
    Press(player, "MakeoverPutBack");
    Press(player, "MakeoverFinished");
    Choose(player, kChair, kChairId);
    Press(player, "Sales");
    Press(player, "FixSales");
    // A fifth of the price comes back, rounded down by the integer division: a price of 104 would
    // give 20.
    EXPECT_EQ(Data::instance->coin, coins + price / 5);
    player.Wait(1);
    // That was the last chair of its kind, so there is nothing left to sell or place.
    EXPECT_FALSE(player.FindButton("Sales") || player.FindButton("SetFurniture"));
  });
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    EXPECT_FALSE(Placed(kChair, kChairId));
    EXPECT_EQ(StoredChairs(), 0);
  });
}

TEST_F(Shopping, APurchaseIsRefusedWithoutCoinsOrRoom) {
  // Two boxes are already on their way, so one more purchase fills the three that may wait.
  OrderChairs(2);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    Data& data = *Data::instance;
    const int price = Price::BuyFurniture(kChair, kChairId);
    Press(player, "ButtonShop");
    // Taps the second offer, which stays unsold throughout, and checks that the confirm button is
    // missing and which notice stands in the dialog. It then closes the dialog, so the shop is
    // ready for the next case.
    const auto expect_refusal = [&](std::string_view notice) {
      player.TapPath("offer_1/");
      player.Step();
      EXPECT_FALSE(player.FindButton("FixSales")) << notice;
      const auto& shown = UI::GetField()->Owner()->Child("FieldSales/notice")->Children();
      EXPECT_EQ(shown.empty() ? "" : shown[0]->name, notice);
      player.Back();
      EXPECT_EQ(player.OpenScreen(), "Shop");
    };
    // One coin too few is the closest case that must fail. The exact price follows, so the next
    // refusal can come only from the full storage.
    data.SetCoinCount(price - 1);
    expect_refusal("");
    data.SetCoinCount(price);
    Storage().total_count = FurnitureStock::CapacityMax;
    expect_refusal("sales_stock_over");
    // Undoes the full storage, or the purchase below would be refused as well.
    Storage().total_count = 0;

    // Closing the shop in the middle of the hand-over still completes it.
    player.TapPath("offer_0/");
    // A bare tap without the second that Press waits, so the next press closes the shop while the
    // hand-over is still running.
    player.TapButton("FixSales");
    Press(player, "ButtonShop");
    // The purse held exactly the price, so zero shows that it was taken, and taken once.
    EXPECT_EQ(data.coin, 0);
    EXPECT_EQ(player.GetInt("SHOP_PRODUCT_SOLDOUT_0_0"), 1);

    data.SetCoinCount(price);
    Press(player, "ButtonShop");
    // The coins suffice and the storage has room, which leaves the number of boxes as the reason.
    expect_refusal("sales_box_over");
    EXPECT_EQ(data.coin, price);
    // Two ordered and one bought make three, and the refused purchase has added none.
    EXPECT_EQ(Storage().delivery_list.Count(), 3);
  });
}

TEST_F(Shopping, TheBackKeyClosesTheSaleDialogAndTheNoticeOneAPress) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    Press(player, "ButtonShop");
    player.TapPath("offer_0/");
    player.Wait(1);
    // The press goes to the sale dialog alone, so the shop under it must still be open.
    player.Back();
    player.Wait(1);
    EXPECT_FALSE(player.FindButton("FixSales"));
    ASSERT_EQ(player.OpenScreen(), "Shop");

    player.TapPath("offer_0/");
    Press(player, "FixSales");
    ASSERT_SOON(player, player.FindButton("CloseDeliveryVideo"), 3);
    // The purchase is already done when the notice shows, so closing it this way must not undo the
    // sale.
    player.Back();
    player.Wait(1);
    EXPECT_FALSE(player.FindButton("CloseDeliveryVideo"));
    EXPECT_FALSE(player.FindPath("offer_0/")) << "sold out";
    EXPECT_EQ(player.OpenScreen(), "Shop");
  });
}

TEST_F(Shopping, BoxesWaitUntilTheStorageHasRoom) {
  OrderChairs(3);
  // With 99 tables in storage the first chair makes 100 pieces, and the second finds no room.
  options.settings[StockKey(FurnitureType::Table, 0)] = 99;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    Press(player, "ButtonFurniture");
    TapCourier(player);
    Press(player, "AcceptDelivery");
    TapCourier(player);
    // Without room the panel can be closed but not accepted, and the box stays in the list: three
    // less the accepted one leaves two.
    EXPECT_FALSE(player.FindButton("AcceptDelivery"));
    Press(player, "CloseDelivery");
    EXPECT_FALSE(player.FindButton("CloseDelivery"));
    EXPECT_EQ(Storage().delivery_list.Count(), 2);
    EXPECT_FALSE(player.FindButton("DeliveryBox", "box_3"));

    // The back key closes one panel at a time.
    Press(player, "DeliveryBox", "box_2");
    player.Back();
    Press(player, "Plus");
    player.Back();
    Press(player, "Plus");
    Press(player, "FixSales");
    // More room costs 100 of the 2000 coins. The two Plus panels closed with the back key must not
    // have cost anything.
    EXPECT_EQ(Data::instance->coin, 1900);

    for (int box = 0; box < 2; ++box) {
      TapCourier(player);
      Press(player, "AcceptDelivery");
    }
    const Ref<Character> dog = UI::GetField()->main_dog;
    // After the courier has gone the dog still carries a box, so the chairs are counted only when
    // its paws are empty.
    ASSERT_SOON(player, !Services::DeliveryDriver() && dog->IsEnabled() && !dog->HasItem(ItemType::DeliveryBox), 20);
    // One chair came before the storage was full and two after it was extended.
    EXPECT_EQ(StoredChairs(), 3);
    EXPECT_FALSE(player.FindButton("DeliveryBox"));
  });
}

TEST_F(Shopping, OffersChangeAfterHalfAnHourOrAVideo) {
  options.settings.erase("SHOP_REPLACE_TIME");
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    // A reference to the live data, which changes under the test. The copies taken below keep the
    // earlier offers for comparison.
    const ShopData& shop = Data::instance->shop_data;
    Press(player, "ButtonShop");
    // Closes the shop, lets the offers reach the given age, opens it again and returns whether
    // they have changed.
    const auto reopen_after = [&](int seconds) {
      const ShopData before = shop;
      Press(player, "ButtonShop");
      const int64_t whole_seconds_open = (Clock::Now() - shop.time) / Clock::kTicksPerSecond;
      // Skips most of the time with the game away and leaves about 30 seconds to be played. For
      // 1800 seconds with 10 already gone that is 1760 away. The margin covers the way back to the
      // wagon, and the wait below then stops close to the wanted age.
      player.Away(static_cast<double>(seconds - whole_seconds_open - 30));
      EXPECT_TRUE(WaitForWagon(player));
      EXPECT_TRUE(player.WaitUntil([&] { return Clock::Now() - shop.time >= seconds * Clock::kTicksPerSecond; }, 40));
      Press(player, "ButtonShop");
      return shop.products != before.products;
    };
    // One second short of half an hour must keep the offers.
    EXPECT_FALSE(reopen_after(1799));
    player.Wait(2);
    // The shop stayed open past the half hour, and the timer has to stop at zero instead of
    // counting below it.
    EXPECT_EQ(UI::GetField()->Owner()->Get<CustomText>("Frame/timer_area/timer/text")->Text()->text, "00:00");

    const ShopData stale = shop;
    Press(player, "ShopReplacementVidoe");
    ASSERT_SOON(player, shop.products != stale.products, 5);
    EXPECT_TRUE(reopen_after(1800));
  });
}

// An offer takes a tap only where the window shows it: each one that a tap reaches, on either floor before it
// scrolls, comes up for sale, and none that lies beyond the frame is offered to a finger.
TEST_F(Shopping, EachOfferWithinReachComesUpForSale) {
  // Replaces the save with the single chair, so that offers of different shapes are on the
  // shelves.
  options.settings = ShopperSave(900'000);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    Press(player, "ButtonShop");
    for (const std::string_view floor : {"", "ShopClothes"}) {
      if (!floor.empty()) Press(player, floor);
      List<std::string> offers;
      for (const Touchable& touchable : player.Touchables()) {
        const size_t at = touchable.path.find("/offer_");
        // Cuts out the part from offer_ through the next slash: a/offer_3/x gives offer_3/. The
        // slash keeps the later taps from hitting a longer number.
        if (at != std::string::npos)
          offers.push_back(touchable.path.substr(at + 1, touchable.path.find('/', at + 1) - at));
      }
      // Without this the loop below would pass on a floor where no offer could be touched.
      EXPECT_GE(offers.Count(), 4) << floor;
      for (const std::string& offer : offers) {
        SCOPED_TRACE(offer);
        player.TapPath(offer);
        player.Wait(0.5);
        ASSERT_EQ(player.OpenScreen(), "Shop");
        // The sale dialog is a child of the shop's field, so the open screen is still the shop and
        // the dialog has to be looked up under it.
        EXPECT_TRUE(UI::GetField()->Owner()->Child("FieldSales"));
        player.Back();
        player.Wait(0.5);
      }
    }
  });
}

// The words of a picture of text, which falls back on English where its language has none of its own.
std::string WordsOf(const Sprite& picture) {
  const std::string_view name = std::string_view(picture.Name()).substr(std::string_view("text:").size());
  const size_t at = name.find('@');
  if (at == std::string_view::npos) return Strings::Get(name);
  return Strings::Get(name.substr(0, at), name.substr(at + 1));
}

// The timer's caption is not translated: Japanese and Chinese have their own, every other language shows English.
TEST_F(Shopping, TheTimersCaptionIsJapaneseChineseOrEnglish) {
  for (const Language language : EnumValues<Language>()) {
    SCOPED_TRACE(EnumName(language));
    // The language is read at the start, so each one gets a launch of its own.
    options.settings["LANG"] = ToInt(language);
    Play([language](Player& player) {
      ASSERT_TRUE(WaitForWagon(player));
      Press(player, "ButtonShop");
      const Ref<SpriteRenderer> caption = UI::GetField()->Owner()->Get<SpriteRenderer>("Frame/timer_area/tips");
      EXPECT_TRUE(caption->IsAwake());
      const std::string expected = language == Language::Ja      ? "商品入れ替えまで"
                                   : language == Language::Zh_cn ? "商品更换仍需等候"
                                   : language == Language::Zh_tw ? "商品更換仍需等候"
                                                                 : "Until product replacement";
      EXPECT_EQ(WordsOf(caption->sprite), expected);
    });
  }
}

TEST_F(Shopping, BothOutcomesOfAReplacementVideoAreLogged) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    Press(player, "ButtonShop");
    for (const auto& [answer, line] : {std::pair{"videoAdFailedToPlay", "Shop : FailedReplacementVideo"},
                                       {"videoAdPlayed", "Shop : CompletedReplacementVideo"}}) {
      // A new capture for each round, so a line logged by the first answer cannot satisfy the
      // second.
      LogCapture log;
      player.TapButton("ShopReplacementVidoe");
      // Gives the host's answer by hand, which lets the test choose failure as well as success.
      // The step afterwards lets the game act on it.
      Object::FindNamed(AdManager::kObjectName)->Send({answer});
      player.Step();
      EXPECT_THAT(log.Take(), testing::HasSubstr(line));
      player.Wait(1);
    }
  });
}

TEST_F(Shopping, TheShopOpensGrandlyAndItsLiftWaitsForAMission) {
  // Unlike the fixture's save, this one leaves the shop's opening and its clothes floor still to
  // be earned.
  options.settings = TutorialDoneSave();
  options.settings["COIN"] = 9000;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    // Completes the first mission of a category and sees its popup through. The popup gets eight
    // seconds before the tap that dismisses it.
    const auto celebrate = [&player](MissionCategory category) {
      Tutorial::SetMissionAchieved(category, 0);
      ASSERT_SOON(player, player.FindPath("UIMissionComplete"), 5);
      player.Wait(8);
      player.TapPath("UIMissionComplete");
      player.Wait(1);
    };
    celebrate(MissionCategory::Earnings);
    ASSERT_SOON(player, player.OpenScreen() == "ShopOpening", 3);
    // The opening shows itself without anything for sale and closes on its own, so no button is
    // pressed here.
    EXPECT_FALSE(player.FindPath("offer_"));
    ASSERT_SOON(player, !Field::instance, 10);

    Press(player, "ButtonShop");
    Press(player, "ShopClothes");
    // The button for the clothes floor is there, but pressing it leads nowhere until the
    // customers' mission is done.
    EXPECT_FALSE(player.FindPath("Mannequin"));
    Press(player, "ButtonShop");
    celebrate(MissionCategory::Customers);

    Press(player, "ButtonShop");
    Press(player, "ShopClothes");
    EXPECT_TRUE(player.FindPath("Mannequin"));
    Press(player, "ShopFurniture");
    EXPECT_FALSE(player.FindPath("Mannequin"));
    Press(player, "ShopClothes");
    // The sixth offer is not within reach until the shelves have been moved on.
    Press(player, "ShopArrow");
    player.TapPath("offer_5/");
    Press(player, "FixSales");
    // Offers are numbered like the list they are drawn from, so offer_5 is entry 5.
    const ShopData::Product bought = Data::instance->shop_data.products[ShopType::Clothes].list[5];
    EXPECT_EQ(Data::instance->clothes_stock.delivery_list.front().clothes,
              ClothesSet(static_cast<ClothesType>(bought.type), bought.id));
    EXPECT_EQ(Data::instance->coin, 9000 - ShopShelves::PriceOf(ShopType::Clothes, bought));
  });
}

TEST(ShopShelvesTest, PiecesShareAShelfOnlyWhileTheyFit) {
  // The widths 0.2 and 0.3 share a shelf, but 0.34 and 0.31 are too wide together, so the last
  // piece moves to shelf 2. Each expected height is -0.43 less half the piece's own: 0.26 gives
  // -0.56, and 0.46 gives -0.66.
  const List<ShopShelves::Spot> spots =
      ShopShelves::ArrangeFurniture({{0.2F, 0.26F}, {0.3F, 0.46F}, {0.34F, 0.2F}, {0.31F, 0.2F}});
  ASSERT_EQ(spots.Count(), 4);
  EXPECT_EQ(spots[0].pos, Vec2(0.03F, -0.56F));
  EXPECT_EQ(spots[1].pos, Vec2(0.35F, -0.66F));
  EXPECT_EQ(spots[2].pos, Vec2(1.29F, -0.53F));
  EXPECT_EQ(spots[3].shelf, 2);
  // Two pieces 0.4 wide do not fit side by side, so each takes a shelf. Eight of the sixteen get a
  // place, and the rest are left out of the result.
  EXPECT_EQ(ShopShelves::ArrangeFurniture(List<Vec2>(16, {0.4F, 0.2F})).Count(), 8);
}

}  // namespace
}  // namespace kobalune
