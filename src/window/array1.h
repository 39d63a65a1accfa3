#pragma once
// Fixed-size arrays indexed from 1 up to an upper bound N (element 0 exists
// but is never used). Every access is bounds-checked: a bad index throws
// std::out_of_range. The Qt window catches it around every handler and paint,
// logs it on standard error and stops that handler, so the program goes on.

#include <array>
#include <stdexcept>
#include <string>

#include "core/int64.h"

template <typename T, Int64 N>
class Array1 {
 public:
  static constexpr bool inRange(Int64 i) { return i >= 1 && i <= N; }

  T& operator()(Int64 i) { return data_[check(i)]; }
  const T& operator()(Int64 i) const { return data_[check(i)]; }

  // Reads element i, or `fallback` where i lies outside 1..N.
  T get(Int64 i, T fallback = T{}) const { return inRange(i) ? data_[i] : fallback; }

 private:
  static std::size_t check(Int64 i) {
    if (!inRange(i)) {
      throw std::out_of_range("index " + std::to_string(i) + " outside 1.." + std::to_string(N));
    }
    return static_cast<std::size_t>(i);
  }
  std::array<T, static_cast<std::size_t>(N) + 1> data_{};
};

// Two-dimensional form: indices 1..N1 and 1..N2.
template <typename T, Int64 N1, Int64 N2>
class Array2 {
 public:
  static constexpr bool inRange(Int64 i, Int64 k) { return i >= 1 && i <= N1 && k >= 1 && k <= N2; }

  T& operator()(Int64 i, Int64 k) { return data_[check(i, k)]; }
  const T& operator()(Int64 i, Int64 k) const { return data_[check(i, k)]; }

  void fill(const T& v) { data_.fill(v); }

 private:
  static std::size_t check(Int64 i, Int64 k) {
    if (!inRange(i, k)) {
      throw std::out_of_range("index (" + std::to_string(i) + ", " + std::to_string(k) + ") outside (1.." +
                              std::to_string(N1) + ", 1.." + std::to_string(N2) + ")");
    }
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(N2 + 1) + static_cast<std::size_t>(k);
  }
  std::array<T, static_cast<std::size_t>((N1 + 1) * (N2 + 1))> data_{};
};
