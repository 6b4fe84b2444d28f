#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <optional>

#include "calc/inspection.h"
#include "gear_texts.h"
#include "sheet_memory.h"

class QAction;
class QCloseEvent;
class QComboBox;
class QEvent;
class QFormLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QSettings;
class QShowEvent;
class QWidget;

namespace overpin {

class ResultsPanel;
class SetupDrawingWidget;

// The inspection sheet: the gear's inputs in groups, the results
// recomputed on every edit, the warnings, and the File menu.
//
// Every input's object name is its GearFieldKey ("teeth", "module", ...;
// module and diametral pitch share the field "module" and the unit box
// "unit"); an input whose text was not accepted is marked, and the label
// "input_message" below the fields says, as plain text, which and why. Results are labels named
// after the command line's keys ("measurement", "measurement_max", ...).
// Every input and result carries its caption as its accessible name.
//
// The Edit menu copies the readings as the command line prints them; the
// File menu exports and prints the report of the readings.
//
// The window remembers its last inputs (a second after typing pauses, and
// on closing) and the recent files in the settings it is given, which must
// outlive it.
class SheetWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit SheetWindow(QSettings& settings, QWidget* parent = nullptr);
  // Stores the inputs still waiting for typing to pause.
  ~SheetWindow() override;

  // The texts as the fields hold them, module or diametral pitch by the
  // unit box.
  GearTexts Texts() const;

  // Puts texts into the fields (the unit box follows which of module and
  // diametral pitch holds a text) and recomputes. Choosing the other unit
  // in the box converts the typed lengths (TextsInOtherUnit).
  void SetTexts(const GearTexts& texts);

  // Opens a gear file after asking about unsaved changes. A file that is
  // not a gear file is explained in a message box and changes nothing.
  // True when the file's texts are shown.
  bool OpenFile(const QString& path);

  // Saves the texts to path; a failure is explained in a message box.
  // True when the file was written whole.
  bool SaveFile(const QString& path);

  // Writes the report of the readings to path; a failure is explained in
  // a message box. False also when there are no readings.
  bool ExportReportTo(const QString& path);

  // Prints the report of the readings on printer, as File > Print does
  // after its dialog; a failure is explained in a message box. False also
  // when there are no readings.
  bool PrintReportOn(QPrinter& printer);

  // The file the texts were opened from or saved to last; empty if none.
  const QString& CurrentFile() const { return currentFile_; }

  // What the sheet needs, but no more than the screen holds; the sheet
  // scrolls when it is smaller.
  QSize sizeHint() const override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct Input {
    QLabel* caption = nullptr;
    QLineEdit* edit = nullptr;
  };

  Input& InputOf(GearField field);
  const Input& InputOf(GearField field) const;
  QWidget* MakeInputs();
  QWidget* MakeGearGroup();
  QWidget* MakeSetupGroup();
  QWidget* MakeAllowanceGroup();
  void AddInput(QFormLayout& form, GearField field);
  QWidget* MakeResults();
  void MakeMenu();
  void UnitChosen(int index);
  void SetTextsInUnit(const GearTexts& texts, bool inches);
  void RetranslateCaptions();
  void AlignCaptions();

  void TextEdited();
  void Recompute();
  void ShowFailure(const GearTexts& texts, const InspectionFailure& failure);
  void ShowDefaults(const InspectionResult* result);
  void MarkRefusedInput(const InspectionResult& result);
  void FitPlaceholders();
  QString CaptionOf(GearField field) const;
  void ClearMark();
  void MarkField(GearField field, const QString& message);

  void CopyReadings();
  void ExportReport();
  void PrintReport();
  bool HasReadings();
  // The one way the sheet opens a box: plain text under the window's title.
  int Ask(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
          QMessageBox::StandardButton defaultButton);
  void Tell(QMessageBox::Icon icon, const QString& text);

  void NewSheet();
  void OpenWithDialog();
  bool Save();
  bool SaveAsWithDialog();
  bool MaybeKeepChanges();
  void SetCurrentFile(const QString& path);
  void AddRecentFile(const QString& path);
  void RebuildRecentMenu();
  void StoreLastInputs();
  void RestoreLastInputs();
  void ShowFileProblem(const QString& path, const QString& reason);

  SheetMemory memory_;
  char32_t decimalSeparator_;
  // By GearField; module and diametral pitch share one input.
  std::array<Input, kGearFieldCount> inputs_{};
  std::optional<GearField> marked_;  // the input marked as not accepted
  QLabel* message_ = nullptr;        // why the marked input was not accepted
  QComboBox* unit_ = nullptr;
  bool inches_ = false;  // the unit the fields' texts are in
  // The texts before and after the last switch of the unit.
  struct UnitSwitch {
    GearTexts typed;
    GearTexts converted;
  };
  std::optional<UnitSwitch> lastSwitch_;
  ResultsPanel* results_ = nullptr;
  SetupDrawingWidget* drawing_ = nullptr;
  std::optional<InspectionResult> result_;
  QMenu* recentMenu_ = nullptr;
  QString currentFile_;
  QTimer storeTimer_;
  bool sized_ = false;  // given its first size
};

}  // namespace overpin
