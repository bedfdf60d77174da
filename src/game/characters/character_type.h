#pragma once

namespace kobalune {

// The species of a figure.
enum class CharacterType { None = -1, Dog, Rabbit, Pig, Frog, Mannequin, Cat, Sheep, Cow, Giraffe, Max };

}  // namespace kobalune
