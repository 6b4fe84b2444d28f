#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "calc/reading.h"

namespace overpin {

// What a judged reading says, in the window's words (context
// "ReadingWords").
class ReadingWords {
  Q_DECLARE_TR_FUNCTIONS(ReadingWords)

 public:
  // "accept", "rework", "reject" (合格, 返修, 报废); without allowances there
  // is no verdict: "no verdict (no allowances given)".
  static QString VerdictWord(const std::optional<Verdict>& verdict);
};

}  // namespace overpin
