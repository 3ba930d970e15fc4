# relavo_library(<folder> DEPS ...): a static library of every .cpp in <folder>
# (the program's entry is app/main.cpp, above every layer). Resource files
# (*.qrc) in the folder are compiled in. A folder without sources yet becomes
# an interface library so that the layers above can already name it.
function(relavo_library dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.h
       ${PROJECT_SOURCE_DIR}/${dir}/*.qrc)
  set(_cpp ${_src})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  if(_cpp)
    add_library(relavo_${dir} STATIC ${_src})
    target_include_directories(relavo_${dir} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(relavo_${dir} PUBLIC ${ARG_DEPS})
  else()
    add_library(relavo_${dir} INTERFACE)
    target_include_directories(relavo_${dir} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(relavo_${dir} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# relavo_windows_library(<folder> DEPS ...): the windows of a folder, every
# .cpp in <folder>/windows, as the static library relavo_<folder>_windows
# above relavo_<folder>. Only these libraries link Qt Widgets: the folders'
# own libraries build nothing a user sees, and ask or tell the user through
# the hooks their windows library fills (docs/CONVENTIONS.md).
function(relavo_windows_library dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/${dir}/windows/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/windows/*.h)
  add_library(relavo_${dir}_windows STATIC ${_src})
  target_link_libraries(relavo_${dir}_windows PUBLIC relavo_${dir} ${ARG_DEPS} Qt6::Widgets)
endfunction()

# relavo_check_no_widgets(<target>...): stops the configuration when one of
# the folders' own libraries reaches Qt Widgets through its link interface,
# however many libraries lie between.
function(relavo_check_no_widgets)
  foreach(_target IN LISTS ARGN)
    set(_seen)
    set(_queue ${_target})
    while(_queue)
      list(POP_FRONT _queue _current)
      if(_current IN_LIST _seen OR NOT TARGET ${_current})
        continue()
      endif()
      list(APPEND _seen ${_current})
      get_target_property(_aliased ${_current} ALIASED_TARGET)
      if(_aliased)
        list(APPEND _queue ${_aliased})
      endif()
      if(_current MATCHES "^Qt6?::Widgets$|^Qt6::WidgetsPrivate$")
        message(FATAL_ERROR "${_target} links Qt Widgets (through ${_seen}): only the libraries "
                            "of the windows/ folders may")
      endif()
      get_target_property(_links ${_current} INTERFACE_LINK_LIBRARIES)
      if(_links)
        foreach(_link IN LISTS _links)
          # Generator expressions of imported targets ($<LINK_ONLY:...>) name
          # a library too.
          string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _link "${_link}")
          if(NOT _link MATCHES "^\\$<")
            list(APPEND _queue ${_link})
          endif()
        endforeach()
      endif()
      get_target_property(_type ${_current} TYPE)
      if(_type STREQUAL "STATIC_LIBRARY" OR _type STREQUAL "EXECUTABLE")
        get_target_property(_own ${_current} LINK_LIBRARIES)
        if(_own)
          list(APPEND _queue ${_own})
        endif()
      endif()
    endwhile()
  endforeach()
endfunction()
