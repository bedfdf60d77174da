/*
 * Checks the command driver's replies as exact text, and the player's record of buttons pressed
 * and screens opened. Both tests run their steps inside Play, on the settings put into the options
 * beforehand.
 */
#include "play/commands.h"

#include <sstream>

#include "support/place.h"
#include "support/playthrough.h"
#include "support/staff.h"

namespace kobalune {
namespace {

TEST_F(Playthrough, TheDriverAnswersEachLineAndGoesOnAfterABadOne) {
  options.settings = {{"SOME_TEXT", "words"}};
  Play([](Player& player) {
    // Eight lines go in and seven replies come out, because the empty line is passed over without
    // one.
    std::istringstream input("get SOME_TEXT\n\nget NOTHING\ntap 1\nwait soon\nfly\nlook\nwait 0.5\n");
    std::ostringstream output;
    EXPECT_FALSE(RunCommands(player, input, output));
    EXPECT_EQ(output.str(), R"({"ok":true,"value":"words"}
{"ok":true,"value":null}
{"ok":false,"error":"usage: tap X Y"}
{"ok":false,"error":"\"soon\" is not a number"}
{"ok":false,"error":"unknown command \"fly\""}
{"ok":true,"scene":"startup","screen":null,"touchables":[]}
{"ok":true}
)");
  });
}

// A button counts as pressed only when the finger goes down and up on it where nothing covers it.
TEST_F(Playthrough, ThePlayerNotesOnlyTheButtonsThatItsFingerReached) {
  options.settings = VeteranSave();
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Vec2 map = player.FindButton("ButtonMap")->point;
    const Vec2 shop = player.FindButton("ButtonShop")->point;
    // The finger goes down on one button and up on another, which must count as a press of
    // neither.
    player.Drag(map, shop);
    player.TapButton("OpenMission");
    player.Wait(1);
    ASSERT_FALSE(player.FindButton("ButtonMap"));
    player.Tap(map);
    EXPECT_THAT(player.pressed, testing::ElementsAre("OpenMission"));
    EXPECT_THAT(player.screens, testing::IsEmpty());

    player.Back();
    player.Wait(1);
    player.Tap(map);
    ASSERT_SOON(player, player.OpenScreen() == "Map", 2);
    player.Tap(map);
    // The names stand in alphabetical order, not in order of pressing: OpenMission was pressed
    // first.
    EXPECT_THAT(player.pressed, testing::ElementsAre("ButtonMap", "OpenMission"));
    EXPECT_THAT(player.screens, testing::ElementsAre("Map"));
  });
}

}  // namespace
}  // namespace kobalune
