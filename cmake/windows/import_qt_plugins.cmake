# A static Qt links only the default platform plugin (windows) into a
# program. Every program and test of the Windows build that links Qt gets
# the plugins it may ask for imported too: offscreen paints the GUI tests,
# minimal the command line's report without a display, and SQLite keeps
# the records. Included once, after every folder has made its targets.

function(overpin_import_qt_plugins target)
  set(plugins Qt6::QWindowsIntegrationPlugin Qt6::QOffscreenIntegrationPlugin
              Qt6::QMinimalIntegrationPlugin)
  if(TARGET Qt6::QSQLiteDriverPlugin)
    list(APPEND plugins Qt6::QSQLiteDriverPlugin)
  endif()
  qt_import_plugins(${target} INCLUDE ${plugins})
endfunction()

function(overpin_directories_below directory out_var)
  set(found "${directory}")
  get_property(children DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    overpin_directories_below("${child}" below)
    list(APPEND found ${below})
  endforeach()
  set(${out_var} "${found}" PARENT_SCOPE)
endfunction()

function(overpin_import_qt_plugins_everywhere)
  find_package(Qt6 QUIET COMPONENTS Gui Sql)
  if(NOT TARGET Qt6::Gui)
    return()
  endif()
  overpin_directories_below("${PROJECT_SOURCE_DIR}" directories)
  foreach(directory IN LISTS directories)
    get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        overpin_import_qt_plugins(${target})
      endif()
    endforeach()
  endforeach()
endfunction()

overpin_import_qt_plugins_everywhere()
