#include "calc/calc_failure.h"

#include <utility>

namespace overpin {

std::string_view FailureKindName(FailureKind kind) {
  switch (kind) {
    case FailureKind::EConvertError:
      return "EConvertError";
    case FailureKind::EZeroDivide:
      return "EZeroDivide";
    case FailureKind::EInvalidOp:
      return "EInvalidOp";
    case FailureKind::EOverflow:
      return "EOverflow";
  }
  return {};
}

std::string_view ArithmeticFailureMessage(FailureKind kind) {
  switch (kind) {
    case FailureKind::EZeroDivide:
      return "浮点指针被 0 除";
    case FailureKind::EInvalidOp:
      return "无效的浮点值指针操作";
    case FailureKind::EOverflow:
      return "浮点指针溢出";
    case FailureKind::EConvertError:
      break;
  }
  return {};
}

CalcFailure::CalcFailure(FailureKind kind, std::string message)
    : kind_(kind), message_(std::move(message)) {}

CalcFailure::CalcFailure(FailureKind kind)
    : CalcFailure(kind, std::string(ArithmeticFailureMessage(kind))) {}

std::string DisplayedMessage(const CalcFailure& failure) {
  std::string text = failure.Message();
  // In UTF-8 every byte of a non-ASCII character is above 0x7F, so the last
  // byte alone tells whether the last character sorts after ".".
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
    text += '.';
  }
  return text;
}

}  // namespace overpin
