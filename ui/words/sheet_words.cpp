#include "sheet_words.h"

#include <QStringList>
#include <optional>
#include <string>

#include "calc/calc_failure.h"
#include "calc/inspection_fields.h"
#include "number_strings.h"

namespace overpin {

QString SheetWords::GearFileProblemText(const GearFileFailure& failure) {
  switch (failure.problem) {
    case GearFileProblem::CannotRead:
      return tr("it cannot be read (%1).").arg(failure.detail);
    case GearFileProblem::TooLarge:
      return tr("it is not a gear file: it is larger than %1 bytes.").arg(kGearFileMaxBytes);
    case GearFileProblem::NotJson:
      return tr("it is not a gear file: it is not JSON text (%1).").arg(failure.detail);
    case GearFileProblem::NotAnObject:
      return tr("it is not a gear file: it is JSON, but not one object of named texts.");
    case GearFileProblem::NoGearField:
      return tr(
          "it is not a gear file: it names none of the gear's fields "
          "(teeth, module, pressure_angle, ...).");
    case GearFileProblem::NotText:
      return tr("it is not a gear file: the value of \"%1\" is not a text in quotes.")
          .arg(failure.detail);
    case GearFileProblem::TextTooLong:
      return tr("the text of \"%1\" is longer than a field holds (%2 characters).")
          .arg(failure.detail, QString::number(kGearTextMaxLength));
    case GearFileProblem::ModuleAndPitch:
      return tr("it gives both a module and a diametral pitch; a gear has one of them.");
  }
  return {};
}

namespace {

QString Number(const std::optional<double>& value, char32_t decimalSeparator) {
  return value ? LimitString(*value, decimalSeparator) : QString();
}

// The text a conversion failure quotes: the calculator's message is the
// text in apostrophes followed by a sentence that holds none, so the last
// apostrophe closes the quote. For a pins list it is the failing item.
QString QuotedText(const CalcFailure& failure) {
  const QString message = QString::fromStdString(failure.Message());
  const qsizetype close = message.lastIndexOf(QLatin1Char('\''));
  if (!message.startsWith(QLatin1Char('\'')) || close < 1) return message;
  return message.mid(1, close - 1);
}

bool IsIntegerField(InspectionField field) {
  const InspectionFieldInfo* info = FindInspectionField(field);
  return info && info->syntax == FieldSyntax::Integer;
}

}  // namespace

QString SheetWords::NumberTextProblem(const InspectionFailure& failure, char32_t decimalSeparator,
                                      const QString& typedText) {
  const CalcFailure& calc = *failure.Calc();
  // A text beyond the doubles' range is the one other way a number text fails.
  if (calc.Kind() != FailureKind::EConvertError) {
    return tr("'%1' is too large for a number.").arg(typedText);
  }
  const QString text = QuotedText(calc);
  if (IsIntegerField(failure.Field())) return tr("'%1' is not a whole number.").arg(text);
  // A point typed where the region writes a comma (or the other way round)
  // is the likeliest slip; the hint names the separator this region reads.
  const QChar point(U'.');
  const QChar comma(U',');
  const QChar typedInstead = decimalSeparator == U',' ? point : comma;
  if (decimalSeparator < 0x10000 && text.contains(typedInstead)) {
    return tr("'%1' is not a number: the decimal separator here is '%2'.")
        .arg(text, QString(QChar(static_cast<char16_t>(decimalSeparator))));
  }
  return tr("'%1' is not a number.").arg(text);
}

QString SheetWords::ArithmeticProblem(FailureKind kind) {
  switch (kind) {
    case FailureKind::EConvertError:
      break;
    case FailureKind::EZeroDivide:
      return tr("The calculation failed: it would divide by zero.");
    case FailureKind::EInvalidOp:
      return tr("The calculation failed: a step has no value for these inputs.");
    case FailureKind::EOverflow:
      return tr("The calculation failed: a number grew too large.");
  }
  return tr("The calculation failed.");
}

QString SheetWords::CheckText(InspectionCheck check) {
  switch (check) {
    case InspectionCheck::BallBelowTip:
      return tr("The ball does not reach past the tip circle: the anvils would rest on the tips.");
    case InspectionCheck::PinContactOffFlank:
      return tr("The ball touches the tooth outside its involute flank.");
    case InspectionCheck::BallOnRoot:
      return tr("The ball reaches the root circle: it would rest on the bottom of the space.");
    case InspectionCheck::SpanContactOffFlank:
      return tr("The span anvils touch the teeth outside their involute flanks.");
    case InspectionCheck::SpanWiderThanFace:
      return tr("The span does not fit on the face width.");
  }
  return {};
}

QString SheetWords::NoteText(const QString& caption, const InspectionNote& note,
                             char32_t decimalSeparator) {
  switch (note.kind) {
    case InspectionNoteKind::PlacedBall:
      return tr("%1: measured over the ball placed exactly: the over-pin formula's fixed passes "
                "do not reach the pressure angle of the ball's centre, %2°.")
          .arg(caption, ResultString(note.angle, ResultPrecision::FourDecimals, decimalSeparator));
  }
  return {};
}

QString SheetWords::UnavailableText(const QString& caption, const UnavailableValue& missing,
                                    char32_t decimalSeparator) {
  const QString cause = FailureText(missing.cause, decimalSeparator);
  switch (missing.cause.Field()) {
    case InspectionField::UpperAllowance:
      return tr("%1: not computed at the upper allowance: %2").arg(caption, cause);
    case InspectionField::LowerAllowance:
      return tr("%1: not computed at the lower allowance: %2").arg(caption, cause);
    case InspectionField::SpanTeeth:
      return tr("%1: not computed for the span teeth given: %2").arg(caption, cause);
    default:
      return tr("%1: not computed: %2").arg(caption, cause);
  }
}

QStringList SheetWords::ReadingNotes(const InspectionResult& result) {
  QStringList notes;
  const bool nominalOutside =
      (result.toothThicknessMax && *result.toothThicknessMax < result.toothThickness) ||
      (result.toothThicknessMin && *result.toothThicknessMin > result.toothThickness);
  if (nominalOutside) {
    notes.append(
        tr("Nominal is the value at zero allowance; with these allowances it lies outside the "
           "limits. Accept readings from Min to Max."));
  }
  if (result.geometry.internalGear && result.measurementMax) {
    notes.append(
        tr("Between pins of an internal gear the minus sign marks the inside: Max is the widest "
           "distance (the thinnest teeth, lower allowance), Min the narrowest (the thickest "
           "teeth, upper allowance)."));
  }
  return notes;
}

QString SheetWords::NoPinPassesText(const InspectionFailure& failure, char32_t decimalSeparator) {
  if (!failure.NearestPin()) return tr("None of these pins can measure this gear.");
  const RejectedPin& nearest = *failure.NearestPin();
  QStringList why;
  for (const InspectionCheck check : nearest.failedChecks) why.append(CheckText(check));
  return tr("None of these pins can measure this gear. The one nearest the ideal, %1: %2")
      .arg(ResultString(nearest.diameter, ResultPrecision::AtLeastFourDecimals, decimalSeparator),
           why.join(QLatin1Char(' ')));
}

QString SheetWords::FailureText(const InspectionFailure& failure, char32_t decimalSeparator,
                                const QString& typedText) {
  const QString limit = Number(failure.Limit(), decimalSeparator);
  switch (failure.Problem()) {
    case InspectionProblem::NumberText:
      return failure.Calc() ? NumberTextProblem(failure, decimalSeparator, typedText) : QString();
    case InspectionProblem::Arithmetic:
      return failure.Calc() ? ArithmeticProblem(failure.Calc()->Kind()) : QString();
    case InspectionProblem::Missing:
      return failure.Field() == InspectionField::Module
                 ? tr("Give the module or the diametral pitch.")
                 : tr("Give both allowances or neither.");
    case InspectionProblem::Conflicting:
      return failure.Field() == InspectionField::Pins ||
                     failure.Field() == InspectionField::PinDiameter
                 ? tr("Give one pin diameter or a list of pin sizes, not both.")
                 : tr("Give the module or the diametral pitch, not both.");
    case InspectionProblem::ZeroTeeth:
      return tr("A gear has at least one tooth.");
    case InspectionProblem::NotFinite:
      return tr("Must be a finite number.");
    case InspectionProblem::MustBeGreater:
      return tr("Must be greater than %1.").arg(limit);
    case InspectionProblem::MustBeLess:
      return tr("Must be less than %1.").arg(limit);
    case InspectionProblem::MustBeAtLeast:
      return failure.Field() == InspectionField::Teeth
                 ? tr("A gear has at least %1 teeth (an internal gear: at most -%1).").arg(limit)
                 : tr("Must be at least %1.").arg(limit);
    case InspectionProblem::MustBeAtMost:
      return tr("Must be at most %1.").arg(limit);
    case InspectionProblem::OppositeSign:
      return tr("Must have the sign of the number of teeth (negative for an internal gear).");
    case InspectionProblem::UpperBelowLower:
      return tr("The upper allowance must not be below the lower allowance %1.").arg(limit);
    case InspectionProblem::TipInsideRoot:
      return failure.Field() == InspectionField::RootDiameter
                 ? tr("The root diameter must lie inside the tip diameter %1.").arg(limit)
                 : tr("The tip diameter must lie beyond the root diameter %1.").arg(limit);
    case InspectionProblem::TooManyPins:
      return tr("At most %1 pin sizes.").arg(limit);
    case InspectionProblem::NotForInternalGear:
      return tr("A span cannot be measured on an internal gear; leave k empty.");
    case InspectionProblem::NoIdealPin:
      return tr(
          "No ball touches the flanks on the circle d + 2 x mₙ; the shift is too large for "
          "this gear.");
    case InspectionProblem::NoPinPasses:
      return NoPinPassesText(failure, decimalSeparator);
    case InspectionProblem::BeyondFormula:
      return tr("The over-pin formula cannot measure over this ball: its fixed passes do not "
                "reach the pressure angle of the ball's centre, %1°. Measure over another ball.")
          .arg(ResultString(failure.Limit().value_or(0), ResultPrecision::FourDecimals,
                            decimalSeparator));
  }
  return {};
}

}  // namespace overpin
