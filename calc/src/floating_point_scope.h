#pragma once

#include <cfenv>

namespace overpin {

// Runs the enclosed work in round-to-nearest and gives the caller back its
// rounding mode and exception flags on every exit path, the failure path
// included. Restoring the whole environment costs x87 state saves on every
// call; this touches the state only when the mode differs or new flags were
// raised.
class RoundToNearestScope {
 public:
  RoundToNearestScope()
      : callersRounding_(std::fegetround()), callersFlags_(std::fetestexcept(FE_ALL_EXCEPT)) {
    if (callersRounding_ != FE_TONEAREST) std::fesetround(FE_TONEAREST);
  }
  ~RoundToNearestScope() {
    if (callersRounding_ != FE_TONEAREST) std::fesetround(callersRounding_);
    const int raisedHere = std::fetestexcept(FE_ALL_EXCEPT) & ~callersFlags_;
    if (raisedHere != 0) std::feclearexcept(raisedHere);
  }

  RoundToNearestScope(const RoundToNearestScope&) = delete;
  RoundToNearestScope& operator=(const RoundToNearestScope&) = delete;

 private:
  int callersRounding_;
  int callersFlags_;
};

}  // namespace overpin
