# Helpers shared by every target of the project.

function(tess_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# One static library per source folder: src/<folder>/*.cpp and *.h, target tess_<folder with _>.
# A folder with no sources yet is an interface library, so the layering stays declared.
function(tess_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  string(REPLACE "/" "_" name "${folder}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp" "${PROJECT_SOURCE_DIR}/src/${folder}/*.h")
  # Sub-folders of widgets/ are libraries of their own.
  if(folder STREQUAL "widgets")
    message(FATAL_ERROR "widgets/ is split into its sub-folders")
  endif()
  if(sources)
    add_library(tess_${name} STATIC ${sources})
    target_include_directories(tess_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(tess_${name} PUBLIC ${ARG_DEPS})
    tess_warnings(tess_${name})
  else()
    add_library(tess_${name} INTERFACE)
    target_include_directories(tess_${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(tess_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
