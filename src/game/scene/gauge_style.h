#pragma once

namespace kobalune {

// The looks of a gauge.
enum class GaugeStyle { Normal, Simple, Timer, Max };

}  // namespace kobalune
