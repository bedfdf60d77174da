#include <gmock/gmock.h>

#include <numeric>

#include "game/data/data.h"
#include "game/scene/sound.h"
#include "platform/audio/openal_speaker.h"
#include "platform/audio/sound_file.h"
#include "play/simulation.h"

namespace kobalune {
namespace {

using Samples = std::vector<float>;

// Listens to the game's sound through the loopback device.
class Listening : public testing::Test {
 protected:
  Listening() {
    Data::Init()->LoadData();
    Sound::Init();
    Sound::SetBgmVolume(1);
    Sound::SetSeVolume(1);
  }

  Samples Listen(double seconds) {
    Samples heard;
    while (static_cast<double>(heard.size()) < seconds * OpenAlSpeaker::kLoopbackRate) {
      simulation.Step();
      const Samples frame = speaker->Listen(OpenAlSpeaker::kLoopbackRate / Time::kFramesPerSecond);
      heard.insert(heard.end(), frame.begin(), frame.end());
    }
    return heard;
  }

  double Level(double seconds) {
    const Samples heard = Listen(seconds);
    return std::sqrt(std::inner_product(heard.begin(), heard.end(), heard.begin(), 0.0) /
                     static_cast<double>(heard.size()));
  }

  // Lets a change of gain settle first.
  bool IsSilent() {
    Listen(0.1);
    return Level(0.3) < 1e-5;
  }

  // Plays the jingle from its start, after another track so that it counts as new.
  static void StartJingle(bool loop = false) {
    Sound::PlayBgm(BgmType::Dig, false);
    Sound::PlayBgm(BgmType::Loading, loop);
  }

  static double JingleSeconds() {
    const SoundFile file("Sound/bgm_loading");
    return static_cast<double>(file.length) / file.rate;
  }

  // How long the music goes on from now.
  double TimeToEnd() {
    const int64_t start = Time::Frame();
    while (Sound::IsPlayBgm()) Listen(0.01);
    return static_cast<double>(Time::Frame() - start) / Time::kFramesPerSecond;
  }

  std::unique_ptr<OpenAlSpeaker> speaker = OpenAlSpeaker::OpenLoopback();
  Simulation simulation{{.speaker = speaker.get()}};
};

TEST_F(Listening, EachVolumeScalesOnlyItsOwnChannel) {
  const auto music = [this] {
    StartJingle();
    const double level = Level(1);
    Sound::StopBgm();
    return level;
  };
  const auto effect = [this] {
    Sound::PlaySe(SeType::Chime);
    return Level(2);
  };
  const double full_music = music();
  const double full_effect = effect();
  ASSERT_GT(std::min(full_music, full_effect), 0.005);

  Sound::SetBgmVolume(0.5F);
  EXPECT_NEAR(music() / full_music, 0.5, 0.02);
  EXPECT_NEAR(effect() / full_effect, 1, 0.02);

  // An effect is scaled by its volume twice: once by the source and once by itself.
  Sound::SetSeVolume(0.5F);
  EXPECT_NEAR(effect() / full_effect, 0.25, 0.02);

  Sound::SetBgmMute();
  Sound::SetSeMute();
  StartJingle();
  Sound::PlaySe(SeType::Chime);
  EXPECT_TRUE(IsSilent());
}

TEST_F(Listening, MusicPausesLoopsAndSpeedsUp) {
  StartJingle();
  Listen(1);
  Sound::PauseBgm();
  EXPECT_TRUE(IsSilent());
  Sound::UnPauseBgm();
  EXPECT_NEAR(TimeToEnd(), JingleSeconds() - 1, 0.06);

  Sound::SetBgmPitch(1.2F);
  StartJingle();
  EXPECT_NEAR(TimeToEnd(), JingleSeconds() / 1.2, 0.06);

  Sound::SetBgmPitch(1);
  StartJingle(true);
  const double first_round = Level(JingleSeconds());
  EXPECT_NEAR(Level(JingleSeconds()) / first_round, 1, 0.03);
}

}  // namespace
}  // namespace kobalune
