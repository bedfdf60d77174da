#pragma once

namespace kobalune {

// Where a crepe is shown: full size in the kitchen, or small on the wagon.
enum class CrepeMode { Cooking, Store, Max };

}  // namespace kobalune
