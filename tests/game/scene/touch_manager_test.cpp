/*
 * Plays pointer strokes against a touch manager and compares the callbacks that they cause, in
 * order, as one string. Each listener of the fixture has a collider and callbacks that append to
 * `heard`. Press, Slide and Lift step the world after the pointer input, so that its events have
 * arrived before the next input, and Lift hands the text over and empties it for the next stroke.
 * The later tests turn to a destroyed drag target, the modes, the screen's registrations and the
 * look of a pressed button.
 */
#include "game/scene/touch_manager.h"

#include "game/scene/button_object.h"
#include "support/world_test.h"

namespace kobalune {
namespace {

constexpr Vec2 kPlate{-0.5F, 0};
constexpr Vec2 kDog{0.5F, 0};
constexpr Vec2 kGrass{0, 1};

// A plate that cannot be dragged and a dog that can, both of which write what happens to them in `heard`.
class TouchTest : public WorldTest {
 protected:
  TouchTest() {
    tm->SetTargetCamera(camera);
    tm->SetMode(TouchManager::MainMode);
    dog->use_drag = true;
    // The screen's listener stands far from the places that the strokes use, so what it hears
    // comes through this registration and not through its collider.
    tm->RegisterScreenTouchEvent(Listening("screen", {9, 9}));
  }

  Ref<TouchEvent> Listening(const std::string& name, Vec2 place) {
    const Ref<Object> object = Object::Create(name);
    object->layer = Layer::MainContents;
    object->position = place;
    object->Add<BoxCollider>()->size = {0.3F, 0.3F};
    const Ref<TouchEvent> event = object->Add<TouchEvent>();
    // The pairs hold the addresses of the event's members, so that Add reaches the members
    // themselves and not copies.
    for (const auto& [source, what] : {std::pair{&event->ClickDown, "down"},
                                       {&event->ClickUp, "up"},
                                       {&event->ClickCancel, "cancel"},
                                       {&event->DragStart, "lift"},
                                       {&event->DragEnd, "drop"}}) {
      source->Add({event, [this, line = name + ":" + what + " "] { heard += line; }});
    }
    return event;
  }

  void Press(Vec2 place) {
    world.PointerDown(camera->WorldToScreen(place));
    Step(2);
  }
  void Slide(Vec2 place) {
    world.PointerMove(camera->WorldToScreen(place));
    Step(3);
  }
  std::string Lift() {
    world.PointerUp();
    Step(2);
    return std::exchange(heard, "");
  }
  std::string Stroke(const List<Vec2>& places) {
    Press(places.front());
    // The first place is pressed and then slid to as well, so even a stroke of one place has a
    // move, one that goes nowhere.
    for (const Vec2 place : places) Slide(place);
    return Lift();
  }

  std::string heard;
  Ref<Camera> camera = Object::Create("camera")->Add<Camera>();
  Ref<TouchManager> tm = Object::Create("input")->Add<TouchManager>();
  Ref<TouchEvent> plate = Listening("plate", kPlate);
  Ref<TouchEvent> dog = Listening("dog", kDog);
};

TEST_F(TouchTest, EachStrokeGivesItsEvents) {
  // A shift of 0.015 leaves the dog's stroke a tap and one of 0.03 makes it a drag. A plate that
  // is left hears a cancel, and after a return it hears the release without a second down. On the
  // grass, a slide of 0.02 already costs the screen its tap.
  const std::pair<List<Vec2>, std::string> cases[] = {
      {{kPlate}, "plate:down plate:up "},
      {{kPlate, kDog}, "plate:down plate:cancel "},
      {{kPlate, kGrass, kPlate}, "plate:down plate:cancel plate:up "},
      {{kDog, kDog + Vec2(0.015F, 0)}, "dog:down dog:up "},
      {{kDog, kDog + Vec2(0.03F, 0), kPlate}, "dog:down dog:lift dog:drop "},
      {{kGrass}, "screen:up "},
      {{kGrass, kGrass + Vec2(0.02F, 0)}, ""},
      {{kGrass, kPlate}, ""},
  };
  for (const auto& [places, events] : cases) EXPECT_EQ(Stroke(places), events);
}

TEST_F(TouchTest, NothingInheritsTheDragOfADestroyedObject) {
  plate->Drag.Add({plate, [this] { heard += "plate:drag "; }});
  Press(kDog);
  Slide(kDog + Vec2(0.05F, 0));
  dog->Owner()->DestroyNow();
  // The pointer now lies over the plate with the drag's owner gone: the plate must hear no drag
  // and the dog no drop.
  Slide(kPlate);
  EXPECT_EQ(Lift(), "dog:down dog:lift ");
  EXPECT_EQ(Stroke({kPlate}), "plate:down plate:up ");
}

TEST_F(TouchTest, ModesLetTapsFallThroughToTheScreen) {
  tm->SetMode(TouchManager::SubMode);
  EXPECT_EQ(Stroke({kPlate}), "screen:up ");
}

TEST_F(TouchTest, OnlyLivingRegistrationsCountAsAnOpenScreen) {
  tm->RegisterScreenTouchEvent(plate);
  EXPECT_TRUE(tm->IsExecuteScreenTouchEvent());
  plate->Owner()->DestroyNow();
  EXPECT_FALSE(tm->IsExecuteScreenTouchEvent());
  EXPECT_EQ(heard, "screen:up plate:up ");
}

TEST_F(TouchTest, AKeySinksAndComesBackToItsOwnSizeAndColour) {
  const Ref<ButtonObject> button = Template::Find("Prefab/UI/Button").Instantiate<ButtonObject>();
  button->Init();
  button->SetFace("mint");
  const auto look = [&] {
    return std::tuple(button->sr->sprite, button->sr->size.y, button->mark->Owner()->position.y);
  };
  const auto at_rest = look();

  // The origin lies clear of the plate, whose collider ends at -0.5 + 0.15 = -0.35, and likewise
  // of the dog.
  Press({});
  EXPECT_EQ(button->sr->sprite.Name(), "ui/buttons#Separate_down.mint");
  EXPECT_FLOAT_EQ(button->sr->size.y, 0.22F);
  // Sliding off and back presses it without the pressed look, so its release has nothing to undo.
  Slide(kGrass);
  Slide({});
  Lift();
  EXPECT_EQ(button->state, ButtonState::KeepDepression);
  button->Convex();
  EXPECT_THAT(look(), testing::FieldsAre(std::get<0>(at_rest), testing::FloatEq(std::get<1>(at_rest)),
                                         testing::FloatNear(std::get<2>(at_rest), 1e-6F)));
}

}  // namespace
}  // namespace kobalune
