/*
 * Replaces a file by writing and syncing a draft and then renaming it, carrying errno values along
 * until the end, where they become one exception.
 */
#include "platform/system/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace kobalune {
namespace {

namespace fs = std::filesystem;

// The error of the first step that fails, or 0.
int WriteAndSync(const fs::path& draft, std::string_view bytes) {
  const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) return errno;
  int failure = 0;
  // A write may take only part of the bytes, so the loop goes on from `done`. An interrupted call
  // is repeated, while a write of 0 counts as an I/O error and cannot loop forever.
  for (size_t done = 0; failure == 0 && done < bytes.size();) {
    const ssize_t wrote = write(descriptor, bytes.data() + done, bytes.size() - done);
    if (wrote > 0) {
      done += static_cast<size_t>(wrote);
    } else if (wrote == 0 || errno != EINTR) {
      failure = wrote == 0 ? EIO : errno;
    }
  }
  // Syncing before the rename keeps a power cut from leaving the final name on unwritten data.
  if (failure == 0 && fsync(descriptor) != 0) failure = errno;
  // The descriptor is closed even after a failure, but the earlier error is the one kept.
  if (close(descriptor) != 0 && failure == 0) failure = errno;
  return failure;
}

}  // namespace

void WriteWholeFile(const fs::path& file, std::string_view bytes) {
  const fs::path draft = fs::path(file) += ".new";
  int failure = WriteAndSync(draft, bytes);
  if (failure == 0 && std::rename(draft.c_str(), file.c_str()) != 0) failure = errno;
  if (failure == 0) return;
  unlink(draft.c_str());
  throw std::system_error(failure, std::generic_category(), file.string());
}

std::string PlainReason(const std::error_code& code) {
  if (code == std::errc::no_space_on_device) return "the disk is full";
  std::string reason = code.message();
  // The reason follows a colon in messages, so "Permission denied" becomes "permission denied".
  if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  return reason;
}

}  // namespace kobalune
