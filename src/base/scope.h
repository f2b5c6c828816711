// Scope guards. A halt can unwind through any call, so all clean-up goes through one of these.
#pragma once

#include <type_traits>
#include <utility>

namespace parlotte {

// Runs an action when the scope is left. The action must not throw.
template <typename Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ~ScopeExit() {
    if (armed_) action_();
  }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

  void Cancel() { armed_ = false; }

 private:
  Action action_;
  bool armed_ = true;
};

// Puts a variable's value back when the scope is left.
template <typename T>
class [[nodiscard]] ScopedValue {
 public:
  explicit ScopedValue(T& variable) : variable_(variable), saved_(variable) {}
  ScopedValue(T& variable, std::type_identity_t<T> value)
      : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
  ~ScopedValue() { variable_ = std::move(saved_); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

  const T& saved() const { return saved_; }

 private:
  T& variable_;
  T saved_;
};

}  // namespace parlotte
