#pragma once

#include "engine/engine.h"

namespace kobalune {

class CustomText;
class Total;

// The counter of the customers who are queueing or ordering.
class UICrepeCustomer : public Component {
 public:
  void Declare(Fields& fields) override;
  void Init();

  void SetCustomer(int value);
  void UpdateCustomer(int change) { SetCustomer(customer_count + change); }
  // Shakes, to say that the queue is full.
  void SetCustomerOver();

  int customer_count = 0;

 private:
  Ref<CustomText> text;
  Ref<Total> total;
};

}  // namespace kobalune
