#pragma once

namespace kobalune {

// The windows that open over the settings screen.
enum class SettingDetailType { None = -1, Language = 2, Max = 4 };

}  // namespace kobalune
