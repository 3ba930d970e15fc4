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
