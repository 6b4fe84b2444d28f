#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include "gear_file.h"

namespace overpin {

// The inputs the sheet held when it last stored them: the gear's identity
// and texts, the file they came from or went to (empty if none) and
// whether they had changed since.
struct LastInputs {
  GearFileContents contents;
  QString file;
  bool modified = false;
};

// What the sheet remembers between runs, in the settings it is given
// (which must outlive it): the recent files, newest first, and the last
// inputs. Keys: "recentFiles", "lastInputs/<field key>",
// "lastInputs/drawing_number", "lastInputs/part_name", "lastInputs/file",
// "lastInputs/modified".
class SheetMemory {
 public:
  static constexpr int kRecentFileCount = 8;

  explicit SheetMemory(QSettings& settings) : settings_(settings) {}

  QStringList RecentFiles() const;

  // Puts path (made absolute) first; the oldest beyond kRecentFileCount go.
  void AddRecentFile(const QString& path);

  void StoreLastInputs(const LastInputs& last);
  LastInputs StoredLastInputs() const;

 private:
  QSettings& settings_;
};

}  // namespace overpin
