# Included from the top CMakeLists.txt when clang is on PATH: builds the topographic reader's fuzz
# target with that clang (tests/fuzz is a project of its own) and replays the corpus in ctest, so
# that an input that once crashed the reader stays fixed. Without libFuzzer nothing is added.
set(fuzz_probe ${CMAKE_BINARY_DIR}/fuzz-probe)
file(MAKE_DIRECTORY ${fuzz_probe})
file(WRITE ${fuzz_probe}/probe.cpp
     "#include <cstddef>\n#include <cstdint>\n"
     "extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n")
execute_process(
  COMMAND ${TOVAN_FUZZ_CXX} -fsanitize=fuzzer,address,undefined probe.cpp -o probe
  WORKING_DIRECTORY ${fuzz_probe} RESULT_VARIABLE fuzz_probe_result OUTPUT_QUIET ERROR_QUIET)

if(NOT fuzz_probe_result EQUAL 0)
  message(STATUS "Fuzz target: ${TOVAN_FUZZ_CXX} links no libFuzzer (libclang-rt-14-dev); skipped")
  return()
endif()
message(STATUS "Fuzz target: built with ${TOVAN_FUZZ_CXX}")

include(ExternalProject)
set(TOVAN_FUZZ_DIR ${CMAKE_BINARY_DIR}/fuzz)
ExternalProject_Add(topo_fuzz_build
  SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}
  BINARY_DIR ${TOVAN_FUZZ_DIR}
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${TOVAN_FUZZ_CXX} -DCMAKE_BUILD_TYPE=
  BUILD_ALWAYS ON
  INSTALL_COMMAND "")

# -runs=0: every input of the corpus and of the regressions (inputs that once failed, kept
# whatever the corpus becomes) once, no fuzzing; a failed check or a sanitizer report fails.
add_test(NAME TopoFuzz.CorpusReplay
         COMMAND ${TOVAN_FUZZ_DIR}/topo_fuzz -runs=0 ${CMAKE_CURRENT_LIST_DIR}/corpus
                 ${CMAKE_CURRENT_LIST_DIR}/regressions)
set_tests_properties(TopoFuzz.CorpusReplay PROPERTIES TIMEOUT 60)
