#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"
#include "game/characters/speech_pattern.h"

namespace kobalune {

class Manager;

// A balloon that types one of the game's short sayings, stays a while and removes itself. Its origin is at its tail.
class Speech final : public Component {
 public:
  using TextPattern = SpeechPattern;

  static constexpr Vec2 CharacterPos{0.05F, 0.25F};
  // As an expiry time: the balloon stays until it is removed.
  static constexpr float kForever = -1;

  // A balloon that the scene draws above everything else.
  static Ref<Speech> Create(Ref<Manager> manager, Ref<Object> parent);
  // A balloon with a fixed draw order.
  static Ref<Speech> Create(Ref<Manager> manager, Ref<Object> parent, int order_in_layer);

  // Types a letter every `interval` seconds. `on_end` is called when the balloon expires or is removed.
  void SetText(TextPattern pattern, float interval, float expire_time, Callback<Ref<Speech>> on_end = {});
  void SetExpireTime(float expire_time) { stay_time = expire_time; }
  void Update() override;
  void LateUpdate() override;
  void Remove();
  // It has expired or been removed, and goes at the end of the frame.
  bool IsGone() const { return state == State::Gone; }
  // Every letter of its saying shows.
  bool IsTypedOut() const { return state != State::Running; }

  int SetOrderInLayer(int order_in_layer);
  void SetSortingLayer(SortingLayer layer);
  void CustomMask(MaskMode mask, Layer layer);
  void SetFieldMask() { CustomMask(MaskMode::Inside, Layer::Field); }
  // The balloon keeps inside this rectangle of the world, and hides while its figure is outside it.
  void SetMask(Vec2 lower_left, Vec2 size);
  // Makes the balloon reach out to the left of its tail.
  void SetOpposite();
  // Turns the balloon to its figure's other side if it covers another balloon of the scene where it is, and answers
  // whether it covers none.
  bool MakeRoom();

  TextPattern text_pattern = TextPattern::None;
  Ref<SpriteRenderer> bg;
  Ref<TextRenderer> text;

 private:
  enum class State { None, Running, Finished, Gone };

  static Ref<Speech> Make(Ref<Manager> manager, Ref<Object> parent);
  void TypeLetter();
  // Shows the balloon whole inside its frame and the screen, unless its figure stands outside them or, with
  // `keep_apart`, it finds no place off the older ones.
  void ShowIfFitting(bool keep_apart);
  bool KeepApart();
  // Turns the balloon to its figure's other side, or else slides it, until it lies inside the room; false when the
  // figure itself is outside.
  bool MoveInto(const Box& room);
  bool KeepOffTheInterface();
  std::optional<Box> UnderTheInterface() const;
  // Moves the balloon for this frame only.
  void Slide(Vec2 shift);
  void SlideBack();
  void CentreText();
  void TurnAround();
  bool Covers(const Speech& other) const;
  bool CoversAnother() const;
  // The first balloon made before this one that it covers.
  std::optional<Box> OlderCovered() const;
  bool CoversAnOlder() const;
  // The camera that draws the balloon.
  Ref<Camera> View() const;
  // Where the balloon may show: the part of the screen inside its frame, if it has one.
  std::optional<Box> Room() const;
  bool FitsInRoom() const;

  // The balloons with a fixed draw order, such as those of pop-ups.
  static inline List<Ref<Speech>> fixed;

  Ref<Manager> m;
  State state = State::None;
  std::string typing_text;
  size_t length = 0;  // letters typed so far
  bool heard = false;
  float elapsed_time = 0;
  float letter_time = 0;
  float stay_time = kForever;
  Callback<Ref<Speech>> callback;
  std::optional<Box> frame;
  std::optional<Vec2> unslid;  // where the balloon was before it was moved in from an edge
  bool keeps_apart = false;    // one of the scene's balloons, which keep off one another
};

}  // namespace kobalune
