/*
 * Sets up the scene of a mini-game and handles the ways into and out of it. In the game's own
 * scene SetUp comes first, as it fills the `data` and `tm` that other methods use. Enter and Leave
 * both end in ReLoadScene, which shuts off touches and settles the sound before the loader takes
 * over.
 */
#include "game/minigames/mini_game.h"

#include "game/data/data.h"
#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/scene/button_object.h"
#include "game/scene/effect.h"
#include "game/scene/fix_ui.h"
#include "game/scene/sound.h"
#include "game/scene/touch_manager.h"
#include "game/services/ad_manager.h"
#include "game/ui/button_handlers.h"
#include "game/ui/help_manager.h"
#include "game/ui/ui.h"
#include "game/ui/ui_coin.h"

namespace kobalune {
namespace {

constexpr int kFlyingCoins = 5;
constexpr int kFlyingCoinsOrder = 30000;
constexpr float kHomePictureSize = 0.19F;

bool PushedPuzzleFinish(Ref<ButtonObject> button) {
  button->Convex();
  MiniGame::Leave();
  return true;
}

const ButtonHandlers kHandlers = {{ButtonType::PuzzleFinish, PushedPuzzleFinish}};

void ShowHome(const Data& data, SpriteRenderer& picture) {
  const bool at_villa = data.main_place == Place::VILLA_AREA;
  picture.sprite = at_villa ? SpriteCommon::GetVillaIcon(VillaType::COTTAGE) : SpriteCommon::GetUIWagon(data.main_area);
  // The longer side decides, so the picture keeps its proportions and fits a square of 0.19: one
  // of 0.38 x 0.2 is scaled by 0.5 to 0.19 x 0.1.
  const float scale = kHomePictureSize / std::max(picture.sprite.Size().x, picture.sprite.Size().y);
  picture.Owner()->scale = {scale, scale};
}

}  // namespace

void MiniGame::Enter(Loading::Scene game) {
  // Runs the pause handler of the manager that is being left, so it has to come before the change
  // of scene.
  instance->OnAppPause(true);
  ReLoadScene(game, -1);
}

void MiniGame::Leave() {
  const Data& data = *Data::instance;
  ReLoadScene(data.main_place == Place::VILLA_AREA ? Loading::Scene::Villa : Loading::Scene::Wagon, data.main_area);
}

void MiniGame::ReLoadScene(Loading::Scene scene, int id) {
  // Comes first, so that no further press gets through while the scene changes.
  instance->tm->SetMode(TouchManager::Ignore);
  Sound::SetBgmNormal();
  Sound::PlayBgm(BgmType::Loading, false);
  UI::Finished();
  Sound::ResetSetting();
  Loading::Next(scene, id, -1);
}

void MiniGame::Declare(Fields& fields) {
  Manager::Declare(fields);
  fields("play_button", play_button);
  fields("leave_button", leave_button);
}

void MiniGame::SetUp(SceneType kind, Loading::Scene scene) {
  instance = this;
  scene_type = kind;
  Loading::Init(scene, -1);
  data = Data::instance;
  AdManager::Init();
  tm = Owner()->Get<TouchManager>();
  Owner()->Get<FixUI>()->Init();
  UI::Init(this, kind);
  for (const Ref<ButtonObject>& button : Owner()->Gather<ButtonObject>()) button->Init();
  // Needs `data` from above; the leave button then shows the place that Leave goes back to.
  ShowHome(*data, *leave_button->mark);
  Sound::PlayBgm(BgmType::Field_9, true);
  Sound::SetBgmNormal();
}

void MiniGame::AcceptTouches() { tm->SetMode(TouchManager::SubMode); }

void MiniGame::HideMenu() {
  HelpManager::OnHelpDestroy();
  for (const Ref<ButtonObject>& button : {play_button, leave_button}) button->Owner()->SetActive(false);
}

void MiniGame::FlyCoins(int coins, Vec2 from, Callback<> arrived) {
  // The picture has five coins whatever the amount is; `coins` carries the real sum.
  const Ref<Effect> effect = Effect::Coin(coins, kFlyingCoins, Owner()->ToLocal(from), UI::GetUICoin(), {});
  effect->SetLayer(Layer::UI);
  effect->SetOrderInLayer(kFlyingCoinsOrder);
  effect->AddFinishCallback({this, [coins, arrived = std::move(arrived)] {
                               // The counter hears of the coins before `arrived` runs, so the
                               // callback may wait for the counter.
                               UICoin::FinishedEffectCoin(coins);
                               arrived();
                             }});
}

void MiniGame::OnAppPause(bool paused) {
  app_paused = paused;
  // Coming back only clears the flag; saving belongs to going away.
  if (!paused) return;
  Utils::Log("[PAUSE]");
  Data::Save();
}

void MiniGame::OnAppQuit() {
  Utils::Log("[QUIT]");
  Data::Save();
}

}  // namespace kobalune
