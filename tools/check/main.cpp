// kobalune-check: loads all content and reports every mistake in it.

#include <CLI/CLI.hpp>

#include "check/checks.h"

int main(int argc, char** argv) {
  std::string sheets;
  std::string only;
  CLI::App app("Loads all of Kobalune's content and reports every mistake in it.");
  app.add_option("--sheets", sheets, "Also writes contact sheets into this folder");
  app.add_option("--only", only, "Takes only the checks and sheets whose name holds this");
  CLI11_PARSE(app, argc, argv);

  const bool sound = kobalune::RunChecks(only);
  // The sheets are written even when a check has failed, as this call doesn't depend on the result
  // above. Without --sheets nothing is written, and that counts as success.
  const bool written = sheets.empty() || kobalune::WriteContactSheets(sheets, only);
  return sound && written ? 0 : 1;
}
