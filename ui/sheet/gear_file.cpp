#include "gear_file.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSaveFile>

#include "calc/inspection.h"
#include "gear_inspection.h"
#include "number_strings.h"

namespace overpin {
namespace {

QString KeyOf(GearField field) {
  const std::string_view key = GearFieldKey(field);
  return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

const QString kSeparatorKey = QStringLiteral("decimal_separator");

// How numbers are written: the decimal separator and the pins list's.
struct NumberForm {
  QString decimal;
  QString list;
};

NumberForm FormOf(char32_t decimalSeparator) {
  return {CharacterString(decimalSeparator), CharacterString(PinsListSeparator(decimalSeparator))};
}

// text rewritten from one form into the other, both separators at once;
// one holding a separator of `to` that `from` does not use is no number in
// `from` and is kept as typed.
QString InForm(const QString& text, const NumberForm& from, const NumberForm& to) {
  if (from.decimal == to.decimal) return text;
  for (const QString& separator : {to.decimal, to.list}) {
    if (separator != from.decimal && separator != from.list && text.contains(separator)) {
      return text;
    }
  }
  QString converted;
  for (const QChar character : text) {
    const QString one(character);
    converted += one == from.decimal ? to.decimal : one == from.list ? to.list : one;
  }
  return converted;
}

GearTexts TextsInForm(const GearTexts& texts, const NumberForm& from, const NumberForm& to) {
  GearTexts converted;
  for (const GearField field : kGearFields) converted[field] = InForm(texts[field], from, to);
  return converted;
}

// The form a file was written in: its own word, or for an older file
// without one, a comma in a number or a semicolon in the pins list.
NumberForm FileForm(const QJsonObject& object, const GearTexts& texts) {
  const QString stated = object.value(kSeparatorKey).toString();
  if (stated.size() == 1) return FormOf(stated.front().unicode());
  bool comma = texts[GearField::Pins].contains(QLatin1Char(';'));
  for (const GearField field : kGearFields) {
    if (field != GearField::Pins) comma = comma || texts[field].contains(QLatin1Char(','));
  }
  return FormOf(comma ? U',' : U'.');
}

}  // namespace

GearFileReading GearTextsFromJson(const QByteArray& json, char32_t decimalSeparator) {
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
  if (parseError.error != QJsonParseError::NoError) {
    return GearFileFailure{GearFileProblem::NotJson, parseError.errorString()};
  }
  if (!document.isObject()) return GearFileFailure{GearFileProblem::NotAnObject, {}};
  const QJsonObject object = document.object();
  GearTexts texts;
  bool anyField = false;
  for (const GearField field : kGearFields) {
    const QString key = KeyOf(field);
    const auto value = object.constFind(key);
    if (value == object.constEnd()) continue;
    if (!value->isString()) return GearFileFailure{GearFileProblem::NotText, key};
    texts[field] = value->toString();
    if (texts[field].size() > kGearTextMaxLength) {
      return GearFileFailure{GearFileProblem::TextTooLong, key};
    }
    anyField = true;
  }
  if (!anyField) return GearFileFailure{GearFileProblem::NoGearField, {}};
  if (!texts[GearField::Module].isEmpty() && !texts[GearField::DiametralPitch].isEmpty()) {
    return GearFileFailure{GearFileProblem::ModuleAndPitch, {}};
  }
  return TextsInForm(texts, FileForm(object, texts), FormOf(decimalSeparator));
}

GearFileReading ReadGearFile(const QString& path, char32_t decimalSeparator) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return GearFileFailure{GearFileProblem::CannotRead, file.errorString()};
  }
  // One byte past the limit tells a file at the limit from a longer one,
  // also where the size is not known beforehand (a pipe, /proc).
  const QByteArray json = file.read(kGearFileMaxBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    return GearFileFailure{GearFileProblem::CannotRead, file.errorString()};
  }
  if (json.size() > kGearFileMaxBytes) return GearFileFailure{GearFileProblem::TooLarge, {}};
  return GearTextsFromJson(json, decimalSeparator);
}

QByteArray GearTextsToJson(const GearTexts& texts, char32_t decimalSeparator) {
  const NumberForm fileForm = FormOf(U'.');
  const GearTexts written = TextsInForm(texts, FormOf(decimalSeparator), fileForm);
  QJsonObject object;
  for (const GearField field : kGearFields) object.insert(KeyOf(field), written[field]);
  object.insert(kSeparatorKey, fileForm.decimal);
  return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

std::optional<QString> WriteGearFile(const QString& path, const GearTexts& texts,
                                     char32_t decimalSeparator) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  const QByteArray json = GearTextsToJson(texts, decimalSeparator);
  if (file.write(json) != json.size()) {
    QString reason = file.errorString();
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

}  // namespace overpin
