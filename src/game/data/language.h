#pragma once

namespace kobalune {

// The languages of the interface.
enum class Language { None = -1, En, Ja, Zh_cn, Zh_tw, Ko, De, Fr, Ru, It, Es, Th, MAX };

}  // namespace kobalune
