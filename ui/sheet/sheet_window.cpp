#include "sheet_window.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <string>
#include <variant>

#include "cli/readings_text.h"
#include "gear_captions.h"
#include "gear_file.h"
#include "gear_inspection.h"
#include "number_strings.h"
#include "regional/regional_separator.h"
#include "results_panel.h"
#include "setup_drawing.h"
#include "sheet_memory.h"
#include "sheet_report.h"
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

// Whether the failure only says that a required field is still empty,
// which is no error but a form not yet filled in.
bool IsUnfilled(const GearTexts& texts, GearField field, const InspectionFailure& failure) {
  const bool moduleField = field == GearField::Module || field == GearField::DiametralPitch;
  return (failure.Problem() == InspectionProblem::NumberText && texts[field].isEmpty()) ||
         (failure.Problem() == InspectionProblem::Missing && moduleField);
}

// A label that shows what it is given as it is, never as markup.
QLabel* PlainLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

SheetWindow::SheetWindow(QSettings& settings, QWidget* parent)
    : QMainWindow(parent), memory_(settings), decimalSeparator_(RegionalDecimalSeparator()) {
  setObjectName(QStringLiteral("SheetWindow"));
  // On a small or highly scaled screen the window scrolls rather than
  // reaching past the screen's edge.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("sheet_scroll"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // The first field, not the scrolling frame, has the focus at the start.
  scroll->setFocusPolicy(Qt::NoFocus);
  auto* central = new QWidget(scroll);
  auto* columns = new QHBoxLayout(central);
  columns->addWidget(MakeInputs(), 0, Qt::AlignTop);
  columns->addWidget(MakeResults(), 1);
  scroll->setWidget(central);
  setCentralWidget(scroll);
  storeTimer_.setSingleShot(true);
  storeTimer_.setInterval(std::chrono::seconds(1));
  connect(&storeTimer_, &QTimer::timeout, this, &SheetWindow::StoreLastInputs);
  MakeMenu();
  RetranslateCaptions();
  RestoreLastInputs();
}

void SheetWindow::showEvent(QShowEvent* event) {
  // Qt would cut a window's first size to two thirds of the screen; the
  // sheet takes what it needs, as far as the screen holds it, once its
  // style has given every part its size.
  if (!sized_) {
    sized_ = true;
    resize(sizeHint());
  }
  QMainWindow::showEvent(event);
}

QSize SheetWindow::sizeHint() const {
  const auto* scroll = qobject_cast<const QScrollArea*>(centralWidget());
  const QWidget* content = scroll->widget();
  QSize wanted = content->sizeHint().expandedTo(content->minimumSizeHint());
  wanted.rheight() += menuBar()->sizeHint().height();
  // The title bar and the panel take part of the screen's free area.
  const QSize room = screen()->availableGeometry().size() * 0.92;
  return wanted.boundedTo(room);
}

SheetWindow::Input& SheetWindow::InputOf(GearField field) {
  return inputs_[static_cast<std::size_t>(field)];
}

const SheetWindow::Input& SheetWindow::InputOf(GearField field) const {
  return inputs_[static_cast<std::size_t>(field)];
}

SheetWindow::~SheetWindow() {
  if (storeTimer_.isActive()) StoreLastInputs();
}

QWidget* SheetWindow::MakeInputs() {
  auto* inputs = new QWidget(this);
  auto* groups = new QVBoxLayout(inputs);
  groups->setContentsMargins(0, 0, 0, 0);
  groups->addWidget(MakeGearGroup());
  groups->addWidget(MakeSetupGroup());
  groups->addWidget(MakeAllowanceGroup());
  // One line below the fields says what is wrong with the marked one, so no
  // field moves when a message comes or goes.
  message_ = PlainLabel(inputs);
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
  groups->addWidget(message_);
  groups->addStretch(1);
  return inputs;
}

void SheetWindow::AddInput(QFormLayout& form, GearField field) {
  Input& input = InputOf(field);
  QWidget* parent = form.parentWidget();
  input.caption = PlainLabel(parent);
  input.edit = new QLineEdit(parent);
  input.edit->setObjectName(KeyOf(field));
  // A field keeps its height and place when the form runs short of room.
  input.edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  input.caption->setBuddy(input.edit);
  form.addRow(input.caption, input.edit);
  connect(input.edit, &QLineEdit::textEdited, this, &SheetWindow::TextEdited);
}

