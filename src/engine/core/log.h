#pragma once

#include <string_view>

// The log on standard error.
namespace kobalune::Log {

// Information lines are shown only when verbose.
void SetVerbose(bool verbose);

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

}  // namespace kobalune::Log
