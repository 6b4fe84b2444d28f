#include "a4_pdf.h"

#include <QCoreApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QSaveFile>

namespace overpin {
namespace {

constexpr int kDotsPerInch = 300;
constexpr double kMarginMillimetres = 15;

void SetError(QString* error, const QString& text) {
  if (error) *error = text;
}

}  // namespace

bool WriteA4Pdf(const QString& path, const QString& title, int pageCount,
                const PdfPagePainter& paintPage, QString* error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    SetError(error, file.errorString());
    return false;
  }
  QPdfWriter pdf(&file);
  pdf.setResolution(kDotsPerInch);
  pdf.setPageLayout(QPageLayout(
      QPageSize(QPageSize::A4), QPageLayout::Portrait,
      QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
      QPageLayout::Millimeter));
  pdf.setTitle(title);
  pdf.setCreator(QStringLiteral("overpin"));
  QPainter painter;
  if (!painter.begin(&pdf)) {
    SetError(error,
             QCoreApplication::translate("overpin::InspectionReport", "Cannot start a PDF in %1")
                 .arg(path));
    return false;
  }
  const QRectF page(0, 0, pdf.width(), pdf.height());
  bool complete = true;
  for (int index = 0; index < pageCount && complete; ++index) {
    complete = index == 0 || pdf.newPage();
    if (complete) paintPage(painter, page, index);
  }
  // Uncommitted, the save file leaves whatever was at the path.
  if (!painter.end() || !complete) {
    SetError(error,
             QCoreApplication::translate("overpin::InspectionReport", "Cannot finish the PDF in %1")
                 .arg(path));
    return false;
  }
  if (!file.commit()) {
    SetError(error, file.errorString());
    return false;
  }
  return true;
}

}  // namespace overpin
