#pragma once

namespace kobalune {

// The two storages.
enum class StockType { Furniture, Clothes, Max };

}  // namespace kobalune
