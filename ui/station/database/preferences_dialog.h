#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSettings;
class QThread;

namespace overpin {

struct RecordsProbe;

// Edit > Preferences: where the window keeps its records. The embedded
// file (the default, its path shown) or a shop's PostgreSQL server by its
// address; Test opens the chosen database on a thread of its own, so the
// dialog stays responsive, and says what it found. OK keeps the choice in
// settings (see records_location.h) and then emits DatabaseChosen, also
// when the choice is unchanged, so that a server that failed before is
// tried again. A location holding a password is refused in words and is
// neither kept nor shown.
//
// Object names: "database_embedded", "database_embedded_file",
// "database_server", "database_url", "database_test", "database_status".
class PreferencesDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PreferencesDialog(QSettings& settings, QWidget* parent = nullptr);
  // Waits for a test still under way, at most the store's connect timeout.
  ~PreferencesDialog() override;

  void accept() override;

 signals:
  // The location kept: "" for the embedded file, else the server's address.
  void DatabaseChosen(const QString& location);

 private:
  QGroupBox* MakeChoices();
  void ShowKeptLocation();
  void ChoiceChanged();
  // The location the dialog's choice stands for; false, with the reason
  // shown, when the server was chosen without an address.
  bool ChosenLocation(QString* location);
  void StartTest();
  void ShowTestOutcome();
  void ShowStatus(const QString& text);

  QSettings& settings_;
  QRadioButton* embedded_ = nullptr;
  QLabel* embeddedFile_ = nullptr;
  QRadioButton* server_ = nullptr;
  QLineEdit* url_ = nullptr;
  QPushButton* test_ = nullptr;
  QLabel* status_ = nullptr;
  QThread* testRun_ = nullptr;
  QString testedDatabase_;
  std::shared_ptr<RecordsProbe> testOutcome_;
};

}  // namespace overpin
