#include "lot_report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <algorithm>

#include "a4_pdf.h"
#include "report_text.h"

namespace overpin {
namespace {

// Font sizes in points.
constexpr double kTitlePoints = 15;
constexpr double kHeadingPoints = 10.5;
constexpr double kBodyPoints = 9;
constexpr double kChartPoints = 7.5;

// A fixed number of rows a page, so the page count does not hang on the
// device's font metrics; rows shrink to fit, never below the text.
constexpr int kRowsPerPage = 38;

// The table's column widths as parts of the page width: part, time,
// method, reading, actual thickness, verdict, inspector.
constexpr double kColumnParts[kLotReportColumns] = {0.14, 0.21, 0.13, 0.13, 0.13, 0.10, 0.16};
// Readings and thicknesses are right-aligned so their decimals line up.
constexpr bool kRightAligned[kLotReportColumns] = {false, false, false, true, true, false, false};

// The chart's share of the summary page's height.
constexpr double kChartHeightPart = 0.30;

int TablePages(const LotReportContent& content) {
  const auto rows = static_cast<int>(content.records.size());
  return (rows + kRowsPerPage - 1) / kRowsPerPage;
}

// Writes one page from the top down; `top` is where the next block starts.
class LotPage {
 public:
  LotPage(QPainter& painter, const QRectF& page)
      : painter_(painter), page_(page), top_(page.top()), rule_(ReportRulePen(painter)) {}

  void SetFont(double points, bool bold) { SetReportFont(painter_, points, bold); }

  double LineHeight() const { return QFontMetricsF(painter_.font(), painter_.device()).height(); }

  void Line(const QString& text, double points, bool bold) {
    if (text.isEmpty()) return;
    SetFont(points, bold);
    Cell(QRectF(page_.left(), top_, page_.width(), LineHeight()), text, Qt::AlignLeft);
    top_ += LineHeight() * 1.15;
  }

  void Heading(const QString& text) {
    Space(0.5);
    Line(text, kHeadingPoints, true);
  }

  // Label and value pairs, `columns` to a row; a pair too wide for its
  // column takes a row of its own, so nothing is cut.
  void Fields(const QList<ReportField>& fields, int columns) {
    SetFont(kBodyPoints, false);
    const double width = page_.width() / columns;
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    int column = 0;
    for (const ReportField& field : fields) {
      const QString text = field.label + QStringLiteral(": ") + field.value;
      const bool wide = metrics.horizontalAdvance(text) > width * 0.96;
      if (column > 0 && (wide || column == columns)) NextRow(column);
      const double cellWidth = wide ? page_.width() : width * 0.96;
      Cell(QRectF(page_.left() + column * width, top_, cellWidth, LineHeight()), text,
           Qt::AlignLeft);
      column = wide ? columns : column + 1;
    }
    if (column > 0) NextRow(column);
  }

  void NextRow(int& column) {
    top_ += LineHeight() * 1.1;
    column = 0;
  }

  void Lines(const QStringList& lines) {
    SetFont(kBodyPoints, false);
    for (const QString& line : lines) {
      Cell(QRectF(page_.left(), top_, page_.width(), LineHeight()), line, Qt::AlignLeft);
      top_ += LineHeight() * 1.1;
    }
  }

  // The next `height` of the page, which the caller fills.
  QRectF Take(double height) {
    const QRectF area(page_.left(), top_, page_.width(), height);
    top_ += height;
    return area;
  }

  double Height() const { return page_.height(); }

  // What is left of the page above the last `reserved` of it.
  double Remaining(double reserved) const { return page_.bottom() - reserved - top_; }

  void TableRow(const QStringList& cells, double height, bool headings) {
    SetFont(kBodyPoints, headings);
    double left = page_.left();
    const double padding = LineHeight() * 0.25;
    for (int column = 0; column < kLotReportColumns; ++column) {
      const QRectF cell(left, top_, page_.width() * kColumnParts[column], height);
      painter_.setPen(rule_);
      painter_.setBrush(Qt::NoBrush);
      painter_.drawRect(cell);
      Cell(cell.adjusted(padding, 0, -padding, 0), cells.value(column),
           kRightAligned[column] && !headings ? Qt::AlignRight : Qt::AlignLeft);
      left += cell.width();
    }
    top_ += height;
  }

