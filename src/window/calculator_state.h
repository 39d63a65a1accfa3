#pragma once
// What a calculator keeps between events: its choices and the results of its
// last accepted computation, in a struct of its own named for what it holds.
// The window keeps the state of the calculator on screen in one slot; the
// slot is made afresh whenever a calculator is entered from its menu and
// survives Help and About, so their way back finds the results as they were.

#include <memory>
#include <stdexcept>

struct CalculatorState {
  virtual ~CalculatorState() = default;
};

// Where the window keeps the state of the calculator on screen.
class CalculatorStateSlot {
 public:
  // The state of type S, made (default-initialized) when the slot holds none
  // or another calculator's.
  template <class S>
  S& get() {
    if (auto* s = dynamic_cast<S*>(state_.get())) return *s;
    auto made = std::make_unique<S>();
    S& s = *made;
    state_ = std::move(made);
    return s;
  }

  // The state of type S, which the calculator's set-up has made: drawing never
  // makes state.
  template <class S>
  const S& get() const {
    if (const auto* s = dynamic_cast<const S*>(state_.get())) return *s;
    throw std::logic_error("the calculator on screen has no state of this type");
  }

  void reset(std::unique_ptr<CalculatorState> state = nullptr) { state_ = std::move(state); }
  bool empty() const { return state_ == nullptr; }

 private:
  std::unique_ptr<CalculatorState> state_;
};

// A factory for CalculatorEntry::makeState.
template <class S>
std::unique_ptr<CalculatorState> makeState() {
  return std::make_unique<S>();
}
