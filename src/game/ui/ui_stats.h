#pragma once

#include "engine/engine.h"

namespace kobalune {

class Manager;

// The statistics screen: the all-time totals, the collection so far, and the prices with their bonuses.
class UIStats : public Component {
 public:
  enum class State { None = -1, Open, Running, Close };

  static inline Ref<UIStats> instance;

  // Does nothing while one is open.
  static void Open(Ref<Manager> m);
  static void Close();
  // From its opening until it has slid away.
  static bool IsOpen() { return static_cast<bool>(instance); }
  // Whether it keeps the touches to itself.
  static bool IsOccupying() { return instance && instance->state != State::Close; }

  void Update() override;

 private:
  void Init(Ref<Manager> manager);
  void FillRows();
  void ShowTotals();
  void SetInputEnabled(bool on);
  Ref<Object> Entry(int row, int entry) const;
  void Write(int row, int entry, std::string text) const;

  Ref<Manager> m;
  State state = State::None;
};

}  // namespace kobalune
