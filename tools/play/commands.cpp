/*
 * Reads commands line by line, carries them out on the player and answers each with one line of
 * JSON. RunCommands skips blank lines, hands the rest to Run and turns an exception into an answer
 * with the error's text, so a bad command doesn't end the session. Run finds the command in a
 * table by its first word, checks the number of arguments against the usage text, and passes a
 * Call whose answer the command may extend.
 */
#include "play/commands.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "play/player.h"

namespace kobalune {
namespace {

using Json = nlohmann::ordered_json;

// A command's words after its name, and the answer that it adds to.
struct Call {
  float Number(int place) const {
    const std::optional<float> number = ParseFloat(words[place]);
    if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not a number", words[place]));
    return *number;
  }

  Vec2 Point(int place) const { return {Number(place), Number(place + 1)}; }

  // Both limits are allowed. The lower one is 0 for wait and monkey and negative for away.
  double Seconds(float least) const {
    constexpr float kMost = 1e7F;
    if (Number(0) < least || Number(0) > kMost) throw std::invalid_argument("the seconds are out of range");
    return Number(0);
  }

  Player& player;
  List<std::string> words;
  Json& answer;
};

Json OrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

void Look(const Call& call) {
  call.answer["scene"] = call.player.Scene();
  call.answer["screen"] = OrNull(call.player.OpenScreen());
  Json& touchables = call.answer["touchables"] = Json::array();
  for (const Touchable& touchable : call.player.Touchables()) {
    touchables.push_back({{"path", touchable.path},
                          {"x", RoundToInt(touchable.point.x)},
                          {"y", RoundToInt(touchable.point.y)},
                          {"button", OrNull(touchable.button)}});
  }
}

void Get(const Call& call) {
  const StoredValues& values = call.player.store.Values();
  const auto found = values.find(call.words[0]);
  // An unknown key answers null with ok still true, so it isn't counted as a failure.
  call.answer["value"] =
      found == values.end() ? Json() : std::visit([](auto& value) { return Json(value); }, found->second);
}

struct Command {
  // Doubles as the rule for parsing: its first word is the name, the number of the others is the
  // number of arguments, and a last word FILE takes the rest of the line.
  std::string_view usage;
  void (*run)(const Call&);
};

constexpr float kFurthestBack = -1e7F;

constexpr Command kCommands[] = {
    {"wait SECONDS", [](const Call& call) { call.player.Wait(call.Seconds(0)); }},
    {"tap X Y", [](const Call& call) { call.player.Tap(call.Point(0)); }},
    {"drag X1 Y1 X2 Y2", [](const Call& call) { call.player.Drag(call.Point(0), call.Point(2)); }},
    {"down X Y", [](const Call& call) { call.player.Down(call.Point(0)); }},
    {"move X Y", [](const Call& call) { call.player.Move(call.Point(0)); }},
    {"up", [](const Call& call) { call.player.Up(); }},
    {"back", [](const Call& call) { call.player.Back(); }},
    {"away SECONDS", [](const Call& call) { call.player.Away(call.Seconds(kFurthestBack)); }},
    {"look", Look},
    {"get KEY", Get},
    {"shot FILE", [](const Call& call) { call.player.Shot(call.words[0]); }},
    {"monkey SECONDS", [](const Call& call) { call.player.Monkey(call.Seconds(0)); }},
};

Json Run(Player& player, std::string_view line) {
  // The line must be trimmed and not blank, since words[0] is read and its length is used to cut
  // off the name.
  const std::vector<std::string_view> words = Words(line);
  for (const Command& command : kCommands) {
    const std::vector<std::string_view> usage = Words(command.usage);
    if (usage[0] != words[0]) continue;
    Json answer = {{"ok", true}};
    Call call{player, {words.begin() + 1, words.end()}, answer};
    // A file's name may hold spaces.
    if (usage.back() == "FILE" && !call.words.empty()) call.words = {std::string(Trim(line.substr(words[0].size())))};
    // The line "tap 10" holds two words where the usage has three, so it is refused before the
    // command runs.
    if (call.words.size() + 1 != usage.size()) throw std::invalid_argument(fmt::format("usage: {}", command.usage));
    command.run(call);
    return answer;
  }
  throw std::invalid_argument(fmt::format("unknown command \"{}\"", words[0]));
}

}  // namespace

bool RunCommands(Player& player, std::istream& input, std::ostream& output) {
  bool all_succeeded = true;
  for (std::string line; std::getline(input, line);) {
    if (Trim(line).empty()) continue;
    Json answer;
    try {
      answer = Run(player, Trim(line));
    } catch (const std::exception& error) {
      answer = {{"ok", false}, {"error", error.what()}};
      all_succeeded = false;
    }
    // Invalid UTF-8 is replaced, as the default would throw outside the try block. The flush lets
    // a caller read each answer before it sends the next command.
    output << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  return all_succeeded;
}

}  // namespace kobalune
