#pragma once
// What a calculator keeps between events: its choices and the results of its
// last accepted computation, in a struct of its own named for what it holds.
// The window keeps the state of the calculator on screen in one slot; the
// slot is made afresh whenever a calculator is entered from its menu and
// survives Help and About, so their way back finds the results as they were.
// A copy of the window copies the state with it.

#include <functional>
#include <memory>
#include <stdexcept>

struct CalculatorState {
  virtual ~CalculatorState() = default;
};

// Where the window keeps the state of the calculator on screen.
class CalculatorStateSlot {
 public:
  CalculatorStateSlot() = default;
  CalculatorStateSlot(const CalculatorStateSlot& other)
      : state_(other.state_ ? other.copy_(*other.state_) : nullptr), copy_(other.copy_) {}
  CalculatorStateSlot(CalculatorStateSlot&&) noexcept = default;
  CalculatorStateSlot& operator=(const CalculatorStateSlot& other) {
    if (this != &other) *this = CalculatorStateSlot(other);
    return *this;
  }
  CalculatorStateSlot& operator=(CalculatorStateSlot&&) noexcept = default;

  // The state of type S, made (default-initialized) when the slot holds none
  // or another calculator's.
  template <class S>
  S& get() {
    if (auto* s = dynamic_cast<S*>(state_.get())) return *s;
    auto made = std::make_unique<S>();
    S& s = *made;
    state_ = std::move(made);
    copy_ = [](const CalculatorState& held) -> std::unique_ptr<CalculatorState> {
      return std::make_unique<S>(static_cast<const S&>(held));
    };
    return s;
  }

  // The state of type S, which the calculator's set-up has made: drawing never
  // makes state.
  template <class S>
  const S& get() const {
    if (const auto* s = dynamic_cast<const S*>(state_.get())) return *s;
    throw std::logic_error("the calculator on screen has no state of this type");
  }

 private:
  std::unique_ptr<CalculatorState> state_;
  std::function<std::unique_ptr<CalculatorState>(const CalculatorState&)> copy_;
};

// A factory for CalculatorEntry::makeState: a slot holding a new,
// default-initialized S.
template <class S>
CalculatorStateSlot makeState() {
  CalculatorStateSlot slot;
  slot.get<S>();
  return slot;
}
