#include "correction_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "station_words.h"

namespace overpin {

std::optional<Correction> AskForCorrection(QWidget* parent, const records::Record& record) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("correction_dialog"));
  dialog.setWindowTitle(StationWords::CorrectionTitle());
  auto* rows = new QVBoxLayout(&dialog);
  auto* intro = new QLabel(StationWords::CorrectionIntro(record), &dialog);
  intro->setTextFormat(Qt::PlainText);
  intro->setWordWrap(true);
  rows->addWidget(intro);
  auto* form = new QFormLayout;
  auto* reading = new QLineEdit(&dialog);
  reading->setObjectName(QStringLiteral("correction_reading"));
  auto* note = new QLineEdit(&dialog);
  note->setObjectName(QStringLiteral("correction_note"));
  form->addRow(StationWords::NewReadingCaption(), reading);
  form->addRow(StationWords::NoteCaption(), note);
  reading->setAccessibleName(StationWords::NewReadingCaption().remove(QLatin1Char('&')));
  note->setAccessibleName(StationWords::NoteCaption().remove(QLatin1Char('&')));
  rows->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  rows->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted || reading->text().trimmed().isEmpty()) {
    return std::nullopt;
  }
  return Correction{reading->text(), note->text().trimmed()};
}

}  // namespace overpin
