#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/scene/sound.h"
#include "game/scene/touch_event.h"

namespace kobalune {
namespace {

// A slider of the settings. A touch puts the knob under the finger, and from there it follows the finger's movement.
class VolumeSlider : public Component {
 public:
  void Declare(Fields& fields) override {
    fields("type", type);
    fields("knob", knob);
    fields("ban", ban);
    fields("touch", touch);
  }

  void OnCreate() override {
    SetKnobPos(type == Sound::Type::BGM ? Data::instance->bgm_volume : Data::instance->se_volume);
    touch->ClickDown.Add({this, [this] { MoveKnobTo(touch->param.pos.x - kGrip); }});
    touch->ClickMove.Add({this, &VolumeSlider::Follow});
    touch->ClickUp.Add(Data::Save);
    touch->ClickCancel.Add(Data::Save);
  }

 private:
  // The knob's x at volume 0, its travel, and how far right of its origin it is held.
  static constexpr float kMin = 0.25F;
  static constexpr float kTravel = 0.6F;
  static constexpr float kGrip = 0.03F;

  // The knob's place is rounded, so a slow drag is added up apart from it.
  void Follow() {
    if (touch->param.pos.x != prev_x) MoveKnobTo(knob_x + touch->param.pos.x - prev_x);
  }

  void MoveKnobTo(float world_x) {
    const float volume = std::clamp((Owner()->ToLocal({world_x, 0}).x - kMin) / kTravel, 0.0F, 1.0F);
    knob_x = Owner()->ToWorld({kMin + volume * kTravel, 0}).x;
    prev_x = touch->param.pos.x;
    SetKnobPos(volume);
    type == Sound::Type::BGM ? Sound::SetBgmVolume(volume) : Sound::SetSeVolume(volume);
  }

  void SetKnobPos(float volume) {
    knob->position.x = Utils::Ceil3rd(volume * kTravel) + kMin;
    ban->SetActive(volume == 0);
  }

  Sound::Type type = Sound::Type::BGM;
  Ref<Object> knob;
  // The mute mark.
  Ref<Object> ban;
  Ref<TouchEvent> touch;
  float prev_x = 0;
  float knob_x = 0;
};

}  // namespace

KOBALUNE_COMPONENT(VolumeSlider);

}  // namespace kobalune
