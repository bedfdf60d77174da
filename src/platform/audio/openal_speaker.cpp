/*
 * Plays sounds through OpenAL in two ways. Names that begin with the music prefix get a
 * StreamVoice, which decodes its file bit by bit into a queue of buffers; the others get a plain
 * SourceVoice on a buffer that is decoded once and shared. Start picks the kind through Load, and
 * Update has to run regularly, since it refills the queues while the music plays.
 */
#include "platform/audio/openal_speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <array>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "platform/audio/silent_speaker.h"
#include "platform/audio/sound_file.h"

namespace kobalune {
namespace {

constexpr std::string_view kMusicPrefix = "Sound/bgm_";

// Fills a buffer with up to `frames` frames of the file; false when there are none left.
bool Fill(ALuint buffer, SoundFile& file, int64_t frames, bool loop) {
  const std::vector<int16_t> samples = file.Read(frames, loop);
  if (samples.empty()) return false;
  // OpenAL wants the size in bytes: 4096 stereo frames are 8192 samples or 16384 bytes.
  alBufferData(buffer, file.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), file.rate);
  return true;
}

}  // namespace

class OpenAlSpeaker::SourceVoice : public Voice {
 public:
  SourceVoice() { alGenSources(1, &source); }
  ~SourceVoice() override { alDeleteSources(1, &source); }

  bool IsLive() const override { return Get(AL_SOURCE_STATE) == AL_PLAYING || Get(AL_SOURCE_STATE) == AL_PAUSED; }
  void SetGain(float gain) override { alSourcef(source, AL_GAIN, gain); }
  void SetPitch(float pitch) override { alSourcef(source, AL_PITCH, pitch); }
  void SetPaused(bool pause) override {
    paused = pause;
    if (pause) alSourcePause(source);
    // Only a paused source is resumed; playing a finished one would start it again from the
    // beginning.
    if (!pause && Get(AL_SOURCE_STATE) == AL_PAUSED) alSourcePlay(source);
  }

  ALint Get(ALenum what) const {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
  }

  ALuint source = 0;
  bool paused = false;
};

// Keeps about a second of music queued, in pieces small enough to decode within a frame.
class OpenAlSpeaker::StreamVoice final : public SourceVoice {
 public:
  // Opening the file comes first and can throw; the voice is by then in no set and has no buffers,
  // and the base class frees the source.
  StreamVoice(std::set<StreamVoice*>& all, const std::string& sound, bool looped)
      : streams(all), file(sound), loop(looped) {
    alGenBuffers(kPieces, buffers.data());
    spare.assign(buffers.begin(), buffers.end());
    QueuePieces();
    streams.insert(this);
  }

  ~StreamVoice() override {
    // Order matters: buffers still attached to a source cannot be deleted, so it is stopped and
    // emptied first. The base class then deletes the source.
    streams.erase(this);
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alDeleteBuffers(kPieces, buffers.data());
  }

  // A stream that has run dry is stopped for a moment, yet stays live until its file has no more
  // to give.
  bool IsLive() const override { return !ended || SourceVoice::IsLive(); }

  void Feed() {
    const bool ran_dry = Get(AL_SOURCE_STATE) == AL_STOPPED;
    for (ALint played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
      alSourceUnqueueBuffers(source, 1, &spare.emplace_back());
    }
    QueuePieces();
    // Restarts a source that ran dry, but not a paused one, nor one at the end of its file with
    // nothing left queued.
    if (ran_dry && !paused && Get(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source);
  }

 private:
  // 12 pieces of 4096 frames are 49152 frames, about 1.1 seconds at 44100 Hz; one call decodes at
  // most 3 of them.
  static constexpr int kPieces = 12;
  static constexpr int kPieceFrames = 4096;
  static constexpr int kPiecesAtOnce = 3;

  void QueuePieces() {
    for (int piece = 0; piece < kPiecesAtOnce && !spare.empty() && !ended; ++piece) {
      ended = !Fill(spare.back(), file, kPieceFrames, loop);
      if (ended) return;
      alSourceQueueBuffers(source, 1, &spare.back());
      spare.pop_back();
    }
  }

  std::set<StreamVoice*>& streams;
  SoundFile file;
  std::array<ALuint, kPieces> buffers{};
  std::vector<ALuint> spare;
  bool loop;
  bool ended = false;
};

// Takes over the device: it is closed here if no context can be made, otherwise by the destructor.
std::unique_ptr<OpenAlSpeaker> OpenAlSpeaker::OpenOn(ALCdevice* device, const int* attributes) {
  if (device == nullptr) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes);
  if (context == nullptr) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  return std::unique_ptr<OpenAlSpeaker>(new OpenAlSpeaker(device, context));
}

std::unique_ptr<Speaker> OpenAlSpeaker::OpenOrSilent() {
  if (auto speaker = OpenOn(alcOpenDevice(nullptr), nullptr)) return speaker;
  Log::Warning("there is no audio device, so the game stays silent");
  return std::make_unique<SilentSpeaker>();
}

std::unique_ptr<OpenAlSpeaker> OpenAlSpeaker::OpenLoopback() {
  constexpr ALCint kFormat[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
  return OpenOn(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
}

OpenAlSpeaker::~OpenAlSpeaker() {
  // The buffers go while the context is still current; the context is then released before it is
  // destroyed, and destroyed before its device closes.
  for (const auto& effect : effects) alDeleteBuffers(1, &effect.second);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

unsigned OpenAlSpeaker::BufferOf(const std::string& sound) {
  if (const auto found = effects.find(sound); found != effects.end()) return found->second;
  // Opened before the map entry is made, so a file that throws leaves no empty entry to be found
  // next time.
  SoundFile file(sound);
  ALuint& buffer = effects[sound];
  alGenBuffers(1, &buffer);
  Fill(buffer, file, file.length, false);
  return buffer;
}

std::unique_ptr<OpenAlSpeaker::SourceVoice> OpenAlSpeaker::Load(const std::string& sound, bool loop) {
  if (sound.starts_with(kMusicPrefix)) return std::make_unique<StreamVoice>(streams, sound, loop);
  auto voice = std::make_unique<SourceVoice>();
  alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(BufferOf(sound)));
  alSourcei(voice->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  return voice;
}

std::unique_ptr<Voice> OpenAlSpeaker::Start(const std::string& sound, bool loop, float gain, float pitch) {
  try {
    std::unique_ptr<SourceVoice> voice = Load(sound, loop);
    voice->SetGain(gain);
    voice->SetPitch(pitch);
    alSourcePlay(voice->source);
    return voice;
  } catch (const ContentError& error) {
    // The set lets the warning through only the first time for each sound; the caller gets null
    // each time.
    if (unplayable.insert(sound).second) Log::Warning(error.what());
    return nullptr;
  }
}

void OpenAlSpeaker::Update() {
  for (StreamVoice* stream : streams) stream->Feed();
}

void OpenAlSpeaker::SetSuspended(bool suspended) {
  suspended ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

std::vector<float> OpenAlSpeaker::Listen(int frames) {
  std::vector<float> samples(static_cast<size_t>(frames));
  alcRenderSamplesSOFT(device, samples.data(), frames);
  return samples;
}

}  // namespace kobalune
