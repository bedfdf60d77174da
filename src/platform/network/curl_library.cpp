/*
 * Opens libcurl at run time and looks up its functions while a CurlLibrary is being built. Open
 * keeps the object only if none was missing; otherwise it logs the reason and closes the library
 * again.
 */
#include "platform/network/curl_library.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include "engine/core/log.h"

namespace kobalune {
namespace {

// The name that every libcurl since 7.16 has answered to.
constexpr const char* kLibraryName = "libcurl.so.4";

void StayOffline(std::string_view reason) { Log::Warning(fmt::format("the game stays offline: {}", reason)); }

}  // namespace

// Only the first missing name is kept, for the log.
void* CurlLibrary::Find(const char* name) {
  void* function = dlsym(library, name);
  if (!function && !missing) missing = name;
  return function;
}

const CurlLibrary* CurlLibrary::Open() {
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    StayOffline(dlerror());
    return nullptr;
  }
  const auto* opened = new CurlLibrary(library);
  if (!opened->missing) return opened;
  StayOffline(fmt::format("{} has no {}", kLibraryName, opened->missing));
  delete opened;
  dlclose(library);
  return nullptr;
}

// A failure is kept as well, so later calls return null without another try.
const CurlLibrary* CurlLibrary::Get() {
  // Open to the end, once opened.
  static const CurlLibrary* const opened = Open();
  return opened;
}

}  // namespace kobalune
