#include "sheet_document.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>
#include <chrono>
#include <utility>
#include <variant>

#include "gear_file.h"
#include "sheet_box.h"
#include "sheet_words.h"

namespace overpin {

SheetDocument::SheetDocument(QSettings& settings, QWidget& window, Sheet sheet)
    : memory_(settings), window_(window), sheet_(std::move(sheet)) {
  // Writing the settings file costs milliseconds; it is done once typing
  // pauses, not on every key.
  storeTimer_.setSingleShot(true);
  storeTimer_.setInterval(std::chrono::seconds(1));
  connect(&storeTimer_, &QTimer::timeout, this, &SheetDocument::StoreLastInputs);
}

void SheetDocument::Edited() {
  window_.setWindowModified(!saved_ || sheet_.contents() != *saved_);
  storeTimer_.start();
}

void SheetDocument::New() {
  if (!MaybeKeepChanges()) return;
  sheet_.show(GearFileContents());
  SetCurrentFile(QString());
}

void SheetDocument::OpenWithDialog() {
  if (!MaybeKeepChanges()) return;
  const QString path =
      QFileDialog::getOpenFileName(&window_, tr("Open gear file"), QFileInfo(currentFile_).path(),
                                   tr("Gear files (*.json);;All files (*)"));
  if (!path.isEmpty()) Open(path);
}

bool SheetDocument::Open(const QString& path) {
  if (!MaybeKeepChanges()) return false;
  const GearFileReading reading = ReadGearFile(path, sheet_.decimalSeparator());
  if (const auto* failure = std::get_if<GearFileFailure>(&reading)) {
    TellInBox(&window_, QMessageBox::Warning,
              tr("%1 was not opened: %2").arg(path, SheetWords::GearFileProblemText(*failure)));
    return false;
  }
  sheet_.show(std::get<GearFileContents>(reading));
  SetCurrentFile(path);
  AddRecentFile(path);
  return true;
}

bool SheetDocument::Save() {
  return currentFile_.isEmpty() ? SaveAsWithDialog() : SaveTo(currentFile_);
}

bool SheetDocument::SaveAsWithDialog() {
  QFileDialog dialog(&window_, tr("Save gear file"), currentFile_,
                     tr("Gear files (*.json);;All files (*)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("json"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  return SaveTo(dialog.selectedFiles().constFirst());
}

bool SheetDocument::SaveTo(const QString& path) {
  if (const auto reason = WriteGearFile(path, sheet_.contents(), sheet_.decimalSeparator())) {
    TellInBox(&window_, QMessageBox::Critical,
              tr("The gear file %1 was not saved: %2").arg(path, *reason));
    return false;
  }
  SetCurrentFile(path);
  AddRecentFile(path);
  return true;
}

bool SheetDocument::MaybeKeepChanges() {
  if (!window_.isWindowModified()) return true;
  switch (AskInBox(&window_, QMessageBox::Question,
                   tr("The inputs have changed since they were last saved. Save them?"),
                   QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                   QMessageBox::Save)) {
    case QMessageBox::Save:
      return Save();
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

void SheetDocument::SetCurrentFile(const QString& path) {
  currentFile_ = path;
  saved_ = sheet_.contents();
  window_.setWindowModified(false);
  StoreLastInputs();
  emit CurrentFileChanged();
}

void SheetDocument::AddRecentFile(const QString& path) {
  memory_.AddRecentFile(path);
  emit RecentFilesChanged();
}

void SheetDocument::StoreLastInputs() {
  storeTimer_.stop();
  memory_.StoreLastInputs({sheet_.contents(), currentFile_, window_.isWindowModified()});
}

void SheetDocument::StorePendingInputs() {
  if (storeTimer_.isActive()) StoreLastInputs();
}

void SheetDocument::RestoreLastInputs() {
  const LastInputs last = memory_.StoredLastInputs();
  currentFile_ = last.file;
  sheet_.show(last.contents);
  if (last.modified) {
    saved_.reset();
  } else {
    saved_ = last.contents;
  }
  window_.setWindowModified(last.modified);
  emit CurrentFileChanged();
}

}  // namespace overpin
