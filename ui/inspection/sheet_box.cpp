#include "sheet_box.h"

#include <QCoreApplication>

namespace overpin {

QString SheetTitle() {
  return QCoreApplication::translate("overpin::SheetWindow", "Tooth thickness inspection");
}

int AskInBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
             QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, SheetTitle(), text, buttons, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(defaultButton);
  return box.exec();
}

void TellInBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  AskInBox(parent, icon, text, QMessageBox::Ok, QMessageBox::Ok);
}

}  // namespace overpin
