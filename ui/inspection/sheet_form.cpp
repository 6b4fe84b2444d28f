#include "sheet_form.h"

#include <QColor>
#include <QComboBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "focused_wheel_combo_box.h"
#include "gear_captions.h"
#include "gear_inspection.h"
#include "number_strings.h"
#include "sheet_words.h"
#include "unit_switch.h"

namespace overpin {
namespace {

constexpr int kMessageLines = 4;
constexpr int kPlaceholderSpareCharacters = 3;

QString KeyOf(GearField field) {
  const std::string_view key = GearFieldKey(field);
  return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

// Module and diametral pitch share one field; the unit box says which.
GearField EditFieldOf(GearField field) {
  return field == GearField::DiametralPitch ? GearField::Module : field;
}

// A label that shows what it is given as it is, never as markup.
QLabel* PlainLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

SheetForm::Input& SheetForm::InputOf(GearField field) {
  return inputs_[static_cast<std::size_t>(field)];
}

const SheetForm::Input& SheetForm::InputOf(GearField field) const {
  return inputs_[static_cast<std::size_t>(field)];
}

SheetForm::SheetForm(char32_t decimalSeparator, QWidget* parent)
    : QWidget(parent), decimalSeparator_(decimalSeparator) {
  auto* groups = new QVBoxLayout(this);
  groups->setContentsMargins(0, 0, 0, 0);
  groups->addWidget(MakeLockLine());
  groups->addWidget(MakeIdentityGroup());
  groups->addWidget(MakeGearGroup());
  groups->addWidget(MakeGroup(QStringLiteral("setup_group"),
                              {GearField::PinDiameter, GearField::Pins, GearField::SpanTeeth}));
  groups->addWidget(MakeGroup(QStringLiteral("allowance_group"),
                              {GearField::UpperAllowance, GearField::LowerAllowance}));
  MakeMessageLine();
  groups->addWidget(message_);
  groups->addStretch(1);
  Retranslate();
}

// One line below the fields says what is wrong with the marked one, so no
// field moves when a message comes or goes.
void SheetForm::MakeMessageLine() {
  message_ = PlainLabel(this);
  message_->setObjectName(QStringLiteral("input_message"));
  message_->setWordWrap(true);
  // The message quotes the typed text, which may be long and have no space
  // to wrap at: it must not widen the window. Its lines are kept free
  // whether a message is shown or not, so the form never jumps; what does
  // not fit is cut off on the screen, the tool tip and the accessible
  // description hold it all.
  message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  message_->setFixedHeight(kMessageLines * message_->fontMetrics().lineSpacing());
  message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QPalette warning = message_->palette();
  warning.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x00));
  message_->setPalette(warning);
}

// Shown only while the inputs are locked: why, and the way out.
QWidget* SheetForm::MakeLockLine() {
  lockLine_ = new QWidget(this);
  lockLine_->setObjectName(QStringLiteral("gear_lock"));
  auto* line = new QHBoxLayout(lockLine_);
  line->setContentsMargins(0, 0, 0, 0);
  lockText_ = PlainLabel(lockLine_);
  lockText_->setWordWrap(true);
  editGear_ = new QPushButton(lockLine_);
  editGear_->setObjectName(QStringLiteral("edit_gear"));
  line->addWidget(lockText_, 1);
  line->addWidget(editGear_, 0);
  connect(editGear_, &QPushButton::clicked, this, [this] {
    SetLocked(false);
    drawingNumber_.edit->setFocus();
  });
  lockLine_->hide();
  return lockLine_;
}

void SheetForm::SetLocked(bool locked) {
  locked_ = locked;
  for (QLineEdit* edit : Edits()) edit->setReadOnly(locked);
  unit_->setEnabled(!locked);
  lockLine_->setVisible(locked);
}

void SheetForm::FocusInputToChange() {
  SetLocked(false);
  (marked_ ? InputOf(*marked_).edit : drawingNumber_.edit)->setFocus();
}

void SheetForm::AddRow(QFormLayout& form, Input& input, const QString& name) {
  QWidget* parent = form.parentWidget();
  input.caption = PlainLabel(parent);
  input.edit = new QLineEdit(parent);
  input.edit->setObjectName(name);
  // A field keeps its height and place when the form runs short of room.
  input.edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  input.caption->setBuddy(input.edit);
  form.addRow(input.caption, input.edit);
}

void SheetForm::AddInput(QFormLayout& form, GearField field) {
  Input& input = InputOf(field);
  AddRow(form, input, KeyOf(field));
  connect(input.edit, &QLineEdit::textEdited, this, &SheetForm::Edited);
}

QGroupBox* SheetForm::MakeGroup(const QString& name, std::initializer_list<GearField> fields) {
  auto* group = new QGroupBox(this);
  group->setObjectName(name);
  auto* form = new QFormLayout(group);
  for (const GearField field : fields) AddInput(*form, field);
  return group;
}

// The part the gear is, first: what a person reads off the drawing before
// its numbers, and what names the report and the records.
QGroupBox* SheetForm::MakeIdentityGroup() {
  auto* group = new QGroupBox(this);
  group->setObjectName(QStringLiteral("identity_group"));
  auto* form = new QFormLayout(group);
  AddRow(*form, drawingNumber_, kDrawingNumberKey);
  AddRow(*form, partName_, kPartNameKey);
  for (const Input* input : {&drawingNumber_, &partName_}) {
    connect(input->edit, &QLineEdit::textEdited, this, &SheetForm::IdentityEdited);
  }
  return group;
}

QGroupBox* SheetForm::MakeGearGroup() {
  QGroupBox* group = MakeGroup(QStringLiteral("gear_group"), {GearField::Teeth});
  auto& form = static_cast<QFormLayout&>(*group->layout());
  unit_ = new FocusedWheelComboBox(group);
  unit_->setObjectName(QStringLiteral("unit"));
  unit_->addItems({QString(), QString()});
  unitCaption_ = PlainLabel(group);
  unitCaption_->setObjectName(QStringLiteral("unit_caption"));
  unitCaption_->setBuddy(unit_);
  form.addRow(unitCaption_, unit_);
  connect(unit_, &QComboBox::activated, this, &SheetForm::UnitChosen);
  AddInput(form, GearField::Module);
  InputOf(GearField::DiametralPitch) = InputOf(GearField::Module);
  for (const GearField field :
       {GearField::PressureAngle, GearField::HelixAngle, GearField::Shift, GearField::TipDiameter,
        GearField::RootDiameter, GearField::FaceWidth}) {
    AddInput(form, field);
  }
  return group;
}

void SheetForm::UnitChosen(int index) {
  const bool inches = index == 1;
  if (inches == inches_) return;
  const GearTexts current = Texts();
  // Switched back untouched, the texts are the ones typed, not a
  // conversion of a conversion (3 mm would come back as 2.99999999999999).
  const bool untouched = lastSwitch_ && lastSwitch_->converted == current;
  const GearTexts converted =
      untouched ? lastSwitch_->typed : TextsInOtherUnit(current, inches, decimalSeparator_);
  lastSwitch_ = UnitSwitch{current, converted};
  SetTextsInUnit(converted, inches);
  emit Edited();
}

void SheetForm::Retranslate() {
  const bool inches = inches_;
  const auto name = [](const Input& input, const QString& text) {
    input.caption->setText(text);
    input.edit->setAccessibleName(text);
  };
  const auto caption = [&](GearField field, const QString& text) { name(InputOf(field), text); };
  name(drawingNumber_, GearCaptions::DrawingNumber());
  name(partName_, GearCaptions::PartName());
  for (const GearField field : kGearFields) {
    if (field == GearField::DiametralPitch) continue;
    // Module and diametral pitch share one input, captioned by the unit.
    const bool pitch = field == GearField::Module && inches;
    caption(field, GearCaptions::Of(pitch ? GearField::DiametralPitch : field, inches));
  }
  unit_->setItemText(0, tr("Module"));
  unit_->setItemText(1, tr("Diametral pitch"));
  const QString unitCaption = tr("Unit");
  unitCaption_->setText(unitCaption);
  unit_->setAccessibleName(unitCaption);
  // On Linux a combo box reads its choice as its name; the description and
  // the caption it is labelled by say what the choice is.
  unit_->setAccessibleDescription(unitCaption);
  message_->setAccessibleName(tr("Input message"));
  lockText_->setText(tr("The gear is locked while readings are recorded."));
  editGear_->setText(tr("Edit &gear"));
  AlignCaptions();
  findChild<QGroupBox*>(QStringLiteral("identity_group"))->setTitle(tr("Drawing"));
  findChild<QGroupBox*>(QStringLiteral("gear_group"))->setTitle(tr("Gear"));
  findChild<QGroupBox*>(QStringLiteral("setup_group"))->setTitle(tr("Measuring setup"));
  findChild<QGroupBox*>(QStringLiteral("allowance_group"))
      ->setTitle(tr("Tooth thickness allowances"));
}

// The three groups' fields line up when their captions are equally wide.
void SheetForm::AlignCaptions() {
  QList<QLabel*> captions{unitCaption_, drawingNumber_.caption, partName_.caption};
  for (const Input& input : inputs_) captions.append(input.caption);
  int width = 0;
  for (QLabel* caption : captions) {
    caption->setMinimumWidth(0);
    width = std::max(width, caption->sizeHint().width());
  }
  for (QLabel* caption : captions) caption->setMinimumWidth(width);
}

GearTexts SheetForm::Texts() const {
  GearTexts texts;
  for (const GearField field : kGearFields) {
    if (field == GearField::Module || field == GearField::DiametralPitch) continue;
    texts[field] = InputOf(field).edit->text();
  }
  texts[inches_ ? GearField::DiametralPitch : GearField::Module] =
      InputOf(GearField::Module).edit->text();
  return texts;
}

GearIdentity SheetForm::Identity() const {
  return {drawingNumber_.edit->text(), partName_.edit->text()};
}

void SheetForm::SetIdentity(const GearIdentity& identity) {
  drawingNumber_.edit->setText(identity.drawingNumber);
  partName_.edit->setText(identity.partName);
}

void SheetForm::SetTexts(const GearTexts& texts) {
  SetTextsInUnit(texts, GearCaptions::InInches(texts));
}

void SheetForm::SetTextsInUnit(const GearTexts& texts, bool inches) {
  inches_ = inches;
  unit_->setCurrentIndex(inches ? 1 : 0);
  for (const GearField field : kGearFields) {
    if (field == GearField::Module || field == GearField::DiametralPitch) continue;
    InputOf(field).edit->setText(texts[field]);
  }
  InputOf(GearField::Module)
      .edit->setText(texts[inches ? GearField::DiametralPitch : GearField::Module]);
  Retranslate();
  emit TextsReplaced();
}

void SheetForm::ShowPlaceholders(const InspectionResult* result) {
  const auto number = [this](double value) { return LengthString(value, decimalSeparator_); };
  const auto placeholder = [this](GearField field, const QString& text) {
    QLineEdit* edit = InputOf(field).edit;
    edit->setPlaceholderText(text);
    // A screen reader does not read the grey text: the description holds
    // what an empty field stands for (the ideal ball in force, ...).
    edit->setAccessibleDescription(text);
  };
  placeholder(GearField::TipDiameter,
              result ? tr("default %1").arg(number(result->tipDiameter)) : tr("default"));
  placeholder(GearField::RootDiameter,
              result ? tr("default %1").arg(number(result->rootDiameter)) : tr("default"));
  const bool fromList = !InputOf(GearField::Pins).edit->text().isEmpty();
  if (fromList) {
    placeholder(
        GearField::PinDiameter,
        result ? tr("from my sizes: %1").arg(number(result->pinDiameter)) : tr("from my sizes"));
  } else {
    placeholder(GearField::PinDiameter,
                result ? tr("ideal %1").arg(number(result->pinDiameter)) : tr("ideal"));
  }
  // An example list, in the separators the library reads with this
  // decimal separator: "3, 3.5, 4" or "3; 3,5; 4".
  const char32_t listSeparator = PinsListSeparator(decimalSeparator_);
  const QString list = QString::fromUcs4(&listSeparator, 1) + QLatin1Char(' ');
  const QString point = QString::fromUcs4(&decimalSeparator_, 1);
  placeholder(GearField::Pins,
              tr("e.g. %1").arg(QStringLiteral("3") + list + QStringLiteral("3") + point +
                                QStringLiteral("5") + list + QStringLiteral("4")));
  placeholder(GearField::SpanTeeth, result && result->spanTeeth
                                        ? tr("automatic %1").arg(*result->spanTeeth)
                                        : tr("automatic"));
  placeholder(GearField::FaceWidth, tr("optional"));
  placeholder(GearField::UpperAllowance, tr("none"));
  placeholder(GearField::LowerAllowance, tr("none"));
  FitPlaceholders();
}

QList<QLineEdit*> SheetForm::Edits() const {
  QList<QLineEdit*> edits{drawingNumber_.edit, partName_.edit};
  // Module and diametral pitch share one input: it is listed once.
  for (const GearField field : kGearFields) {
    if (field != GearField::DiametralPitch) edits.append(InputOf(field).edit);
  }
  return edits;
}

// The fields share one column; it is as wide as the longest grey text, so
// no placeholder is cut to "default …".
void SheetForm::FitPlaceholders() {
  const QList<QLineEdit*> edits = Edits();
  int width = 0;
  for (QLineEdit* edit : edits) {
    // The text's width with the frame and margins the style puts round it,
    // and a few characters to spare: glyphs from a fallback font (Chinese)
    // can measure narrower than they are drawn at a scaled density.
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    const QFontMetrics metrics = edit->fontMetrics();
    const QSize text(metrics.horizontalAdvance(edit->placeholderText()) +
                         kPlaceholderSpareCharacters * metrics.averageCharWidth(),
                     edit->sizeHint().height());
    width = std::max(
        width, edit->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, text, edit).width());
  }
  // Only ever wider, so the fields do not move as the texts come and go.
  for (QLineEdit* edit : edits) edit->setMinimumWidth(std::max(width, edit->minimumWidth()));
}

QString SheetForm::CaptionOf(GearField field) const {
  return InputOf(EditFieldOf(field)).caption->text();
}

void SheetForm::ClearMark() {
  if (!marked_) return;
  const Input& input = InputOf(*marked_);
  input.edit->setPalette(QPalette());
  input.edit->setToolTip(QString());
  message_->clear();
  message_->setToolTip(QString());
  message_->setAccessibleDescription(QString());
  marked_.reset();
}

void SheetForm::MarkField(GearField field, const QString& message) {
  marked_ = EditFieldOf(field);
  const Input& input = InputOf(*marked_);
  QPalette marked = input.edit->palette();
  marked.setColor(QPalette::Base, QColor(0xff, 0xe4, 0xe1));
  input.edit->setPalette(marked);
  input.edit->setToolTip(message);
  // The line below the fields names the field, which may be far above it.
  const QString named = tr("%1: %2").arg(input.caption->text(), message);
  message_->setText(named);
  message_->setToolTip(named);
  message_->setAccessibleDescription(named);
}

}  // namespace overpin
