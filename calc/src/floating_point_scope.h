#pragma once

#include <cfenv>

namespace overpin {

// Runs the enclosed work in round-to-nearest and gives the caller back its
// floating-point environment, flags and rounding mode, on every exit path.
class RoundToNearestScope {
 public:
  RoundToNearestScope() {
    std::fegetenv(&callers_);
    std::fesetround(FE_TONEAREST);
  }
  ~RoundToNearestScope() { std::fesetenv(&callers_); }

  RoundToNearestScope(const RoundToNearestScope&) = delete;
  RoundToNearestScope& operator=(const RoundToNearestScope&) = delete;

 private:
  std::fenv_t callers_;
};

}  // namespace overpin
