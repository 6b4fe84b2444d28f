#include "records/store_location.h"

#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

#include "records/records_failure.h"

namespace overpin::records {
namespace {

constexpr std::string_view kSqlitePrefix = "sqlite:";
constexpr std::string_view kPostgresqlScheme = "postgresql://";

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The URL as the user wrote it, with whatever stands before an "@" and
// after a "?" left out: a refused URL may hold a password in either.
std::string WithoutSecrets(std::string_view text) {
  const std::size_t start = text.find("://") + 3;
  const std::size_t query = text.find_first_of("?#", start);
  const std::string_view rest = text.substr(start, query - start);
  const std::size_t end = std::min(rest.find('/'), rest.size());
  const std::size_t at = rest.substr(0, end).rfind('@');
  std::string shown(text.substr(0, start));
  shown += at == std::string_view::npos ? rest : "…@" + std::string(rest.substr(at + 1));
  if (query != std::string_view::npos) {
    shown += "?…";
  }
  return shown;
}

StoreLocation ParsePostgresqlUrl(std::string_view text) {
  const QUrl url(FromUtf8(text), QUrl::StrictMode);
  if (!url.password().isEmpty() || url.userInfo().contains(u':') ||
      QUrlQuery(url).hasQueryItem(QStringLiteral("password"))) {
    throw RecordsFailure(RecordsFailureKind::kPasswordInLocation, WithoutSecrets(text));
  }
  const QString databaseName = url.path().mid(1);
  if (!url.isValid() || url.host().isEmpty() || databaseName.isEmpty() ||
      databaseName.contains(u'/') || url.hasQuery() || url.hasFragment()) {
    throw RecordsFailure(RecordsFailureKind::kBadLocation, WithoutSecrets(text),
                         "expected postgresql://user@host:port/database");
  }
  StoreLocation location;
  location.backend = StoreLocation::Backend::kPostgresql;
  location.host = url.host().toStdString();
  location.port = static_cast<std::uint16_t>(url.port(5432));
  location.user = url.userName().toStdString();
  location.databaseName = databaseName.toStdString();
  return location;
}

StoreLocation SqliteFile(std::string path) {
  StoreLocation location;
  location.path = std::move(path);
  return location;
}

}  // namespace

std::string StoreLocation::Display() const {
  if (backend == Backend::kSqlite) {
    return path;
  }
  const std::string userPart = user.empty() ? std::string() : user + "@";
  return std::string(kPostgresqlScheme) + userPart + host + ":" + std::to_string(port) + "/" +
         databaseName;
}

StoreLocation ParseStoreLocation(std::string_view text) {
  if (text.empty()) {
    return SqliteFile(DefaultRecordsFile());
  }
  if (text.starts_with(kPostgresqlScheme)) {
    return ParsePostgresqlUrl(text);
  }
  if (text.starts_with(kSqlitePrefix)) {
    text.remove_prefix(kSqlitePrefix.size());
    if (text.empty()) {
      throw RecordsFailure(RecordsFailureKind::kBadLocation, std::string(kSqlitePrefix),
                           "no file named");
    }
    return SqliteFile(std::string(text));
  }
  if (text.find("://") != std::string_view::npos) {
    throw RecordsFailure(RecordsFailureKind::kBadLocation, WithoutSecrets(text),
                         "only postgresql:// URLs and SQLite files are supported");
  }
  return SqliteFile(std::string(text));
}

std::string DefaultRecordsFile() {
#ifdef Q_OS_WIN
  const QString dataFolder = qEnvironmentVariable("APPDATA");
#else
  const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
  return QDir(dataFolder).filePath(QStringLiteral("overpin/records.sqlite")).toStdString();
}

}  // namespace overpin::records
