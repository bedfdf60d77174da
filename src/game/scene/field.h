#pragma once

#include "engine/engine.h"
#include "game/scene/field_type.h"
#include "game/scene/fix_ui.h"
#include "game/scene/manager.h"
#include "game/scene/territory_type.h"

namespace kobalune {

class ButtonObject;
class CustomText;
class FieldBoxDetail;
class FieldProduct;
class FieldSales;
class TouchEvent;

// The base of every framed screen: a window over the play scene that is a small scene of its own.
class Field : public Manager {
 public:
  using Type = FieldType;
  using Product = FieldProduct;
  using BoxDetail = FieldBoxDetail;
  using Sales = FieldSales;
  // `Refresh` is a frame that closes in order to open again.
  enum class State { None = -1, Open, Running, Close, Refresh, Max };

  // The screen's texts, which are hidden while the frame moves.
  class TextData {
   public:
    void Add(Ref<CustomText> text);
    void Remove(Ref<CustomText> text);
    void SetEnabled(bool shown);

   private:
    struct Unit {
      Ref<Object> text;
      Layer layer{};
    };
    bool enabled = false;
    List<Unit> units;
  };

  // A template that is placed under a child of the screen and named after its type.
  struct LoadObject {
    enum class Type { None, FieldBg, Shadow, PriceBoard, Drink, Max };
    void Declare(Fields& fields);

    Type type = Type::None;
    Template prefab;
    std::string path;
  };

  // A lamp from the furniture catalogue that stands in the screen.
  struct RegistLight {
    void Declare(Fields& fields);

    int id = 0;
    Vec2 pos;
  };

  // The screen that `Open` made, while it lives. It hides the scene's `Manager::instance`.
  static inline Ref<Field> instance;

  // Opens a screen over `host`, under the main camera or under `parent`. One that is open goes away at once.
  static Ref<Field> Open(Type kind, Ref<Manager> host, float speed);
  static Ref<Field> Open(Type kind, Ref<Manager> host, Ref<Object> parent, float speed);

  static void ButtonEnabled(Ref<ButtonObject> button);
  // Invisible and untouchable; with `initialization` the button is set up first.
  static void ButtonDisabled(Ref<ButtonObject> button, bool initialization);
  // Greyed out to `alpha`, unless it is being set up.
  static void ButtonDisabled(Ref<ButtonObject> button, float alpha, bool initialization);

  void Declare(Fields& fields) override;
  // A screen is built by `Init`, and leaves pausing to its host.
  void OnCreate() override {}
  void OnAppPause(bool /*paused*/) override {}
  void OnAppQuit() override {}
  void Update() override { FieldUpdate(); }
  void LateUpdate() override;

  virtual void SetFixUIScale();
  // Builds the screen with its territories and main dog, and starts the frame opening.
  virtual void Init(Ref<Manager> host);
  // Where a screen puts its contents, after `Init`.
  virtual void Post() {}
  virtual void CompletedOpen(bool /*first*/) {}
  virtual void Close(bool immediate);
  virtual void Clean();
  // The buttons that several screens share: the plus, and a prompt's OK and close.
  virtual bool PushedPlus(Ref<ButtonObject> /*button*/) { return false; }
  virtual void ConfirmPrompt() {}
  virtual void CancelPrompt() {}
  // The back key: closes one panel that is open inside the screen, and answers whether there was one.
  virtual bool CloseInnerPanel() { return false; }
  // The window's lower-left corner in the world, and its size.
  virtual Vec2 GetFrameCenter();
  virtual Vec2 GetFrameSize();
  // How far the awning hangs down into the window; balloons keep below it.
  virtual float GetAwningDepth();

  // The steps of `Close` without its sound.
  void _close(bool immediate);
  // Closes the frame, runs `call` and opens it again.
  void Refresh(Callback<> call);
  void FieldUpdate() { SetOrderInLayer(); }
  void SetFrameSpeed(float speed) { frame_speed = speed; }
  Box GetMaskRect();
  // Pins an object at a fraction of the screen's width. The screen removes the pin when it closes.
  FixUI::FixPos SetFixUI(float x, Ref<Object> object);
  // True when the main dog may work here. When it may not, it says why.
  bool IsImpossibleWork();

  Type type = Type::None;
  State state = State::None;
  // The scene manager that opened the screen.
  Ref<Manager> m;
  TextData text_data;

 protected:
  // The building blocks of `Init`.
  void SetProperty(Ref<Manager> host);
  void SetObject();
  void OpenFrame();
  // A tap on "bg_filter", a tap on nothing and the back key then run `action`.
  void SetCancelTouchEvent(Callback<> action);

  Ref<Object> frame_top;
  Ref<Object> frame_bottom;
  Ref<Object> mask;
  Ref<ClipPlayer> anim;
  Ref<TouchEvent> touch;
  float frame_speed = 1;

 private:
  void BeginOpening(Ref<Manager> host, float speed);
  bool AdjustFramePos();
  void Rewind(float speed);
  void RemoveSpeeches();

  Vec2 default_frame_pos_top;
  Vec2 default_frame_pos_bottom;
  Vec2 default_mask_scale;
  Callback<> refresh_call;
  List<LoadObject> load_objects;
  List<RegistLight> regist_light;
  bool first_time = true;
};

}  // namespace kobalune
