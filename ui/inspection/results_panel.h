#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QWidget>
#include <map>
#include <string_view>
#include <vector>

#include "calc/inspection.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QVBoxLayout;

namespace overpin {

// The inspection's results: a table of the readings (tooth thickness, over
// pins, span, chordal thickness, constant chord) by nominal, largest and
// smallest acceptable value; beside it the pin, the circles and the heights;
// below them the warnings, each with an icon, and any failure that belongs
// to no single input.
//
// Each value is a plain-text label named by the command line's key of the
// value ("measurement", "measurement_max", "pin_contact_diameter", ...) and
// shows ResultString of the library's number (four fixed decimals), or
// nothing where the library gives none. Its accessible name is its row's and
// column's caption, its accessible description the value shown. Below the
// table, notes say which limit is which where the numbers alone could
// mislead (an internal gear, a nominal outside its limits), and a value the
// library could not compute shows "—" with a note on which allowance
// failed and why.
class ResultsPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ResultsPanel(QWidget* parent = nullptr);

  // Shows result's values written with decimalSeparator, and its warnings
  // as sentences.
  void ShowResult(const InspectionResult& result, char32_t decimalSeparator);

  // Empties every value and shows why there is no result: a sentence, with
  // the critical icon when something is wrong and without an icon when the
  // inputs are only incomplete, or nothing when the reason stands at an
  // input.
  enum class Reason { AtInput, Incomplete, Failure };
  void ShowNoResult(Reason reason, const QString& sentence);

  // Captions in the current language; inches picks the unit of lengths.
  void Retranslate(bool inches);

 private:
  struct Value {
    const char* key;
    QLabel* label = nullptr;
  };

  QGroupBox* MakeReadings();
  QGroupBox* MakeDetails();
  QLabel* AddValue(QWidget* parent, const char* key);
  QLabel* LabelOf(std::string_view key) const;
  QString CaptionOf(std::string_view key) const;
  void SetValue(QLabel& label, const QString& text);
  void ShowNotes(const QStringList& notes);
  void ShowWarnings(const std::vector<QString>& sentences);
  const QPixmap& Icon(QStyle::StandardPixmap icon);

  std::vector<Value> values_;
  QGroupBox* readings_ = nullptr;
  QGroupBox* details_ = nullptr;
  std::vector<QLabel*> rowCaptions_;
  std::vector<QLabel*> columnCaptions_;
  std::vector<QLabel*> detailCaptions_;
  QWidget* warnings_ = nullptr;
  QVBoxLayout* warningRows_ = nullptr;
  std::vector<QString> shownWarnings_;
  QLabel* reasonIcon_ = nullptr;
  QLabel* reason_ = nullptr;
  QLabel* notes_ = nullptr;
  bool inches_ = false;
  bool internalGear_ = false;
  std::map<QStyle::StandardPixmap, QPixmap> icons_;
};

}  // namespace overpin
