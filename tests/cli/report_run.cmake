# Runs overpin-cli --inspect ... --report REPORT (the arguments after "--")
# as a shell would, on no display, in the locale LANG, and checks that it
# exits 0, that what it prints is English as always, and that the PDF's text
# (pdftotext, Debian poppler-utils) holds every reading it printed (the
# measurements over pins, the span and the chordal thickness with their
# limits) in the words of the window's report in LANGUAGE. The arguments
# are those of the gear z 24, m 3, alpha 20, beta 0, x 0.4 with the ball
# 4.1701, which stays below the tip (a warning), and the allowances
# -0.05 / -0.1, of the drawing ZC-2041, part name 从动齿轮, and a span of
# 32.79 over k = 4 teeth measured by 王工, whose double-flank chart gave
# f_i'' 0.015 (not judged: the gear has no accuracy code). By hand: the span
# W = m cos a ((k - 1) pi + s/m + z inv a) gives
# s = 32.79 / cos 20° - 3 pi 3 - 72 inv 20° = 34.89437 - 28.27433 - 1.07311
# = 5.5469, thicker than the largest allowed s = 3 (pi/2 + 0.8 tan 20°) -
# 0.05 = 5.5359: rework.
#   -DREPORT=<file>     the report the arguments name; removed first
#   -DPDFTOTEXT=<path>  the pdftotext program
#   -DLANG=<locale>     e.g. C, zh_CN.UTF-8, en_US.UTF-8
#   -DLANGUAGE=<name>   Chinese or English
include(${CMAKE_CURRENT_LIST_DIR}/command_after_separator.cmake)

# The window's words for this gear, as a person reads them in its report.
set(chinese_words 齿厚检测 日期： 齿轮参数 "齿数: 24" "法向模数 (mm): 3" "法向压力角 (°): 20"
  "螺旋角 (°): 0" "变位系数: 0.4" "量棒直径 (mm): 4.1701" "齿厚上偏差 (mm): -0.05"
  "齿厚下偏差 (mm): -0.1" 测量值 名义值 最大值 最小值 实测值 "跨棒距 M (mm)" "量棒 4.1701"
  "公法线长度 Wₖ (mm)" "分度圆弦齿厚 (mm)" 警告 "量棒未超出齿顶圆：测砧会落在齿顶上。" 测量示意图
  检验员 签名 "图号: ZC-2041" "零件名称: 从动齿轮" "测量方法: 公法线长度 Wₖ" "实测值 (mm): 32.7900"
  "实际齿厚 (mm): 5.5469" "判定: 返修" "检验员: 王工"
  "一齿径向综合偏差 fi'': 0.0150 mm，未判定：齿轮没有精度等级" "跳动与齿距: 未判定")
set(english_words "Tooth thickness inspection" "Date: " "Gear data" "Number of teeth: 24"
  "Normal module (mm): 3" "Normal pressure angle (°): 20" "Helix angle (°): 0"
  "Profile shift coefficient: 0.4" "Pin or ball diameter (mm): 4.1701"
  "Upper allowance (mm): -0.05" "Lower allowance (mm): -0.1" Readings Nominal Max Min Measured
  "Over pins M (mm)" "pin 4.1701" "Span Wₖ (mm)" "Chordal thickness (mm)" Warnings
  "The ball does not reach past the tip circle: the anvils would rest on the tips."
  "Setup drawing" Inspector Signature "Drawing number: ZC-2041" "Part name: 从动齿轮"
  "Method: Span Wₖ" "Measured value (mm): 32.7900" "Actual tooth thickness (mm): 5.5469"
  "Verdict: rework" "Inspector: 王工"
  "Tooth-to-tooth radial composite fi'': 0.0150 mm, not judged: the gear has no accuracy code"
  "Runout and pitch: not judged")
if(LANGUAGE STREQUAL "Chinese")
  set(words ${chinese_words})
  set(other_title "Tooth thickness inspection")
elseif(LANGUAGE STREQUAL "English")
  set(words ${english_words})
  set(other_title 齿厚检测)
else()
  message(FATAL_ERROR "LANGUAGE is Chinese or English, not '${LANGUAGE}'")
endif()

file(REMOVE "${REPORT}")
include(${CMAKE_CURRENT_LIST_DIR}/report_environment.cmake)
execute_process(COMMAND ${command}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status STREQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "exit status ${status}\nstdout:\n${output}\nstderr:\n${errors}")
endif()

execute_process(COMMAND "${PDFTOTEXT}" "${REPORT}" -
  RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE errors)
if(NOT status STREQUAL 0)
  message(FATAL_ERROR "pdftotext failed (${status}): ${errors}")
endif()
# A long warning wraps onto the next line of the page.
string(REGEX REPLACE "[ \n]+" " " text "${text}")

set(readings measurement measurement_max measurement_min span span_max span_min
  chordal_thickness chordal_thickness_max chordal_thickness_min chordal_height pin_diameter)
foreach(key IN LISTS readings)
  if(NOT output MATCHES "(^|\n)${key}: ([^\n]+)\n")
    message(FATAL_ERROR "no ${key} in the output:\n${output}")
  endif()
  string(FIND "${text}" "${CMAKE_MATCH_2}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${key} ${CMAKE_MATCH_2} is not in the report's text:\n${text}")
  endif()
endforeach()
if(NOT output MATCHES "\nwarning: the ball does not reach past the tip circle")
  message(FATAL_ERROR "expected the English warning in the output:\n${output}")
endif()
foreach(word IN LISTS words)
  string(FIND "${text}" "${word}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "'${word}' is not in the report's text:\n${text}")
  endif()
endforeach()
string(FIND "${text}" "${other_title}" found)
if(NOT found EQUAL -1)
  message(FATAL_ERROR "the report is not in ${LANGUAGE} alone:\n${text}")
endif()
