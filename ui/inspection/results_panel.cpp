#include "results_panel.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>
#include <optional>
#include <string>

#include "number_strings.h"
#include "sheet_words.h"

namespace overpin {
namespace {

// The readings table: one row per reading, by nominal, max and min; a
// reading without limits has none. Each row's caption stands beside its
// keys, so a row and its words cannot drift apart.
struct ReadingRow {
  const char* nominal;
  const char* max;
  const char* min;
  const char* caption;
  const char* internalCaption;  // for an internal gear, where it differs
};
const ReadingRow kReadingRows[] = {
    {"tooth_thickness", "tooth_thickness_max", "tooth_thickness_min",
     QT_TRANSLATE_NOOP("overpin::ResultsPanel", "Tooth thickness sₙ"), nullptr},
    {"measurement", "measurement_max", "measurement_min",
     QT_TRANSLATE_NOOP("overpin::ResultsPanel", "Over pins M"),
     QT_TRANSLATE_NOOP("overpin::ResultsPanel", "Between pins M")},
    {"span", "span_max", "span_min", QT_TRANSLATE_NOOP("overpin::ResultsPanel", "Span Wₖ"),
     nullptr},
    {"chordal_thickness", "chordal_thickness_max", "chordal_thickness_min",
     QT_TRANSLATE_NOOP("overpin::ResultsPanel", "Chordal thickness"), nullptr},
    {"constant_chord", nullptr, nullptr,
     QT_TRANSLATE_NOOP("overpin::ResultsPanel", "Constant chord"), nullptr},
};

const char* const kReadingColumns[] = {
    QT_TRANSLATE_NOOP("overpin::ResultsPanel", "Nominal"),
    QT_TRANSLATE_NOOP("overpin::ResultsPanel", "Max"),
    QT_TRANSLATE_NOOP("overpin::ResultsPanel", "Min"),
};

struct DetailRow {
  const char* key;
  const char* caption;
};
const DetailRow kDetails[] = {
    {"pin_diameter", QT_TRANSLATE_NOOP("overpin::ResultsPanel", "Pin or ball used")},
    {"ideal_pin_diameter", QT_TRANSLATE_NOOP("overpin::ResultsPanel", "Ideal pin or ball")},
    {"pin_contact_diameter", QT_TRANSLATE_NOOP("overpin::ResultsPanel", "Pin contact diameter")},
    {"span_teeth", QT_TRANSLATE_NOOP("overpin::ResultsPanel", "Span teeth k")},
    {"span_contact_diameter", QT_TRANSLATE_NOOP("overpin::ResultsPanel", "Span contact diameter")},
    {"chordal_height", QT_TRANSLATE_NOOP("overpin::ResultsPanel", "Chordal height")},
    {"constant_chord_height", QT_TRANSLATE_NOOP("overpin::ResultsPanel", "Constant chord height")},
    {"reference_diameter", QT_TRANSLATE_NOOP("overpin::ResultsPanel", "Reference diameter")},
    {"base_diameter", QT_TRANSLATE_NOOP("overpin::ResultsPanel", "Base diameter")},
    {"tip_diameter", QT_TRANSLATE_NOOP("overpin::ResultsPanel", "Tip diameter")},
    {"root_diameter", QT_TRANSLATE_NOOP("overpin::ResultsPanel", "Root diameter")},
};

// What a cell shows for a value the library could not compute.
const QString kNotComputed = QStringLiteral("—");

QLabel* PlainLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QString ValueText(const InspectionResultValue& value, char32_t decimalSeparator) {
  return value.value ? ResultString(*value.value, value.precision, decimalSeparator) : QString();
}

}  // namespace

ResultsPanel::ResultsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("results"));
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* tables = new QHBoxLayout;
  tables->addWidget(MakeReadings(), 3);
  tables->addWidget(MakeDetails(), 2);
  rows->addLayout(tables);

  auto* reasonRow = new QHBoxLayout;
  reasonIcon_ = new QLabel(this);
  reasonIcon_->setObjectName(QStringLiteral("reason_icon"));
  reason_ = PlainLabel(this);
  reason_->setObjectName(QStringLiteral("reason"));
  reason_->setWordWrap(true);
  reason_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  reasonRow->addWidget(reasonIcon_, 0, Qt::AlignTop);
  reasonRow->addWidget(reason_, 1);
  rows->addLayout(reasonRow);

  warnings_ = new QWidget(this);
  warnings_->setObjectName(QStringLiteral("warnings"));
  warningRows_ = new QVBoxLayout(warnings_);
  warningRows_->setContentsMargins(0, 0, 0, 0);
  warnings_->hide();
  rows->addWidget(warnings_);
  ShowNoResult(Reason::AtInput, QString());
}

