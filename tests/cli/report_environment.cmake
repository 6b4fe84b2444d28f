# Included by the report scripts: what follows runs on no display, in the
# locale LANG alone (the variables that would override it are unset).
set(ENV{DISPLAY} "")
set(ENV{WAYLAND_DISPLAY} "")
set(ENV{LANG} "${LANG}")
foreach(variable LANGUAGE LC_ALL LC_MESSAGES LC_NUMERIC LC_CTYPE)
  unset(ENV{${variable}})
endforeach()
