/*
 * Plays the closing scene of the tutorial as a chain. Post restores the sound and sends the dog in
 * with the purpose TutorialFinished. ArrivalPoint then starts the pose, the confetti and the
 * speech, whose callback runs TakeLeave. That sends the dog out and queues the wagon scene.
 */
#include "game/ui/field_tutorial.h"

#include "game/characters/character.h"
#include "game/scene/loading.h"
#include "game/scene/sound.h"
#include "game/scene/touch_event.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

constexpr float kSpeechSeconds = 3;
constexpr float kExitSeconds = 3;

}  // namespace

KOBALUNE_COMPONENT(FieldTutorial);

void FieldTutorial::Post() {
  Manager::Resume();
  UI::ShowMainDog(false);
  Sound::PlayBgm(BgmType::Field_0, true);
  Sound::SetBgmNormal();
  // The dog must not react to touches while it acts out the scene.
  main_dog->touch->SetEnabled(false);
  main_dog->FieldCookingMask();
  main_dog->SetPurposePos(Purpose::AnonymousEnter);
  main_dog->SetPurpose(Purpose::TutorialFinished, -1, true);
}

void FieldTutorial::ArrivalPoint() {
  main_dog->SetStateStay(Pose::Stay_3, Dir::Down, -1);
  Sound::PlaySe(SeType::Mission_Complete);
  Owner()->Get<ParticleSystem>("confetti")->Play();
  main_dog->SetDesignedSpeech(SpeechPattern::TUTORIAL_FINISHED, kSpeechSeconds,
                              {this, [this](Ref<Speech>) { TakeLeave(); }});
}

void FieldTutorial::TakeLeave() {
  main_dog->SetPurpose(Purpose::AnonymousExit, -1, true);
  Loading::Next(Loading::Scene::Wagon, area, kExitSeconds);
  Loading::SetTrigger();
}

}  // namespace kobalune
