/*
 * Leads the puzzle from the start button to the payout, with game_mode deciding what may happen.
 * It goes from READY through SET, while the pieces appear, to PLAY and END; PAUSE and SHUFFLE
 * interrupt PLAY and return to it. The board reports runs through on_run, OnRun assigns them to
 * customers, and once the pieces have vanished tokens fly to a customer for points or to the clock
 * for time. Collecting the coins loads the scene anew.
 */
#include "game/minigames/puzzle_manager.h"

#include "game/data/data.h"
#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/minigames/field_puzzle.h"
#include "game/minigames/puzzle_board.h"
#include "game/minigames/puzzle_clock.h"
#include "game/minigames/puzzle_score.h"
#include "game/scene/button_object.h"
#include "game/scene/custom_text.h"
#include "game/scene/sound.h"
#include "game/ui/button_handlers.h"
#include "game/ui/help_manager.h"
#include "game/ui/ui.h"
#include "game/ui/ui_coin.h"

namespace kobalune {
namespace {

constexpr float kRevealSeconds = 0.05F;
constexpr int kPiecesForEachSound = 3;
constexpr float kShuffleSeconds = 2;
constexpr float kPauseChimeDelay = 0.2F;
constexpr int kCountDownFrom = 3;
constexpr float kTokenStep = 0.1F;
// A crepe flies to a customer's paws, not to its feet.
constexpr Vec2 kCatchOffset{0, 0.15F};
constexpr float kLongestWaitForTheCounter = 8;
constexpr Color kIgnorePauseColor{1, 1, 1, 0.6F};

// The action is a template argument, so each instance is a plain function that fits the handler
// table. The manager is looked up when the button is pressed, not when the table is built.
template <void (PuzzleManager::*Action)()>
bool Forward(Ref<ButtonObject> button) {
  button->Convex();
  ((*PuzzleManager::puzzle_instance).*Action)();
  return true;
}

const ButtonHandlers kHandlers = {
    {ButtonType::PuzzleStart, Forward<&PuzzleManager::PlayPuzzle>},
    {ButtonType::PuzzlePause, Forward<&PuzzleManager::Pause>},
    {ButtonType::PuzzleRestart, Forward<&PuzzleManager::Resume>},
    {ButtonType::PuzzleCoinBag, Forward<&PuzzleManager::GetCoinBag>},
};

// The coin bag and the restart button do not exist until their prefabs are loaded, hence the test
// for null.
bool IsOffered(Ref<ButtonObject> button) { return button && button->Owner()->IsActive(); }

}  // namespace

KOBALUNE_COMPONENT(PuzzleManager);

void PuzzleManager::Declare(Fields& fields) {
  MiniGame::Declare(fields);
  fields("board", board);
  fields("clock", clock);
  fields("scoring", scoring);
  fields("fp", fp);
  fields("pause_button", pause_button);
  fields("cover_obj", cover_obj);
}

void PuzzleManager::OnCreate() {
  puzzle_instance = this;
  // Fills `data`, which the next line already uses.
  SetUp(SceneType::Puzzle, Loading::Scene::Puzzle);
  data->LoadPuzzleData();
  fp->Init(this);
  // The board calls this for each run it removes, so it is set before there are any pieces.
  board->on_run = {this, &PuzzleManager::OnRun};
  SetMode(eMode::READY);
}

void PuzzleManager::SetMode(eMode mode) {
  game_mode = mode;
  const bool playing = mode == eMode::PLAY;
  clock->SetRunning(playing);
  // Outside of play the button is only dimmed. It can still be pressed, and Pause answers with a
  // beep.
  pause_button->SetButtonColor(playing ? Color() : kIgnorePauseColor);
  pause_button->SetMarkColor(playing ? Color() : kIgnorePauseColor);
}

void PuzzleManager::PlayPuzzle() {
  Sound::StopBgm();
  HideMenu();
  cover_obj->SetActive(false);
  data->SetPuzzlePlayCount();
  // Saved before the first piece shows, so a game that is broken off has been counted too.
  Data::Save();
  SetMode(eMode::SET);
  scoring->Resetscore();
  // A deal has no run, but it may lack a move as well; the loop deals again until there is one, or
  // play would open with a shuffle.
  PuzzleGrid grid = PuzzleGrid::Deal();
  while (!grid.FindMove()) grid = PuzzleGrid::Deal();
  board->SetPuzzle(grid);
  fp->Open();
  StartRoutine(Reveal());
}

Routine PuzzleManager::Reveal() {
  // 36 pieces at 0.05 seconds each take 1.8 seconds, with a sound for every third, 12 in all. The
  // mode is SET meanwhile, so Update starts no falls.
  for (int cell = 0; cell < PuzzleBoard::MAX_PANEL; ++cell) {
    if (cell % kPiecesForEachSound == 0) Sound::PlaySe(SeType::Character_Touch);
    board->GetPanel(cell)->Appear();
    co_await WaitSeconds{kRevealSeconds};
  }
}

// After a shuffle the game is already on, and may have been paused or have ended since.
void PuzzleManager::SetPlay() {
  if (game_mode != eMode::SET && game_mode != eMode::PLAY) return;
  SetMode(eMode::PLAY);
  AcceptTouches();
  // Only the bonus starts afresh, also when the pieces have appeared after a shuffle; the
  // remaining time is not touched.
  clock->play_time = 0;
  Sound::PlaySe(SeType::Whistle_1);
  Sound::PlayBgm(BgmType::puzzle_play, true);
  Sound::SetBgmNormal();
  Utils::Load("Prefab/Puzzle/TextPlay", Owner());
}

void PuzzleManager::Update() {
  if (game_mode == eMode::PLAY) board->DropPanel();
  // Runs in every mode, so a piece caught in mid-fall still reaches its cell during a pause.
  // Outside PLAY no piece starts on another one.
  board->MoveFalling();
  if (game_mode == eMode::PLAY) UpdatePlay();
  BackKey();
}

void PuzzleManager::UpdatePlay() {
  scoring->CountUp();
  // A move is looked for only on a settled board, because cells in motion read as IGNORE and would
  // hide moves.
  if (board->IsSettled() && !board->Resting().FindMove()) return static_cast<void>(StartRoutine(Shuffle()));
  // The rest is done once a tick, so the combo runs down in the clock's tenths and not in frames.
  if (!clock->Advance()) return;
  clock->IsUp() ? EndPuzzle() : scoring->TickCombo();
}

Routine PuzzleManager::Shuffle() {
  Utils::Log("手詰まり");
  Sound::PauseBgm();
  Sound::PlaySe(SeType::Mission_Pickup);
  // Any mode but PLAY stops the clock and new falls, so the two seconds of the banner cost no
  // time.
  SetMode(eMode::SHUFFLE);
  const Ref<Object> banner = Utils::Load("Prefab/Puzzle/Shuffle", Owner());
  scoring->EndCombo();
  co_await WaitSeconds{kShuffleSeconds};
  // This deal is not tested for a move. If it has none, UpdatePlay finds that out and shuffles
  // again.
  board->SetPuzzle(PuzzleGrid::Deal());
  for (int cell = 0; cell < PuzzleBoard::MAX_PANEL; ++cell) board->GetPanel(cell)->Appear();
  SetMode(eMode::PLAY);
  Sound::PlaySe(SeType::Whistle_1);
  Sound::UnPauseBgm();
  Destroy(banner);
}

void PuzzleManager::OnRun(Ref<Panel> last, int length) {
  // The customer is reserved now and not when the crepe lands, so two runs cannot aim at the same
  // one. Three pieces give 1 point, four give 2 and six give 4. The result waits at the piece
  // until its match clip ends.
  last->results.push_back({fp->Reserve(last->type), length - 2});
  scoring->AddRun(last->Owner());
}

void PuzzleManager::CreateCrepe(Panel& piece, const RunResult& result) {
  Sound::PlaySe(SeType::Swing);
  const Ref<SpriteRenderer> token = Utils::Load<SpriteRenderer>("Prefab/Puzzle/PuzzleCrepe", Owner());
  // The picture tells the two cases apart: a crepe for a customer, a timer for extra time.
  token->sprite = result.customer ? SpriteCommon::GetPuzzleCrepe(piece.type) : SpriteCommon::GetPuzzleTimer(1);
  token->Owner()->position = PositionOf(piece.Owner());
  StartRoutine(FlyToken(token->Owner(), result));
}

// Takes the result by value, because the piece that held it is destroyed while the token is still
// flying.
Routine PuzzleManager::FlyToken(Ref<Object> token, RunResult result) {
  // Read once, so the token goes to where the customer was when it set out.
  const Vec2 target = Utils::Ceil3rd(result.customer ? PositionOf(result.customer->Owner()) + kCatchOffset
                                                     : PositionOf(clock->gauge_timer->Owner()));
  while (!Utils::MoveTowards(token, target, kTokenStep)) co_await NextFrame{};
  Destroy(token);
  // The final score is on show by then, so a token that lands after the end adds nothing. The
  // coins paid out thus equal the number shown.
  if (game_mode == eMode::END) co_return;
  if (!result.customer) co_return clock->PlayTimerAnim();
  fp->CatchCrepeCustomer(result.customer);
  scoring->UpdateScore(result.point);
}

void PuzzleManager::Pause() {
  if (game_mode != eMode::PLAY) return Sound::PlaySe(SeType::Beep);
  Sound::SetBgmSmall();
  Sound::PlaySe(kPauseChimeDelay, {SeType::PopUp, SeType::Chime});
  SetMode(eMode::PAUSE);
  stage_blind = Utils::Load("Prefab/Puzzle/PuzzlePause", Owner());
  restart_button = stage_blind->Get<ButtonObject>("button");
  // SetUp prepared only the buttons that were in the scene then; one from a prefab loaded later
  // needs its own Init.
  restart_button->Init();
}

void PuzzleManager::Resume() {
  // Hidden at once, so that neither a second press nor the back key can start another countdown.
  // The mode stays PAUSE until the count is over.
  restart_button->Owner()->SetActive(false);
  StartRoutine(CountDown());
}

Routine PuzzleManager::CountDown() {
  const Ref<Object> count = stage_blind->Child("Count");
  for (int left = kCountDownFrom; left > 0; --left) {
    Sound::PlaySe(SeType::Click);
    count->Get<CustomText>()->SetText(std::to_string(left));
    count->Get<ClipPlayer>()->Play("PopIn");
    co_await WaitSeconds{1};
  }
  // The count is a child of this object, so it goes only after the last number.
  Destroy(stage_blind);
  Sound::SetBgmNormal();
  SetMode(eMode::PLAY);
}

// The result's clip brings the coin bag in when it is time.
void PuzzleManager::EndPuzzle() {
  // Set first, so that Update stops the play and tokens still in the air are dropped.
  SetMode(eMode::END);
  Sound::SetBgmSmall();
  Sound::PlaySe(SeType::Whistle_2);
  fp->Shut();
  const Ref<Object> result = Utils::Load("Prefab/Puzzle/BlackWall", Owner());
  result->Get<CustomText>("Score/text")->SetText(std::to_string(scoring->score));
  coin_bag = result->Get<ButtonObject>("CoinBag");
  coin_bag->Init();
}

void PuzzleManager::GetCoinBag() {
  const int coins = scoring->score;
  // Emptying coin_bag keeps the back key from paying a second time, and the disabled button does
  // the same for touches.
  const Ref<Object> bag = std::exchange(coin_bag, {})->Owner();
  bag->Get<ButtonObject>()->SetEnabled(false);
  data->AddCoins(coins);
  data->SetTotalCoin(coins);
  // The coins are added and saved before they fly, so the payout does not depend on the animation.
  Data::Save();
  // Without coins there is nothing to fly or to count.
  if (coins == 0) return ReLoadScene(Loading::Scene::Puzzle, -1);
  // A fallback: should the counter not get there within 8 seconds, the scene is loaded all the
  // same.
  StartRoutine(ReloadAfter(kLongestWaitForTheCounter));
  FlyCoins(coins, bag->WorldPosition(), {this, [this] { StartRoutine(ReloadWhenCounted()); }});
}

Routine PuzzleManager::ReloadAfter(float seconds) {
  co_await WaitSeconds{seconds};
  ReLoadScene(Loading::Scene::Puzzle, -1);
}

// Waits until the number on the counter has caught up with the coins in `data`.
Routine PuzzleManager::ReloadWhenCounted() {
  while (UI::GetUICoin()->GetAbove<UICoin>()->coin != data->coin) co_await NextFrame{};
  // Ends the timer of ReloadAfter, which would otherwise load the scene a second time.
  StopAllRoutines();
  ReLoadScene(Loading::Scene::Puzzle, -1);
}

// The key acts only through a button that could be pressed now.
void PuzzleManager::PushBackKey() {
  // Closing a help balloon uses up the key press, and nothing happens while a scene is loading.
  if (HelpManager::CloseBalloon() || Loading::state != Loading::State::None) return;
  if (game_mode == eMode::READY) return Leave();
  // Goes by way of OnAppPause, so the data is saved as well before the pause opens.
  if (game_mode == eMode::PLAY) return OnAppPause(true);
  if (IsOffered(coin_bag)) return GetCoinBag();
  if (IsOffered(restart_button)) Resume();
}

void PuzzleManager::OnAppPause(bool paused) {
  MiniGame::OnAppPause(paused);
  // Coming back does not resume the game; that takes the restart button or the back key.
  if (paused && game_mode == eMode::PLAY) Pause();
}

}  // namespace kobalune
