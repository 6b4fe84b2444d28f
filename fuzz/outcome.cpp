#include "outcome.h"

#include <charconv>

#include "property.h"

namespace overpin::fuzz {

std::string Describe(const Failure& failure) {
  return std::string(FailureKindName(failure.kind)) + " " + Quoted(failure.message);
}

std::string Describe(const Outcome<double>& outcome) {
  if (const double* value = std::get_if<double>(&outcome)) {
    char shortest[64];
    const auto written = std::to_chars(shortest, shortest + sizeof shortest, *value);
    return std::string(shortest, written.ptr);
  }
  return Describe(std::get<Failure>(outcome));
}

std::string Describe(const Outcome<std::int32_t>& outcome) {
  if (const std::int32_t* value = std::get_if<std::int32_t>(&outcome)) {
    return std::to_string(*value);
  }
  return Describe(std::get<Failure>(outcome));
}

std::string Describe(const Outcome<std::string>& outcome) {
  if (const std::string* text = std::get_if<std::string>(&outcome)) {
    return Quoted(*text);
  }
  return Describe(std::get<Failure>(outcome));
}

}  // namespace overpin::fuzz
