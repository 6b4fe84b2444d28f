#include <array>
#include <utility>

#include "records/record.h"

namespace overpin::records {
namespace {

constexpr std::array<std::pair<Method, std::string_view>, 3> kMethodKeys = {{
    {Method::kOverBalls, "over_balls"},
    {Method::kSpan, "span"},
    {Method::kChordal, "chordal"},
}};

constexpr std::array<std::pair<Verdict, std::string_view>, 3> kVerdictKeys = {{
    {Verdict::kAccept, "accept"},
    {Verdict::kRework, "rework"},
    {Verdict::kReject, "reject"},
}};

template <typename Enum, std::size_t size>
std::string_view KeyOf(const std::array<std::pair<Enum, std::string_view>, size>& keys,
                       Enum value) {
  for (const auto& [candidate, key] : keys) {
    if (candidate == value) {
      return key;
    }
  }
  return {};
}

template <typename Enum, std::size_t size>
std::optional<Enum> ValueOf(const std::array<std::pair<Enum, std::string_view>, size>& keys,
                            std::string_view key) {
  for (const auto& [value, candidate] : keys) {
    if (candidate == key) {
      return value;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string_view MethodKey(Method method) { return KeyOf(kMethodKeys, method); }
std::optional<Method> MethodFromKey(std::string_view key) { return ValueOf(kMethodKeys, key); }
std::string_view VerdictKey(Verdict verdict) { return KeyOf(kVerdictKeys, verdict); }
std::optional<Verdict> VerdictFromKey(std::string_view key) { return ValueOf(kVerdictKeys, key); }

}  // namespace overpin::records
