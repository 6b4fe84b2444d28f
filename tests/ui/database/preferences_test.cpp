// The window's records database on the offscreen platform: the setting
// kept and read back, a password refused before it is kept, the Test
// button against a file, a server and a closed port, the sentences for
// records failures, the dialog's accessible names, and Edit > Preferences
// in the window.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>
#include <optional>
#include <string>

#include "database_words.h"
#include "preferences_dialog.h"
#include "records/record_store.h"
#include "records_location.h"
#include "sheet_application.h"
#include "sheet_window.h"

namespace overpin {
namespace {

using records::RecordsFailure;
using records::RecordsFailureKind;

QString Text(const char* text) { return QString::fromUtf8(text); }

template <typename T>
T* Child(QWidget& parent, const char* objectName) {
  T* child = parent.findChild<T*>(Text(objectName));
  if (child == nullptr) qFatal("no child named %s", objectName);
  return child;
}

QString AccessibleName(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString StatusOf(PreferencesDialog& dialog) {
  return Child<QLabel>(dialog, "database_status")->text();
}

// Types location as the shop server's address.
void ChooseServer(PreferencesDialog& dialog, const QString& location) {
  Child<QRadioButton>(dialog, "database_server")->click();
  QLineEdit* url = Child<QLineEdit>(dialog, "database_url");
  url->clear();
  QTest::keyClicks(url, location);
}

// What the dialog says once the test it runs has ended; the button is
// given back then. A test still under way after 20 s, four times the
// server's connect timeout, is a hang.
QString FinishedTest(PreferencesDialog& dialog) {
  QPushButton* test = Child<QPushButton>(dialog, "database_test");
  test->click();
  if (!QTest::qWaitFor([test] { return test->isEnabled(); }, 20000)) return Text("<still testing>");
  return StatusOf(dialog);
}

QString TestOutcome(QSettings& settings, const QString& location) {
  PreferencesDialog dialog(settings);
  dialog.show();
  ChooseServer(dialog, location);
  return FinishedTest(dialog);
}

void AddRecords(const QString& location, int count) {
  records::RecordStore store = OpenRecordsAt(location);
  records::Record record;
  for (int i = 1; i <= count; ++i) {
    record.partId = "P-" + std::to_string(i);
    store.Add(record);
  }
}

// The refusal, or nothing when location was kept.
std::optional<RecordsFailure> RefusalOf(QSettings& settings, const QString& location) {
  try {
    KeepRecordsLocation(settings, location);
  } catch (const RecordsFailure& failure) {
    return failure;
  }
  return std::nullopt;
}

// A test server's URL from tests/records/with_postgres.sh, if one runs.
QString TestServerUrl() { return qEnvironmentVariable("OVERPIN_TEST_POSTGRES_URL"); }

}  // namespace

class PreferencesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void keptLocationsReadBack_data();
  void keptLocationsReadBack();
  void aPasswordIsRefusedWithoutBeingShownOrKept_data();
  void aPasswordIsRefusedWithoutBeingShownOrKept();
  void aPasswordWrittenByHandIsNotShown();
  void testCountsTheRecordsOfAFile();
  void testOpensTheEmbeddedFile();
  void testReachesTheServer();
  void testOfAClosedPortSaysSoWithoutWaiting();
  void testOfASilentServerLeavesTheDialogResponsive();
  void failureSentencesNameTheDatabase();
  void failureSentencesInChinese();
  void controlsHaveAccessibleNames();
  void theWindowPassesOnTheChosenDatabase();

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<QSettings> settings_;
  QTemporaryDir dataHome_;
};

void PreferencesTest::initTestCase() {
  // The embedded file lands in a folder of the test's own, never in the
  // user's records.
  QVERIFY(dataHome_.isValid());
  qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome_.path()));
}

void PreferencesTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  settings_ = std::make_unique<QSettings>(folder_->filePath(Text("overpin-sheet.ini")),
                                          QSettings::IniFormat);
}

void PreferencesTest::cleanup() {
  settings_.reset();
  folder_.reset();
}

void PreferencesTest::keptLocationsReadBack_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("kept");
  const QString server = Text("postgresql://inspector@server:5432/overpin");
  QTest::newRow("embedded file") << QString() << QString();
  QTest::newRow("server") << server << server;
  QTest::newRow("server, spaces around") << Text("  ") + server + Text("\t") << server;
  QTest::newRow("file") << Text("/data/line 2/记录.sqlite") << Text("/data/line 2/记录.sqlite");
  QTest::newRow("sqlite: file") << Text("sqlite:/data/line2.sqlite")
                                << Text("sqlite:/data/line2.sqlite");
}

void PreferencesTest::keptLocationsReadBack() {
  QFETCH(QString, typed);
  QFETCH(QString, kept);
  QVERIFY(KeepRecordsLocation(*settings_, Text("/data/before.sqlite")));
  QVERIFY(KeepRecordsLocation(*settings_, typed));
  // Read by another settings object, as the next start of the window does.
  const QSettings again(settings_->fileName(), QSettings::IniFormat);
  QCOMPARE(KeptRecordsLocation(again), kept);
  QCOMPARE(again.value(Text("records/database")).toString(), kept);
}

