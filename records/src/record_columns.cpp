#include "record_columns.h"

#include <QString>
#include <algorithm>
#include <array>
#include <optional>
#include <type_traits>

namespace overpin::records {
namespace {

template <typename Member>
struct MemberOf;

template <typename Value, typename Owner>
struct MemberOf<Value Owner::*> {
  using OwnerType = Owner;
};

// The field a member pointer names, of the record or of its bench values.
template <auto field>
decltype(auto) Field(auto& record) {
  if constexpr (std::is_same_v<typename MemberOf<decltype(field)>::OwnerType, BenchValues>) {
    return (record.bench.*field);
  } else {
    return (record.*field);
  }
}

template <auto field>
QVariant GetText(const Record& record) {
  return QString::fromStdString(Field<field>(record));
}

template <auto field>
void SetText(Record& record, const QVariant& value) {
  Field<field>(record) = value.toString().toStdString();
}

template <auto field>
QVariant GetOptionalReal(const Record& record) {
  const std::optional<double>& value = Field<field>(record);
  return value ? QVariant(*value) : QVariant(QMetaType::fromType<double>());
}

template <auto field>
void SetOptionalReal(Record& record, const QVariant& value) {
  Field<field>(record) = value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
}

template <auto field>
QVariant GetOptionalVerdict(const Record& record) {
  const std::optional<Verdict>& verdict = Field<field>(record);
  return verdict ? QVariant(QString::fromLatin1(VerdictKey(*verdict)))
                 : QVariant(QMetaType::fromType<QString>());
}

template <auto field>
void SetOptionalVerdict(Record& record, const QVariant& value) {
  Field<field>(record) =
      value.isNull() ? std::nullopt : VerdictOfKey(value.toString().toStdString());
}

template <auto field>
QVariant GetOptionalInteger(const Record& record) {
  const std::optional<std::int64_t>& value = Field<field>(record);
  return value ? QVariant(qint64{*value}) : QVariant(QMetaType::fromType<qint64>());
}

template <auto field>
void SetOptionalInteger(Record& record, const QVariant& value) {
  Field<field>(record) =
      value.isNull() ? std::nullopt : std::optional<std::int64_t>(value.toLongLong());
}

QVariant GetReplaces(const Record& record) {
  return record.replaces ? QVariant(qint64{*record.replaces})
                         : QVariant(QMetaType::fromType<qint64>());
}

void SetReplaces(Record& record, const QVariant& value) {
  record.replaces = value.isNull() ? std::nullopt : std::optional<std::int64_t>(value.toLongLong());
}

QVariant GetMethod(const Record& record) {
  return QString::fromLatin1(ReadingMethodKey(record.method));
}

void SetMethod(Record& record, const QVariant& value) {
  // The schema's CHECK admits only the known keys.
  record.method =
      ReadingMethodOfKey(value.toString().toStdString()).value_or(ReadingMethod::OverBalls);
}

QVariant GetReadingValue(const Record& record) { return record.readingValue; }
void SetReadingValue(Record& record, const QVariant& value) {
  record.readingValue = value.toDouble();
}

using T = ColumnType;

// The columns of the bench's readings, added by schema version 4.
template <std::string BenchValues::*field>
constexpr RecordColumn Text(std::string_view name) {
  return {name, T::kText, GetText<field>, SetText<field>, 4};
}

template <std::optional<double> BenchValues::*field>
constexpr RecordColumn Real(std::string_view name) {
  return {name, T::kOptionalReal, GetOptionalReal<field>, SetOptionalReal<field>, 4};
}

template <std::optional<Verdict> BenchValues::*field>
constexpr RecordColumn Judged(std::string_view name) {
  return {name, T::kVerdict, GetOptionalVerdict<field>, SetOptionalVerdict<field>, 4};
}

constexpr std::array kColumns = {
    RecordColumn{"replaces", T::kReplacedNumber, GetReplaces, SetReplaces},
    RecordColumn{"part_id", T::kPartId, GetText<&Record::partId>, SetText<&Record::partId>},
    RecordColumn{"lot", T::kText, GetText<&Record::lot>, SetText<&Record::lot>},
    RecordColumn{"inspector", T::kText, GetText<&Record::inspector>, SetText<&Record::inspector>},
    RecordColumn{"machine", T::kText, GetText<&Record::machine>, SetText<&Record::machine>},
    RecordColumn{"note", T::kText, GetText<&Record::note>, SetText<&Record::note>},
    RecordColumn{"gear_name", T::kText, GetText<&Record::gearName>, SetText<&Record::gearName>},
    RecordColumn{"gear_texts", T::kText, GetText<&Record::gearTexts>, SetText<&Record::gearTexts>},
    RecordColumn{"method", T::kMethod, GetMethod, SetMethod},
    RecordColumn{"measuring_element", T::kText, GetText<&Record::measuringElement>,
                 SetText<&Record::measuringElement>},
    RecordColumn{"reading_text", T::kText, GetText<&Record::readingText>,
                 SetText<&Record::readingText>},
    RecordColumn{"reading_value", T::kReal, GetReadingValue, SetReadingValue},
    RecordColumn{"actual_tooth_thickness", T::kOptionalReal,
                 GetOptionalReal<&Record::actualToothThickness>,
                 SetOptionalReal<&Record::actualToothThickness>},
    RecordColumn{"actual_allowance", T::kOptionalReal, GetOptionalReal<&Record::actualAllowance>,
                 SetOptionalReal<&Record::actualAllowance>},
    RecordColumn{"actual_shift", T::kOptionalReal, GetOptionalReal<&Record::actualShift>,
                 SetOptionalReal<&Record::actualShift>},
    RecordColumn{"verdict", T::kVerdict, GetOptionalVerdict<&Record::verdict>,
                 SetOptionalVerdict<&Record::verdict>},
    RecordColumn{"infeed_correction", T::kOptionalReal, GetOptionalReal<&Record::infeedCorrection>,
                 SetOptionalReal<&Record::infeedCorrection>},
    RecordColumn{"equivalent_measurement", T::kOptionalReal,
                 GetOptionalReal<&Record::equivalentMeasurement>,
                 SetOptionalReal<&Record::equivalentMeasurement>},
    RecordColumn{"equivalent_span", T::kOptionalReal, GetOptionalReal<&Record::equivalentSpan>,
                 SetOptionalReal<&Record::equivalentSpan>},
    RecordColumn{"equivalent_chordal_thickness", T::kOptionalReal,
                 GetOptionalReal<&Record::equivalentChordalThickness>,
                 SetOptionalReal<&Record::equivalentChordalThickness>},
    RecordColumn{"taken_at", T::kText, GetText<&Record::takenAt>, SetText<&Record::takenAt>},
    RecordColumn{"station", T::kText, GetText<&Record::station>, SetText<&Record::station>},
    RecordColumn{"program_version", T::kText, GetText<&Record::programVersion>,
                 SetText<&Record::programVersion>},
    // Version 4: what the bench reads besides the thickness.
    Text<&BenchValues::runoutReadings>("runout_readings"),
    Real<&BenchValues::runoutDeviation>("runout_deviation"),
    Judged<&BenchValues::runoutVerdict>("runout_verdict"),
    Real<&BenchValues::eccentricity>("eccentricity"),
    Text<&BenchValues::pitchReadings>("pitch_readings"),
    RecordColumn{"sector_pitches", T::kOptionalInteger,
                 GetOptionalInteger<&BenchValues::sectorPitches>,
                 SetOptionalInteger<&BenchValues::sectorPitches>, 4},
    Real<&BenchValues::singlePitchDeviation>("single_pitch_deviation"),
    Judged<&BenchValues::singlePitchVerdict>("single_pitch_verdict"),
    Real<&BenchValues::cumulativePitchDeviation>("cumulative_pitch_deviation"),
    Judged<&BenchValues::cumulativePitchVerdict>("cumulative_pitch_verdict"),
    Real<&BenchValues::sectorPitchDeviation>("sector_pitch_deviation"),
    Judged<&BenchValues::sectorPitchVerdict>("sector_pitch_verdict"),
    Real<&BenchValues::adjacentPitchDifference>("adjacent_pitch_difference"),
    Real<&BenchValues::radialCompositeTotalDeviation>("radial_composite_total_deviation"),
    Judged<&BenchValues::radialCompositeTotalVerdict>("radial_composite_total_verdict"),
    Real<&BenchValues::radialCompositeToothDeviation>("radial_composite_tooth_deviation"),
    Judged<&BenchValues::radialCompositeToothVerdict>("radial_composite_tooth_verdict"),
    Judged<&BenchValues::benchVerdict>("part_verdict"),
};

}  // namespace

std::span<const RecordColumn> RecordColumns() { return kColumns; }

std::span<const RecordColumn> RecordColumnsOf(int version) {
  const auto newer =
      std::find_if(kColumns.begin(), kColumns.end(),
                   [version](const RecordColumn& column) { return column.since > version; });
  return {kColumns.begin(), newer};
}

}  // namespace overpin::records
