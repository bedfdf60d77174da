#pragma once

namespace kobalune {

// The groups of missions. The first four are the tutorial.
enum class MissionCategory {
  None = -1,
  AttractCustomers,
  MakeCrepe,
  SalesCrepe,
  Lifework,
  Furniture,
  Clothes,
  Jobs,
  Store,
  Customers,
  Earnings,
  Max
};

}  // namespace kobalune
