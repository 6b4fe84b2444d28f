#include "gear_file.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSaveFile>

#include "calc/inspection.h"
#include "calc/portable_text.h"
#include "gear_inspection.h"
#include "number_strings.h"

namespace overpin {
namespace {

QString KeyOf(GearField field) {
  const std::string_view key = GearFieldKey(field);
  return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

const QString kSeparatorKey = QStringLiteral("decimal_separator");
// Files are written in the portable form (PortableFieldText).
constexpr char32_t kFileDecimal = U'.';

GearTexts TextsInForm(const GearTexts& texts, char32_t fromDecimal, char32_t toDecimal) {
  GearTexts converted;
  for (const GearField field : kGearFields) {
    converted[field] =
        QString::fromStdString(FieldTextInForm(texts[field].toStdString(), fromDecimal, toDecimal));
  }
  return converted;
}

// The decimal separator a file was written with: its own word, or for an
// older file without one, a comma in a number or a semicolon in the pins
// list.
char32_t FileDecimal(const QJsonObject& object, const GearTexts& texts) {
  const QString stated = object.value(kSeparatorKey).toString();
  if (stated.size() == 1) return stated.front().unicode();
  bool comma = texts[GearField::Pins].contains(QLatin1Char(';'));
  for (const GearField field : kGearFields) {
    if (field != GearField::Pins) comma = comma || texts[field].contains(QLatin1Char(','));
  }
  return comma ? U',' : U'.';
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
  return TextsInForm(texts, FileDecimal(object, texts), decimalSeparator);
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
  const GearTexts written = TextsInForm(texts, decimalSeparator, kFileDecimal);
  QJsonObject object;
  for (const GearField field : kGearFields) object.insert(KeyOf(field), written[field]);
  object.insert(kSeparatorKey, CharacterString(kFileDecimal));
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
