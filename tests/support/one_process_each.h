#pragma once

#include <functional>

namespace kobalune {

// Runs the tests that GoogleTest's flags choose and answers as RUN_ALL_TESTS does. The game's singletons are static,
// so when several tests are chosen each runs in a copy of this process of its own, as ctest runs them, and the
// summary at the end is GoogleTest's usual one. `add_listeners` is called in each process that runs tests, just
// before they run.
int RunTestsOneProcessEach(const std::function<void()>& add_listeners);

}  // namespace kobalune
