#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace overpin {

// Why a calculation produced no result. The names are the ones users and
// the batch output see, so they are kept exactly as they are.
enum class FailureKind {
  EConvertError,  // a text is not a valid number
  EZeroDivide,    // a non-zero number divided by zero, or ln(0)
  EInvalidOp,     // 0/0, sqrt or ln of a negative, integer conversion out of range
  EOverflow,      // a stored result too large for a double
};

// "EConvertError", "EZeroDivide", ...
std::string_view FailureKindName(FailureKind kind);

// The fixed message of an arithmetic kind, without a closing full stop:
// "浮点指针被 0 除", "无效的浮点值指针操作", "浮点指针溢出". A conversion
// failure's message quotes the typed text, so EConvertError has none here.
std::string_view ArithmeticFailureMessage(FailureKind kind);

// A failed calculation. Thrown by the failing operation and caught only by
// whoever shows it to the user.
class CalcFailure : public std::exception {
 public:
  CalcFailure(FailureKind kind, std::string message);

  // An arithmetic failure with its fixed message.
  explicit CalcFailure(FailureKind kind);

  FailureKind Kind() const noexcept { return kind_; }
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  FailureKind kind_;
  std::string message_;
};

// The message as it is shown to a person: a full stop is appended when the
// last character sorts after "." (every non-ASCII character does), so each
// of the system's messages, which end in a Chinese character, gets one.
std::string DisplayedMessage(const CalcFailure& failure);

}  // namespace overpin
