/*
 * Encodes a picture as PNG in memory, then hands the bytes to `WriteWholeFile`; a failure in
 * either step ends up as one message for the log and the player.
 */
#include "platform/system/screen_picture.h"

#include <cairo.h>
#include <fmt/core.h>

#include "engine/core/log.h"
#include "platform/system/whole_file.h"

namespace kobalune {
namespace {

std::string PngOf(const Image& picture) {
  std::string bytes;
  // Cairo delivers the PNG in pieces and passes `&bytes` back as `closure`. The lambda captures
  // nothing, as a C callback requires.
  const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  const cairo_status_t status = cairo_surface_write_to_png_stream(picture.Surface(), append, &bytes);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return bytes;
}

}  // namespace

bool SaveScreenPicture(const Image& picture, const std::filesystem::path& file,
                       const std::function<void(const std::string& message)>& tell_player) {
  std::string reason;
  try {
    // Encoding finishes before the file is touched, so a drawing error leaves an earlier picture
    // alone.
    WriteWholeFile(file, PngOf(picture));
    return true;
  } catch (const std::system_error& error) {
    // std::system_error is also a std::runtime_error, so its handler must come first for the code
    // to be used.
    reason = PlainReason(error.code());
  } catch (const std::runtime_error& error) {
    reason = error.what();
  }
  const std::string message =
      fmt::format("The picture of the screen could not be saved as {}: {}.", file.string(), reason);
  Log::Warning(message);
  if (tell_player) tell_player(message);
  return false;
}

}  // namespace kobalune
