/*
 * Tests the game's exchange with its online service: login, reporting spent bones and receiving
 * gifts, along with the ways each can fail. PlayAgainst starts a local Server, points the game at
 * it, lets one whole exchange run and only then calls the test's script, which looks at the
 * recorded requests and the player's balances. The fixture's save holds 50 bought bones and a
 * total of 5, the values that ExpectUnharmed looks for after a failure. The later tests deal with
 * the network library itself, partly by running this program again in a process of its own.
 */
#include <httplib.h>

#include <sys/wait.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <thread>

#include "game/data/data.h"
#include "game/services/backend_manager.h"
#include "platform/network/http_client.h"
#include "support/addresses.h"
#include "support/place.h"

namespace kobalune {
namespace {

using Json = nlohmann::json;

struct Reply {
  std::string body;
  int status = 200;
  bool hang = false;
};

// The two answers to a login. newlyCreated tells whether the id was free: when the game wants a
// new account, false means the id is taken and it has to try another.
const Reply kKnownPlayer = {R"({"newlyCreated": false, "sessionTicket": "ticket"})"};
const Reply kNewPlayer = {R"({"newlyCreated": true, "sessionTicket": "ticket"})"};

// A real server on the loopback device that gives prepared replies in turn.
class Server {
 public:
  explicit Server(std::vector<Reply> prepared)
      : replies(std::move(prepared)), port(http.bind_to_any_port("127.0.0.1")) {
    http.Post("/(login|script)", [this](const auto& request, auto& response) { Answer(request, response); });
  }

  std::string Address() const { return fmt::format("http://127.0.0.1:{}", port); }

  // Serves until the game has had its last answer.
  void ServeOneExchange(Player& player) {
    // The server answers on a thread of its own, because the game has to be stepped on this one
    // for its requests to go on.
    std::thread thread([this] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
    while (BackendManager::instance->state == BackendManager::eState::access) {
      player.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Must be set before the join: a handler with a hanging reply loops until it sees this, and
    // the thread would never end. After the join no handler runs, so the script can read
    // `requests` without a lock.
    over = true;
    http.stop();
    thread.join();
  }

  std::vector<Json> requests;

 private:
  void Answer(const httplib::Request& request, httplib::Response& response) {
    // The number of requests recorded so far picks the reply, so replies go out in the order
    // given. With none left, at() throws before the request is recorded.
    const Reply& reply = replies.at(requests.size());
    requests.push_back(Json::parse(request.body));
    while (reply.hang && !over) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // A script call must carry the ticket from the login reply; otherwise it gets 401, whatever
    // reply was prepared.
    const bool allowed = request.path == "/login" || request.get_header_value("Authorization") == "Bearer ticket";
    response.status = allowed ? reply.status : 401;
    response.set_content(reply.body, "application/json");
  }

  // Has to be declared before `port`: members are initialised in the order of declaration, and the
  // port comes from binding this server.
  httplib::Server http;
  std::vector<Reply> replies;
  int port;
  std::atomic<bool> over = false;
};

// Where the library whose file is named so, from its first characters on, lies, if this process has it in its
// memory.
std::filesystem::path LoadedLibrary(std::string_view name) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    // The columns before the path hold no slash, so the first slash starts the full path. The
    // slash in the searched name ties the match to the start of a file name.
    if (line.find(name) != std::string::npos) return line.substr(line.find('/'));
  }
  return {};
}

bool NetworkLibraryLoaded() { return !LoadedLibrary("/libcurl.so").empty(); }

class Online : public Playthrough {
 protected:
  Online() {
    options.settings = TutorialDoneSave();
    options.settings.merge(StoredValues{{"BUY_BONE", 50}, {"TOTAL_BONE", 5}});
  }

  // With an id in the save the game logs in to an existing account, so the tests that call this
  // prepare kKnownPlayer as the first reply.
  void GiveId() {
    for (int place = 0; place < BackendManager::ID_LENGTH; ++place)
      options.settings[fmt::format("CUSTOM_ID_{}", place)] = 'a';
  }

