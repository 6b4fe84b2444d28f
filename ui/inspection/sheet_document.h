#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>

#include "gear_file.h"
#include "sheet_memory.h"

class QWidget;

namespace overpin {

// The sheet's identity and texts as a gear file: the file they came from
// or went to,
// whether they changed since, opening, saving and asking before changes
// are lost, and what is remembered between runs (SheetMemory) — the recent
// files, and the last inputs a second after typing pauses.
//
// The window it serves shows the boxes and dialogs and carries the
// modified flag (its "[*]"); the sheet's identity and texts are read and
// shown through the given functions, the texts in the sheet's decimal
// separator.
class SheetDocument : public QObject {
  Q_OBJECT

 public:
  struct Sheet {
    std::function<GearFileContents()> contents;
    std::function<void(const GearFileContents&)> show;
    std::function<char32_t()> decimalSeparator;
  };

  SheetDocument(QSettings& settings, QWidget& window, Sheet sheet);

  // The file the texts were opened from or saved to last; empty if none.
  const QString& CurrentFile() const { return currentFile_; }
  QStringList RecentFiles() const { return memory_.RecentFiles(); }

  // The identity or texts were typed: they differ from the file unless
  // typed back to what it holds, and are remembered once typing pauses.
  void Edited();

  void New();
  void OpenWithDialog();
  // Asks about unsaved changes first; a file that is not a gear file is
  // explained in a box and changes nothing. True when its texts are shown.
  bool Open(const QString& path);
  bool Save();
  bool SaveAsWithDialog();
  // A failure is explained in a box. True when the file was written whole.
  bool SaveTo(const QString& path);
  // False when the person cancels or the changes could not be saved.
  bool MaybeKeepChanges();

  void StoreLastInputs();
  // Stores the inputs still waiting for typing to pause.
  void StorePendingInputs();
  void RestoreLastInputs();

 signals:
  void CurrentFileChanged();
  void RecentFilesChanged();

 private:
  void SetCurrentFile(const QString& path);
  void AddRecentFile(const QString& path);

  SheetMemory memory_;
  QWidget& window_;
  Sheet sheet_;
  QString currentFile_;
  // What the file holds (an empty sheet after New); absent when the sheet
  // was restored changed from the last run.
  std::optional<GearFileContents> saved_;
  QTimer storeTimer_;
};

}  // namespace overpin
