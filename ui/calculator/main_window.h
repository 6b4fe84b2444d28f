#pragma once

#include <QWidget>

class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace overpin {

class CalcFailure;

// The main window Form1: six labelled input fields, the button
// 确  定 and the labelled result field, at fixed positions in
// device-independent pixels (96 dpi), so they keep their places when the
// window is resized and scale with the screen's device pixel ratio.
//
// The object name is "Form1"; every control's object name is its member's
// name, so tests find them with findChild.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // The fifteen controls in their fixed declaration order. The window
  // owns them (they are its Qt children) for its whole life.
  QLabel* Label1 = nullptr;  // 齿    数 (teeth)
  QLabel* Label2 = nullptr;  // 模    数 (module)
  QLabel* Label3 = nullptr;  // 螺 旋 角 (helix angle)
  QLabel* Label4 = nullptr;  // 变位系数 (profile shift)
  QLabel* Label5 = nullptr;  // 量棒直径 (pin diameter)
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLineEdit* Edit3 = nullptr;
  QLineEdit* Edit4 = nullptr;
  QLineEdit* Edit5 = nullptr;
  QPushButton* Button1 = nullptr;  // 确  定
  QLineEdit* Edit6 = nullptr;      // the result
  QLabel* Label6 = nullptr;        // 跨 棒 距 (measurement over pins)
  QLineEdit* Edit7 = nullptr;      // pressure angle, third on screen, last in tab order
  QLabel* Label7 = nullptr;        // 压 力 角 (pressure angle)

  // Button1's click handler: reads Edit1, Edit2, Edit3, Edit7, Edit4 and
  // Edit5 as teeth, module, helix, pressure angle, shift and pin diameter,
  // and puts CalculateFromTexts' text into Edit6. On a CalcFailure Edit6
  // keeps its text and ShowFailure shows the failure.
  void Button1Click();

  // Shows DisplayedMessage(failure) as plain text in a modal message box
  // over this window, titled ApplicationTitle(), with the critical (stop)
  // icon and one OK button; returns when the box is closed.
  void ShowFailure(const CalcFailure& failure);

  // The decimal separator the next click uses: RegionalDecimalSeparator(),
  // read when the window is made and again on each QEvent::LocaleChange,
  // which QApplication passes on to its top-level widgets.
  char32_t DecimalSeparator() const { return decimalSeparator_; }

 protected:
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void MatchOuterSize();
  void GiveFieldsTheirLabelsNames();

  char32_t decimalSeparator_;
  bool outerSizeMatched_ = false;
};

}  // namespace overpin
