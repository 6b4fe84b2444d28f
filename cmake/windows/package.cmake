# The Windows download: overpin-<version>-win64.zip to unpack anywhere and
# an NSIS installer, both with the three programs, the README, the licence,
# the licence texts of the statically linked Qt and its bundled parts, and
# how to relink against another Qt (the windows-cross preset puts bin and
# doc at the top). Included from the top-level CMakeLists.txt before CPack.

set(packaging "${PROJECT_SOURCE_DIR}/packaging/windows")
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(OVERPIN_BUILD_UI)
  configure_file("${packaging}/RELINKING.txt" "${PROJECT_BINARY_DIR}/RELINKING.txt" @ONLY)
  install(FILES "${PROJECT_BINARY_DIR}/RELINKING.txt" DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(DIRECTORY "${packaging}/licences/" DESTINATION ${CMAKE_INSTALL_DOCDIR}/licences)
endif()

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_STRIP_FILES ON)
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY overpin)

# The installer: a 64-bit program like the ones it installs (which also
# makes it Unicode, for the Chinese names of the Start-menu entries);
# installs for every user under Program Files.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "overpin ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME "overpin ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/app/overpin/overpin.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/app/overpin/overpin.ico")
set(CPACK_NSIS_INSTALLED_ICON_NAME overpin.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
if(OVERPIN_BUILD_UI)
  set(CPACK_PACKAGE_EXECUTABLES overpin 跨棒距计算 overpin-sheet 齿厚检测)
  # Windows takes only the last dot as a file's extension, so a gear file is
  # a .json to Explorer: overpin-sheet is offered for every .json under
  # "Open with" rather than taking .json away from the user's editor; the
  # .gear.json key serves the programs that do read the double suffix.
  set(gear_class overpin.GearFile)
  set(open_command "\\\"$INSTDIR\\\\overpin-sheet.exe\\\" \\\"%1\\\"")
  string(JOIN "\n" CPACK_NSIS_EXTRA_INSTALL_COMMANDS
    "WriteRegStr SHCTX 'Software\\\\Classes\\\\${gear_class}' '' 'overpin gear'"
    "WriteRegStr SHCTX 'Software\\\\Classes\\\\${gear_class}\\\\DefaultIcon' '' '$INSTDIR\\\\overpin-sheet.exe,0'"
    "WriteRegStr SHCTX 'Software\\\\Classes\\\\${gear_class}\\\\shell\\\\open\\\\command' '' '${open_command}'"
    "WriteRegStr SHCTX 'Software\\\\Classes\\\\.gear.json' '' '${gear_class}'"
    "WriteRegStr SHCTX 'Software\\\\Classes\\\\.json\\\\OpenWithProgids' '${gear_class}' ''"
    "System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'")
  string(JOIN "\n" CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "DeleteRegKey SHCTX 'Software\\\\Classes\\\\${gear_class}'"
    "DeleteRegKey SHCTX 'Software\\\\Classes\\\\.gear.json'"
    "DeleteRegValue SHCTX 'Software\\\\Classes\\\\.json\\\\OpenWithProgids' '${gear_class}'"
    "System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'")
endif()
