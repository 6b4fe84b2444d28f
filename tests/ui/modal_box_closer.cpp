#include "modal_box_closer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QList>
#include <QWidget>

namespace overpin::testing {

ModalBoxCloser::ModalBoxCloser(std::chrono::milliseconds deadline) : deadline_(deadline) {
  clock_.start();
  timer_.setInterval(std::chrono::milliseconds(10));
  connect(&timer_, &QTimer::timeout, this, &ModalBoxCloser::Poll);
  timer_.start();
}

void ModalBoxCloser::Poll() {
  if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
    if (!box->isVisible()) return;
    ++boxCount_;
    if (!seen_) {
      SeenBox seen;
      seen.title = box->windowTitle();
      seen.text = box->text();
      seen.icon = box->icon();
      seen.textFormat = box->textFormat();
      // QMessageBox draws its text with the label named qt_msgbox_label.
      if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        seen.labelText = label->text();
        seen.labelFormat = label->textFormat();
      }
      seen.standardButtons = box->standardButtons();
      seen.buttonCount = box->buttons().size();
      seen.windowFlags = box->windowFlags();
      seen.applicationModal = true;
      seen.parent = box->parentWidget();
      seen_ = seen;
    }
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      ok->click();
    } else {
      box->reject();
    }
    return;
  }
  if (clock_.elapsed() > deadline_.count()) {
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
      if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) {
        timedOut_ = true;
        dialog->reject();
      }
    }
  }
}

}  // namespace overpin::testing
