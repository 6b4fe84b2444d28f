# Included by the report scripts: what follows runs on no display, in the
# locale LANG alone (the variables that would override it are unset).
set(ENV{DISPLAY} "")
set(ENV{WAYLAND_DISPLAY} "")
set(ENV{LANG} "${LANG}")
foreach(variable LANGUAGE LC_ALL LC_MESSAGES LC_NUMERIC LC_CTYPE)
  unset(ENV{${variable}})
endforeach()
# wine takes the command line's bytes in the character set of LC_CTYPE, and
# a machine without the C library's zh_CN or en_US locale would give it
# ASCII: the Chinese arguments would reach the Windows program mangled. A
# UTF-8 LC_CTYPE keeps them whole; LANG still chooses the language.
if("${command};${EMULATOR}" MATCHES "wine")
  set(ENV{LC_CTYPE} "C.UTF-8")
endif()
