// What a figure says, and when.
#include <initializer_list>
#include <utility>

#include "game/characters/character.h"
#include "game/characters/speech.h"
#include "game/minigames/puzzle_manager.h"
#include "game/scene/field.h"
#include "game/staff/select_dog.h"

namespace kobalune {
namespace {

using enum SpeechPattern;
using Sayings = std::initializer_list<SpeechPattern>;

// Seconds for each letter, and how long a remark stays.
constexpr float kTalking = 0.1F;
constexpr float kExclaiming = 0.05F;
constexpr float kRemarkTime = 2;
// In place of a fixed draw order: the scene draws the balloon above everything else.
constexpr int kOnTop = -1;

// Whether a remark tells the player something, or is small talk that keeps quiet rather than cover another balloon.
enum class Matter { SmallTalk, News };

// Says one of the sayings, in place of whatever the figure was saying.
void Remark(Character& figure, Sayings sayings, Matter matter = Matter::SmallTalk) {
  // SetSpeech has already taken the old balloon away when it returns false, so the figure ends up
  // silent.
  if (!figure.SetSpeech(kOnTop)) return;
  // The upper bound is left out of the draw: with three sayings the choice is 0, 1 or 2. A single
  // saying needs no draw.
  const int choice = sayings.size() > 1 ? Random::Range(0, static_cast<int>(sayings.size())) : 0;
  figure.speech->SetText(sayings.begin()[choice], kTalking, kRemarkTime);
  // The two kinds part when MakeRoom returns false: small talk is taken back at once, while news
  // stays up.
  if (!figure.speech->MakeRoom() && matter == Matter::SmallTalk) figure.RemoveSpeech();
}

// A balloon that is still up keeps its text, so asking again neither restarts it nor picks another
// saying.
void RemarkIfSilent(Character& figure, Sayings sayings, Matter matter = Matter::SmallTalk) {
  if (!figure.speech || figure.speech->IsGone()) Remark(figure, sayings, matter);
}

// A balloon on a pop-up, which stays.
void Exclaim(Character& figure, SpeechPattern saying, int order_in_layer) {
  if (figure.SetSpeech(order_in_layer)) figure.speech->SetText(saying, kExclaiming, Speech::kForever);
}

// Limits the balloon to the visible frame. In a field scene, or while a dog is being selected, the
// mask is the frame with the awning's depth taken off its height. Puzzle mode otherwise sets only
// the field mask, and elsewhere the balloon is left as created.
void KeepInFrame(Speech& speech, Ref<Manager> manager) {
  const Ref<Field> screen = manager.As<Field>();
  if (screen && (screen->scene_type == SceneType::Field || SelectDog::IsSelecting())) {
    speech.SetFieldMask();
    speech.SetMask(screen->GetFrameCenter(), screen->GetFrameSize() - Vec2(0, screen->GetAwningDepth()));
  } else if (PuzzleManager::IsPuzzleMode()) {
    speech.SetFieldMask();
  }
}

}  // namespace

// Replaces the figure's balloon with a new one that has no text yet. Returns false, with `speech`
// null, during the wagon appearance, so callers must check the result before setting a text. An
// order of 0 or more is passed on as fixed; a negative one, such as kOnTop, picks the overload
// without an order.
bool Character::SetSpeech(int fix_order_in_layer) {
  RemoveSpeech();
  if (Manager::IsWagonAppearance()) return false;
  speech = fix_order_in_layer >= 0 ? Speech::Create(m, Owner(), fix_order_in_layer) : Speech::Create(m, Owner());
  speech->Owner()->position = Speech::CharacterPos;
  KeepInFrame(*speech, m);
  return true;
}

void Character::RemoveSpeech() {
  // The member is cleared before the balloon is removed, so the figure already counts as silent
  // while Remove runs.
  if (const Ref<Speech> old = std::exchange(speech, nullptr)) old->Remove();
}

void Character::SetSpeechMask(Layer layer) {
  if (speech) speech->CustomMask(MaskMode::None, layer);
}

void Character::SetSpeechOpposite(float x) {
  if (!speech) return;
  speech->SetOpposite();
  // Only x is the caller's choice; the height stays the one that SetSpeech uses.
  speech->Owner()->position = {x, Speech::CharacterPos.y};
}

void Character::SetSpeechSortingLayer(SortingLayer layer) {
  if (speech) speech->SetSortingLayer(layer);
}

void Character::SetThanksSpeech() { Remark(*this, {THANKS, THANK_YOU, GOOD}); }
void Character::SetTastySpeech() { Remark(*this, {YUMMY, AWESOME, YUMYUM, GOOD}); }
void Character::SetGoodbyeSpeech() { Remark(*this, {BYE, SEE_YOU, OK, SEE_YOU_LATER}); }
void Character::SetZZZSpeech() { Remark(*this, {ZZZ}); }
void Character::SetCustomerServiceSpeech() { Remark(*this, {HERE_YOU_ARE, TAKE_YOUR_TIME, OK, BYE}); }
void Character::SetWorkingSpeech() { Remark(*this, {READY, AWESOME, GOOD, OK}); }
void Character::SetFullSpeech() { Remark(*this, {FULL}, Matter::News); }

void Character::SetGreetingSpeech(bool for_customer) {
  if (for_customer) return Remark(*this, {HELLO, HI, HEY});
  Remark(*this, {WHATS_UP, HELLO, HI, HEY});
}

void Character::SetRefuseToWorkSpeech(WorkerStatus need) {
  // Indexed by the need, so the entries must follow the order of WorkerStatus. The dog then says
  // either the plain refusal or the complaint that fits the need.
  static constexpr EnumArray<WorkerStatus, SpeechPattern> kComplaints = {{{HUNGRY, SLEEPY, SMELLY}}};
  Remark(*this, {NO_WAY, kComplaints[need]}, Matter::News);
}

void Character::SetMakeoverSpeech() { RemarkIfSilent(*this, {CANT_WAIT, WHATS_HAPPEN, AWESOME, GOOD, WOW}); }
void Character::SetDenySpeech() { RemarkIfSilent(*this, {NO_WAY, CANT_TAKE, DONT_LIKE}, Matter::News); }
void Character::SetCameBackSpeech() { RemarkIfSilent(*this, {IM_BACK, HEY}); }
void Character::SetGoOutSpeech() { RemarkIfSilent(*this, {IM_GOING, SEE_YOU_LATER}); }
void Character::SetFlopSpeech() { RemarkIfSilent(*this, {OMG, OOPS}); }
void Character::SetHappySpeech() { RemarkIfSilent(*this, {WOW, HAPPY, GOOD}); }

void Character::SetDesignedSpeech(SpeechPattern text_pattern, float seconds, Callback<Ref<Speech>> callback) {
  // The callback travels with the text, so it is not handed on when SetSpeech makes no balloon.
  if (SetSpeech(kOnTop)) speech->SetText(text_pattern, kTalking, seconds, std::move(callback));
}

void Character::SetDepartureSpeech(Callback<Ref<Speech>> callback) {
  if (SetSpeech(kOnTop)) speech->SetText(LETS_GO, kExclaiming, 1, std::move(callback));
}

void Character::SetTrySpeech(int fix_order_in_layer) { Exclaim(*this, LETS_TRY, fix_order_in_layer); }
void Character::SetCompletedSpeech(int fix_order_in_layer) { Exclaim(*this, I_DID_IT, fix_order_in_layer); }
void Character::SetBoxGetSpeech(int fix_order_in_layer) { Exclaim(*this, I_GOT_IT, fix_order_in_layer); }

void Character::SetDigOKSpeech(bool success, int fix_order_in_layer) {
  Exclaim(*this, success ? OK : NO_GOOD, fix_order_in_layer);
}

}  // namespace kobalune
