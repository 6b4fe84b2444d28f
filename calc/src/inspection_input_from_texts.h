#pragma once

#include "calc/inspection.h"

namespace overpin {

// The first half of InspectFromTexts: every text read in its order, the
// first that is no number reported; nothing checked beyond that.
InspectionInput InspectionInputFromTexts(const InspectionTexts& texts, char32_t decimalSeparator);

}  // namespace overpin
