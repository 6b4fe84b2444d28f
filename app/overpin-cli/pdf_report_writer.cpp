#include <QByteArray>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageLogContext>
#include <QString>
#include <QTranslator>
#include <QtGlobal>
#include <chrono>
#include <memory>
#include <optional>

#include "gear_inspection.h"
#include "inspection_report.h"
#include "lot_report_words.h"
#include "report_writer.h"
#include "sheet_report.h"
#include "sheet_translation.h"

namespace overpin {
namespace {

QDateTime LocalTimeOf(std::chrono::system_clock::time_point time) {
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch());
  return QDateTime::fromMSecsSinceEpoch(milliseconds.count());
}

GearFileContents GearOf(const cli::ReportRequest& request) {
  return {{QString::fromStdString(request.drawingNumber), QString::fromStdString(request.partName)},
          GearTextsOf(request.texts)};
}

std::optional<ReportReading> ReadingOf(const cli::ReportRequest& request) {
  if (!request.reading) return std::nullopt;
  return ReportReading{request.reading->judged, request.reading->value,
                       QString::fromStdString(request.part),
                       QString::fromStdString(request.inspector), request.reading->bench};
}

// Runs `word` in the language the window would speak in this locale. The
// translation is installed only while a report is worded: the command
// line's own messages (a file that cannot be written) stay English.
template <typename Word>
bool InSheetLanguage(Word word, std::string& error) {
  QTranslator sheetWords;
  if (!LoadSheetTranslation(sheetWords, QLocale::system())) {
    error = "the report's Chinese texts could not be loaded";
    return false;
  }
  if (!sheetWords.isEmpty()) QCoreApplication::installTranslator(&sheetWords);
  word();
  QCoreApplication::removeTranslator(&sheetWords);
  return true;
}

// The window's report of the same gear.
bool WordReport(const cli::ReportRequest& request, ReportContent& content, std::string& error) {
  return InSheetLanguage(
      [&] {
        content = SheetReport::Content(GearOf(request), request.result, ReadingOf(request),
                                       request.decimalSeparator, LocalTimeOf(request.time));
      },
      error);
}

bool WordLotReport(const cli::LotReportRequest& request, LotReportContent& content,
                   std::string& error) {
  const LotSelection selection{QString::fromStdString(request.gearName),
                               QString::fromStdString(request.lot),
                               QString::fromStdString(request.since)};
  return InSheetLanguage(
      [&] {
        content = LotReportWords::Content(
            request.records, ControlChartModel(request.readings, request.limits), selection,
            request.decimalSeparator, LocalTimeOf(request.time));
      },
      error);
}

QtMessageHandler qtHandler = nullptr;

// Qt's notes while it paints (no runtime directory, a font fallback) are
// not the command line's messages, whose standard error scripts read; a
// failure comes back from the writer. Critical and fatal messages still go
// to Qt's handler.
void KeepOnlyQtFailures(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if ((type == QtCriticalMsg || type == QtFatalMsg) && qtHandler) qtHandler(type, context, text);
}

// Fonts and painting need a GUI application; the command line has no
// display, so it paints on a platform without one, whatever the session.
// On Windows that is minimal with the system's fonts: offscreen there reads
// fonts from QT_QPA_FONTDIR only and would write a report without text.
#ifdef Q_OS_WIN
constexpr const char* kPlatformWithoutDisplay = "minimal:enable_fonts";
#else
constexpr const char* kPlatformWithoutDisplay = "offscreen";
#endif

std::unique_ptr<QGuiApplication> ApplicationWithoutDisplay() {
  if (QGuiApplication::instance()) return nullptr;
  qputenv("QT_QPA_PLATFORM", QByteArray(kPlatformWithoutDisplay));
  static int argc = 1;
  static char name[] = "overpin-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

// Words a report with `word` and writes it with `write` on a platform
// without a display, Qt's notes kept off standard error.
template <typename Content, typename Word, typename Write>
bool WriteWithoutDisplay(const std::string& path, Word word, Write write, std::string& error) {
  qtHandler = qInstallMessageHandler(KeepOnlyQtFailures);
  bool written = false;
  {
    const std::unique_ptr<QGuiApplication> application = ApplicationWithoutDisplay();
    Content content;
    if (word(content, error)) {
      QString failure;
      written = write(QString::fromStdString(path), content, &failure);
      if (!written) error = failure.toStdString();
    }
  }
  qInstallMessageHandler(qtHandler);
  return written;
}

bool WritePdfReport(const cli::ReportRequest& request, std::string& error) {
  return WriteWithoutDisplay<ReportContent>(
      request.path,
      [&request](ReportContent& content, std::string& failure) {
        return WordReport(request, content, failure);
      },
      WriteInspectionReport, error);
}

bool WritePdfLotReport(const cli::LotReportRequest& request, std::string& error) {
  return WriteWithoutDisplay<LotReportContent>(
      request.path,
      [&request](LotReportContent& content, std::string& failure) {
        return WordLotReport(request, content, failure);
      },
      WriteLotReport, error);
}

}  // namespace

cli::ReportWriter ReportWriterOfThisBuild() { return WritePdfReport; }

cli::LotReportWriter LotReportWriterOfThisBuild() { return WritePdfLotReport; }

}  // namespace overpin
