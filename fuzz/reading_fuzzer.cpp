// Builds a gear and a reading from the bytes, judges the reading and checks
// the round trips the bench relies on: the judged teeth read back as the
// reading that was typed (to its last printed digit), and the nominal
// reading of the drawing judges back to the drawing's thickness within
// what the reading's last digit can tell apart. Also: only the documented
// failures, a verdict exactly with allowances, and accept exactly within
// the printed limits.
//
// Input layout, bytes in order (missing bytes read as 0):
//   method     byte % 3: over balls, span, chordal
//   teeth      two bytes, |z| from 2 to 301, odd high bit: internal
//   module     two bytes: 0.2 + v / 1000
//   helix      byte: (v - 128) / 2 degrees
//   pressure   byte: 10 + v / 10 degrees
//   shift      byte: (v - 128) / 200
//   allowances two bytes: 0 for none, else upper -a m_n / 2000 and lower
//              upper - b m_n / 1000
//   offset     two bytes: the reading is the nominal one plus
//              (signed v) / 10000

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/inspection.h"
#include "calc/number_text.h"
#include "calc/reading.h"
#include "property.h"

namespace overpin::fuzz {
namespace {

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  unsigned Byte() { return next_ < size_ ? data_[next_++] : 0u; }
  unsigned Word() { return Byte() << 8 | Byte(); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
};

struct Request {
  ReadingMethod method = ReadingMethod::OverBalls;
  InspectionInput input;
  int offset = 0;  // tenths of a thousandth added to the nominal reading
};

Request RequestOf(Bytes& bytes) {
  Request request;
  request.method = static_cast<ReadingMethod>(bytes.Byte() % 3);
  const unsigned teeth = bytes.Word();
  const auto count = static_cast<std::int32_t>(2 + (teeth & 0x7fff) % 300);
  InspectionInput& input = request.input;
  input.teeth = (teeth & 0x8000) != 0 ? -count : count;
  input.module = 0.2 + bytes.Word() / 1000.0;
  input.helixAngle = (static_cast<int>(bytes.Byte()) - 128) / 2.0;
  input.pressureAngle = 10 + bytes.Byte() / 10.0;
  input.shift = (static_cast<int>(bytes.Byte()) - 128) / 200.0;
  const unsigned upper = bytes.Byte();
  const unsigned lower = bytes.Byte();
  if (upper != 0 || lower != 0) {
    input.upperAllowance = -(upper * input.module / 2000);
    input.lowerAllowance = *input.upperAllowance - lower * input.module / 1000;
  }
  request.offset = static_cast<std::int16_t>(bytes.Word());
  return request;
}

std::string Describe(const Request& request) {
  const InspectionInput& input = request.input;
  std::string text = std::string(ReadingMethodKey(request.method)) + " z " +
                     std::to_string(input.teeth) + " m " + FormatResultText(input.module) +
                     " beta " + FormatResultText(input.helixAngle) + " alpha " +
                     FormatResultText(input.pressureAngle) + " x " + FormatResultText(input.shift) +
                     " offset " + std::to_string(request.offset);
  if (input.upperAllowance) {
    text += " allowances " + FormatResultText(*input.upperAllowance) + " / " +
            FormatResultText(*input.lowerAllowance);
  }
  return text;
}

std::optional<JudgedReading> Judge(const Request& request, double reading) {
  try {
    return JudgeReading(request.input, request.method, reading);
  } catch (const ReadingFailure& failure) {
    Require(failure.Method() == request.method, "a failure names the reading's method",
            Describe(request));
    Require(failure.Problem() != ReadingProblem::NumberText &&
                failure.Problem() != ReadingProblem::NotFinite,
            "a finite number fails only as a reading no gear gives", Describe(request));
    Require(failure.Problem() != ReadingProblem::BeyondFormula,
            "a reading the formula's passes miss is judged over the placed ball",
            Describe(request));
    return std::nullopt;
  }
}

std::string Printed(double value) { return FormatFixedText(value, 4); }

void CheckVerdict(const Request& request, const JudgedReading& judged, double reading) {
  // A limit the inspection could not compute leaves the reading unjudged.
  const MethodReadings limits = InspectionReadingsOf(judged.inspection, request.method);
  const bool printedLimits = limits.minimum.has_value() && limits.maximum.has_value();
  Require(judged.verdict.has_value() == (request.input.upperAllowance.has_value() && printedLimits),
          "a verdict exactly with allowances and printed limits", Describe(request));
  if (!judged.verdict) return;
  const bool within = reading >= ParseRealText(Printed(*limits.minimum)) &&
                      reading <= ParseRealText(Printed(*limits.maximum));
  Require(within == (*judged.verdict == Verdict::Accept),
          "accepted exactly within the printed limits", Describe(request));
}

// The drawing's thickness lies between the thicknesses of the two readings
// half a last digit either side of its printed nominal reading.
void CheckThicknessRoundTrip(const Request& request, const JudgedReading& judged, double nominal) {
  const std::optional<JudgedReading> below = Judge(request, nominal - 0.5e-4);
  const std::optional<JudgedReading> above = Judge(request, nominal + 0.5e-4);
  if (!below || !above) return;
  const double drawing = judged.inspection.toothThickness;
  const double lowest = below->actualToothThickness - 0.5e-4 - 1e-9;
  const double highest = above->actualToothThickness + 0.5e-4 + 1e-9;
  Require(drawing >= lowest && drawing <= highest,
          "the nominal reading judges back to the drawing's thickness", Describe(request));
}

void Check(const Request& request) {
  InspectionResult inspection;
  try {
    inspection = Inspect(request.input);
  } catch (const InspectionFailure&) {
    return;
  }
  const std::optional<double> nominal = InspectionReadingsOf(inspection, request.method).nominal;
  if (!nominal) {
    Require(!Judge(request, inspection.measurement),
            "an internal gear has only its over-balls reading", Describe(request));
    return;
  }
  const double reading = ParseRealText(Printed(*nominal + request.offset / 10000.0));
  const std::optional<JudgedReading> judged = Judge(request, reading);
  if (!judged) return;
  const std::optional<double> own = EquivalentReading(*judged, request.method);
  Require(own && Printed(*own) == Printed(reading),
          "the judged teeth read back as the reading, to its last digit", Describe(request));
  CheckVerdict(request, *judged, reading);
  if (request.offset == 0) CheckThicknessRoundTrip(request, *judged, reading);
}

}  // namespace
}  // namespace overpin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  overpin::fuzz::Bytes bytes(data, size);
  overpin::fuzz::Check(overpin::fuzz::RequestOf(bytes));
  return 0;
}