QWidget* SheetWindow::MakeGearGroup() {
  auto* group = new QGroupBox(this);
  group->setObjectName(QStringLiteral("gear_group"));
  auto* form = new QFormLayout(group);
  AddInput(*form, GearField::Teeth);
  unit_ = new QComboBox(group);
  unit_->setObjectName(QStringLiteral("unit"));
  unit_->addItems({QString(), QString()});
  auto* unitCaption = PlainLabel(group);
  unitCaption->setObjectName(QStringLiteral("unit_caption"));
  unitCaption->setBuddy(unit_);
  form->addRow(unitCaption, unit_);
  connect(unit_, &QComboBox::activated, this, &SheetWindow::UnitChosen);
  AddInput(*form, GearField::Module);
  InputOf(GearField::DiametralPitch) = InputOf(GearField::Module);
  for (const GearField field :
       {GearField::PressureAngle, GearField::HelixAngle, GearField::Shift, GearField::TipDiameter,
        GearField::RootDiameter, GearField::FaceWidth}) {
    AddInput(*form, field);
  }
  return group;
}

QWidget* SheetWindow::MakeSetupGroup() {
  auto* group = new QGroupBox(this);
  group->setObjectName(QStringLiteral("setup_group"));
  auto* form = new QFormLayout(group);
  for (const GearField field : {GearField::PinDiameter, GearField::Pins, GearField::SpanTeeth}) {
    AddInput(*form, field);
  }
  return group;
}

QWidget* SheetWindow::MakeAllowanceGroup() {
  auto* group = new QGroupBox(this);
  group->setObjectName(QStringLiteral("allowance_group"));
  auto* form = new QFormLayout(group);
  AddInput(*form, GearField::UpperAllowance);
  AddInput(*form, GearField::LowerAllowance);
  return group;
}

QWidget* SheetWindow::MakeResults() {
  auto* column = new QWidget(this);
  auto* rows = new QVBoxLayout(column);
  rows->setContentsMargins(0, 0, 0, 0);
  results_ = new ResultsPanel(column);
  rows->addWidget(results_);
  drawing_ = new SetupDrawingWidget(column);
  rows->addWidget(drawing_, 1);
  return column;
}

void SheetWindow::MakeMenu() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("file_menu"));
  QAction* newSheet = file->addAction(tr("&New"), this, &SheetWindow::NewSheet);
  newSheet->setObjectName(QStringLiteral("action_new"));
  newSheet->setShortcut(QKeySequence::New);
  QAction* open = file->addAction(tr("&Open..."), this, &SheetWindow::OpenWithDialog);
  open->setObjectName(QStringLiteral("action_open"));
  open->setShortcut(QKeySequence::Open);
  recentMenu_ = file->addMenu(tr("Open &recent"));
  recentMenu_->setObjectName(QStringLiteral("recent_menu"));
  RebuildRecentMenu();
  file->addSeparator();
  QAction* save = file->addAction(tr("&Save"), this, &SheetWindow::Save);
  save->setObjectName(QStringLiteral("action_save"));
  save->setShortcut(QKeySequence::Save);
  QAction* saveAs = file->addAction(tr("Save &as..."), this, &SheetWindow::SaveAsWithDialog);
  saveAs->setObjectName(QStringLiteral("action_save_as"));
  saveAs->setShortcut(QKeySequence::SaveAs);
  file->addSeparator();
  QAction* exportReport =
      file->addAction(tr("&Export PDF report..."), this, &SheetWindow::ExportReport);
  exportReport->setObjectName(QStringLiteral("action_export"));
  QAction* print = file->addAction(tr("&Print..."), this, &SheetWindow::PrintReport);
  print->setObjectName(QStringLiteral("action_print"));
  print->setShortcut(QKeySequence::Print);
  file->addSeparator();
  QAction* quit = file->addAction(tr("&Quit"), this, &QWidget::close);
  quit->setObjectName(QStringLiteral("action_quit"));
  quit->setShortcut(QKeySequence::Quit);

  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  edit->setObjectName(QStringLiteral("edit_menu"));
  QAction* copy = edit->addAction(tr("&Copy readings"), this, &SheetWindow::CopyReadings);
  copy->setObjectName(QStringLiteral("action_copy_readings"));
  copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
}

void SheetWindow::UnitChosen(int index) {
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
  TextEdited();
}

