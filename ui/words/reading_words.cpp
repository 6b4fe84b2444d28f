#include "reading_words.h"

namespace overpin {

QString ReadingWords::VerdictWord(const std::optional<Verdict>& verdict) {
  if (!verdict) return tr("no verdict (no allowances given)");
  switch (*verdict) {
    case Verdict::Accept:
      return tr("accept");
    case Verdict::Rework:
      return tr("rework");
    case Verdict::Reject:
      return tr("reject");
  }
  return {};
}

}  // namespace overpin
