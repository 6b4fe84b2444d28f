# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the "posix"
# thread model, which C++ threads and GoogleTest need), and runs what it
# builds under wine, so that CTest and test discovery work on Linux.
#
# The runtime is linked in statically: each .exe is one file that runs on a
# bare Windows without MinGW's DLLs beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# GoogleTest's project enables C as well.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The static Qt for MinGW (scripts/build-qt-mingw.sh makes one). Its prefix
# must be a find root of its own: as a mere CMAKE_PREFIX_PATH it would be
# re-rooted under the MinGW root and not found. moc, rcc, uic and lrelease
# come from Debian's host Qt of the same version.
set(OVERPIN_QT_MINGW_PREFIX "$ENV{OVERPIN_QT_MINGW_PREFIX}"
  CACHE PATH "Static Qt 6 for MinGW-w64 (scripts/build-qt-mingw.sh prints it)")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES OVERPIN_QT_MINGW_PREFIX)
if(OVERPIN_QT_MINGW_PREFIX)
  list(PREPEND CMAKE_FIND_ROOT_PATH "${OVERPIN_QT_MINGW_PREFIX}")
  list(PREPEND CMAKE_PREFIX_PATH "${OVERPIN_QT_MINGW_PREFIX}/lib/cmake")
  list(PREPEND CMAKE_MODULE_PATH "${OVERPIN_QT_MINGW_PREFIX}/lib/cmake/Qt6/platforms")
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# wine64, with the Qt settings and fonts a test asks for.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/windows/wine-run.sh)
