#pragma once

#include "game/data/mission_data.h"
#include "game/ui/widget.h"

namespace kobalune {

// The note over a treasure box that lists its rewards.
class MissionPayDetail : public Widget {
 public:
  // The figures of rewards that are not yet `acquired` jump, to tempt the player.
  static Ref<MissionPayDetail> Create(Ref<Object> box, const List<MissionPay>& rewards, bool acquired);

  void SetOnTouched(Callback<> action) { OnTap(std::move(action)); }
  void SetChecked(bool checked) { Owner()->Child("note/check")->SetActive(checked); }
  // Where a portrait sits on its top edge.
  Vec2 PortraitPos() const;
};

}  // namespace kobalune
