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

# A fuzz target `name`: SOURCES define LLVMFuzzerTestOneInput (and may define
# LLVMFuzzerInitialize); CORPUS names the folders of its kept inputs. With TESSARINE_FUZZ
# (clang) it is a libFuzzer fuzzer. Otherwise it is a replay program (tools/fuzz-replay)
# that the tests run over the corpus, so that a target that no longer builds, or a kept
# input that now crashes it, fails the run.
function(tess_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;DEFINITIONS;CORPUS" ${ARGN})
  if(TESSARINE_FUZZ)
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE -g -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${name} ${ARG_SOURCES} "${PROJECT_SOURCE_DIR}/tools/fuzz-replay/replay.cpp")
    if(TESSARINE_TESTS)
      add_test(NAME FuzzReplay.${name} COMMAND ${name} ${ARG_CORPUS})
      set_tests_properties(FuzzReplay.${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;LC_ALL=C.UTF-8" TIMEOUT 600)
    endif()
  endif()
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  tess_warnings(${name})
endfunction()
