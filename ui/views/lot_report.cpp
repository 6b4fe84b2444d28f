#include "lot_report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <algorithm>
#include <array>
#include <numeric>

#include "a4_pdf.h"
#include "report_text.h"

namespace overpin {
namespace {

// Font sizes in points.
constexpr double kTitlePoints = 15;
constexpr double kHeadingPoints = 10.5;
constexpr double kBodyPoints = 9;
// A row of the table holds eleven columns across the page.
constexpr double kTablePoints = 8;
constexpr double kChartPoints = 7.5;

// A fixed number of rows a page, so the page count does not hang on the
// device's font metrics; rows shrink to fit, never below the text.
constexpr int kRowsPerPage = 38;

// Numbers are right-aligned so their decimals line up: number, part, time,
// method, reading, actual thickness, verdict, runout, cumulative pitch,
// inspector, correction.
constexpr bool kRightAligned[kLotReportColumns] = {true,  false, false, false, true, true,
                                                   false, true,  true,  false, false};
// The labels a person typed (part, inspector) may be long; past this share
// of the page they are shortened rather than squeeze every other column.
constexpr double kLabelColumnShare = 0.18;
constexpr bool kLabelColumn[kLotReportColumns] = {false, true,  false, false, false, false,
                                                  false, false, false, true,  false};

// The chart's share of the summary page's height.
constexpr double kChartHeightPart = 0.30;

int BenchPages(const LotReportContent& content) { return content.benchCharts.isEmpty() ? 0 : 1; }

int TablePages(const LotReportContent& content) {
  const auto rows = static_cast<int>(content.records.size());
  return (rows + kRowsPerPage - 1) / kRowsPerPage;
}

using ColumnWidths = std::array<double, kLotReportColumns>;

// Each column as wide as its widest text on the device, the same on every
// page; what is left of the page is shared out in proportion, and when the
// texts need more than the page, every column gives in proportion.
ColumnWidths TableColumnWidths(const QFontMetricsF& bold, const QFontMetricsF& body,
                               const LotReportContent& content, double pageWidth, double padding) {
  ColumnWidths widths{};
  for (std::size_t column = 0; column < widths.size(); ++column) {
    const auto index = static_cast<qsizetype>(column);
    double widest = bold.horizontalAdvance(content.recordColumns.value(index));
    for (const QStringList& row : content.records) {
      widest = std::max(widest, body.horizontalAdvance(row.value(index)));
    }
    widths[column] = widest + 2 * padding;
    if (kLabelColumn[column]) {
      widths[column] = std::min(widths[column], pageWidth * kLabelColumnShare);
    }
  }
  const double needed = std::accumulate(widths.begin(), widths.end(), 0.0);
  for (double& width : widths) width *= pageWidth / needed;
  return widths;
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

  double Padding() const { return LineHeight() * 0.25; }

  ColumnWidths TableWidths(const LotReportContent& content) {
    SetFont(kTablePoints, true);
    const QFontMetricsF bold(painter_.font(), painter_.device());
    SetFont(kTablePoints, false);
    const QFontMetricsF body(painter_.font(), painter_.device());
    return TableColumnWidths(bold, body, content, page_.width(), Padding());
  }

  void TableRow(const QStringList& cells, const ColumnWidths& widths, double height,
                bool headings) {
    SetFont(kTablePoints, headings);
    double left = page_.left();
    const double padding = Padding();
    for (std::size_t column = 0; column < widths.size(); ++column) {
      const QRectF cell(left, top_, widths[column], height);
      painter_.setPen(rule_);
      painter_.setBrush(Qt::NoBrush);
      painter_.drawRect(cell);
      Cell(cell.adjusted(padding, 0, -padding, 0), cells.value(static_cast<qsizetype>(column)),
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

void PaintBenchPage(LotPage& writer, QPainter& painter, const LotReportContent& content,
                    double footer) {
  writer.Line(content.title, kHeadingPoints, true);
  writer.Fields(content.heading.mid(0, 2), 2);
  writer.Heading(content.benchHeading);
  writer.Fields(content.benchCounts, 2);
  const double each =
      writer.Remaining(footer) / static_cast<double>(content.benchCharts.size()) * 0.95;
  for (const DeviationSeries& series : content.benchCharts) {
    writer.SetFont(kChartPoints, false);
    PaintDeviationChart(painter, writer.Take(each), series, content.decimalSeparator);
  }
}

void PaintTablePage(LotPage& writer, const LotReportContent& content, int tablePage,
                    double footer) {
  writer.Line(content.title, kHeadingPoints, true);
  writer.Fields(content.heading.mid(0, 2), 2);
  writer.Heading(content.recordsHeading);
  const ColumnWidths widths = writer.TableWidths(content);
  const double available = writer.Remaining(footer);
  const double height = std::min(writer.LineHeight() * 1.5, available / (kRowsPerPage + 1));
  writer.TableRow(content.recordColumns, widths, height, true);
  const qsizetype first = static_cast<qsizetype>(tablePage) * kRowsPerPage;
  const qsizetype last = std::min(first + kRowsPerPage, content.records.size());
  for (qsizetype row = first; row < last; ++row) {
    writer.TableRow(content.records[row], widths, height, false);
  }
}

}  // namespace

int LotReportPageCount(const LotReportContent& content) {
  return 1 + BenchPages(content) + TablePages(content);
}

void PaintLotReportPage(QPainter& painter, const QRectF& page, const LotReportContent& content,
                        int index) {
  painter.save();
  SetReportFamily(painter, content.title);
  LotPage writer(painter, page);
  const double footer =
      writer.Footer(content.pageNumber.arg(index + 1).arg(LotReportPageCount(content)));
  const int benchPages = BenchPages(content);
  if (index == 0) {
    PaintSummaryPage(writer, painter, content, footer);
  } else if (index <= benchPages) {
    PaintBenchPage(writer, painter, content, footer);
  } else {
    PaintTablePage(writer, content, index - 1 - benchPages, footer);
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
