# What a Windows program of overpin carries in itself: its icon, its version
# information and a manifest (per-monitor DPI awareness, UTF-8 as the active
# code page, common controls 6); and, when it links Qt, Qt's own Chinese
# texts (the standard dialogs' buttons), found through a qt.conf compiled in
# with them.
#
#   overpin_windows_program(TARGET ICON file.ico DESCRIPTION "text")

set(overpin_windows_templates "${CMAKE_CURRENT_LIST_DIR}")
# From Debian's qt6-translations-l10n, of the same Qt version.
set(overpin_qt_chinese /usr/share/qt6/translations/qtbase_zh_CN.qm)

function(overpin_windows_program program_name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ICON;DESCRIPTION" "")
  set(program_icon "${arg_ICON}")
  set(program_description "${arg_DESCRIPTION}")
  set(program_version "${PROJECT_VERSION}.0")
  set(resources "${CMAKE_CURRENT_BINARY_DIR}/${program_name}_resources")
  set(program_manifest "${resources}/${program_name}.manifest")
  configure_file("${overpin_windows_templates}/program.manifest.in" "${program_manifest}" @ONLY)
  configure_file("${overpin_windows_templates}/program.rc.in" "${resources}/${program_name}.rc" @ONLY)
  target_sources(${program_name} PRIVATE "${resources}/${program_name}.rc")
  # windres does not see that the script refers to these two files.
  set_property(SOURCE "${resources}/${program_name}.rc" APPEND PROPERTY
    OBJECT_DEPENDS "${program_icon}" "${program_manifest}")
  if(TARGET Qt6::Core)
    set_source_files_properties("${overpin_windows_templates}/qt.conf"
      PROPERTIES QT_RESOURCE_ALIAS etc/qt.conf)
    set_source_files_properties("${overpin_qt_chinese}"
      PROPERTIES QT_RESOURCE_ALIAS translations/qtbase_zh_CN.qm)
    qt_add_resources(${program_name} qt_files PREFIX /qt
      FILES "${overpin_windows_templates}/qt.conf" "${overpin_qt_chinese}")
  endif()
endfunction()