void PreferencesTest::aPasswordIsRefusedWithoutBeingShownOrKept_data() {
  QTest::addColumn<QString>("location");
  QTest::addColumn<QString>("shown");
  QTest::newRow("user:password@") << Text("postgresql://inspector:s3cret-pw@server/overpin")
                                  << Text("postgresql://…@server/overpin");
  QTest::newRow("password only") << Text("postgresql://:s3cret-pw@server/overpin")
                                 << Text("postgresql://…@server/overpin");
  QTest::newRow("password option")
      << Text("postgresql://inspector@server/overpin?password=s3cret-pw")
      << Text("postgresql://…@server/overpin?…");
}

void PreferencesTest::aPasswordIsRefusedWithoutBeingShownOrKept() {
  QFETCH(QString, location);
  QFETCH(QString, shown);
  const QString before = Text("postgresql://inspector@server:5432/overpin");
  QVERIFY(KeepRecordsLocation(*settings_, before));

  const std::optional<RecordsFailure> refusal = RefusalOf(*settings_, location);
  QVERIFY(refusal);
  QCOMPARE(refusal->Kind(), RecordsFailureKind::kPasswordInLocation);

  PreferencesDialog dialog(*settings_);
  QSignalSpy chosen(&dialog, &PreferencesDialog::DatabaseChosen);
  dialog.show();
  ChooseServer(dialog, location);
  Child<QPushButton>(dialog, "database_test")->click();
  const QString expected =
      shown +
      Text(
          " holds a password, which is never taken from the address or kept in the settings: "
          "give it in the PGPASSWORD environment variable or in the ~/.pgpass file.");
  QCOMPARE(StatusOf(dialog), expected);
  dialog.accept();
  QCOMPARE(StatusOf(dialog), expected);
  QVERIFY(dialog.isVisible());
  QCOMPARE(chosen.count(), 0);

  settings_->sync();
  QCOMPARE(KeptRecordsLocation(*settings_), before);
  QFile file(settings_->fileName());
  QVERIFY(file.open(QIODevice::ReadOnly));
  QVERIFY(!file.readAll().contains("s3cret"));
}

void PreferencesTest::aPasswordWrittenByHandIsNotShown() {
  settings_->setValue(Text("records/database"), Text("postgresql://qc:s3cret-pw@db/overpin"));
  PreferencesDialog dialog(*settings_);
  dialog.show();
  QVERIFY(Child<QRadioButton>(dialog, "database_server")->isChecked());
  QCOMPARE(Child<QLineEdit>(dialog, "database_url")->text(), Text("postgresql://…@db/overpin"));
  QVERIFY(StatusOf(dialog).contains(Text("PGPASSWORD")));
  QVERIFY(!StatusOf(dialog).contains(Text("s3cret")));
}

void PreferencesTest::testCountsTheRecordsOfAFile() {
  const QString path = folder_->filePath(Text("line2.sqlite"));
  AddRecords(path, 2);
  QCOMPARE(TestOutcome(*settings_, path), Text("Connected to %1: it holds 2 records.").arg(path));
}

void PreferencesTest::testOpensTheEmbeddedFile() {
  // The file overpin-cli uses without --db: records.sqlite in the overpin
  // folder of the user's data folder.
  const QString embedded = dataHome_.filePath(Text("overpin/records.sqlite"));
  PreferencesDialog dialog(*settings_);
  dialog.show();
  QVERIFY(Child<QRadioButton>(dialog, "database_embedded")->isChecked());
  QCOMPARE(Child<QLabel>(dialog, "database_embedded_file")->text(), embedded);
  QCOMPARE(FinishedTest(dialog), Text("Connected to %1: it holds 0 records.").arg(embedded));
  QVERIFY(QFile::exists(embedded));
}

void PreferencesTest::testReachesTheServer() {
  const QString url = TestServerUrl();
  if (url.isEmpty()) QSKIP("no PostgreSQL server: run under tests/records/with_postgres.sh");
  AddRecords(url, 1);
  QCOMPARE(TestOutcome(*settings_, url), Text("Connected to %1: it holds 1 record.").arg(url));
}

void PreferencesTest::testOfAClosedPortSaysSoWithoutWaiting() {
  // Port 1 (tcpmux) is not served on a test machine's loopback.
  const QString url = Text("postgresql://overpin@127.0.0.1:1/overpin");
  QCOMPARE(TestOutcome(*settings_, url),
           Text("Cannot reach the records server %1: nothing answers at that address and port.")
               .arg(url));
}

