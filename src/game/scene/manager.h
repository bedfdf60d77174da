#pragma once

#include "engine/engine.h"
#include "game/characters/character_type.h"
#include "game/characters/clothes_set.h"
#include "game/furniture/furniture_type.h"
#include "game/scene/purpose.h"
#include "game/scene/scene_type.h"
#include "game/scene/territory_type.h"

namespace kobalune {

class Character;
class Data;
class Furniture;
class Speech;
class Territory;
class TouchManager;

// The root of a scene or screen: it owns the territories and figures and keeps them in order. A play scene's manager
// also brings the whole game up. Screens and mini-games replace `OnCreate`, `Update` and the application's callbacks.
class Manager : public Component {
 public:
  using SceneType = kobalune::SceneType;

  static constexpr int kSpaSteams = 6;

  // The manager of the scene shown; never a screen.
  static inline Ref<Manager> instance;
  static inline bool first_time = true;  // until the first play scene is set up
  static inline int diff_time = 0;       // rounds of time away that the next set-up replays
  static inline bool restart = false;    // while they are replayed

  static bool IsRunning() { return instance && instance->running; }

  void Declare(Fields& fields) override;
  void OnCreate() override { Init(); }
  void Update() override;
  void OnMessage(Message& message) override;

  // Sets a play scene up (manager_setup.cpp).
  void Init();

  // Territories and draw order.
  void SetTerritory();
  Ref<Territory> GetTerritory(TerritoryType type) const { return territory_set[type]; }
  virtual Ref<Territory> GetDefaultTerritory();
  void AddPostOrderInLayer(int target_territory_id, Ref<Territory> territory);
  void SetOrderInLayer();
  // Stacks the figures from `behind`, so that a touch finds the nearest figure first.
  void SetPositionZ(float behind = 0);
  void AddSpeech(Ref<Speech> speech) { speeches.push_back(speech); }
  void RemoveSpeech(Ref<Speech> speech) { speeches.Remove(speech); }
  const List<Ref<Speech>>& Speeches() const { return speeches; }
  // Where an object is in this manager's space.
  Vec2 PositionOf(Ref<Object> object) const { return Owner()->ToLocal(object->WorldPosition()); }

  // Pauses and time away (manager_time.cpp). Resume listeners are given the whole seconds paused.
  static void Pause();
  static void Resume();
  static void AddResumeCallback(Callback<int> callback) { instance->resume_callback.Add(std::move(callback)); }
  static int GetDifftime();
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

  // The back key (manager_back_key.cpp).
  void BackKey();
  virtual void PushBackKey();
  static void OnBackGround();

  // Figures (manager_characters.cpp). The static operations also know of those on the open screen.
  static Ref<Character> AddCharacter(CharacterType type, int id, Purpose purpose);
  static Ref<Character> AddCharacter(int customer_id, CharacterType type, int id, ClothesSet clothes, Purpose purpose);
  static Ref<Character> GetCharacter(CharacterType type, int id);
  static Ref<Character> GetCharacter(int customer_id);
  static bool IsCurrentWagon(int wagon_area) { return instance && instance->area == wagon_area; }
  // Whether a worker can be seen right now.
  static bool IsCurrent(int wagon_area, int worker_id);
  virtual Ref<Character> CreateDog(int id);
  virtual void RestoreDogs();
  virtual void SetAppearRoute(Ref<Character> dog);
  void SetFirstPos(Ref<Character> dog);
  virtual Ref<Character> _addCharacter(CharacterType type, int id, Purpose purpose);
  virtual Ref<Character> _addCharacter(int customer_id, CharacterType type, int id, ClothesSet clothes,
                                       Purpose purpose);
  Ref<Character> _getCharacter(CharacterType type, int id) const;
  Ref<Character> _getCharacter(int customer_id) const;
  void RemoveCharacter(int id);
  void RemoveCustomer(int customer_id);
  void RemoveCharacter(Ref<Character> character);

  // Furniture, paint and the arrival show (manager_layout.cpp).
  void SetFurniture(Ref<Furniture> furniture, bool spot_enabled, bool region_enabled, Ref<Territory> territory,
                    bool init_spots);
  void SetRequiredFurniture(Ref<Furniture> furniture);
  Ref<Furniture> RequiredFurniture(FurnitureType type) const;
  void setSpaPoint();
  virtual void ChangeColor(int parts, Color color);
  void SetVisibilityFurniture(bool visibility);
  // Shows or hides the lamps that must not be seen during the arrival show.
  void SetLampsEnabled(bool on);
  static bool IsWagonAppearance();

  Data* data = nullptr;
  Ref<TouchManager> tm;
  SceneType scene_type = SceneType::None;
  int area = 0;   // -1 at the villa
  int villa = 0;  // the number of the villa's music
  bool running = false;
  int replayed_rounds = 0;  // of time away, when this scene was set up

  List<Ref<Territory>> territories;           // by id; unless authored, all below the manager
  List<Ref<Territory>> after_move_territory;  // those in which something can be put down
  int base_order_in_layer = 10;
  int last_order_in_layer = 0;  // the first order above all territories

  Ref<Character> main_dog;
  List<Ref<Character>> dogs;  // without the main dog
  List<Ref<Character>> customers;
  Ref<Furniture> required_bed;
  Ref<Furniture> required_shower;
  // Set while the game is in the background.
  bool app_paused = false;

 protected:
  static constexpr float SortingLimit = 0.05F;

  // Sets up the furniture that belongs to the place itself.
  virtual void SetFixedFurniture();

  float sort_elapsed_time = 0;

 private:
  void CountRunningTime();
  void BindServices();
  void SetStore();
  void Populate();
  void RestoreLayout();
  void SetFixedPiece(std::string_view name, TerritoryType where);
  void SetSpaClose();
  void AppearanceWagon();
  void AppearanceWagonSpa();
  void OnResume();
  void ResumeLoad();
  void CatchUp();
  void ReStartApplication(int rounds);

  EnumArray<TerritoryType, Ref<Territory>> territory_set;
  List<List<Ref<Territory>>> post_set_territory;  // for each territory, those with a slice to draw right after it
  List<Ref<Speech>> speeches;
  int running_frames = 0;  // since the play time last grew by a second
  Event<int> resume_callback;
  int64_t pause_time = 0;
};

}  // namespace kobalune
