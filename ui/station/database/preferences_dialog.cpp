#include "preferences_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>
#include <QThread>
#include <QVBoxLayout>
#include <utility>

#include "database_words.h"
#include "records_location.h"
#include "records_probe.h"

namespace overpin {
namespace {

// A label for what a user or a file gave: plain text, never markup. Only
// the test's outcome wraps, since a dialog takes its first size before a
// wrapped label has found its height.
QLabel* TextLabel(QWidget* parent, const char* objectName) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(objectName));
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

}  // namespace

PreferencesDialog::PreferencesDialog(QSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("preferences"));
  setWindowTitle(tr("Preferences"));
  auto* rows = new QVBoxLayout(this);
  rows->addWidget(MakeChoices());

  test_ = new QPushButton(tr("&Test"), this);
  test_->setObjectName(QStringLiteral("database_test"));
  test_->setAccessibleDescription(tr("Opens the chosen database and counts its records"));
  test_->setAutoDefault(false);
  rows->addWidget(test_, 0, Qt::AlignLeft);
  status_ = TextLabel(this, "database_status");
  status_->setWordWrap(true);
  status_->setAccessibleDescription(tr("Result of the test"));
  rows->addWidget(status_);
  rows->addStretch(1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  rows->addWidget(buttons);

  // Both, since the first choice made checks one without unchecking the other.
  connect(embedded_, &QRadioButton::toggled, this, &PreferencesDialog::ChoiceChanged);
  connect(server_, &QRadioButton::toggled, this, &PreferencesDialog::ChoiceChanged);
  // An outcome speaks of the database tested; it goes when another is chosen.
  connect(url_, &QLineEdit::textEdited, status_, &QLabel::clear);
  connect(test_, &QPushButton::clicked, this, &PreferencesDialog::StartTest);
  connect(buttons, &QDialogButtonBox::accepted, this, &PreferencesDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &PreferencesDialog::reject);
  ChoiceChanged();
  ShowKeptLocation();
}

QGroupBox* PreferencesDialog::MakeChoices() {
  auto* box = new QGroupBox(tr("Records database"), this);
  auto* choices = new QVBoxLayout(box);
  // What belongs to a choice stands under its text, past the round button.
  const int indent = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                     style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
  const auto indented = [&] {
    auto* details = new QVBoxLayout;
    details->setContentsMargins(indent, 0, 0, 0);
    choices->addLayout(details);
    return details;
  };

  embedded_ = new QRadioButton(tr("&Embedded file (default)"), box);
  embedded_->setObjectName(QStringLiteral("database_embedded"));
  choices->addWidget(embedded_);
  embeddedFile_ = TextLabel(box, "database_embedded_file");
  embeddedFile_->setText(ShownRecordsLocation(QString()));
  embeddedFile_->setAccessibleDescription(tr("The embedded file's path"));
  indented()->addWidget(embeddedFile_);

  server_ = new QRadioButton(tr("&Shop server (PostgreSQL)"), box);
  server_->setObjectName(QStringLiteral("database_server"));
  choices->addWidget(server_);
  QVBoxLayout* serverDetails = indented();
  url_ = new QLineEdit(box);
  url_->setObjectName(QStringLiteral("database_url"));
  url_->setPlaceholderText(QStringLiteral("postgresql://inspector@server:5432/overpin"));
  url_->setAccessibleName(tr("Shop server address"));
  url_->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
  serverDetails->addWidget(url_);
  QLabel* hint = TextLabel(box, "database_password_hint");
  hint->setText(tr("No password here: give it in PGPASSWORD or in ~/.pgpass."));
  serverDetails->addWidget(hint);
  return box;
}

PreferencesDialog::~PreferencesDialog() {
  if (testRun_) {
    testRun_->wait();
    delete testRun_;
  }
}

void PreferencesDialog::ShowKeptLocation() {
  const QString kept = KeptRecordsLocation(settings_);
  if (kept.isEmpty()) {
    embedded_->setChecked(true);
    return;
  }
  server_->setChecked(true);
  try {
    ShownRecordsLocation(kept);
    url_->setText(kept);
  } catch (const records::RecordsFailure& failure) {
    // Only a settings file edited by hand holds such a location; its
    // password, if any, is not shown.
    url_->setText(QString::fromStdString(failure.Database()));
    ShowStatus(DatabaseWords::FailureText(failure));
  }
}

void PreferencesDialog::ChoiceChanged() {
  const bool onServer = server_->isChecked();
  url_->setEnabled(onServer);
  embeddedFile_->setEnabled(!onServer);
  status_->clear();
  if (onServer) url_->setFocus();
}

bool PreferencesDialog::ChosenLocation(QString* location) {
  if (embedded_->isChecked()) {
    location->clear();
    return true;
  }
  *location = url_->text().trimmed();
  if (!location->isEmpty()) return true;
  ShowStatus(tr("Give the server's address, as postgresql://user@host:port/database."));
  url_->setFocus();
  return false;
}

void PreferencesDialog::StartTest() {
  QString location;
  if (testRun_ || !ChosenLocation(&location)) return;
  try {
    testedDatabase_ = ShownRecordsLocation(location);
  } catch (const records::RecordsFailure& failure) {
    ShowStatus(DatabaseWords::FailureText(failure));
    return;
  }
  ShowStatus(DatabaseWords::ConnectingText(testedDatabase_));
  test_->setEnabled(false);
  // The outcome is shared, so the thread never writes into a dialog that
  // is gone; the destructor waits for it all the same.
  auto outcome = std::make_shared<RecordsProbe>();
  testOutcome_ = outcome;
  testRun_ = QThread::create([outcome, location] { *outcome = ProbeRecords(location); });
  connect(testRun_, &QThread::finished, this, &PreferencesDialog::ShowTestOutcome);
  testRun_->start();
}

void PreferencesDialog::ShowTestOutcome() {
  // This runs on the thread's own signal, so the thread object goes later.
  QThread* finished = std::exchange(testRun_, nullptr);
  finished->wait();
  finished->deleteLater();
  test_->setEnabled(true);
  const RecordsProbe& outcome = *testOutcome_;
  ShowStatus(outcome.failure ? DatabaseWords::FailureText(*outcome.failure)
                             : DatabaseWords::ConnectedText(testedDatabase_, outcome.recordCount));
}

void PreferencesDialog::accept() {
  QString location;
  if (!ChosenLocation(&location)) return;
  try {
    if (!KeepRecordsLocation(settings_, location)) {
      ShowStatus(tr("The preferences could not be written to %1.").arg(settings_.fileName()));
      return;
    }
  } catch (const records::RecordsFailure& failure) {
    ShowStatus(DatabaseWords::FailureText(failure));
    url_->setFocus();
    return;
  }
  emit DatabaseChosen(location);
  QDialog::accept();
}

void PreferencesDialog::ShowStatus(const QString& text) {
  status_->setText(text);
  // A window's minimum height leaves out the lines a wrapped label needs,
  // so a longer outcome would squeeze the rest; the dialog grows instead.
  if (!isVisible()) return;
  const int needed = layout()->totalHeightForWidth(width());
  if (needed > height()) resize(width(), needed);
}

}  // namespace overpin
