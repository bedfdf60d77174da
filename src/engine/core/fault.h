#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace kobalune {

// A mistake of the program or its content. It abandons the running callback; the loop logs it and goes on.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A mistake in a content file. The message starts with the file and line, where those are known.
class ContentError : public Fault {
 public:
  using Fault::Fault;
};

[[noreturn]] void ThrowDeadReference(const std::type_info& pointer_type);
[[noreturn]] void ThrowBadIndex(long long index, size_t size);

// Logs a fault and counts it. Tests and tools fail when the count is not 0.
void ReportFault(std::string_view message);
int FaultCount();
void ForgetFaults();

// Runs `work`, reporting a fault in it under the name that `where()` gives.
template <class Work, class Where>
void Guarded(Work&& work, Where&& where) {
  try {
    work();
  } catch (const std::exception& fault) {
    ReportFault(std::string(where()) + ": " + fault.what());
  }
}

}  // namespace kobalune