void SheetWindow::RetranslateCaptions() {
  const bool inches = inches_;
  const auto caption = [&](GearField field, const QString& text) {
    const Input& input = InputOf(field);
    input.caption->setText(text);
    input.edit->setAccessibleName(text);
  };
  for (const GearField field : kGearFields) {
    if (field == GearField::DiametralPitch) continue;
    // Module and diametral pitch share one input, captioned by the unit.
    const bool pitch = field == GearField::Module && inches;
    caption(field, GearCaptions::Of(pitch ? GearField::DiametralPitch : field, inches));
  }
  unit_->setItemText(0, tr("Module"));
  unit_->setItemText(1, tr("Diametral pitch"));
  const QString unitCaption = tr("Unit");
  findChild<QLabel*>(QStringLiteral("unit_caption"))->setText(unitCaption);
  unit_->setAccessibleName(unitCaption);
  // On Linux a combo box reads its choice as its name; the description and
  // the caption it is labelled by say what the choice is.
  unit_->setAccessibleDescription(unitCaption);
  message_->setAccessibleName(tr("Input message"));
  AlignCaptions();
  findChild<QGroupBox*>(QStringLiteral("gear_group"))->setTitle(tr("Gear"));
  findChild<QGroupBox*>(QStringLiteral("setup_group"))->setTitle(tr("Measuring setup"));
  findChild<QGroupBox*>(QStringLiteral("allowance_group"))
      ->setTitle(tr("Tooth thickness allowances"));
  results_->Retranslate(inches);
  // The platform learns the file itself (a proxy icon, the window list);
  // the title names it beside what the window is, in the window's language.
  setWindowFilePath(currentFile_);
  const QString name = currentFile_.isEmpty() ? tr("untitled") : QFileInfo(currentFile_).fileName();
  setWindowTitle(tr("Tooth thickness inspection") + QStringLiteral(" — ") + name +
                 QStringLiteral("[*]"));
}

// The three groups' fields line up when their captions are equally wide.
void SheetWindow::AlignCaptions() {
  QList<QLabel*> captions{findChild<QLabel*>(QStringLiteral("unit_caption"))};
  for (const Input& input : inputs_) captions.append(input.caption);
  int width = 0;
  for (QLabel* caption : captions) {
    caption->setMinimumWidth(0);
    width = std::max(width, caption->sizeHint().width());
  }
  for (QLabel* caption : captions) caption->setMinimumWidth(width);
}

void SheetWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateCaptions();
  if (event->type() == QEvent::LocaleChange) {
    decimalSeparator_ = RegionalDecimalSeparator();
    Recompute();
  }
  QMainWindow::changeEvent(event);
}

GearTexts SheetWindow::Texts() const {
  GearTexts texts;
  for (const GearField field : kGearFields) {
    if (field == GearField::Module || field == GearField::DiametralPitch) continue;
    texts[field] = InputOf(field).edit->text();
  }
  texts[inches_ ? GearField::DiametralPitch : GearField::Module] =
      InputOf(GearField::Module).edit->text();
  return texts;
}

void SheetWindow::SetTexts(const GearTexts& texts) {
  SetTextsInUnit(texts, GearCaptions::InInches(texts));
}

void SheetWindow::SetTextsInUnit(const GearTexts& texts, bool inches) {
  inches_ = inches;
  unit_->setCurrentIndex(inches ? 1 : 0);
  for (const GearField field : kGearFields) {
    if (field == GearField::Module || field == GearField::DiametralPitch) continue;
    InputOf(field).edit->setText(texts[field]);
  }
  InputOf(GearField::Module)
      .edit->setText(texts[inches ? GearField::DiametralPitch : GearField::Module]);
  RetranslateCaptions();
  Recompute();
}

void SheetWindow::TextEdited() {
  setWindowModified(true);
  // Writing the settings file costs milliseconds; it is done once typing
  // pauses, not on every key.
  storeTimer_.start();
  Recompute();
}

void SheetWindow::Recompute() {
  ClearMark();
  const GearTexts texts = Texts();
  try {
    const InspectionResult result = InspectFromTexts(InspectionTextsOf(texts), decimalSeparator_);
    results_->ShowResult(result, decimalSeparator_);
    ShowDefaults(&result);
    MarkRefusedInput(result);
    result_ = result;
    drawing_->ShowResult(&*result_, decimalSeparator_);
    return;
  } catch (const InspectionFailure& failure) {
    ShowFailure(texts, failure);
  } catch (const std::exception&) {
    // The library promises InspectionFailure only; should anything else
    // come, the sheet shows no numbers rather than stale ones.
    ShowDefaults(nullptr);
    results_->ShowNoResult(ResultsPanel::Reason::Failure, tr("The inspection failed."));
  }
  result_.reset();
  drawing_->ShowResult(nullptr, decimalSeparator_);
}

