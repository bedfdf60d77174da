#pragma once

#include "engine/engine.h"
#include "game/data/corner.h"
#include "game/data/scroll_data.h"

namespace kobalune {

class CustomText;
class Lock;
class ScrollBar;
class TouchEvent;

// A vertical list that the finger drags. It shows any number of rows through the few row objects of its template:
// one that leaves the window at one end is refilled and comes back at the other. Positions are in the list's own space.
class Scroller : public Component {
 public:
  // One slot of a row.
  struct Contents : Tracked {
    // Puts the owner's object in the slot, in place of the last one.
    void SetProduct(Ref<Object> object, Ref<TouchEvent> events);

    int id = -1;
    Ref<Object> obj;
    Ref<Object> product;
    Ref<TouchEvent> touch;
    Ref<Lock> lock_area;
    // The child "text_contents" with its "text" and "bg", if the slot has one.
    Ref<Object> text_contents;
    Ref<CustomText> text;
    Ref<SpriteRenderer> text_bg;
  };

  // A row object.
  struct Group : Tracked {
    int id = -1;  // the row of the model that it shows
    Ref<Object> root;
    List<Contents> contents;
  };

  void Declare(Fields& fields) override;
  // Up to six rows "group_N" of slots "contents_N", the missing slots being made from a template.
  void Init(int slots, Template slot_template);
  // One row for each count, with that many slots.
  void Init(const List<int>& slots, std::string_view group_name, std::string_view contents_name,
            Template slot_template = {});
  void Update() override;

  // Shows a model from its first row.
  void SetContents(ScrollData model);
  // The slots in use, top to bottom.
  List<Ref<Contents>> GetContents() const;
  static List<Ref<Contents>> GetContents(Group& group);
  void SetEnabled(bool on);
  void ShowScrollBar();
  bool IsAvailable(const Corner& corner) const { return screen.Overlap(corner); }
  // Whether the touch under way has moved the list, so that its end is no tap.
  bool WasDragged() const { return holding || Time::Frame() <= drag_frame + 1; }

  // Called for a row object that has just been refilled.
  Callback<Ref<Group>> callback;
  // The heights at which the first and the last row come to rest.
  float point_top = 0;
  float point_bottom = 0;

 private:
  void Fill(Group& group, int row);
  void DragStart();
  void Drag();
  void DragEnd();
  float FingerHeight() const;
  // The root's heights between which the list may rest.
  float Lowest() const;
  float Highest() const;
  void MoveTo(float y);
  void Recycle();
  void ShowWhatIsInside(Group& group);
  Corner LocalCorner(const Box& world) const;

  Ref<Object> root;
  Vec2 range_corner;
  Vec2 range_size;
  float range_bottom_offset = 0;
  Ref<ScrollBar> scroll_bar;

  Corner screen;
  ScrollData meta_data;
  List<Group> row_objects;
  List<Ref<Group>> groups;  // those in use, top to bottom
  float default_root_y = 0;
  float prev_finger = 0;
  bool active = false;
  bool holding = false;
  int64_t drag_frame = -2;  // the last frame of a drag
  bool moving_up = false;
};

}  // namespace kobalune
