# cmake -DSOURCE_DIR=<repo> -DBUILD_DIR=<build> -P CheckWidgetsInWindows.cmake
#
# Fails when a unit of the folders' own libraries (outside their windows/
# folders) is compiled with Qt Widgets' headers, or includes them by the
# path below Qt's own include folder (<QtWidgets/...> or "QtWidgets/...",
# both found through Qt Core's include folder), which the build cannot
# refuse by itself. The configuration refuses a link of Qt Widgets
# (relavo_check_no_widgets); this reads what the build really does.
cmake_minimum_required(VERSION 3.25)
set(_folders platform core pdf sources database projects relatives_tree book ancestors_chart)

file(READ "${BUILD_DIR}/compile_commands.json" _json)
string(JSON _count LENGTH "${_json}")
math(EXPR _last "${_count} - 1")
set(_problems)
set(_base_units 0)
foreach(_i RANGE ${_last})
  string(JSON _file GET "${_json}" ${_i} file)
  file(RELATIVE_PATH _relative "${SOURCE_DIR}" "${_file}")
  if(NOT _relative MATCHES "^([a-z_]+)/[^/]+$")
    continue()  # windows/ folders, generated files, app, tools, tests, bench
  endif()
  if(NOT CMAKE_MATCH_1 IN_LIST _folders)
    continue()
  endif()
  math(EXPR _base_units "${_base_units} + 1")
  string(JSON _command ERROR_VARIABLE _no_command GET "${_json}" ${_i} command)
  if(_no_command)
    string(JSON _command GET "${_json}" ${_i} arguments)
  endif()
  if(_command MATCHES "QtWidgets")
    list(APPEND _problems "${_relative} is compiled with Qt Widgets' headers")
  endif()
endforeach()
if(_base_units EQUAL 0)
  list(APPEND _problems "no unit of the folders' own libraries in ${BUILD_DIR}/compile_commands.json")
endif()

foreach(_folder IN LISTS _folders)
  file(GLOB _sources "${SOURCE_DIR}/${_folder}/*.h" "${SOURCE_DIR}/${_folder}/*.cpp")
  foreach(_source IN LISTS _sources)
    file(STRINGS "${_source}" _includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]QtWidgets")
    if(_includes)
      file(RELATIVE_PATH _relative "${SOURCE_DIR}" "${_source}")
      list(APPEND _problems "${_relative} includes Qt Widgets: ${_includes}")
    endif()
  endforeach()
endforeach()

if(_problems)
  list(JOIN _problems "\n  " _text)
  message(FATAL_ERROR "Qt Widgets outside the windows/ folders:\n  ${_text}")
endif()
message(STATUS "Qt Widgets only in the windows/ folders (${_base_units} units of the folders' own libraries checked)")
