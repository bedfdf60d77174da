/*
 * Words and throws faults, and keeps count of those reported. ReportFault counts every report but
 * logs one only when its message differs from the last; ForgetFaults resets both the count and
 * that message.
 */
#include "engine/core/fault.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.h"

namespace kobalune {
namespace {

int fault_count = 0;
std::string last_fault;

std::string ReadableName(const std::type_info& type) {
  // The demangled name is allocated with malloc, so it must go back through free. It is null on
  // failure, and the raw name then serves.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

}  // namespace

void ThrowDeadReference(const std::type_info& pointer_type) {
  throw Fault(fmt::format("followed an empty or dead reference ({})", ReadableName(pointer_type)));
}

void ThrowBadIndex(long long index, size_t size) {
  throw Fault(fmt::format("index {} is outside a table of {}", index, size));
}

void ReportFault(std::string_view message) {
  ++fault_count;
  // A fault in an update comes back every frame; once is enough for the log.
  if (message == last_fault) return;
  // Only the latest message is kept: A, A, B, A counts four faults and logs three.
  last_fault = message;
  Log::Error(fmt::format("fault in {}", message));
}

int FaultCount() { return fault_count; }

void ForgetFaults() {
  fault_count = 0;
  last_fault.clear();
}

}  // namespace kobalune
