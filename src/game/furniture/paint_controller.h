#pragma once

#include "engine/engine.h"

namespace kobalune {

class ButtonObject;
class Manager;
class PaletteSlider;

// Runs the mode in which the wagon or the villa is painted, part by part. A colour is tried on the scene at once, and
// kept only when it is set.
class PaintController final : public Component {
 public:
  static inline Ref<PaintController> instance;

  void Init(Ref<Manager> manager);
  void FinishControl();

  // Unfolds the row of parts, or folds it on the part pressed.
  void OnSelectWagon(int part);
  void OnSelectPalette(int entry);
  void OnColorSet();
  void OnColorCancel();

 private:
  // One paintable part. Its colours are entries of its palette.
  struct Part {
    Ref<Object> button;
    Vec2 unfolded_pos;
    int setting = 0;  // stored
    int select = 0;   // on show
  };

  bool AtVilla() const;
  Color ColorOf(int part, int entry) const;
  int StoredEntry(int part) const;
  void ShowParts();
  void CreatePalette();
  void Preview(int part, int entry);

  Ref<Manager> m;
  List<Part> parts;
  int shown_part = 0;
  bool folded = true;
  Ref<PaletteSlider> slider;
  List<Ref<ButtonObject>> palettes;
};

}  // namespace kobalune
