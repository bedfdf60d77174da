#include "play/commands.h"

#include <sstream>

#include "support/playthrough.h"

namespace kobalune {
namespace {

TEST_F(Playthrough, TheDriverAnswersEachLineAndGoesOnAfterABadOne) {
  options.settings = {{"SOME_TEXT", "words"}};
  Play([](Player& player) {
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

}  // namespace
}  // namespace kobalune