// An input the library set aside while the rest stands (span teeth it
// cannot use) is marked like a bad text; a limit that cannot be computed is
// no fault of its allowance's text and is explained beside the readings.
void SheetWindow::MarkRefusedInput(const InspectionResult& result) {
  for (const UnavailableValue& missing : result.unavailable) {
    const std::optional<GearField> field = GearFieldOf(missing.cause.Field());
    if (!field || missing.cause.Problem() == InspectionProblem::Arithmetic) continue;
    MarkField(*field, SheetWords::FailureText(missing.cause, decimalSeparator_));
    return;
  }
}

void SheetWindow::ShowFailure(const GearTexts& texts, const InspectionFailure& failure) {
  ShowDefaults(nullptr);
  const std::optional<GearField> field = GearFieldOf(failure.Field());
  if (!field) {
    results_->ShowNoResult(ResultsPanel::Reason::Failure,
                           SheetWords::FailureText(failure, decimalSeparator_));
  } else if (IsUnfilled(texts, *field, failure)) {
    results_->ShowNoResult(ResultsPanel::Reason::Incomplete,
                           tr("To see the readings, fill in: %1").arg(CaptionOf(*field)));
  } else {
    MarkField(*field, SheetWords::FailureText(failure, decimalSeparator_, texts[*field]));
    results_->ShowNoResult(ResultsPanel::Reason::AtInput, QString());
  }
}