void PreferencesTest::testOfASilentServerLeavesTheDialogResponsive() {
  // A port that accepts connections and never answers, as a hung server
  // does: the connections are never taken from the queue.
  QTcpServer silent;
  QVERIFY(silent.listen(QHostAddress::LocalHost));
  const QString url =
      Text("postgresql://overpin@127.0.0.1:%1/overpin").arg(QString::number(silent.serverPort()));
  PreferencesDialog dialog(*settings_);
  dialog.show();
  ChooseServer(dialog, url);
  QPushButton* test = Child<QPushButton>(dialog, "database_test");
  test->click();
  // The click has returned while the server keeps silent: the waiting is
  // done away from the dialog, which says what it is doing.
  QCOMPARE(StatusOf(dialog), Text("Connecting to %1…").arg(url));
  QVERIFY(!test->isEnabled());
  QTRY_VERIFY_WITH_TIMEOUT(test->isEnabled(), 20000);
  QCOMPARE(StatusOf(dialog),
           Text("Cannot reach the records server %1: nothing answers at that address and port.")
               .arg(url));
}

void PreferencesTest::failureSentencesNameTheDatabase() {
  const std::string server = "postgresql://inspector@server:5432/overpin";
  QCOMPARE(DatabaseWords::NotRecordedText(
               RecordsFailure(RecordsFailureKind::kServerUnreachable, server, "timeout expired")),
           Text("Cannot reach the records server postgresql://inspector@server:5432/overpin: "
                "nothing answers at that address and port. Nothing was stored."));
  // The driver's first line only; its hints speak of its own options.
  QCOMPARE(DatabaseWords::FailureText(
               RecordsFailure(RecordsFailureKind::kServerRefused, server,
                              "FATAL:  database \"overpin\" does not exist\nHINT: see the log.")),
           Text("The records server postgresql://inspector@server:5432/overpin refused the "
                "connection: FATAL:  database \"overpin\" does not exist."));
  // A "%2" in a path stays as it is and does not take the version's place.
  QCOMPARE(DatabaseWords::FailureText(
               RecordsFailure(RecordsFailureKind::kNewerSchema, "/data/%2%1.sqlite", {}, 3)),
           Text("The records database /data/%2%1.sqlite was written by a newer overpin (its "
                "version 3); it was left untouched. Use the newer overpin with it."));
}

void PreferencesTest::failureSentencesInChinese() {
  QTranslator chinese;
  QVERIFY(LoadSheetTranslation(chinese, QLocale(QLocale::Chinese, QLocale::China)));
  QVERIFY(QCoreApplication::installTranslator(&chinese));
  const QString unreachable = DatabaseWords::NotRecordedText(
      RecordsFailure(RecordsFailureKind::kServerUnreachable, "postgresql://qc@db:5432/overpin"));
  PreferencesDialog dialog(*settings_);
  const QString embeddedName = AccessibleName(Child<QRadioButton>(dialog, "database_embedded"));
  QCoreApplication::removeTranslator(&chinese);
  QCOMPARE(unreachable, Text("无法连接记录服务器 postgresql://qc@db:5432/overpin："
                             "该地址和端口无人应答。未保存任何内容。"));
  QCOMPARE(embeddedName, Text("内置文件（默认）(E)"));
}

void PreferencesTest::controlsHaveAccessibleNames() {
  PreferencesDialog dialog(*settings_);
  dialog.show();
  ChooseServer(dialog, Text("postgresql://inspector@server/overpin"));
  QCOMPARE(AccessibleName(Child<QRadioButton>(dialog, "database_embedded")),
           Text("Embedded file (default)"));
  QCOMPARE(AccessibleName(Child<QRadioButton>(dialog, "database_server")),
           Text("Shop server (PostgreSQL)"));
  QLineEdit* url = Child<QLineEdit>(dialog, "database_url");
  QCOMPARE(AccessibleName(url), Text("Shop server address"));
  QCOMPARE(QAccessible::queryAccessibleInterface(url)->text(QAccessible::Value),
           Text("postgresql://inspector@server/overpin"));
  QCOMPARE(AccessibleName(Child<QPushButton>(dialog, "database_test")), Text("Test"));
  // The result is read out as it stands.
  Child<QPushButton>(dialog, "database_test")->click();
  QLabel* status = Child<QLabel>(dialog, "database_status");
  QVERIFY(!status->text().isEmpty());
  QCOMPARE(AccessibleName(status), status->text());
}

void PreferencesTest::theWindowPassesOnTheChosenDatabase() {
  SheetWindow window(*settings_);
  QSignalSpy changed(&window, &SheetWindow::DatabaseChanged);
  const QString server = Text("postgresql://inspector@server:5432/overpin");
  for (const bool confirm : {false, true}) {
    Child<QAction>(window, "action_preferences")->trigger();
    auto* dialog = window.findChild<PreferencesDialog*>();
    QVERIFY(dialog && dialog->isVisible());
    ChooseServer(*dialog, server);
    if (confirm) {
      dialog->accept();
    } else {
      dialog->reject();
    }
    QTRY_VERIFY(window.findChild<PreferencesDialog*>() == nullptr);
    QCOMPARE(KeptRecordsLocation(*settings_), confirm ? server : QString());
  }
  QCOMPARE(changed.count(), 1);
  QCOMPARE(changed.constFirst().constFirst().toString(), server);
}

}  // namespace overpin

QTEST_MAIN(overpin::PreferencesTest)
#include "preferences_test.moc"
