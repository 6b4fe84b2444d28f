#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "calc/inspection_fields.h"
#include "calc/utf8.h"
#include "cli/field_option.h"

namespace overpin::cli {
namespace {

using Applier = void (*)(CommandLine&, std::string_view);

// An option sets an inspection text (`text`) or applies its own rule.
struct OptionRule {
  std::string_view name;
  bool takesValue;
  Applier apply = nullptr;
  std::string InspectionTexts::*text = nullptr;
};

template <std::string CommandLine::*kMember>
void SetText(CommandLine& commandLine, std::string_view value) {
  commandLine.*kMember = value;
}

void SetSuggestPin(CommandLine& commandLine, std::string_view) {
  commandLine.mode = Mode::SuggestPin;
}

void SetInspect(CommandLine& commandLine, std::string_view) { commandLine.mode = Mode::Inspect; }

// Characters that already mean something inside a number would make texts
// ambiguous as separators.
void SetDecimalSeparator(CommandLine& commandLine, std::string_view value) {
  const std::optional<char32_t> character = SingleUtf8Character(value);
  constexpr std::u32string_view kTaken = U"0123456789+- Ee";
  if (!character || kTaken.find(*character) != std::u32string_view::npos) {
    throw UsageError(
        "--decimal-separator takes one character that is not a digit, sign, space, E or e");
  }
  commandLine.decimalSeparator = *character;
}

void SetDelimiter(CommandLine& commandLine, std::string_view value) {
  if (value.size() != 1 || static_cast<unsigned char>(value[0]) >= 0x80 || value[0] == '"' ||
      value[0] == '\r' || value[0] == '\n') {
    throw UsageError("--delimiter takes one ASCII character other than a quote, CR or LF");
  }
  commandLine.delimiter = value[0];
}

constexpr std::array<OptionRule, 7> kModeOptions = {{
    {"--measured", true, SetText<&CommandLine::measured>},
    {"--suggest-pin", false, SetSuggestPin},
    {"--inspect", false, SetInspect},
    {"--report", true, SetText<&CommandLine::reportPath>},
    {"--batch", true, SetText<&CommandLine::batchPath>},
    {"--decimal-separator", true, SetDecimalSeparator},
    {"--delimiter", true, SetDelimiter},
}};

// Every option: one per inspection field, then the modes' own.
const std::vector<OptionRule>& Options() {
  static const std::vector<OptionRule> options = [] {
    std::vector<OptionRule> rules;
    for (const InspectionFieldInfo& info : kInspectionFields) {
      rules.push_back({FieldOptionName(info.field), true, nullptr, info.text});
    }
    rules.insert(rules.end(), kModeOptions.begin(), kModeOptions.end());
    return rules;
  }();
  return options;
}

const OptionRule& FindOption(std::string_view name) {
  const std::vector<OptionRule>& options = Options();
  const auto found = std::find_if(options.begin(), options.end(),
                                  [name](const OptionRule& rule) { return rule.name == name; });
  if (found == options.end()) {
    throw UsageError("unknown option '" + std::string(name) + "'");
  }
  return *found;
}

void Apply(const OptionRule& rule, CommandLine& commandLine, std::string_view value) {
  if (rule.text) {
    commandLine.gear.*rule.text = value;
  } else {
    rule.apply(commandLine, value);
  }
}

bool AsksFor(std::span<const std::string_view> arguments,
             std::initializer_list<std::string_view> names) {
  return std::any_of(arguments.begin(), arguments.end(), [names](std::string_view argument) {
    return std::find(names.begin(), names.end(), argument) != names.end();
  });
}

class Parser {
 public:
  explicit Parser(std::span<const std::string_view> arguments) : arguments_(arguments) {}

  CommandLine Parse() {
    while (next_ < arguments_.size()) {
      TakeOption(arguments_[next_++]);
    }
    ChooseMode();
    return commandLine_;
  }

