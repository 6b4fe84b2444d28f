#include "records/gear_json.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace overpin::records {
namespace {

constexpr QLatin1StringView kSeparatorKey("decimal_separator");

}  // namespace

std::string GearJson(const GearTextList& texts) {
  QJsonObject object;
  object.insert(kSeparatorKey, QStringLiteral("."));
  for (const auto& [key, text] : texts) {
    object.insert(QString::fromStdString(key), QString::fromStdString(text));
  }
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

GearTextList GearJsonTexts(std::string_view json) {
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray(json.data(), static_cast<qsizetype>(json.size())));
  GearTextList texts;
  if (!document.isObject()) return texts;
  const QJsonObject object = document.object();
  for (auto entry = object.begin(); entry != object.end(); ++entry) {
    if (entry.key() == kSeparatorKey || !entry.value().isString()) continue;
    texts.emplace_back(entry.key().toStdString(), entry.value().toString().toStdString());
  }
  return texts;
}

}  // namespace overpin::records
