#pragma once

namespace kobalune {

// The pieces of music. Each is loaded from "Sound/bgm_" and its name in lower case.
enum class BgmType {
  Store_0,
  Store_1,
  Store_2,
  Store_3,
  Store_4,
  Field_0,
  Field_7,
  Field_8,
  Field_9,
  Field_10,
  Villa_0,
  Loading,
  puzzle_play,
  Dig,
  Field_11,
  Max
};

}  // namespace kobalune
