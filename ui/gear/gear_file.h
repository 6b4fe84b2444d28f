#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

#include "gear_identity.h"
#include "gear_texts.h"

namespace overpin {

// A gear file is JSON: one object whose keys are GearFieldKey names and
// whose values are the texts as typed, e.g.
//   {"drawing_number": "QC-2041-03", "part_name": "从动齿轮",
//    "teeth": "20", "module": "2", "pressure_angle": "20",
//    "helix_angle": "0", "shift": "0", "pin_diameter": "3.5"}
// A missing key is an empty field; keys of no field are ignored. The
// gear's identity ("drawing_number", "part_name") came later: a file
// without it is a gear without a drawing number or part name.
//
// The file gives the same gear in every region: numbers are written with
// "." and pins lists with ",", whatever the region's separator, and the
// file says so with "decimal_separator": ".". On reading they are put back
// into the region's form ("0.4" reads "0,4" under a comma region, "3, 3.5"
// reads "3; 3,5"). A file without that key, written before it existed
// under a comma region, is known by a "," in a number or a ";" in its
// pins list and read the same way. A text holding the other form's
// separator (a "." typed under a comma region) is no number in either form
// and is kept as typed, so it stays marked. The identity's texts are no
// numbers: they are written and read exactly as typed in every region.

// What a gear file holds: which part the gear is, and its fields' texts.
struct GearFileContents {
  GearIdentity identity;
  GearTexts texts;

  bool operator==(const GearFileContents&) const = default;
};

// Why a file is not read as a gear file.
enum class GearFileProblem {
  CannotRead,      // the file cannot be opened or read (detail: the system's reason)
  TooLarge,        // longer than kGearFileMaxBytes
  NotJson,         // not JSON text (detail: the parser's reason)
  NotAnObject,     // JSON, but not one object
  NoGearField,     // an object without any field's key (nor the identity's)
  NotText,         // a field's value is not a string (detail: its key)
  TextTooLong,     // longer than kGearTextMaxLength (detail: its key)
  ModuleAndPitch,  // both module and diametral pitch hold a text
};

struct GearFileFailure {
  GearFileProblem problem;
  QString detail;  // see the problem; empty where none is named
};

// Larger files are refused unread, so a wrong file cannot fill the memory.
inline constexpr qint64 kGearFileMaxBytes = qint64{1} << 20;

// The longest text a field holds (QLineEdit's own limit, in UTF-16 code
// units), the identity's included; a file with a longer one is refused
// rather than cut short.
inline constexpr qsizetype kGearTextMaxLength = 32767;

using GearFileReading = std::variant<GearFileContents, GearFileFailure>;

// The identity and texts of a gear file's contents, the texts in the form
// of decimalSeparator. Never throws.
GearFileReading GearFileFromJson(const QByteArray& json, char32_t decimalSeparator = U'.');

// Reads the file at path; at most kGearFileMaxBytes are accepted.
GearFileReading ReadGearFile(const QString& path, char32_t decimalSeparator = U'.');

// The gear file of contents typed with decimalSeparator: every key, empty
// texts as "", numbers with ".", UTF-8, indented.
QByteArray GearFileToJson(const GearFileContents& contents, char32_t decimalSeparator = U'.');

// Writes contents to path through a temporary file that replaces path only
// when everything was written, so a failed save leaves the old file whole.
// Returns the system's reason on failure, nothing on success.
std::optional<QString> WriteGearFile(const QString& path, const GearFileContents& contents,
                                     char32_t decimalSeparator = U'.');

}  // namespace overpin
