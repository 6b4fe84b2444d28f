#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <optional>

namespace overpin::testing {

// What a message box showed while it was open.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat textFormat = Qt::AutoText;
  QString labelText;                          // what the box's text label holds
  Qt::TextFormat labelFormat = Qt::AutoText;  // and how that label reads it
  QMessageBox::StandardButtons standardButtons;
  qsizetype buttonCount = 0;
  Qt::WindowFlags windowFlags;
  bool applicationModal = false;  // it was QApplication::activeModalWidget()
  QWidget* parent = nullptr;
};

// Closes the message box a test's click opens. QDialog::exec blocks the
// test until the box closes, so this polls QApplication::activeModalWidget()
// from a timer, which runs inside the box's own event loop: it records the
// first QMessageBox it finds and clicks its OK button (or rejects it).
//
// Make one just before the action that may open a box. If no box opens, the
// action returns at once and Seen() is empty, so the test fails rather than
// hangs. If a box opens that is not the active modal widget (which would
// hang the test), the closer closes every visible dialog after the deadline
// and records TimedOut(). It polls for as long as it lives.
class ModalBoxCloser : public QObject {
 public:
  explicit ModalBoxCloser(std::chrono::milliseconds deadline = std::chrono::seconds(10));

  const std::optional<SeenBox>& Seen() const { return seen_; }
  int BoxCount() const { return boxCount_; }
  bool TimedOut() const { return timedOut_; }

 private:
  void Poll();

  std::chrono::milliseconds deadline_;
  QElapsedTimer clock_;
  QTimer timer_;
  std::optional<SeenBox> seen_;
  int boxCount_ = 0;
  bool timedOut_ = false;
};

}  // namespace overpin::testing
