#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sf_private_tag;

namespace kobalune {

// A rendered sound, decoded as it is read.
class SoundFile {
 public:
  // The content file of a sound such as "Sound/se_coin".
  static std::string FileOf(const std::string& sound);

  // Throws a ContentError when the sound is missing or broken.
  explicit SoundFile(const std::string& sound);

  // Up to `frames` more frames, with the channels interleaved. With `loop` the end is followed by the start.
  std::vector<int16_t> Read(int64_t frames, bool loop);

  int channels = 0;
  int rate = 0;
  int64_t length = 0;

 private:
  std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file;
};

}  // namespace kobalune
