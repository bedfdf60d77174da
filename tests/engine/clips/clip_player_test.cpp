/*
 * Tests clip playback on a small object tree: event timing, the end of a clip, the order within a
 * frame, and offsets against the rest pose. Clips move the objects and call `Mark` on the probe,
 * whose diary shows what fired and in which order.
 */
#include "support/probe.h"
#include "support/scratch_content.h"

namespace kobalune {
namespace {

class Clips : public ScratchContent {
 protected:
  // `kind` names the component in both its opening and closing tag, so the same clips run on
  // either player. "Round" and "Reach" take in the tracks of other clips through `use`.
  Ref<ClipPlayer> Make(std::string_view kind) {
    return Write(fmt::format(R"(
      <object name="p"><Probe/><object name="arm" pos="5 5"/>
        <{0} reset="true">
          <clip name="Slide" length="0.1">
            <track key="x" ease="linear">0: 1; 0.1: 2</track>
            <event time="0" call="Mark" value="0"/>
            <event time="0.051" call="Mark" value="1"/>
            <event time="0.052" call="Mark" value="2"/>
            <event time="0.1" call="Mark" value="3"/>
          </clip>
          <clip name="Round" length="0.1" loop="true"><use clip="Slide"/></clip>
          <clip name="Wave" length="1"><track path="arm" key="dy">0: 1</track></clip>
          <clip name="Reach" length="1"><use clip="Wave"/><track path="arm" key="y">0: 9</track></clip>
        </{0}>
      </object>)",
                             kind))
        .Instantiate<ClipPlayer>();
  }
};

TEST_F(Clips, EachEventFiresOnceWhateverTheSpeed) {
  struct Case {
    const char* clip;
    float speed, start;
    int frames;
    const char* diary;
  };
  const Ref<ClipPlayer> player = Make("ClipPlayer");
  // Starts are fractions of the length: 0.6 of 0.1 seconds is 0.06, past the marks at 0.051 and
  // 0.052, so only the last fires. At speed 16 two frames cover two whole rounds and begin a
  // third, and no mark is lost or doubled. At speed 0 even the mark at 0 stays silent.
  for (const Case& each : {Case{"Slide", 1, 0, 30, "p:0 p:1 p:2 p:3"},
                           {"Slide", 50, 0, 30, "p:0 p:1 p:2 p:3"},
                           {"Slide", -1, 1, 30, "p:3 p:2 p:1 p:0"},
                           {"Slide", 1, 0.6F, 30, "p:3"},
                           {"Slide", 0, 0, 30, ""},
                           {"Round", 1, 0, 14, "p:0 p:1 p:2 p:3 p:0 p:1 p:2"},
                           {"Round", 16, 0, 2, "p:0 p:1 p:2 p:3 p:0 p:1 p:2 p:3 p:0"}}) {
    player->Play(each.clip, each.speed, each.start);
    Step(each.frames);
    EXPECT_EQ(Probe::TakeDiary(), each.diary) << each.clip << " at speed " << each.speed;
  }
}

TEST_F(Clips, AClipAndAStateDifferOnceFinishedAndAtSpeedZero) {
  for (const bool state : {false, true}) {
    const Ref<ClipPlayer> player = Make(state ? "StateAnimator" : "ClipPlayer");
    player->Play("Slide");
    Step(8);
    EXPECT_TRUE(player->IsPlaying());
    Step();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Owner()->position.x, 2);
    // Once finished, a state stays at its end, 1, while a plain clip reports 0.
    EXPECT_EQ(player->NormalizedTime(), state ? 1 : 0);

    // Halfway along the track from 1 to 2, x is 1.5. Both kinds hold that pose at speed 0, but
    // only the plain clip still counts as playing.
    player->Play("Slide", 0, 0.5F);
    Step(20);
    EXPECT_EQ(player->IsPlaying(), !state);
    EXPECT_FLOAT_EQ(player->Owner()->position.x, 1.5F);
  }
  // Empties the diary, so these marks do not show up in a later test.
  Probe::TakeDiary();
}

TEST_F(Clips, AClipStartedInAnUpdateIsPosedBeforeTheLateUpdate) {
  const Ref<ClipPlayer> player = Make("ClipPlayer");
  const Ref<Probe> probe = player->Owner()->Get<Probe>();
  probe->on_update = {probe, [player] { player->Play("Slide"); }};
  // Marks x times 100, so "p:100" shows that the clip's first value, 1, was already in place in
  // the same frame.
  probe->on_late_update = {probe, [probe] { probe->Mark(RoundToInt(probe->Owner()->position.x * 100)); }};
  Step();
  EXPECT_EQ(Probe::TakeDiary(), "p:0 p:100");
}

TEST_F(Clips, OffsetsAddToTheRestPoseWhichTheNextClipGetsBack) {
  const Ref<ClipPlayer> player = Make("ClipPlayer");
  const Ref<Object> arm = player->Owner()->Child("arm");
  // The arm rests at y 5. "Wave" adds 1 for 6; "Reach" sets 9 and adds 1 for 10; "Wave" then gives
  // 6 again, not 11, because the rest pose is restored first. "Slide" leaves the arm alone, so it
  // is back at 5.
  for (const auto& [clip, y] : {std::pair{"Wave", 6}, {"Reach", 10}, {"Wave", 6}, {"Slide", 5}}) {
    player->Sample(clip, 0);
    EXPECT_EQ(arm->position.y, y) << clip;
  }
  // With no clip holding the arm, a position set by hand becomes the new rest pose: 20 + 1 = 21.
  arm->position.y = 20;
  player->Sample("Wave", 0);
  EXPECT_EQ(arm->position.y, 21);
}

}  // namespace
}  // namespace kobalune