void SheetWindow::ShowDefaults(const InspectionResult* result) {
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

// The fields share one column; it is as wide as the longest grey text, so
// no placeholder is cut to "default …".
void SheetWindow::FitPlaceholders() {
  int width = 0;
  for (const Input& input : inputs_) {
    // The text's width with the frame and margins the style puts round it,
    // and a few characters to spare: glyphs from a fallback font (Chinese)
    // can measure narrower than they are drawn at a scaled density.
    QStyleOptionFrame frame;
    frame.initFrom(input.edit);
    const QFontMetrics metrics = input.edit->fontMetrics();
    const QSize text(metrics.horizontalAdvance(input.edit->placeholderText()) +
                         kPlaceholderSpareCharacters * metrics.averageCharWidth(),
                     input.edit->sizeHint().height());
    width = std::max(width, input.edit->style()
                                ->sizeFromContents(QStyle::CT_LineEdit, &frame, text, input.edit)
                                .width());
  }
  // Only ever wider, so the fields do not move as the texts come and go.
  for (const Input& input : inputs_) {
    input.edit->setMinimumWidth(std::max(width, input.edit->minimumWidth()));
  }
}

QString SheetWindow::CaptionOf(GearField field) const {
  return InputOf(EditFieldOf(field)).caption->text();
}

void SheetWindow::ClearMark() {
  if (!marked_) return;
  const Input& input = InputOf(*marked_);
  input.edit->setPalette(QPalette());
  input.edit->setToolTip(QString());
  message_->clear();
  message_->setToolTip(QString());
  message_->setAccessibleDescription(QString());
  marked_.reset();
}

void SheetWindow::MarkField(GearField field, const QString& message) {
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

int SheetWindow::Ask(QMessageBox::Icon icon, const QString& text,
                     QMessageBox::StandardButtons buttons,
                     QMessageBox::StandardButton defaultButton) {
  // Plain text: the sentences quote paths and typed texts, never markup.
  QMessageBox box(icon, tr("Tooth thickness inspection"), text, buttons, this);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(defaultButton);
  return box.exec();
}

void SheetWindow::Tell(QMessageBox::Icon icon, const QString& text) {
  Ask(icon, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool SheetWindow::HasReadings() {
  if (result_) return true;
  Tell(QMessageBox::Information,
       tr("There are no readings yet: the inputs are incomplete or wrong."));
  return false;
}

void SheetWindow::CopyReadings() {
  if (!HasReadings()) return;
  // The lines `overpin-cli --inspect` prints, so a pasted copy and a
  // logged run read alike.
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(cli::ReadingsText(*result_, decimalSeparator_)));
}

void SheetWindow::ExportReport() {
  if (!HasReadings()) return;
  const QString suggested = currentFile_.isEmpty()
                                ? QString()
                                : QFileInfo(currentFile_).path() + QLatin1Char('/') +
                                      QFileInfo(currentFile_).completeBaseName() +
                                      QStringLiteral(".pdf");
  QFileDialog dialog(this, tr("Export PDF report"), suggested, tr("PDF files (*.pdf)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  ExportReportTo(dialog.selectedFiles().constFirst());
}

bool SheetWindow::ExportReportTo(const QString& path) {
  if (!HasReadings()) return false;
  const ReportContent content = SheetReport::Content(
      GearCaptions::GearData(Texts()), *result_, decimalSeparator_, QDateTime::currentDateTime());
  QString error;
  if (WriteInspectionReport(path, content, &error)) return true;
  Tell(QMessageBox::Critical, tr("The report %1 was not written: %2").arg(path, error));
  return false;
}

void SheetWindow::PrintReport() {
  if (!HasReadings()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) PrintReportOn(printer);
}

bool SheetWindow::PrintReportOn(QPrinter& printer) {
  if (!HasReadings()) return false;
  const ReportContent content = SheetReport::Content(
      GearCaptions::GearData(Texts()), *result_, decimalSeparator_, QDateTime::currentDateTime());
  QPainter painter;
  bool printed = painter.begin(&printer);
  if (printed) {
    const QRectF page(QPointF(0, 0),
                      printer.pageLayout().paintRectPixels(printer.resolution()).size());
    PaintInspectionReport(painter, page, content);
    printed = painter.end();
  }
  if (printed) return true;
  Tell(QMessageBox::Critical, tr("The report was not printed: the printer %1 did not accept it.")
                                  .arg(printer.printerName()));
  return false;
}

void SheetWindow::NewSheet() {
  if (!MaybeKeepChanges()) return;
  SetTexts(GearTexts());
  SetCurrentFile(QString());
}

void SheetWindow::OpenWithDialog() {
  if (!MaybeKeepChanges()) return;
  const QString path =
      QFileDialog::getOpenFileName(this, tr("Open gear file"), QFileInfo(currentFile_).path(),
                                   tr("Gear files (*.json);;All files (*)"));
  if (!path.isEmpty()) OpenFile(path);
}

bool SheetWindow::OpenFile(const QString& path) {
  if (!MaybeKeepChanges()) return false;
  const GearFileReading reading = ReadGearFile(path, decimalSeparator_);
  if (const auto* failure = std::get_if<GearFileFailure>(&reading)) {
    ShowFileProblem(path, SheetWords::GearFileProblemText(*failure));
    return false;
  }
  SetTexts(std::get<GearTexts>(reading));
  SetCurrentFile(path);
  AddRecentFile(path);
  return true;
}

bool SheetWindow::Save() {
  return currentFile_.isEmpty() ? SaveAsWithDialog() : SaveFile(currentFile_);
}

bool SheetWindow::SaveAsWithDialog() {
  QFileDialog dialog(this, tr("Save gear file"), currentFile_,
                     tr("Gear files (*.json);;All files (*)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("json"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  return SaveFile(dialog.selectedFiles().constFirst());
}

bool SheetWindow::SaveFile(const QString& path) {
  if (const auto reason = WriteGearFile(path, Texts(), decimalSeparator_)) {
    Tell(QMessageBox::Critical, tr("The gear file %1 was not saved: %2").arg(path, *reason));
    return false;
  }
  SetCurrentFile(path);
  AddRecentFile(path);
  return true;
}

void SheetWindow::ShowFileProblem(const QString& path, const QString& reason) {
  Tell(QMessageBox::Warning, tr("%1 was not opened: %2").arg(path, reason));
}

bool SheetWindow::MaybeKeepChanges() {
  if (!isWindowModified()) return true;
  switch (Ask(QMessageBox::Question,
              tr("The inputs have changed since they were last saved. Save them?"),
              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save)) {
    case QMessageBox::Save:
      return Save();
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

void SheetWindow::SetCurrentFile(const QString& path) {
  currentFile_ = path;
  setWindowModified(false);
  StoreLastInputs();
  RetranslateCaptions();
}

void SheetWindow::AddRecentFile(const QString& path) {
  memory_.AddRecentFile(path);
  RebuildRecentMenu();
}

void SheetWindow::RebuildRecentMenu() {
  recentMenu_->clear();
  const QStringList recent = memory_.RecentFiles();
  for (const QString& path : recent) {
    // An "&" in a menu text marks the shortcut letter; doubled it is shown.
    QString text = path;
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    recentMenu_->addAction(text, this, [this, path] { OpenFile(path); });
  }
  recentMenu_->setEnabled(!recent.isEmpty());
}

void SheetWindow::StoreLastInputs() {
  storeTimer_.stop();
  memory_.StoreLastInputs({Texts(), currentFile_, isWindowModified()});
}

void SheetWindow::RestoreLastInputs() {
  const LastInputs last = memory_.StoredLastInputs();
  currentFile_ = last.file;
  SetTexts(last.texts);
  setWindowModified(last.modified);
  RetranslateCaptions();
}

void SheetWindow::closeEvent(QCloseEvent* event) {
  if (!MaybeKeepChanges()) {
    event->ignore();
    return;
  }
  StoreLastInputs();
  event->accept();
}

}  // namespace overpin
