#pragma once

namespace kobalune {

// The groups of buttons in which only one is kept pressed at a time.
enum class ButtonGroup {
  None = -1,
  UIBottom,
  MainStatus,
  Status,
  Fridge,
  Harvest,
  Generic,
  Hanger,
  TabSet_1,
  TabSet_2,
  Sales,
  Max
};

}  // namespace kobalune
