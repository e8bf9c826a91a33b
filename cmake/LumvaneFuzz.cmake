# LUMVANE_FUZZ: builds the libFuzzer targets of fuzz/ (clang only) and
# registers each as a CTest test (label "fuzz") that runs it for
# LUMVANE_FUZZ_SECONDS on its seed corpus. Every target of such a build
# carries the fuzzer's coverage instrumentation, and AddressSanitizer with
# UndefinedBehaviorSanitizer unless LUMVANE_SANITIZE names others. See
# docs/testing.md.
option(LUMVANE_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
set(LUMVANE_FUZZ_SECONDS 10 CACHE STRING "Seconds the test command runs each fuzz target")

if(LUMVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "LUMVANE_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
  if(NOT LUMVANE_SANITIZE)
    set(LUMVANE_SANITIZE "address;undefined" CACHE STRING "Sanitizers for every target, e.g. address;undefined" FORCE)
  endif()
endif()
