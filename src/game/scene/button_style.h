#pragma once

namespace kobalune {

// The faces a button can wear.
enum class ButtonStyle {
  None = -1,
  Separate,
  Concate,
  ConcateTerm,
  ArrowDown,
  ArrowUp,
  ArrowLeft,
  ArrowRight,
  PaletteNormal,
  PaletteExterior,
  PaletteInterior,
  SepareteOrange,
  SeparateMini,
  Max
};

}  // namespace kobalune
