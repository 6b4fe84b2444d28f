#include "cli/help_text.h"

namespace overpin::cli {

std::string_view UsageText() {
  return R"(usage: overpin-cli --teeth Z --module M --pressure-angle A --helix-angle B --shift X --pin D
       overpin-cli --measured V --teeth Z --module M --pressure-angle A --helix-angle B --pin D
       overpin-cli --suggest-pin --teeth Z --module M --pressure-angle A --helix-angle B --shift X
       overpin-cli --batch FILE [--decimal-separator C] [--delimiter C]
Try 'overpin-cli --help' for more.
)";
}

std::string_view HelpText() {
  return R"(overpin-cli: measurement over pins of involute gears, from the command line.

Measurement over pins of one gear (prints the result as the window shows it):
  overpin-cli --teeth 20 --module 2 --pressure-angle 20 --helix-angle 0 --shift 0 --pin 3.5
  44.9293

Gear inputs (numbers are read exactly as the window reads its fields):
  --teeth Z            number of teeth; negative for an internal gear, which gives
                       the between-pins measurement as a negative number
  --module M           normal module
  --pressure-angle A   normal pressure angle, degrees
  --helix-angle B      helix angle, degrees (0 for a spur gear); a helical gear is
                       measured over balls in one transverse plane
  --shift X            profile shift coefficient
  --pin D              pin or ball diameter, same length unit as the module
  Every option takes its value as the next argument or after "=": --shift=-0.1.

Modes:
  --measured V         turn a measured value back into the profile shift (6 decimals)
                       and the normal tooth thickness on the reference circle
                       s_n = m_n (pi/2 + 2 x tan alpha_n) (4 decimals). Give every
                       gear input but --shift.
                         overpin-cli --measured 44.95 --teeth 20 --module 2
                           --pressure-angle 20 --helix-angle 0 --pin 3.5
  --suggest-pin        the ideal pin or ball, whose contact points lie on the
                       reference cylinder (diameter to 4 decimals), and the
                       measurement over it, computed with the diameter as printed.
                       Give every gear input but --pin.
                         overpin-cli --suggest-pin --teeth 20 --module 2
                           --pressure-angle 20 --helix-angle 0 --shift 0
  --batch FILE         compute a CSV sheet ("-" reads standard input) and write it
                       to standard output with columns appended. The header names
                       teeth, module, pressure_angle, helix_angle, shift and
                       pin_diameter in any order; other columns pass through.
                       Appended: measurement, error_kind, error. With a measured
                       column instead of shift: shift, tooth_thickness,
                       error_kind, error.
                         overpin-cli --batch sheet.csv > results.csv

Number format:
  --decimal-separator C  the decimal separator of every input and output number;
                       one character. Default: the one of the regional settings
                       (LC_ALL, then LC_NUMERIC, then LANG), "." when unset or
                       not installed.
  --delimiter C        the CSV cell delimiter of --batch, for input and output.
                       Default ";" when the decimal separator is ",", else ",".

  --help               this text
  --version            the version

Exit status:
  0  computed (in a sheet: every row)
  1  the calculation failed (in a sheet: at least one row; its error_kind is
     EConvertError, EZeroDivide, EInvalidOp, EOverflow, or EDomainError for a
     measured value or pin no gear of these inputs allows)
  2  usage error, or a sheet that cannot be read, is not CSV or lacks a column
)";
}

}  // namespace overpin::cli
