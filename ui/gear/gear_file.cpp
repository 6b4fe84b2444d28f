#include "gear_file.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSaveFile>
#include <optional>

#include "calc/inspection.h"
#include "calc/portable_text.h"
#include "gear_fields.h"
#include "number_strings.h"

namespace overpin {
namespace {

const QString kSeparatorKey = QStringLiteral("decimal_separator");
// Files are written in the portable form (PortableFieldText).
constexpr char32_t kFileDecimal = U'.';

GearTexts TextsInForm(const GearTexts& texts, char32_t fromDecimal, char32_t toDecimal) {
  GearTexts converted;
  for (const InspectionFieldInfo& info : kInspectionFields) {
    const QString& text = texts[info.field];
    converted[info.field] =
        HoldsNumbers(info.syntax)
            ? QString::fromStdString(FieldTextInForm(text.toStdString(), fromDecimal, toDecimal))
            : text;
  }
  return converted;
}

// The decimal separator a file was written with: its own word, or for an
// older file without one, a comma in a number or a semicolon in the pins
// list.
char32_t FileDecimal(const QJsonObject& object, const GearTexts& texts) {
  const QString stated = object.value(kSeparatorKey).toString();
  if (stated.size() == 1) return stated.front().unicode();
  bool comma = texts[InspectionField::Pins].contains(QLatin1Char(';'));
  for (const InspectionFieldInfo& info : kInspectionFields) {
    if (info.field != InspectionField::Pins && HoldsNumbers(info.syntax)) {
      comma = comma || texts[info.field].contains(QLatin1Char(','));
    }
  }
  return comma ? U',' : U'.';
}

// A text of the file by its key: absent keys are empty texts.
std::optional<GearFileFailure> ReadText(const QJsonObject& object, const QString& key,
                                        QString& text, bool& found) {
  const auto value = object.constFind(key);
  if (value == object.constEnd()) return std::nullopt;
  if (!value->isString()) return GearFileFailure{GearFileProblem::NotText, key};
  text = value->toString();
  if (text.size() > kGearTextMaxLength) return GearFileFailure{GearFileProblem::TextTooLong, key};
  found = true;
  return std::nullopt;
}

}  // namespace

GearFileReading GearFileFromJson(const QByteArray& json, char32_t decimalSeparator) {
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
  if (parseError.error != QJsonParseError::NoError) {
    return GearFileFailure{GearFileProblem::NotJson, parseError.errorString()};
  }
  if (!document.isObject()) return GearFileFailure{GearFileProblem::NotAnObject, {}};
  const QJsonObject object = document.object();
  GearFileContents contents;
  bool anyField = false;
  for (const InspectionField field : kGearFieldOrder) {
    if (auto failure = ReadText(object, GearFieldKey(field), contents.texts[field], anyField)) {
      return *failure;
    }
  }
  for (const GearIdentityText& identity : kGearIdentityTexts) {
    if (auto failure = ReadText(object, identity.key, contents.identity.*identity.text, anyField)) {
      return *failure;
    }
  }
  if (!anyField) return GearFileFailure{GearFileProblem::NoGearField, {}};
  const GearTexts& texts = contents.texts;
  if (!texts[InspectionField::Module].isEmpty() &&
      !texts[InspectionField::DiametralPitch].isEmpty()) {
    return GearFileFailure{GearFileProblem::ModuleAndPitch, {}};
  }
  contents.texts = TextsInForm(texts, FileDecimal(object, texts), decimalSeparator);
  return contents;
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
  return GearFileFromJson(json, decimalSeparator);
}

QByteArray GearFileToJson(const GearFileContents& contents, char32_t decimalSeparator) {
  const GearTexts written = TextsInForm(contents.texts, decimalSeparator, kFileDecimal);
  QJsonObject object;
  for (const InspectionField field : kGearFieldOrder)
    object.insert(GearFieldKey(field), written[field]);
  for (const GearIdentityText& identity : kGearIdentityTexts) {
    object.insert(identity.key, contents.identity.*identity.text);
  }
  object.insert(kSeparatorKey, CharacterString(kFileDecimal));
  return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

std::optional<QString> WriteGearFile(const QString& path, const GearFileContents& contents,
                                     char32_t decimalSeparator) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  const QByteArray json = GearFileToJson(contents, decimalSeparator);
  if (file.write(json) != json.size()) {
    QString reason = file.errorString();
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

}  // namespace overpin