QLabel* ResultsPanel::AddValue(QWidget* parent, const char* key) {
  QLabel* label = PlainLabel(parent);
  label->setObjectName(QString::fromLatin1(key));
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("-0000.0000")));
  values_.push_back({key, label});
  return label;
}

QGroupBox* ResultsPanel::MakeReadings() {
  readings_ = new QGroupBox(this);
  readings_->setObjectName(QStringLiteral("readings"));
  auto* grid = new QGridLayout(readings_);
  for (int column = 1; column <= static_cast<int>(std::size(kReadingColumns)); ++column) {
    QLabel* caption = PlainLabel(readings_);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    columnCaptions_.push_back(caption);
    grid->addWidget(caption, 0, column);
  }
  int row = 1;
  for (const ReadingRow& reading : kReadingRows) {
    QLabel* caption = PlainLabel(readings_);
    rowCaptions_.push_back(caption);
    grid->addWidget(caption, row, 0);
    grid->addWidget(AddValue(readings_, reading.nominal), row, 1);
    if (reading.max) grid->addWidget(AddValue(readings_, reading.max), row, 2);
    if (reading.min) grid->addWidget(AddValue(readings_, reading.min), row, 3);
    ++row;
  }
  grid->setColumnStretch(0, 1);
  // Which limit is which, where the table alone could mislead.
  notes_ = PlainLabel(readings_);
  notes_->setObjectName(QStringLiteral("reading_notes"));
  notes_->setWordWrap(true);
  notes_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  grid->addWidget(notes_, row, 0, 1, 4);
  return readings_;
}

QGroupBox* ResultsPanel::MakeDetails() {
  details_ = new QGroupBox(this);
  details_->setObjectName(QStringLiteral("details"));
  auto* form = new QFormLayout(details_);
  for (const DetailRow& detail : kDetails) {
    QLabel* caption = PlainLabel(details_);
    detailCaptions_.push_back(caption);
    form->addRow(caption, AddValue(details_, detail.key));
  }
  return details_;
}

void ResultsPanel::Retranslate(bool inches) {
  inches_ = inches;
  const QString unit = inches ? tr("in") : tr("mm");
  readings_->setTitle(tr("Readings (%1)").arg(unit));
  details_->setTitle(tr("Pin, circles and heights (%1)").arg(unit));
  for (std::size_t column = 0; column < std::size(kReadingColumns); ++column) {
    columnCaptions_[column]->setText(tr(kReadingColumns[column]));
  }
  for (std::size_t row = 0; row < std::size(kReadingRows); ++row) {
    const ReadingRow& reading = kReadingRows[row];
    const char* caption =
        internalGear_ && reading.internalCaption ? reading.internalCaption : reading.caption;
    rowCaptions_[row]->setText(tr(caption));
    const char* const keys[] = {reading.nominal, reading.max, reading.min};
    for (std::size_t column = 0; column < std::size(keys); ++column) {
      if (keys[column] == nullptr) continue;
      LabelOf(keys[column])
          ->setAccessibleName(tr(caption) + QLatin1Char(' ') + tr(kReadingColumns[column]));
    }
  }
  for (std::size_t row = 0; row < std::size(kDetails); ++row) {
    detailCaptions_[row]->setText(tr(kDetails[row].caption));
    LabelOf(kDetails[row].key)->setAccessibleName(tr(kDetails[row].caption));
  }
}

