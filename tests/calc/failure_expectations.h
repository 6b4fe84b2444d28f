#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/calc_failure.h"

namespace overpin::testing {

// Runs `call` and checks that it fails with exactly this kind and message.
inline ::testing::AssertionResult FailsWith(const std::function<void()>& call, FailureKind kind,
                                            const std::string& message) {
  try {
    call();
  } catch (const CalcFailure& failure) {
    if (failure.Kind() == kind && failure.Message() == message) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "failed with " << FailureKindName(failure.Kind()) << " '" << failure.Message()
           << "', expected " << FailureKindName(kind) << " '" << message << "'";
  }
  return ::testing::AssertionFailure() << "did not fail";
}

inline std::string IntegerMessage(const std::string& text) {
  return "'" + text + "' 不是一个有效的整形值";
}

inline std::string RealMessage(const std::string& text) {
  return "'" + text + "' is 不是一个有效的浮点值";
}

inline std::string ArithmeticMessage(FailureKind kind) {
  return std::string(ArithmeticFailureMessage(kind));
}

}  // namespace overpin::testing