  // The labels side by side at the foot of the page, each with a line to sign on.
  void Signatures(const QStringList& labels, double footer) {
    if (labels.isEmpty()) return;
    SetFont(kBodyPoints, false);
    const double y = page_.bottom() - footer - LineHeight() * 1.5;
    const double width = page_.width() / static_cast<double>(labels.size());
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    for (qsizetype index = 0; index < labels.size(); ++index) {
      const double left = page_.left() + static_cast<double>(index) * width;
      const QString label = labels[index] + QStringLiteral(":");
      painter_.setPen(Qt::black);
      painter_.drawText(QPointF(left, y), label);
      painter_.setPen(rule_);
      const double lineStart = left + metrics.horizontalAdvance(label) + LineHeight() * 0.3;
      painter_.drawLine(QPointF(lineStart, y + metrics.descent()),
                        QPointF(left + width * 0.9, y + metrics.descent()));
    }
  }

  // The page number, centred at the foot; returns the height it takes.
  double Footer(const QString& text) {
    SetFont(kBodyPoints, false);
    const double height = LineHeight();
    Cell(QRectF(page_.left(), page_.bottom() - height, page_.width(), height), text,
         Qt::AlignHCenter);
    return height * 1.5;
  }

 private:
  void Space(double lines) { top_ += LineHeight() * lines; }

  void Cell(const QRectF& cell, const QString& text, Qt::Alignment alignment) {
    DrawReportCell(painter_, cell, text, alignment);
  }

  QPainter& painter_;
  QRectF page_;
  double top_;
  QPen rule_;
};

void PaintSummaryPage(LotPage& writer, QPainter& painter, const LotReportContent& content,
                      double footer) {
  writer.Line(content.title, kTitlePoints, true);
  writer.Fields(content.heading, 2);
  if (!content.gear.isEmpty()) {
    writer.Heading(content.gearHeading);
    writer.Fields(content.gear, 3);
  }
  if (!content.limits.isEmpty()) {
    writer.Heading(content.limitsHeading);
    writer.Fields(content.limits, 1);
  }
  writer.Heading(content.countsHeading);
  writer.Fields(content.counts, 4);
  writer.Heading(content.chartHeading);
  writer.SetFont(kChartPoints, false);
  PaintControlChart(painter, writer.Take(writer.Height() * kChartHeightPart), content.chart,
                    content.chartWords, content.decimalSeparator);
  writer.Heading(content.figuresHeading);
  writer.Fields(content.figures, 3);
  writer.Lines(content.flaggedReadings);
  writer.Signatures(content.signatureLabels, footer);
}

void PaintTablePage(LotPage& writer, const LotReportContent& content, int tablePage,
                    double footer) {
  writer.Line(content.title, kHeadingPoints, true);
  writer.Fields(content.heading.mid(0, 2), 2);
  writer.Heading(content.recordsHeading);
  writer.SetFont(kBodyPoints, false);
  const double available = writer.Remaining(footer);
  const double height = std::min(writer.LineHeight() * 1.5, available / (kRowsPerPage + 1));
  writer.TableRow(content.recordColumns, height, true);
  const qsizetype first = static_cast<qsizetype>(tablePage) * kRowsPerPage;
  const qsizetype last = std::min(first + kRowsPerPage, content.records.size());
  for (qsizetype row = first; row < last; ++row) {
    writer.TableRow(content.records[row], height, false);
  }
}

}  // namespace

int LotReportPageCount(const LotReportContent& content) { return 1 + TablePages(content); }

void PaintLotReportPage(QPainter& painter, const QRectF& page, const LotReportContent& content,
                        int index) {
  painter.save();
  LotPage writer(painter, page);
  const double footer =
      writer.Footer(content.pageNumber.arg(index + 1).arg(LotReportPageCount(content)));
  if (index == 0) {
    PaintSummaryPage(writer, painter, content, footer);
  } else {
    PaintTablePage(writer, content, index - 1, footer);
  }
  painter.restore();
}

bool WriteLotReport(const QString& path, const LotReportContent& content, QString* error) {
  return WriteA4Pdf(
      path, content.title, LotReportPageCount(content),
      [&content](QPainter& painter, const QRectF& page, int index) {
        PaintLotReportPage(painter, page, content, index);
      },
      error);
}

}  // namespace overpin
