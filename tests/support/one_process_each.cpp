/*
 * Forks a fresh copy of this process for each chosen test and pieces the results together into one
 * GoogleTest-style report. A first copy only lists the chosen tests and sends their names back
 * through a pipe. The parent then forks once per test and learns the outcome from the child's exit
 * status alone. It must not run a test itself on that path, since every later child would inherit
 * the state left behind. When the listing fails, or fewer than two tests are chosen, GoogleTest
 * runs in this process as usual.
 */
#include "support/one_process_each.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace kobalune {
namespace {

using testing::TestEventListener;
using testing::TestInfo;
using testing::UnitTest;

// How a test's own process tells that its test was skipped; 0 is a pass, and any other end a failure.
constexpr int kSkippedExit = 77;

enum class Outcome { Passed, Failed, Skipped };

// The lister's answer: full names such as "Suite.Name", grouped by suite, and the count of
// disabled tests for the summary.
struct Choice {
  std::vector<std::string> tests;
  int disabled = 0;
};

struct Result {
  std::string test;
  Outcome outcome;
};

// Cuts at the first dot, so "Places/Dig.Opens/0" gives "Places/Dig".
std::string SuiteOf(const std::string& test) { return test.substr(0, test.find('.')); }

// Gives "1 test", but "0 tests" and "2 test suites".
std::string Count(size_t count, const char* noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// Uses the steady clock, so that setting the system's time during a run cannot distort the result.
int64_t MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

constexpr const char* kGreen = "32";
constexpr const char* kRed = "31";
constexpr const char* kYellow = "33";

// Prints in GoogleTest's colours when it would use them.
void Coloured(const char* colour, const std::string& text) {
  const std::string wanted = GTEST_FLAG_GET(color);
  const char* terminal = std::getenv("TERM");
  // With "auto", colour needs a terminal on stdout and a TERM other than "dumb", so output sent to
  // a file stays free of escape codes.
  const bool coloured =
      wanted == "yes" || wanted == "true" || wanted == "t" || wanted == "1" ||
      (wanted == "auto" && isatty(STDOUT_FILENO) != 0 && terminal != nullptr && std::strcmp(terminal, "dumb") != 0);
  if (coloured) return (void)std::printf("\033[0;%sm%s\033[m", colour, text.c_str());
  std::fputs(text.c_str(), stdout);
}

// A line such as "[  PASSED  ] 3 tests.", with its banner in colour.
void Line(const char* banner, const std::string& text, const char* colour = kGreen) {
  Coloured(colour, banner);
  std::printf("%s\n", text.c_str());
}

// Writes to `out` the number of disabled tests and the names of those that GoogleTest's flags choose, and ends.
[[noreturn]] void ListChosenTests(int out) {
  // GoogleTest prints its own list to stdout, which would end up in the report; the answer goes
  // through `out` instead.
  dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
  // In this mode RUN_ALL_TESTS applies the filter and the sharding, which settles `should_run` for
  // each test, and returns without running any.
  GTEST_FLAG_SET(list_tests, true);
  if (RUN_ALL_TESTS() != 0) std::_Exit(EXIT_FAILURE);
  const UnitTest& tests = *UnitTest::GetInstance();
  std::ostringstream answer;
  answer << tests.reportable_disabled_test_count() << "\n";
  for (int suite = 0; suite < tests.total_test_suite_count(); ++suite) {
    for (int test = 0; test < tests.GetTestSuite(suite)->total_test_count(); ++test) {
      const TestInfo& info = *tests.GetTestSuite(suite)->GetTestInfo(test);
      if (info.should_run()) answer << info.test_suite_name() << "." << info.name() << "\n";
    }
  }
  const std::string text = answer.str();
  // A short write counts as failure, so the parent never works from part of a list. `_Exit` skips
  // the exit handlers and static destructors copied from the parent.
  std::_Exit(write(out, text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? EXIT_SUCCESS : EXIT_FAILURE);
}

std::string ReadToEnd(int in) {
  std::string text;
  std::array<char, 4096> block{};
  // Stops at 0, when the last writer has closed its end, and also at -1, on an error.
  for (ssize_t got = 0; (got = read(in, block.data(), block.size())) > 0;) text.append(block.data(), got);
  close(in);
  return text;
}

// What GoogleTest itself would run, asked of a copy of this process that only lists the tests.
std::optional<Choice> ChooseTests() {
  int ends[2];
  if (pipe(ends) != 0) return std::nullopt;
  // Text still buffered at the fork would be copied into the child and could be printed twice.
  std::fflush(nullptr);
  const pid_t lister = fork();
  if (lister == 0) {
    close(ends[0]);
    ListChosenTests(ends[1]);
  }
  // While the parent holds a writing end itself, its read would never come to an end.
  close(ends[1]);
  // Reading comes before waiting: a list larger than the pipe's buffer would block the child in
  // `write` while the parent blocked in `waitpid`. If the fork failed there is no writer left, and
  // the read ends at once.
  std::istringstream lines(ReadToEnd(ends[0]));
  int status = 0;
  if (lister < 0 || waitpid(lister, &status, 0) != lister || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  Choice choice;
  // The count stands first, and test names hold no spaces, so reading word by word takes the
  // answer apart.
  lines >> choice.disabled;
  for (std::string test; lines >> test;) choice.tests.push_back(test);
  return choice;
}

// In a test's own process, GoogleTest's printer tells only of the test itself; the first process tells the rest.
class TestLinesOnly final : public testing::EmptyTestEventListener {
 public:
  explicit TestLinesOnly(TestEventListener* usual) : usual(usual) {}

 private:
  void OnTestStart(const TestInfo& test) override { usual->OnTestStart(test); }
  void OnTestPartResult(const testing::TestPartResult& result) override { usual->OnTestPartResult(result); }
  void OnTestEnd(const TestInfo& test) override { usual->OnTestEnd(test); }

  // Owned here, because `Release` took the printer out of GoogleTest's hands.
  std::unique_ptr<TestEventListener> usual;
};

[[noreturn]] void RunAlone(const std::string& test, const std::function<void()>& add_listeners) {
  // The lister has already applied the sharding. Applied again to a single test, it would number
  // that test 0, and a run with shard index 1 would leave it out.
  unsetenv("GTEST_TOTAL_SHARDS");
  unsetenv("GTEST_SHARD_INDEX");
  GTEST_FLAG_SET(filter, test);
  testing::TestEventListeners& listeners = UnitTest::GetInstance()->listeners();
  // It goes first, so that it prints each test's end after the other listeners have had their say.
  listeners.Append(new TestLinesOnly(listeners.Release(listeners.default_result_printer())));
  add_listeners();
  const bool failed = RUN_ALL_TESTS() != 0;
  // Failure is checked before skipping, so a test that did both counts as failed. `exit` also
  // flushes the lines that the printer left in stdout's buffer.
  std::exit(failed ? EXIT_FAILURE : UnitTest::GetInstance()->skipped_test_count() > 0 ? kSkippedExit : EXIT_SUCCESS);
}

// Any end but the two known exit codes is a failure, and so is a fork or a wait that did not work.
Outcome RunOneTest(const std::string& test, const std::function<void()>& add_listeners) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) RunAlone(test, add_listeners);
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    if (WEXITSTATUS(status) == EXIT_SUCCESS) return Outcome::Passed;
    if (WEXITSTATUS(status) == kSkippedExit) return Outcome::Skipped;
  }
  // A child killed by a signal had no chance to print its own closing line, so the parent prints
  // it. `status` stays 0 if the wait failed, which does not read as a signal.
  if (child > 0 && WIFSIGNALED(status)) {
    std::printf("the test's process ended with: %s\n", strsignal(WTERMSIG(status)));
    Line("[  FAILED  ] ", test, kRed);
  }
  return Outcome::Failed;
}

void PrintOutcomes(const std::vector<Result>& results, Outcome outcome, const char* banner, const char* colour) {
  for (const Result& result : results) {
    if (result.outcome == outcome) Line(banner, result.test, colour);
  }
}

void PrintSummary(const Choice& choice, size_t suites, const std::vector<Result>& results, int64_t milliseconds) {
  const auto count = [&results](Outcome outcome) {
    return static_cast<size_t>(std::count_if(results.begin(), results.end(),
                                             [outcome](const Result& result) { return result.outcome == outcome; }));
  };
  Line("[----------] ", "Global test environment tear-down");
  // Reads, for example, "5 tests from 2 test suites ran. (120 ms total)".
  Line("[==========] ", fmt::format("{} from {} ran. ({} ms total)", Count(results.size(), "test"),
                                    Count(suites, "test suite"), milliseconds));
  Line("[  PASSED  ] ", Count(count(Outcome::Passed), "test") + ".");
  if (const size_t skipped = count(Outcome::Skipped); skipped > 0) {
    Line("[  SKIPPED ] ", Count(skipped, "test") + ", listed below:");
    PrintOutcomes(results, Outcome::Skipped, "[  SKIPPED ] ", kGreen);
  }
  const size_t failed = count(Outcome::Failed);
  if (failed > 0) {
    Line("[  FAILED  ] ", Count(failed, "test") + ", listed below:", kRed);
    PrintOutcomes(results, Outcome::Failed, "[  FAILED  ] ", kRed);
    std::printf("\n%2zu FAILED %s\n", failed, failed == 1 ? "TEST" : "TESTS");
  }
  // With the flag set, the disabled tests were run like the others, so there is nothing to remind
  // of.
  if (choice.disabled > 0 && !GTEST_FLAG_GET(also_run_disabled_tests)) {
    // The list of failures begins its last line with a blank one; without failures the reminder
    // needs its own.
    if (failed == 0) std::printf("\n");
    Coloured(kYellow,
             fmt::format("  YOU HAVE {} DISABLED {}\n\n", choice.disabled, choice.disabled == 1 ? "TEST" : "TESTS"));
  }
  std::fflush(stdout);
}

// Runs the tests of one suite after the other, as GoogleTest orders them.
std::vector<Result> RunSuites(const std::vector<std::string>& tests, const std::function<void()>& add_listeners) {
  std::vector<Result> results;
  for (auto test = tests.begin(); test != tests.end();) {
    const std::string suite = SuiteOf(*test);
    // Finds where the suite ends. The first test matches its own suite, so each round takes at
    // least one test and the outer loop comes to an end.
    const auto end =
        std::find_if(test, tests.end(), [&suite](const std::string& next) { return SuiteOf(next) != suite; });
    const std::string count = Count(static_cast<size_t>(end - test), "test");
    const auto start = std::chrono::steady_clock::now();
    Line("[----------] ", fmt::format("{} from {}", count, suite));
    // Moves `test` itself up to `end`, which is where the next suite begins.
    for (; test != end; ++test) results.push_back({*test, RunOneTest(*test, add_listeners)});
    Line("[----------] ", fmt::format("{} from {} ({} ms total)\n", count, suite, MillisecondsSince(start)));
  }
  return results;
}

int RunEachInOwnProcess(const Choice& choice, const std::function<void()>& add_listeners) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::string> suites;
  for (const std::string& test : choice.tests) {
    // Comparing with the last entry is enough, since the lister names the tests suite by suite.
    if (suites.empty() || suites.back() != SuiteOf(test)) suites.push_back(SuiteOf(test));
  }
  if (const std::string filter = GTEST_FLAG_GET(filter); filter != "*") {
    Coloured(kYellow, fmt::format("Note: Google Test filter = {}\n", filter));
  }
  Line("[==========] ",
       fmt::format("Running {} from {}.", Count(choice.tests.size(), "test"), Count(suites.size(), "test suite")));
  Line("[----------] ", "Global test environment set-up.");
  const std::vector<Result> results = RunSuites(choice.tests, add_listeners);
  PrintSummary(choice, suites.size(), results, MillisecondsSince(start));
  // Skipped tests do not make the run fail.
  const bool failed = std::any_of(results.begin(), results.end(),
                                  [](const Result& result) { return result.outcome == Outcome::Failed; });
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int RunTestsOneProcessEach(const std::function<void()>& add_listeners) {
  // A request to list tests goes straight to GoogleTest, whose output is then the whole answer.
  if (!GTEST_FLAG_GET(list_tests)) {
    const std::optional<Choice> choice = ChooseTests();
    // A single test already has this process to itself, so another fork would gain nothing.
    if (choice && choice->tests.size() > 1) return RunEachInOwnProcess(*choice, add_listeners);
  }
  add_listeners();
  return RUN_ALL_TESTS();
}

}  // namespace kobalune
