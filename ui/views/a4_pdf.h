#pragma once

#include <QString>
#include <functional>

class QPainter;
class QRectF;

namespace overpin {

// Paints page `index` (from 0) into `page`, the printable area of an A4
// sheet in the PDF's device coordinates with its origin at the top left.
using PdfPagePainter = std::function<void(QPainter& painter, const QRectF& page, int index)>;

// Writes `pageCount` A4 portrait pages (15 mm margins, 300 dpi) to `path`,
// every text as text. The file is replaced only when the whole document
// was written (QSaveFile); returns true then. On any failure returns false,
// leaves an existing file as it was and, when `error` is not null, sets
// *error to what failed in Qt's words (e.g. "Filename refers to a
// directory"), to follow the caller's own words with the path.
bool WriteA4Pdf(const QString& path, const QString& title, int pageCount,
                const PdfPagePainter& paintPage, QString* error);

}  // namespace overpin
