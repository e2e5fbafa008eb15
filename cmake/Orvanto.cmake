# One static library per src/ folder, made of every source in it.
# Libraries are declared in dependency order; a folder with no sources yet
# declares nothing, so the tree builds while modules are still being written.
function(orv_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.ui
       ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.qrc)
  list(FILTER _src INCLUDE REGEX "\\.(cpp|h|ui|qrc)$")
  set(_has_cpp FALSE)
  foreach(_f ${_src})
    if(_f MATCHES "\\.cpp$")
      set(_has_cpp TRUE)
    endif()
  endforeach()
  if(NOT _has_cpp)
    return()
  endif()
  add_library(orv_${name} STATIC ${_src})
  target_include_directories(orv_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  set(_deps)
  foreach(_d ${ARG_DEPS})
    if(TARGET ${_d})
      list(APPEND _deps ${_d})
    endif()
  endforeach()
  target_link_libraries(orv_${name} PUBLIC ${_deps})
endfunction()

# Links the orv_ libraries that exist among the given names.
function(orv_link target)
  foreach(_d ${ARGN})
    if(TARGET ${_d})
      target_link_libraries(${target} PRIVATE ${_d})
    endif()
  endforeach()
endfunction()
