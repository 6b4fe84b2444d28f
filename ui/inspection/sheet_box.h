#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace overpin {

// What the sheet is called, in its window's title and over its boxes.
QString SheetTitle();

// The one way the sheet opens a box: plain text, since the sentences quote
// paths and typed texts, never markup; under SheetTitle.
int AskInBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
             QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);
void TellInBox(QWidget* parent, QMessageBox::Icon icon, const QString& text);

}  // namespace overpin
