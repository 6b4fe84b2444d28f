#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace overpin::records {

// A gear's texts by key, in the order they were given.
using GearTextList = std::vector<std::pair<std::string, std::string>>;

// The JSON object a gear file holds, UTF-8, compact:
//   {"decimal_separator":".","module":"2","teeth":"20"}
// The texts must already be in the portable form (numbers with "."), which
// "decimal_separator" says, so the gear reads the same in every region.
std::string GearJson(const GearTextList& texts);

// The texts of such an object; keys that are not texts, and the
// "decimal_separator" marker, are left out. Empty for anything that is not
// a JSON object.
GearTextList GearJsonTexts(std::string_view json);

}  // namespace overpin::records
