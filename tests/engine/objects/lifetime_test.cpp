/*
 * Checks how long objects, references, listeners and routines live, and how input and faults are
 * spread over or kept within frames. Probes carry callbacks that act during a Step and write to
 * the diary, whose order is the evidence. Callbacks and listeners are bound to an owner and must
 * fall silent once it is destroyed. References to dead objects turn false and throw a Fault when
 * used.
 */
#include "support/probe.h"
#include "support/world_test.h"

namespace kobalune {
namespace {

using Lifetime = WorldTest;

// Each mark follows a different kind of wait, so the diary tells which wait has ended. The first
// mark is written inside StartRoutine, before any frame passes.
Routine Count(Ref<Probe> probe) {
  probe->Mark(0);
  co_await WaitSeconds{0.1F};
  probe->Mark(1);
  co_await EndOfFrame{};
  probe->Mark(2);
  co_await NextFrame{};
  probe->Mark(3);
}

// The routine destroys its own owner while it is running, and must then never be resumed from its
// second wait.
Routine DestroyOwnObject(Ref<Probe> probe) {
  co_await NextFrame{};
  probe->Owner()->DestroyNow();
  co_await NextFrame{};
  ADD_FAILURE() << "resumed without an owner";
}

TEST_F(Lifetime, DestroyWaitsForTheEndOfTheFrameAndTakesEveryReferenceAlong) {
  const Ref<Probe> parent = Probe::Create("parent");
  const Ref<Probe> child = Probe::Create("child", parent->Owner());
  // Destroy is called during update, but the child must still get its late update in this frame
  // and find its parent's name intact in on_destroy.
  parent->on_update = {parent, [parent] { parent->Owner()->Destroy(); }};
  child->on_late_update = {child, [child] { child->Note("late"); }};
  child->on_destroy = {child, [child] { child->Note("leaves-" + child->Owner()->Parent()->name); }};
  Step();
  EXPECT_EQ(Probe::TakeDiary(), "child:late child:leaves-parent");

  const Ref<Probe> successor = Probe::Create("successor");
  EXPECT_FALSE(child || parent);
  // An object made after the deaths must not be taken for a dead one, so the old reference stays
  // unequal to the new.
  EXPECT_NE(child, successor);
  EXPECT_THROW(child->Mark(0), Fault);
}

TEST_F(Lifetime, AFaultIsLoggedAndTheFrameGoesOn) {
  const Ref<Probe> clumsy = Probe::Create("clumsy");
  const Ref<Probe> rash = Probe::Create("rash");
  const Ref<Probe> next = Probe::Create("next");
  // The first fault is an index out of range, the second a call through a reference that died one
  // line earlier. Each ends only its own callback, so the third probe still updates.
  clumsy->on_update = {clumsy, [clumsy] { clumsy->entries[-1].amount = 1; }};
  rash->on_update = {rash, [rash] {
                       rash->Owner()->DestroyNow();
                       rash->Mark(0);
                     }};
  next->on_update = {next, [next] { next->Note("update"); }};
  Step();
  EXPECT_EQ(Probe::TakeDiary(), "next:update");
  EXPECT_EQ(FaultCount(), 2);
  ForgetFaults();
}

TEST_F(Lifetime, ListenersMayChangeWhileTheyRunAndGoWithTheirOwner) {
  const Ref<Probe> a = Probe::Create("a");
  const Ref<Probe> b = Probe::Create("b");
  Event<int> event;
  event.Add({a, [&](int) { b->Owner()->DestroyNow(); }});
  // Three listeners of a and one of b are added, then a single one of a's is removed again, which
  // leaves two although all three are equal.
  for (const Ref<Probe>& owner : {a, b, a, a}) event.Add({owner, &Probe::Mark});
  event.Remove({a, &Probe::Mark});
  event.Add({a, [&](int) { event.Clear(); }});
  // The first listener destroys b during the call, so b's mark is skipped. The last one clears the
  // event, so the 7 is noted twice and the 8 not at all.
  event(7);
  event(8);
  EXPECT_EQ(Probe::TakeDiary(), "a:7 a:7");
}

TEST_F(Lifetime, RoutinesKeepTimeRestWhileInactiveAndDieWithTheirOwner) {
  const Ref<Probe> probe = Probe::Create("p");
  const RoutineHandle handle = probe->StartRoutine(Count(probe));
  Step(7);
  EXPECT_EQ(Probe::TakeDiary(), "p:0");
  // The wait for the end of the frame finishes in the same frame that ended the timed wait, so one
  // Step brings both marks.
  Step();
  EXPECT_EQ(Probe::TakeDiary(), "p:1 p:2");
  probe->Owner()->SetActive(false);
  Step(5);
  // Inactivity suspends the routine without ending it, and the last mark comes only once the owner
  // is active again.
  EXPECT_TRUE(handle.IsRunning());
  probe->Owner()->SetActive(true);
  Step();
  EXPECT_EQ(Probe::TakeDiary(), "p:3");
  // Stopping a routine that has already finished must do no harm.
  handle.Stop();

  probe->StartRoutine(Count(probe)).Stop();
  probe->StartRoutine(Count(probe));
  probe->StartRoutine(DestroyOwnObject(probe));
  Wait(1);
  // Both copies mark 0 as they start. One is stopped at once, and the other loses its owner in the
  // next frame, well before its 0.1 seconds are over.
  EXPECT_EQ(Probe::TakeDiary(), "p:0 p:0");
}

TEST_F(Lifetime, ReparentingKeepsThePlaceInTheWorldAndTakesOnTheParentsActivity) {
  const Ref<Object> parent = Object::Create("parent");
  parent->position = {1, 2};
  parent->scale = {-2, 2};
  parent->SetActive(false);
  const Ref<Object> child = Object::Create("child");
  child->position = {3, 3};
  child->SetParentKeepingWorld(parent);
  // The world place (3, 3) is kept by dividing the offset from the parent by its scale: (3 - 1) /
  // -2 = -1 and (3 - 2) / 2 = 0.5.
  EXPECT_EQ(child->position, Vec2(-1, 0.5F));
  EXPECT_EQ(child->WorldScale(), Vec2(1, 1));
  EXPECT_FALSE(child->IsActive());
  EXPECT_EQ(parent->Find("child/../child"), child);
  // A parent may not become the child of its own descendant, as the tree would close into a
  // circle.
  EXPECT_THROW(parent->SetParent(child), Fault);

  parent->scale = {0, 0};
  child->SetWorldPosition({5, 5});
  // A scale of zero cannot be divided by, so (5, 5) is out of reach. The child then sits at the
  // parent's own place instead of at an undefined one.
  EXPECT_EQ(child->WorldPosition(), Vec2(1, 2));
}

TEST_F(Lifetime, AQuickTapIsSpreadOverFrames) {
  // All four events arrive before the first frame. Both moves fall together into the Held frame at
  // x = 3, while Began still reports the place of the press.
  world.PointerDown({1, 1});
  world.PointerMove({2, 2});
  world.PointerMove({3, 3});
  world.PointerUp();
  using enum Pointer::Phase;
  for (const auto& [phase, x] : {std::pair{Began, 1}, {Held, 3}, {Ended, 3}, {Absent, 3}}) {
    Step();
    EXPECT_EQ(Input::GetPointer().phase, phase);
    EXPECT_EQ(Input::GetPointer().position.x, x);
  }
}

}  // namespace
}  // namespace kobalune
