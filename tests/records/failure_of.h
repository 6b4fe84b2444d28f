#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "records/records_failure.h"

namespace overpin::records {

// The failure the operation threw, or nothing (and a test failure) when it
// threw none.
template <typename Operation>
std::optional<RecordsFailure> FailureOf(Operation operation) {
  try {
    operation();
  } catch (const RecordsFailure& failure) {
    return failure;
  }
  ADD_FAILURE() << "no RecordsFailure thrown";
  return std::nullopt;
}

template <typename Operation>
std::optional<RecordsFailureKind> FailureKindOf(Operation operation) {
  const std::optional<RecordsFailure> failure = FailureOf(operation);
  return failure ? std::optional(failure->Kind()) : std::nullopt;
}

}  // namespace overpin::records
