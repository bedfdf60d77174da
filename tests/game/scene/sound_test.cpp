/*
 * Checks the volume and life of background music and of a sound unit, using the state of the audio
 * sources rather than what can be heard.
 */
#include "game/scene/sound.h"

#include "game/data/data.h"
#include "game/scene/sound_unit.h"
#include "support/world_test.h"

namespace kobalune {
namespace {

class SoundTest : public WorldTest {
 protected:
  SoundTest() { Data::Init()->LoadData(); }
};

TEST_F(SoundTest, MusicStepsBackAndFadesAndThenStartsAgainAtTheSavedVolume) {
  Sound::Init();
  Sound::SetBgmVolume(0.6F);
  Sound::PlayBgm(Area::NONE, 0, true);
  EXPECT_EQ(Sound::instance->audio_source[Sound::Type::BGM]->clip, "Sound/bgm_villa_0");
  Sound::SetBgmSmall();
  EXPECT_FLOAT_EQ(Sound::GetBgmVolume(), 0.2F);
  Sound::SetBgmNormal();

  Sound::FadeOutBgm();
  // The fade lasts 4 seconds: music still plays at 3.9 and has stopped at 4.1.
  Wait(3.9);
  EXPECT_TRUE(Sound::IsPlayBgm());
  Wait(0.2);
  EXPECT_FALSE(Sound::IsPlayBgm());
  Sound::PlayBgm(BgmType::Villa_0, true);
  EXPECT_TRUE(Sound::IsPlayBgm());
  // The fade must not leave its final volume behind; new music starts at the saved 0.6.
  EXPECT_FLOAT_EQ(Sound::GetBgmVolume(), 0.6F);
}

TEST_F(SoundTest, AUnitWaitsForThePlayerAndFollowsItsChannel) {
  const Ref<Object> engine = Object::Create("engine");
  const Ref<SoundUnit> unit = engine->Add<SoundUnit>()->Init(Sound::Type::SE, Sound::GetSe(SeType::Engine));
  // The unit was set up before the player existed, so it starts only once Sound::Init has run.
  EXPECT_FALSE(unit->IsPlay());
  Sound::Init();
  EXPECT_TRUE(unit->IsPlay());
  Sound::SetSeVolume(0.3F);
  Sound::SetBgmVolume(0.9F);
  // The unit belongs to the SE channel, so the later change of the music's volume leaves it at
  // 0.3.
  EXPECT_FLOAT_EQ(engine->Get<AudioSource>()->Volume(), 0.3F);
}

}  // namespace
}  // namespace kobalune
