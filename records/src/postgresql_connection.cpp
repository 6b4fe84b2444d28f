#include <QSqlQuery>

#include "store_connection.h"

namespace overpin::records {
namespace {

// A bench must not stand still for a server that does not answer. libpq
// waits this long for each address of the host, handshake and login
// included, whether the address refuses, drops the packets or accepts and
// then says nothing.
constexpr int kConnectTimeoutSeconds = 5;
// Once connected, a server that goes away without closing the connection
// (a cable pulled, a machine switched off) would leave a write waiting for
// the system's retransmissions, a quarter of an hour; sent data that is not
// acknowledged within this many milliseconds fails the statement instead.
constexpr int kUnacknowledgedMilliseconds = 10000;

// libpq reports a failed connection only as text. The server's part is in
// the server's language, so the authentication failures are recognised by
// libpq's own texts and by the server's SQLSTATE where Qt passes it on.
RecordsFailureKind ConnectionFailureKind(const QSqlError& error) {
  const QString text = error.databaseText();
  const QString state = error.nativeErrorCode();
  if (state == QStringLiteral("28P01") || state == QStringLiteral("28000") ||
      text.contains(QStringLiteral("password authentication failed")) ||
      text.contains(QStringLiteral("no password supplied"))) {
    return RecordsFailureKind::kWrongPassword;
  }
  if (text.contains(QStringLiteral("Connection refused")) ||
      text.contains(QStringLiteral("could not connect")) ||
      text.contains(QStringLiteral("could not translate host name")) ||
      text.contains(QStringLiteral("timeout expired")) ||
      text.contains(QStringLiteral("No route to host"))) {
    return RecordsFailureKind::kServerUnreachable;
  }
  return RecordsFailureKind::kServerRefused;
}

}  // namespace

void OpenPostgresql(const StoreLocation& location, QSqlDatabase& database) {
  database.setHostName(QString::fromStdString(location.host));
  database.setPort(location.port);
  database.setUserName(QString::fromStdString(location.user));
  database.setDatabaseName(QString::fromStdString(location.databaseName));
  // No password is set here: libpq reads PGPASSWORD or ~/.pgpass itself.
  database.setConnectOptions(QStringLiteral("connect_timeout=%1;tcp_user_timeout=%2")
                                 .arg(kConnectTimeoutSeconds)
                                 .arg(kUnacknowledgedMilliseconds));
  if (!database.open()) {
    const QSqlError error = database.lastError();
    throw RecordsFailure(ConnectionFailureKind(error), location.Display(),
                         error.databaseText().trimmed().toStdString());
  }
  // Messages about notices would go to the program's standard error.
  QSqlQuery quiet(database);
  quiet.exec(QStringLiteral("SET client_min_messages = warning"));
}

}  // namespace overpin::records
