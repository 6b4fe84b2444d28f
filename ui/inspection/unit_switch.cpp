#include "unit_switch.h"

#include <QStringList>
#include <cmath>
#include <optional>
#include <string>

#include "calc/calc_failure.h"
#include "calc/diametral_pitch.h"
#include "calc/inspection.h"
#include "calc/inspection_fields.h"
#include "calc/number_text.h"
#include "gear_texts.h"
#include "number_strings.h"

namespace overpin {
namespace {

std::optional<double> NumberOf(const QString& text, char32_t decimalSeparator) {
  try {
    return ParseRealText(text.toStdString(), decimalSeparator);
  } catch (const CalcFailure&) {
    return std::nullopt;
  }
}

// `text` read as a number and mapped by `convert`; nothing when it is no number.
template <typename Convert>
std::optional<QString> Converted(const QString& text, char32_t decimalSeparator, Convert convert) {
  const std::optional<double> value = NumberOf(text, decimalSeparator);
  if (!value) return std::nullopt;
  const double result = convert(*value);
  // A pitch of a zero module has no number to write.
  if (!std::isfinite(result)) return std::nullopt;
  return LimitString(result, decimalSeparator);
}

template <typename Convert>
QString ConvertedList(const QString& list, char32_t decimalSeparator, Convert convert) {
  const QString separator = CharacterString(PinsListSeparator(decimalSeparator));
  QStringList items = list.split(separator);
  for (QString& item : items) {
    const std::optional<QString> converted = Converted(item, decimalSeparator, convert);
    if (!converted) return list;
    item = *converted;
  }
  return items.join(separator + QLatin1Char(' '));
}

}  // namespace

GearTexts TextsInOtherUnit(const GearTexts& texts, bool toInches, char32_t decimalSeparator) {
  const auto length = [toInches](double value) {
    return toInches ? value / kMillimetresPerInch : value * kMillimetresPerInch;
  };
  // m_n in millimetres is 25.4 / P, and P is 25.4 / m_n.
  const auto pitch = [](double value) { return kMillimetresPerInch / value; };
  GearTexts converted = texts;
  const InspectionField from = toInches ? InspectionField::Module : InspectionField::DiametralPitch;
  const InspectionField to = toInches ? InspectionField::DiametralPitch : InspectionField::Module;
  const QString& given = texts[from].isEmpty() ? texts[to] : texts[from];
  converted[from].clear();
  converted[to] =
      given.isEmpty() ? given : Converted(given, decimalSeparator, pitch).value_or(given);
  // Every length but the module, which became the pitch above.
  for (const InspectionFieldInfo& info : kInspectionFields) {
    const InspectionField field = info.field;
    if (info.quantity != FieldQuantity::Length || field == InspectionField::Module ||
        texts[field].isEmpty()) {
      continue;
    }
    converted[field] =
        info.syntax == FieldSyntax::RealList
            ? ConvertedList(texts[field], decimalSeparator, length)
            : Converted(texts[field], decimalSeparator, length).value_or(texts[field]);
  }
  return converted;
}

}  // namespace overpin
