#include "record_columns.h"

#include <QString>
#include <algorithm>
#include <array>
#include <optional>

namespace overpin::records {
namespace {

template <std::string Record::*field>
QVariant GetText(const Record& record) {
  return QString::fromStdString(record.*field);
}

template <std::string Record::*field>
void SetText(Record& record, const QVariant& value) {
  record.*field = value.toString().toStdString();
}

template <std::optional<double> Record::*field>
QVariant GetOptionalReal(const Record& record) {
  const std::optional<double>& value = record.*field;
  return value ? QVariant(*value) : QVariant(QMetaType::fromType<double>());
}

template <std::optional<double> Record::*field>
void SetOptionalReal(Record& record, const QVariant& value) {
  record.*field = value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
}

template <std::optional<Verdict> Record::*field>
QVariant GetOptionalVerdict(const Record& record) {
  const std::optional<Verdict>& verdict = record.*field;
  return verdict ? QVariant(QString::fromLatin1(VerdictKey(*verdict)))
                 : QVariant(QMetaType::fromType<QString>());
}

template <std::optional<Verdict> Record::*field>
void SetOptionalVerdict(Record& record, const QVariant& value) {
  record.*field = value.isNull() ? std::nullopt : VerdictOfKey(value.toString().toStdString());
}

template <std::optional<std::int64_t> Record::*field>
QVariant GetOptionalInteger(const Record& record) {
  const std::optional<std::int64_t>& value = record.*field;
  return value ? QVariant(qint64{*value}) : QVariant(QMetaType::fromType<qint64>());
}

template <std::optional<std::int64_t> Record::*field>
void SetOptionalInteger(Record& record, const QVariant& value) {
  record.*field = value.isNull() ? std::nullopt : std::optional<std::int64_t>(value.toLongLong());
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
template <std::string Record::*field>
constexpr RecordColumn Text(std::string_view name) {
  return {name, T::kText, GetText<field>, SetText<field>, 4};
}

template <std::optional<double> Record::*field>
constexpr RecordColumn Real(std::string_view name) {
  return {name, T::kOptionalReal, GetOptionalReal<field>, SetOptionalReal<field>, 4};
}

template <std::optional<Verdict> Record::*field>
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
    Text<&Record::runoutReadings>("runout_readings"),
    Real<&Record::runoutDeviation>("runout_deviation"),
    Judged<&Record::runoutVerdict>("runout_verdict"),
    Real<&Record::eccentricity>("eccentricity"),
    Text<&Record::pitchReadings>("pitch_readings"),
    RecordColumn{"sector_pitches", T::kOptionalInteger, GetOptionalInteger<&Record::sectorPitches>,
                 SetOptionalInteger<&Record::sectorPitches>, 4},
    Real<&Record::singlePitchDeviation>("single_pitch_deviation"),
    Judged<&Record::singlePitchVerdict>("single_pitch_verdict"),
    Real<&Record::cumulativePitchDeviation>("cumulative_pitch_deviation"),
    Judged<&Record::cumulativePitchVerdict>("cumulative_pitch_verdict"),
    Real<&Record::sectorPitchDeviation>("sector_pitch_deviation"),
    Judged<&Record::sectorPitchVerdict>("sector_pitch_verdict"),
    Real<&Record::adjacentPitchDifference>("adjacent_pitch_difference"),
    Real<&Record::radialCompositeTotalDeviation>("radial_composite_total_deviation"),
    Judged<&Record::radialCompositeTotalVerdict>("radial_composite_total_verdict"),
    Real<&Record::radialCompositeToothDeviation>("radial_composite_tooth_deviation"),
    Judged<&Record::radialCompositeToothVerdict>("radial_composite_tooth_verdict"),
    Judged<&Record::benchVerdict>("part_verdict"),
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
