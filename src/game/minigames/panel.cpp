/*
 * Turns touches on one piece into exchanges and plays its clips. A drag takes the piece from STAY
 * to DRAG, and once it is long enough the board exchanges two pieces, which become MOVE and
 * PARTNER. Update settles this in a later frame: a run lets the exchange stand, otherwise it is
 * undone by way of RETURN. When the match clip ends, the piece hands out what its runs have earned
 * and has the board replace it.
 */
#include "game/minigames/panel.h"

#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/minigames/puzzle_board.h"
#include "game/minigames/puzzle_manager.h"
#include "game/scene/sound.h"
#include "game/scene/touch_event.h"

namespace kobalune {
namespace {

// A drag this long decides its direction.
constexpr float kDecidingDrag = 0.05F;
// The way between neighbouring cells, 0.17, takes 8 frames at this step.
constexpr float kGlideStep = 0.022F;
constexpr float kLiftedScale = 1.2F;
constexpr int kRestingOrder = 1000;
constexpr int kFrontOrder = 1100;

// Expects degrees from 0 to 360. The diagonals count as sideways: 45 and 315 go right, 135 and 225
// go left, while 90 goes up a row.
PuzzleBoard::Step StepFor(float angle) {
  if (angle > 45 && angle < 135) return {0, 1};
  if (angle >= 135 && angle <= 225) return {-1, 0};
  if (angle > 225 && angle < 315) return {0, -1};
  return {1, 0};
}

}  // namespace

KOBALUNE_COMPONENT(Panel);

void Panel::Declare(Fields& fields) {
  fields("sp", sp);
  fields("touch", touch);
  fields("glider", glider);
}

// The names are matched as text, so they must stay equal to those that are sent.
void Panel::OnMessage(Message& message) {
  message.Handle("EndMatchAnimation", this, &Panel::EndMatchAnimation);
  message.Handle("EndCreateAnimation", this, &Panel::EndCreateAnimation);
}

void Panel::Init(Ref<PuzzleBoard> on_board, PanelType kind, int cell) {
  board = on_board;
  type = kind;
  number = cell;
  Owner()->position = PuzzleBoard::PositionOf(cell);
  sp->sprite = SpriteCommon::GetPuzzlePanel(kind);
  Lift(false);
  touch->ClickDown.Add({this, &Panel::OnPanelTouch});
  touch->ClickUp.Add({this, [this] { Lift(false); }});
  touch->ClickCancel.Add({this, [this] { Lift(false); }});
  touch->DragStart.Add({this, &Panel::OnPanelCarryStart});
  touch->Drag.Add({this, &Panel::OnPanelCarry});
  touch->DragEnd.Add({this, &Panel::OnPanelCarryEnd});
}

void Panel::Appear() {
  Owner()->SetActive(true);
  Owner()->Get<ClipPlayer>()->Play("PanelCreate");
}

// A piece in two runs gets this call once for each. `matched` outlasts the mode, which turns to
// DROP if the piece falls while it vanishes; the board's Land restores MATCH from it.
void Panel::Match() {
  Sound::PlaySe(SeType::Plus);
  mode = eMode::MATCH;
  matched = true;
  sp->order = kFrontOrder;
  Owner()->Get<ClipPlayer>()->Play("PanelMatch");
}

void Panel::JumpTo(int cell) {
  number = cell;
  // Adds the old position minus the new one, so the picture stays where it was and Update brings
  // it home. One cell to the right sets the glider back by 0.17; adding keeps what is left of an
  // earlier glide.
  glider->position += std::exchange(Owner()->position, PuzzleBoard::PositionOf(cell)) - PuzzleBoard::PositionOf(cell);
}

// An exchange and its undoing each take one frame.
void Panel::Update() {
  glider->position = StepTowards(glider->position, {}, kGlideStep);
  // Holds the result back until the next frame: an exchange in frame 10 is judged in 11, and its
  // undoing ends in 12.
  if (Time::Frame() == exchange_frame) return;
  if (mode == eMode::MOVE) return EndPanelMove();
  if (mode == eMode::RETURN) EndPanelReturn();
}

bool Panel::CanBeMoved() const {
  return PuzzleManager::puzzle_instance->game_mode == PuzzleManager::eMode::PLAY && board->IsDropLine(number);
}

void Panel::Lift(bool lifted) {
  glider->scale = lifted ? Vec2(kLiftedScale, kLiftedScale) : Vec2(1, 1);
  // A vanishing piece stays in front even when the finger lets go of it.
  sp->order = lifted || matched ? kFrontOrder : kRestingOrder;
}

void Panel::OnPanelTouch() {
  if (mode != eMode::STAY || !CanBeMoved()) return;
  Sound::PlaySe(SeType::Character_Touch);
  Lift(true);
}

void Panel::OnPanelCarryStart() {
  Lift(false);
  if (mode != eMode::STAY || !CanBeMoved()) return;
  // Measured in the board's own space, the same as `finger` in OnPanelCarry, so that the two can
  // be compared.
  drag_start = board->Owner()->ToLocal(touch->param.pos);
  mode = eMode::DRAG;
}

void Panel::OnPanelCarry() {
  if (mode != eMode::DRAG || !CanBeMoved()) return;
  const Vec2 finger = board->Owner()->ToLocal(touch->param.pos);
  if (Distance(finger, drag_start) < kDecidingDrag) return;
  change_panel = board->PartnerOf(number, StepFor(Utils::GetAngle(drag_start, finger)));
  // The piece stays in DRAG, so the same drag can still find a partner on another side.
  if (!change_panel) return Sound::PlaySe(SeType::Beep);
  board->Exchange(*this, *change_panel);
  mode = eMode::MOVE;
  change_panel->mode = eMode::PARTNER;
  exchange_frame = Time::Frame();
}

// A run may have formed around the piece while it was held.
void Panel::OnPanelCarryEnd() {
  Lift(false);
  // After an exchange the mode is no longer DRAG, and Update sees to the rest.
  if (mode != eMode::DRAG) return;
  mode = eMode::STAY;
  board->RemoveAllRuns();
}

void Panel::EndPanelMove() {
  // Both must be at rest before runs are looked for, since the board reads pieces in STAY only.
  mode = change_panel->mode = eMode::STAY;
  if (board->RemoveRunsOfAnExchange()) return;
  Sound::PlaySe(SeType::Beep);
  // Exchanging the same two again puts them back in their cells.
  board->Exchange(*this, *change_panel);
  mode = eMode::RETURN;
  change_panel->mode = eMode::PARTNER;
  for (const Ref<Object>& piece : {glider, change_panel->glider}) piece->Get<ClipPlayer>()->Play("Refuse");
}

void Panel::EndPanelReturn() {
  mode = change_panel->mode = eMode::STAY;
  // While the two were in the exchange they counted as empty cells, so pieces that landed
  // meanwhile may now form a run with them.
  board->RemoveAllRuns();
}

void Panel::EndMatchAnimation() {
  // Has to come before Replace, which destroys this piece, while the token still needs its
  // position and type.
  for (const RunResult& result : results) PuzzleManager::puzzle_instance->CreateCrepe(*this, result);
  board->Replace(*this);
}

void Panel::EndCreateAnimation() {
  // The opening shows the cells in rising order, so the last cell, 35, is the one to finish last.
  if (number == PuzzleBoard::MAX_PANEL - 1) PuzzleManager::puzzle_instance->SetPlay();
}

}  // namespace kobalune
