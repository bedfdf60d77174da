#pragma once

namespace kobalune {

// What a customer orders; a set is a crepe and a drink.
enum class OrderKind { NONE = -1, CREPE, DRINK, SET, MAX };

}  // namespace kobalune
