/*
 * Decodes an Ogg file through libsndfile, from the constructor's checks to the Read calls that
 * move through it.
 */
#include "platform/audio/sound_file.h"

#include <fmt/core.h>
#include <sndfile.h>

#include "engine/content/assets.h"
#include "engine/core/fault.h"

namespace kobalune {

std::string SoundFile::FileOf(const std::string& sound) {
  // A name without a slash is kept whole, since npos + 1 is 0.
  return fmt::format("sound/{}.ogg", sound.substr(sound.find('/') + 1));
}

SoundFile::SoundFile(const std::string& sound) : file(nullptr, &sf_close) {
  SF_INFO info{};
  file.reset(sf_open(Assets::PathOf(FileOf(sound)).c_str(), SFM_READ, &info));
  if (!file || info.frames == 0 || info.channels > 2) throw ContentError(fmt::format("{} cannot be played", sound));
  channels = info.channels;
  rate = info.samplerate;
  length = info.frames;
}

std::vector<int16_t> SoundFile::Read(int64_t frames, bool loop) {
  std::vector<int16_t> samples(static_cast<size_t>(frames * channels));
  int64_t done = sf_readf_short(file.get(), samples.data(), frames);
  // Asked for 250 frames of a looped 100-frame file, this gathers 100, 100 and 50. A read of
  // nothing after rewinding ends it, or it would never stop.
  while (loop && done < frames && sf_seek(file.get(), 0, SEEK_SET) == 0) {
    const int64_t more = sf_readf_short(file.get(), samples.data() + done * channels, frames - done);
    if (more == 0) break;
    done += more;
  }
  samples.resize(static_cast<size_t>(done * channels));
  return samples;
}

}  // namespace kobalune