 private:
  void TakeOption(std::string_view argument) {
    const std::size_t equals = argument.starts_with("--") ? argument.find('=') : argument.npos;
    const std::string_view name = argument.substr(0, equals);
    const OptionRule& rule = FindOption(name);
    if (!seen_.insert(rule.name).second) {
      throw UsageError(std::string(rule.name) + " is given twice");
    }
    if (!rule.takesValue) {
      if (equals != argument.npos) {
        throw UsageError(std::string(rule.name) + " takes no value");
      }
      Apply(rule, commandLine_, {});
      return;
    }
    if (equals != argument.npos) {
      Apply(rule, commandLine_, argument.substr(equals + 1));
      return;
    }
    if (next_ == arguments_.size()) {
      throw UsageError(std::string(rule.name) + " needs a value");
    }
    Apply(rule, commandLine_, arguments_[next_++]);
  }

  bool Seen(std::string_view name) const { return seen_.contains(name); }

  void Require(std::initializer_list<std::string_view> names) const {
    for (const std::string_view name : names) {
      if (!Seen(name)) {
        throw UsageError("missing " + std::string(name));
      }
    }
  }

  void Forbid(std::string_view name, std::string_view reason) const {
    if (Seen(name)) {
      throw UsageError(std::string(name) + " does not go with " + std::string(reason));
    }
  }

  // The teeth, then the module or the diametral pitch (not both).
  void RequireTeethAndModule() const {
    Require({"--teeth"});
    if (Seen("--diametral-pitch")) {
      Forbid("--module", "--diametral-pitch: give one of the two");
    } else {
      Require({"--module"});
    }
  }

  void ChooseMode() {
    if (Seen("--batch")) {
      ChooseBatch();
      return;
    }
    Forbid("--delimiter", "a single gear: it sets the sheet's delimiter for --batch");
    if (Seen("--inspect")) {
      ChooseInspect();
      return;
    }
    for (const InspectionFieldInfo& info : kInspectionFields) {
      if (!IsCalculatorField(info.field)) {
        Forbid(FieldOptionName(info.field), "this mode: it is an input of --inspect");
      }
    }
    Forbid("--report", "this mode: it writes the report of --inspect");
    RequireTeethAndModule();
    if (commandLine_.mode == Mode::SuggestPin) {
      Forbid("--measured", "--suggest-pin");
      Forbid("--pin", "--suggest-pin: the pin is what it finds");
      Require({"--pressure-angle", "--helix-angle", "--shift"});
    } else if (Seen("--measured")) {
      commandLine_.mode = Mode::Inverse;
      Forbid("--shift", "--measured: the shift is what it finds");
      Require({"--pressure-angle", "--helix-angle", "--pin"});
    } else {
      Require({"--pressure-angle", "--helix-angle", "--shift", "--pin"});
    }
  }

  void ChooseInspect() {
    commandLine_.mode = Mode::Inspect;
    Forbid("--suggest-pin", "--inspect: the inspection gives the ideal ball too");
    Forbid("--measured", "--inspect");
    if (Seen("--pins")) {
      Forbid("--pin", "--pins: give the pin used or the pins owned");
    }
    RequireTeethAndModule();
    Require({"--pressure-angle", "--helix-angle", "--shift"});
    if (Seen("--report") && commandLine_.reportPath.empty()) {
      throw UsageError("--report needs a file name");
    }
  }

  void ChooseBatch() {
    Forbid("--suggest-pin", "--batch");
    for (const InspectionFieldInfo& info : kInspectionFields) {
      Forbid(FieldOptionName(info.field), IsCalculatorField(info.field)
                                              ? "--batch: the sheet gives the gear values"
                                              : "--batch: the sheet gives the inspection's inputs");
    }
    Forbid("--measured", "--batch: the sheet gives the gear values");
    Forbid("--report", "--batch: it writes the report of one gear");
    commandLine_.inspectSheet = Seen("--inspect");
    commandLine_.mode = Mode::Batch;
  }

  std::span<const std::string_view> arguments_;
  std::size_t next_ = 0;
  std::set<std::string_view> seen_;
  CommandLine commandLine_;
};

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine answer;
  if (AsksFor(arguments, {"--help", "-h"})) {
    answer.mode = Mode::Help;
  } else if (AsksFor(arguments, {"--version"})) {
    answer.mode = Mode::Version;
  } else {
    answer = Parser(arguments).Parse();
  }
  return answer;
}

}  // namespace overpin::cli