  // The script starts at once if the game logs in at its start, and else when it has begun to.
  void PlayAgainst(std::vector<Reply> replies, const std::function<void(Player&, Server&)>& script,
                   float timeout = 60) {
    // Created before the addresses, which need its port, and kept alive until Play has returned.
    Server server(std::move(replies));
    const OwnAddresses addresses(fmt::format("backend='{}' backend_timeout='{}'", server.Address(), timeout));
    Play([&](Player& player) {
      ASSERT_SOON(player, BackendManager::instance->state == BackendManager::eState::access, 31);
      server.ServeOneExchange(player);
      script(player, server);
    });
  }

  static void ExpectUnharmed(Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    EXPECT_EQ(player.GetInt("BUY_BONE"), 50);
    EXPECT_EQ(player.GetInt("TOTAL_BONE"), 5);
    EXPECT_FALSE(player.FindPath("grant"));
    EXPECT_TRUE(player.FindButton("ButtonCamera"));
  }
};

TEST_F(Online, TheFirstSpendMakesAnAccountUnderAFreeIdAndIsReported) {
  options.settings["PENDING_BONE"] = 3;
  PlayAgainst({kKnownPlayer, kNewPlayer, {R"({"result": {"virtualCurrency": "47"}})"}},
              [](Player& player, Server& server) {
                ASSERT_EQ(server.requests.size(), 3);
                EXPECT_NE(server.requests[0]["customId"], server.requests[1]["customId"]);
                EXPECT_EQ(server.requests[1], Json({{"customId", *Data::GetCustomID()}, {"createAccount", true}}));
                // Twelve characters from the digits and small letters, without i, l, o and u.
                EXPECT_THAT(*Data::GetCustomID(), testing::MatchesRegex("[0-9a-hjkmnp-tv-z]{12}"));
                // Names are compared letter for letter as they are sent, so their spelling here
                // has to stay the same as in the game.
                EXPECT_EQ(server.requests[2],
                          R"({"name": "SubtructBone", "argument": {"imputAmount": 3}, "recordEvent": true})"_json);
                // The balance is taken from the service's answer: 50 - 3 = 47.
                EXPECT_EQ(player.GetInt("BUY_BONE"), 47);
                EXPECT_EQ(player.GetInt("PENDING_BONE"), 0);
              });
}

TEST_F(Online, AServiceThatTakesEveryIdIsAskedFiveTimesAndTheSpendKeepsWaiting) {
  options.settings["PENDING_BONE"] = 3;
  // Six replies for five expected requests, so that a sixth attempt would be answered and
  // recorded, and the count would show it.
  PlayAgainst(std::vector<Reply>(6, kKnownPlayer), [](Player& player, Server& server) {
    std::set<std::string> ids;
    for (const Json& request : server.requests) ids.insert(request.value("customId", ""));
    EXPECT_EQ(ids.size(), 5);
    EXPECT_EQ(server.requests.size(), 5);
    EXPECT_FALSE(Data::GetCustomID());
    EXPECT_EQ(player.GetInt("PENDING_BONE"), 3);
    // The next check tries again, and finds the service gone.
    ASSERT_SOON(player, BackendManager::instance->state == BackendManager::eState::access, 31);
    ASSERT_SOON(player, BackendManager::instance->state == BackendManager::eState::stay, 5);
    ExpectUnharmed(player);
  });
}

TEST_F(Online, AGiftFollowsTheSpendAndIsAnnouncedAtTheNextScene) {
  GiveId();
  options.settings["PENDING_BONE"] = 1;
  // The balance goes from 50 to 49 by the spend and to 59 by the gift of 10, while the total goes
  // from 5 to 15. The balance is a number here and a string in the reply before it; both forms
  // must be understood.
  const Reply gift = {
      R"({"result": {"virtualCurrency": 59, "boneValue": "10", "supportMessage": "Sorry for the wait!"}})"};
  PlayAgainst({kKnownPlayer, {R"({"result": {"virtualCurrency": "49"}})"}, gift}, [](Player& player, Server& server) {
    EXPECT_EQ(server.requests.back()["name"], "CheckGrantBone");
    EXPECT_EQ(player.GetInt("BUY_BONE"), 59);
    EXPECT_EQ(player.GetInt("TOTAL_BONE"), 15);
    ASSERT_TRUE(WaitForWagon(player));
    // On a slow machine the first scene may have stood before the answer came.
    if (BackendManager::instance->grant_popup) player.Away(60);
    ASSERT_TRUE(WaitForWagon(player));
    player.TapPath("grant");
    player.Step();
    EXPECT_FALSE(player.FindPath("grant"));
  });
}

TEST_F(Online, NoBadAnswerChangesABalanceOrStopsPlay) {
  const std::string gift = R"({"result": {"virtualCurrency": "60", "boneValue": "10", "supportMessage": "Hi"}})";
  // Each reply spoils one thing: the status, the end of the JSON, the size (the padding keeps it
  // valid but takes it over the limit), the missing message, the balance, the gift's value, the
  // type of the result, or the time taken. 4294967296 is 2 to the 32nd and would turn into 0 if
  // cut to 32 bits. A reply wrongly accepted would move the balance from 50 or the total from 5.
  const Reply bad_replies[] = {
      {gift, 500},
      {gift.substr(0, 40)},
      {gift + std::string(HttpClient::kLargestBody, ' ')},
      {R"({"result": {"virtualCurrency": "60", "boneValue": "10"}})"},
      {R"({"result": {"virtualCurrency": "4294967296", "boneValue": "empty"}})"},
      {R"({"result": {"virtualCurrency": "-3", "boneValue": "empty"}})"},
      {R"({"result": {"virtualCurrency": "60", "boneValue": "-5", "supportMessage": "Hi"}})"},
      {R"({"result": [60]})"},
      {.body = gift, .hang = true},
  };
  GiveId();
  for (const Reply& reply : bad_replies) {
    SCOPED_TRACE(reply.body.substr(0, 90));
    // The hanging reply gets a timeout of 1 second; the others get 60, so that a slow machine does
    // not fail them for the wrong reason.
    PlayAgainst(
        {kKnownPlayer, reply}, [](Player& player, Server&) { ExpectUnharmed(player); }, reply.hang ? 1 : 60);
  }
}

TEST_F(Online, ABalanceBelowNoneIsNoAnswerToASpend) {
  GiveId();
  options.settings["PENDING_BONE"] = 3;
  PlayAgainst({kKnownPlayer, {R"({"result": {"virtualCurrency": "-3"}})"}}, [](Player& player, Server& server) {
    ASSERT_EQ(server.requests.size(), 2);
    ExpectUnharmed(player);
  });
}

TEST_F(Online, WithoutAServiceALoginFailsAndTheSpendKeepsWaiting) {
  GiveId();
  options.settings["PENDING_BONE"] = 3;
  // These fail at different stages: nothing normally listens on port 1, names under .invalid are
  // reserved never to resolve, and a file address is no web address at all.
  for (const char* address : {"", "http://127.0.0.1:1", "http://plain.invalid", "file:///etc"}) {
    const OwnAddresses addresses(fmt::format("backend='{}'", address));
    Play([](Player& player) {
      ASSERT_SOON(player, BackendManager::instance->state == BackendManager::eState::stay, 25);
      ExpectUnharmed(player);
      EXPECT_EQ(player.GetInt("PENDING_BONE"), 3);
    });
  }
}

TEST_F(Online, OnlyARequestThatCouldReachTheServiceLoadsTheNetworkLibrary) {
  GiveId();
  options.settings["PENDING_BONE"] = 3;
  for (const char* address : {"", "file:///etc"}) {
    const OwnAddresses addresses(fmt::format("backend='{}'", address));
    Play([](Player& player) {
      // Seeing the login begin first proves that the game did try, and did so without loading the
      // library.
      ASSERT_SOON(player, BackendManager::instance->state == BackendManager::eState::access, 31);
      ASSERT_SOON(player, BackendManager::instance->state == BackendManager::eState::stay, 5);
      EXPECT_FALSE(NetworkLibraryLoaded());
    });
  }
  // Comes last because NetworkLibraryLoaded looks at the whole process, and a library loaded here
  // would be seen by the cases above.
  PlayAgainst({kKnownPlayer, {R"({"result": {"virtualCurrency": "47"}})"}}, [](Player& player, Server& server) {
    EXPECT_EQ(server.requests.size(), 2);
    EXPECT_EQ(player.GetInt("BUY_BONE"), 47);
    EXPECT_TRUE(NetworkLibraryLoaded());
  });
}

// Run by the test below, in a process that cannot load the network library.
TEST_F(Online, DISABLED_WithoutTheNetworkLibraryEveryLoginFailsAsOffline) {
  GiveId();
  options.settings["PENDING_BONE"] = 3;
  PlayAgainst({kKnownPlayer, kKnownPlayer}, [](Player& player, Server& server) {
    // The server was ready to answer, so an empty list shows that no request left the game.
    EXPECT_TRUE(server.requests.empty());
    // The next check tries again, and fails the same way.
    ASSERT_SOON(player, BackendManager::instance->state == BackendManager::eState::access, 31);
    ASSERT_SOON(player, BackendManager::instance->state == BackendManager::eState::stay, 5);
    ExpectUnharmed(player);
    EXPECT_EQ(player.GetInt("PENDING_BONE"), 3);
  });
}

// What this program prints, standard error too, when run again with `arguments` and the variables in `environment`.
std::pair<int, std::string> RunThisProgram(const std::string& environment, const std::string& arguments) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  const std::string command = fmt::format("{} '{}' {} 2>&1", environment, self, arguments);
  std::unique_ptr<FILE, int (*)(FILE*)> run(popen(command.c_str(), "r"), &pclose);
  if (!run) return {-1, "could not run " + command};
  std::string output;
  std::array<char, 4096> block{};
  while (const size_t got = std::fread(block.data(), 1, block.size(), run.get())) output.append(block.data(), got);
  // Gives the raw wait status, to be read with WIFEXITED and WEXITSTATUS. release() hands the
  // stream over, so that it is closed only once.
  return {pclose(run.release()), output};
}

int Count(const std::string& text, std::string_view part) {
  int count = 0;
  for (size_t at = 0; (at = text.find(part, at)) != std::string::npos; ++at) ++count;
  return count;
}

TEST(NetworkLibrary, OneThatCannotBeLoadedLeavesTheGameOfflineAndIsLoggedOnce) {
  // Serves as a genuine library that loads but lacks the functions the game asks for, whereas the
  // empty file cannot be loaded at all.
  const std::filesystem::path other = LoadedLibrary("/libgcc_s.so.1");
  ASSERT_FALSE(other.empty());
  // Each is found ahead of the system's library: an empty file, and another library than the one asked for.
  for (const std::filesystem::path& source : {std::filesystem::path(), other}) {
    SCOPED_TRACE(source);
    TempFolder folder;
    folder.Write("libcurl.so.4", "");
    if (!source.empty())
      copy_file(source, folder.path / "libcurl.so.4", std::filesystem::copy_options::overwrite_existing);
    // Needs a new process, because the dynamic loader reads LD_LIBRARY_PATH when a program starts.
    // The filter spells out the disabled test's name and has to follow if that is renamed.
    const auto [status, output] =
        RunThisProgram(fmt::format("LD_LIBRARY_PATH='{}'", folder.path.string()),
                       "--gtest_also_run_disabled_tests "
                       "--gtest_filter=Online.DISABLED_WithoutTheNetworkLibraryEveryLoginFailsAsOffline");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    // A filter that matches nothing also exits with 0, so the exit status alone would not prove
    // that the test ran.
    EXPECT_THAT(output, testing::HasSubstr("[  PASSED  ] 1 test."));
    // That test goes through two failed logins, yet the message may appear only once.
    EXPECT_EQ(Count(output, "the game stays offline"), 1) << output;
  }
}

TEST(GrantNotice, BreaksAfterEachFullLineButNeverInsideACharacter) {
  const std::string ten(10, 'a');
  EXPECT_EQ(BackendManager::WrapNotice(ten + ten), ten + ten);
  EXPECT_EQ(BackendManager::WrapNotice(ten + ten + ten + ten), ten + ten + "\n" + ten + ten + "\n");
  // In these cases plain letters break after 20, but a text holding a wider character breaks after
  // 10. The emoji below is the tenth character and takes four bytes in UTF-8, so a count of bytes
  // would cut it apart.
  EXPECT_EQ(BackendManager::WrapNotice(ten + ten + "あ"), ten + "\n" + ten + "\nあ");
  EXPECT_EQ(BackendManager::WrapNotice("123456789🐶ab"), "123456789🐶\nab");
}

}  // namespace
}  // namespace kobalune
