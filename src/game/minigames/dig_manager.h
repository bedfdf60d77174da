#pragma once

#include "game/characters/speech_pattern.h"
#include "game/minigames/dig_layout.h"
#include "game/minigames/mini_game.h"

namespace kobalune {

class DigPanel;

// Runs the game of digging for bones: ten taps to find three sets. The next game has a fresh scene.
class DigManager : public MiniGame {
 public:
  // `Finish` is both the show before the result and the collection after it.
  enum class State { Stop, Play, Finish, Result };

  static constexpr int BASE_TAP = 10;

  static inline Ref<DigManager> dig_instance;

  // Whether the dig scene is the one being played.
  static bool IsDigMode() { return static_cast<bool>(dig_instance); }

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;
  void OnMessage(Message& message) override;
  void PushBackKey() override;
  Ref<Territory> GetDefaultTerritory() override { return GetTerritory(TerritoryType::AnonymousEnter); }

  void StartDig();
  // A cell has been opened. It counts only during play, so what is dug open afterwards pays nothing.
  void Report(DigPanel& cell);
  // Collects the bones of the result.
  void GetBone();

  State state = State::Stop;
  int remind_tap = BASE_TAP;
  List<Ref<DigPanel>> panels;

 private:
  // One set of bones on the result card.
  struct ResultBone {
    void Declare(Fields& fields);
    int Pay() const { return count == DigLayout::kBonesOfASet ? max : 0; }

    Ref<Object> root;
    Array<Ref<Object>, DigLayout::kBonesOfASet> bones;
    int max = 0;
    int count = 0;
  };

  void DiggingDog();
  void DigStartText();
  void OpenNextCells();
  void SetTapsLeft(int taps);
  void MarkFound(ResultBone& row);
  void Say(SpeechPattern saying);

  // The end of a game (dig_result.cpp).
  Routine Finished();
  Routine ShowResult();
  Ref<Object> SetPopup(const ResultBone& row);
  void AddBoneIcon();
  Routine Collect();
  bool MoveBonesTo(Ref<Object> box);

  Ref<ClipPlayer> result_anim;
  Ref<ButtonObject> b_result_ok;
  List<Ref<SpriteRenderer>> stamps;
  List<ResultBone> result_bones;
  List<Ref<Object>> get_bones;
  bool guided = false;
  int prev_bone_count = 0;
};

}  // namespace kobalune