QString ResultsPanel::CaptionOf(std::string_view key) const {
  const QLabel* label = LabelOf(key);
  return label ? label->accessibleName()
               : QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

QLabel* ResultsPanel::LabelOf(std::string_view key) const {
  for (const Value& value : values_) {
    if (value.key == key) return value.label;
  }
  return nullptr;
}

void ResultsPanel::SetValue(QLabel& label, const QString& text) {
  // An unchanged text is not set again, which would lay the label out anew.
  if (label.text() == text) return;
  label.setText(text);
  // A screen reader reads the caption as the name and the number as the
  // description; an empty cell says so.
  label.setAccessibleDescription(text.isEmpty() ? tr("no value") : text);
}

void ResultsPanel::ShowResult(const InspectionResult& result, char32_t decimalSeparator) {
  for (const InspectionResultValue& value : InspectionResultValues(result)) {
    if (QLabel* label = LabelOf(value.key)) {
      SetValue(*label, ValueText(value, decimalSeparator));
    }
  }
  if (internalGear_ != result.geometry.internalGear) {
    internalGear_ = result.geometry.internalGear;
    Retranslate(inches_);
  }
  // A value the library could not give is marked in its cell; the notes
  // say which allowance failed and why.
  QStringList notes;
  for (const UnavailableValue& missing : result.unavailable) {
    if (QLabel* label = LabelOf(missing.key)) {
      label->setText(kNotComputed);
      label->setAccessibleDescription(tr("not computed"));
    }
    notes.append(SheetWords::UnavailableText(CaptionOf(missing.key), missing, decimalSeparator));
  }
  for (const InspectionNote& note : result.notes) {
    notes.append(SheetWords::NoteText(CaptionOf(note.key), note, decimalSeparator));
  }
  ShowNotes(notes + SheetWords::ReadingNotes(result));
  std::vector<QString> sentences;
  for (const InspectionCheck check : result.warnings)
    sentences.push_back(SheetWords::CheckText(check));
  ShowWarnings(sentences);
  reasonIcon_->hide();
  reason_->clear();
  reason_->hide();
}

void ResultsPanel::ShowNoResult(Reason reason, const QString& sentence) {
  for (const Value& value : values_) SetValue(*value.label, QString());
  ShowWarnings({});
  ShowNotes({});
  reason_->setText(sentence);
  reason_->setVisible(reason != Reason::AtInput);
  // A form not yet filled in is no fault: its hint goes without an icon.
  reasonIcon_->setVisible(reason == Reason::Failure);
  if (reason == Reason::Failure) reasonIcon_->setPixmap(Icon(QStyle::SP_MessageBoxCritical));
}

void ResultsPanel::ShowNotes(const QStringList& notes) {
  const QString text = notes.join(QLatin1Char('\n'));
  if (notes_->text() == text) return;
  notes_->setText(text);
  notes_->setAccessibleName(tr("Notes on the readings"));
  notes_->setAccessibleDescription(text);
  notes_->setVisible(!notes.isEmpty());
}

const QPixmap& ResultsPanel::Icon(QStyle::StandardPixmap icon) {
  // The style finds its icons in the desktop's icon theme, which costs
  // thousands of file look-ups: each is looked up once, when first shown.
  auto cached = icons_.find(icon);
  if (cached == icons_.end()) {
    const int size = style()->pixelMetric(QStyle::PM_SmallIconSize);
    cached = icons_.emplace(icon, style()->standardIcon(icon).pixmap(size, size)).first;
  }
  return cached->second;
}

void ResultsPanel::ShowWarnings(const std::vector<QString>& sentences) {
  // Rebuilt only on a change, so typing costs no new widgets.
  if (sentences == shownWarnings_) return;
  shownWarnings_ = sentences;
  while (QLayoutItem* item = warningRows_->takeAt(0)) {
    if (QLayout* row = item->layout()) {
      while (QLayoutItem* part = row->takeAt(0)) {
        delete part->widget();
        delete part;
      }
    }
    delete item;
  }
  for (const QString& sentence : sentences) {
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(warnings_);
    icon->setPixmap(Icon(QStyle::SP_MessageBoxWarning));
    QLabel* text = PlainLabel(warnings_);
    text->setObjectName(QStringLiteral("warning"));
    text->setWordWrap(true);
    // The sentence wraps to the panel's width and never widens it.
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    text->setText(sentence);
    text->setAccessibleName(tr("Warning"));
    text->setAccessibleDescription(sentence);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    warningRows_->addLayout(row);
    // Shown now, not when the event loop next runs, as Qt would for
    // widgets added to a window already on the screen.
    icon->show();
    text->show();
  }
  warnings_->setVisible(!sentences.empty());
}

}  // namespace overpin
