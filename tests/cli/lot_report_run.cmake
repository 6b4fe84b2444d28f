# Records 30 judged readings with overpin-cli --inspect … --record into a
# fresh SQLite file, writes their lot report with --records --report on no
# display in the locale LANG, and checks that the PDF's text (pdftotext
# -layout, Debian poppler-utils) holds every reading, every figure
# --capability prints for the same records, and the verdict counts.
#   -DCLI=<path>        overpin-cli
#   -DEMULATOR=<cmd>    what runs it, where it is another system's program (wine)
#   -DWORK=<folder>     where the database and the report go; emptied first
#   -DPDFTOTEXT=<path>  the pdftotext program
#   -DLANG=<locale>     e.g. C (Chinese words) or en_US.UTF-8 (English)
#   -DLANGUAGE=<name>   Chinese or English
#
# The gear z 24, m 3, alpha 20, x 0.4 with allowances -0.05 / -0.1 has
# thickness limits 5.4859 / 5.5359; over its ideal ball 5.6483 the readings
# 82.40 to 82.48 lie about within them. Readings 82.50 and above are too
# thick (rework), 82.35 too thin (reject); one is taken over a span of k = 4.
set(readings 82.4312 82.4405 82.4298 82.4377 82.4351 82.4420 82.4263 82.4334 82.4389 82.4302
  82.4415 82.4281 82.4366 82.4344 82.4399 82.4327 82.5102 82.4359 82.4318 82.4372
  82.4290 82.4406 82.3500 82.4337 82.4381 82.4349 82.4308 82.4363 82.4325)
set(span_reading 32.7900)

# Parts S-1 and S-2 also have their runout read, 0.010 in every space but
# one, 0.014 and 0.019: F_r 0.0040 and 0.0090; the gear has no accuracy
# code, so neither is judged.
string(REPEAT "0.010," 23 runout_base)
set(runout_1 "${runout_base}0.014")
set(runout_2 "${runout_base}0.019")

# The gear's inputs and the span's printed limits over k = 4, from
# W = cos(alpha) ((k - 1) pi m + s + m z inv(alpha)) at s = 5.48592 and
# 5.53592: 32.7327 and 32.7796.
if(LANGUAGE STREQUAL "Chinese")
  set(count_words 合格 返修 报废)
  set(words 批次报告 控制图 检验员 审核 日期 "齿数: 24" "变位系数: 0.4" 读数的极限
    "(k = 4): 最小值 32.7327，最大值 32.7796" 跳动与齿距 "合格 0，不合格 0，未判定 2"
    " 0.0040 " " 0.0090 ")
elseif(LANGUAGE STREQUAL "English")
  set(count_words accept rework reject)
  set(words "Lot report" "Control chart" Inspector "Checked by" Date "Number of teeth: 24"
    "Profile shift coefficient: 0.4" "Limits of the readings" "(k = 4): Min 32.7327, Max 32.7796"
    "Runout and pitch" "accepted 0, rejected 0, not judged 2" " 0.0040 " " 0.0090 ")
else()
  message(FATAL_ERROR "LANGUAGE is Chinese or English, not '${LANGUAGE}'")
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(database "${WORK}/records.sqlite")
set(report "${WORK}/lot.pdf")
include(${CMAKE_CURRENT_LIST_DIR}/report_environment.cmake)

function(run_cli)
  execute_process(COMMAND ${EMULATOR} "${CLI}" ${ARGN} --decimal-separator .
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status STREQUAL 0)
    message(FATAL_ERROR "overpin-cli ${ARGN}: exit status ${status}\n${output}\n${errors}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

set(gear --inspect --teeth 24 --module 3 --pressure-angle 20 --helix-angle 0 --shift 0.4
  --upper-allowance -0.05 --lower-allowance -0.1)
set(serial 0)
foreach(reading IN LISTS readings)
  math(EXPR serial "${serial} + 1")
  set(bench)
  if(DEFINED runout_${serial})
    set(bench --runout-readings ${runout_${serial}})
  endif()
  run_cli(${gear} --measured ${reading} --record --part S-${serial} --lot L7 --inspector Wang
    --gear-name DWG-24-3 --db ${database} ${bench})
endforeach()
run_cli(${gear} --measured-span ${span_reading} --record --part S-30 --lot L7 --inspector Li
  --gear-name DWG-24-3 --db ${database})

run_cli(--capability --gear-name DWG-24-3 --lot L7 --db ${database})
set(figures "${output}")
run_cli(--records --gear-name DWG-24-3 --lot L7 --db ${database} --report ${report})
if(NOT output STREQUAL "")
  message(FATAL_ERROR "--report printed:\n${output}")
endif()

execute_process(COMMAND "${PDFTOTEXT}" -layout "${report}" -
  RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE errors)
if(NOT status STREQUAL 0)
  message(FATAL_ERROR "pdftotext failed (${status}): ${errors}")
endif()

foreach(reading IN LISTS readings span_reading)
  string(FIND "${text}" "${reading}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the reading ${reading} is not in the report's text:\n${text}")
  endif()
endforeach()

# Every "key: value" line of --capability (signals aside) as a value in the report.
string(REGEX MATCHALL "[a-z_]+: [^\n]+\n" lines "${figures}")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([a-z_]+): ([^\n]+)\n$")
    continue()
  endif()
  set(key ${CMAKE_MATCH_1})
  set(value ${CMAKE_MATCH_2})
  if(key STREQUAL "signal")
    continue()
  endif()
  set(${key} ${value})
  string(FIND "${text}" "${value}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${key} ${value} is not in the report's text:\n${text}")
  endif()
endforeach()

# By hand: about 2 mm of M per mm of thickness, from 82.43 (5.5155), puts
# 82.5102 at 5.5556 and the span 32.79 (5.5469) above 5.5359, 82.35 at
# 5.4755 below 5.4859, and the other 27 readings within.
if(NOT accepted STREQUAL "27" OR NOT reworked STREQUAL "2" OR NOT rejected STREQUAL "1")
  message(FATAL_ERROR "expected 27 accepted, 2 reworked, 1 rejected:\n${figures}")
endif()
# The counts, worded as the window words verdicts.
list(GET count_words 0 accept_word)
list(GET count_words 1 rework_word)
list(GET count_words 2 reject_word)
foreach(count IN ITEMS "${accept_word}: ${accepted}" "${rework_word}: ${reworked}"
                       "${reject_word}: ${rejected}")
  string(FIND "${text}" "${count}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the count '${count}' is not in the report's text:\n${text}")
  endif()
endforeach()
foreach(word IN LISTS words)
  string(FIND "${text}" "${word}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "'${word}' is not in the report's text:\n${text}")
  endif()
endforeach()
