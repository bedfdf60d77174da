// Balloons show whole, inside their frame and the screen, wherever their figure stands.

#include "game/characters/feels.h"
#include "game/characters/speech.h"
#include "game/data/converter.h"
#include "game/kitchen/field_flyer.h"
#include "game/scene/field.h"
#include "game/staff/select_dog.h"
#include "game/ui/ui.h"
#include "game/ui/ui_bottom_contents.h"
#include "support/careers.h"
#include "support/furnishing.h"
#include "support/place.h"
#include "support/playthrough.h"
#include "support/stand.h"

namespace kobalune {
namespace {

// The balloon that a figure is saying, once every letter is typed.
Ref<Speech> TypedOut(Ref<Speech> speech) {
  return speech && speech->IsTypedOut() && !speech->IsGone() ? speech : nullptr;
}

// What the shop's clerk says, once it is typed out.
Ref<Speech> ClerkSays(SpeechPattern saying) {
  for (const Ref<Speech>& speech : Field::instance->Owner()->Gather<Speech>()) {
    const Ref<Character> speaker = speech->Owner()->Parent()->Get<Character>();
    if (speaker->type == CharacterType::Cat && speech->text_pattern == saying) return TypedOut(speech);
  }
  return {};
}

// The part of the screen inside the frame, in the world.
Box Room(Field& screen) {
  Box frame = screen.GetMaskRect();
  frame.max.y -= screen.GetAwningDepth();
  const Ref<Camera> view = Camera::Main();
  return frame.Within({view->ScreenToWorld({0, 0}), view->ScreenToWorld(Screen::Size())});
}

void ExpectWhole(const Speech& speech, const Box& room) {
  EXPECT_TRUE(speech.bg->enabled);
  EXPECT_EQ(speech.text->text, Converter::TextPatternStr(speech.text_pattern));
  EXPECT_TRUE(room.Contains(speech.bg->WorldBounds()));
}

using Balloons = Playthrough;

// Dogs wander the room while they wait to be chosen, to its walls too.
TEST_F(Balloons, EachDogOfTheFirstChoiceGreetsWholeInsideTheRoom) {
  for (const uint64_t seed : {1, 2, 3}) {
    StartAfresh(seed);
    options.size = seed == 3 ? Vec2(600, 1334) : Vec2(750, 1334);
    Play([](Player& player) {
      ASSERT_SOON(player, player.FindPath("Dog_6"), 20);
      for (int dog = 0; dog < 7; ++dog) {
        const std::string path = fmt::format("Dog_{}/", dog);
        player.TapPath(path);
        const Ref<Object> chosen = SelectDog::instance->Owner()->Child(fmt::format("Dog_{}", dog));
        const auto greeting = [chosen] {
          const List<Ref<Speech>> said = chosen->Gather<Speech>();
          return said.empty() ? nullptr : TypedOut(said[0]);
        };
        ASSERT_SOON(player, greeting(), 2);
        ExpectWhole(*greeting(), Room(*SelectDog::instance));
        player.TapPath(path);
        player.Wait(0.5);
      }
    });
  }
}

// The clerk comes to the offer that the dog buys, on the near half of the floor, and is pleased.
TEST_F(Balloons, TheClerkIsPleasedWholeWithEachPurchaseOfTheClothesFloor) {
  options.settings = ShopperSave(900'000);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    Press(player, "ButtonShop");
    Press(player, "ShopClothes");
    Press(player, "ShopArrow");
    // The storage takes three boxes: one from each end of the aisle's near side, and one from its far side.
    for (const int offer : {0, 3, 6}) {
      SCOPED_TRACE(offer);
      player.TapPath(fmt::format("offer_{}/", offer));
      player.Wait(0.5);
      player.TapButton("FixSales");
      ASSERT_SOON(player, ClerkSays(SpeechPattern::GOOD), 3);
      ExpectWhole(*ClerkSays(SpeechPattern::GOOD), Room(*Field::instance));
      ASSERT_SOON(player, player.FindButton("CloseDeliveryVideo"), 3);
      Press(player, "CloseDeliveryVideo");
    }
  });
}

// The pixels that a renderer covers, through the camera that draws it.
Box OnScreen(const SpriteRenderer& renderer) {
  const Ref<Camera> view = Camera::Drawing(renderer.Owner()->layer);
  const Box world = renderer.WorldBounds();
  return {view->WorldToScreen(world.min), view->WorldToScreen(world.max)};
}

// What the first of the scene's balloons that shows over these pixels says, if any does.
std::optional<std::string> SaidOver(const Box& pixels) {
  for (const Ref<Speech>& speech : Manager::instance->Speeches()) {
    if (speech && !speech->IsGone() && speech->bg->enabled && OnScreen(*speech->bg).Overlaps(pixels))
      return Converter::TextPatternStr(speech->text_pattern);
  }
  return std::nullopt;
}

// The buttons of the interface lie over the scene, and balloons keep off them as they keep inside the screen: at the
// counter of a full queue, on a small screen and on a tall one, no saying shows under the dig or puzzle button.
TEST_F(Balloons, NoneShowsUnderTheButtonsOverTheScene) {
  for (const Vec2 size : {Vec2(600, 1000), Vec2(750, 1334)}) {
    SCOPED_TRACE(size.x);
    options.settings = FinishedSave();
    PutInQueue(options.settings, 20);
    options.size = size;
    Play([](Player& player) {
      ASSERT_TRUE(WaitForWagon(player));
      player.Tap(Manager::instance->main_dog->Owner());
      player.Wait(1);
      for (int frame = 0; frame < 60 * 80; ++frame) {
        player.Step();
        ASSERT_EQ(UI::CurrentUIBottomContents(), BottomType::MainStatus);
        const Ref<Object> bar = UI::GetUIBottomContents()->Owner();
        for (const char* button : {"icon_dig", "icon_puzzle"}) {
          const Box face = OnScreen(*bar->Get<SpriteRenderer>(fmt::format("{}/face", button)));
          ASSERT_EQ(SaidOver(face), std::nullopt) << "under " << button << " at frame " << frame;
        }
      }
    });
  }
}

// The balloon that says this, anywhere.
Ref<Speech> Saying(SpeechPattern saying) {
  for (const Ref<Object>& root : Object::Roots()) {
    for (const Ref<Speech>& speech : root->Gather<Speech>()) {
      if (speech->text_pattern == saying && !speech->IsGone()) return speech;
    }
  }
  return {};
}

// The main dog's balloon on the first pop-up of the tutorial lies over the scene, where the dog and the guests greet
// one another; their balloons keep off it.
TEST_F(Balloons, NoneCoversTheTutorialsFirstBalloon) {
  for (const Vec2 size : {Vec2(600, 1000), Vec2(750, 1334)}) {
    for (const uint64_t seed : {3, 6}) {
      SCOPED_TRACE(fmt::format("{} {}", size.x, seed));
      options.settings = OpenedSave();
      options.size = size;
      options.seed = seed;
      Play([](Player& player) {
        ASSERT_TRUE(WaitForWagon(player));
        int shown = 0;
        for (int frame = 0; frame < 30 * 80; ++frame) {
          player.Step();
          const Ref<Speech> lesson = Saying(SpeechPattern::LETS_TRY);
          if (!lesson || !lesson->bg->enabled) continue;
          ++shown;
          ASSERT_EQ(SaidOver(OnScreen(*lesson->bg)), std::nullopt) << "at frame " << frame;
        }
        EXPECT_GT(shown, 0);
      });
    }
  }
}

// The part of the screen inside the frame, in the world, where a picture masked to the frame shows whole.
Box Frame(Field& screen) {
  const Ref<Camera> view = Camera::Main();
  return screen.GetMaskRect().Within({view->ScreenToWorld({0, 0}), view->ScreenToWorld(Screen::Size())});
}

// With the queue full, every passer-by of the street refuses the flyer and walks on with a frown over its head, to
// either side and off the screen, on a phone's screen as on a tall one. No frown shows cut by the frame or the screen.
TEST_F(Balloons, ThePassersByWhoRefuseAFlyerFrownWholeInsideTheStreet) {
  for (const Vec2 size : {Vec2(360, 640), Vec2(750, 1334)}) {
    SCOPED_TRACE(size.x);
    options.settings = FinishedSave();
    for (int counter = 0; counter < StoreData::ORDER_MAX; ++counter) PutAtCounter(options.settings, counter);
    PutInQueue(options.settings, StoreData::WAITING_MAX);
    options.size = size;
    Play([](Player& player) {
      ASSERT_TRUE(WaitForWagon(player));
      const Ref<FieldFlyer> street = OpenStreet(player);
      int frowns = 0;
      for (int flyer = 0; flyer < 40; ++flyer) {
        HandOutFlyer(player);
        for (int frame = 0; frame < 2 * Time::kFramesPerSecond; ++frame) {
          player.Step();
          for (const Ref<Feels>& frown : street->Owner()->Gather<Feels>()) {
            const Ref<SpriteRenderer> balloon = frown->Owner()->Get<SpriteRenderer>("contents/balloon");
            if (frown->type != Feels::Type::Bad || !balloon->IsAwake()) continue;
            ++frowns;
            ASSERT_TRUE(Frame(*street).Contains(balloon->WorldBounds())) << "after flyer " << flyer;
          }
        }
      }
      EXPECT_GT(frowns, 0);
    });
  }
}

}  // namespace
}  // namespace kobalune
