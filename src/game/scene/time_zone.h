#pragma once

namespace kobalune {

// The phases of the day cycle.
enum class TimeZone { None = -1, Morning, Daytime, Evening, Night, Max };

}  // namespace kobalune
