# LUMVANE_SANITIZE: a list of sanitizers every target is built with, for
# example "address;undefined", or "thread". The tests then run with leak
# detection on and stop at the first undefined behaviour or data race; see
# docs/testing.md.
set(LUMVANE_SANITIZE "" CACHE STRING "Sanitizers for every target, e.g. address;undefined")

set(LUMVANE_SANITIZER_TEST_ENV "")
# For programs the build runs to draw pictures: they are tools, not under
# test, so a sanitized build neither checks their leaks nor their threads.
set(LUMVANE_SANITIZER_TOOL_ENV "ASAN_OPTIONS=detect_leaks=0" "TSAN_OPTIONS=report_bugs=0")
if(LUMVANE_SANITIZE)
  list(JOIN LUMVANE_SANITIZE "," lumvane_sanitizers)
  # Line tables are all a sanitizer report needs (functions, files, lines);
  # full debug information would make each of the hundred test programs
  # several times larger, and CI machines share a disk that can run short.
  add_compile_options(-fsanitize=${lumvane_sanitizers} -fno-omit-frame-pointer -fno-sanitize-recover=all -g1)
  add_link_options(-fsanitize=${lumvane_sanitizers})
  set(lumvane_suppressions ${CMAKE_CURRENT_LIST_DIR}/sanitizers)
  # die_after_fork=0: tests start programs (lumvane-cli, mount) from
  # processes that run threads; the child only executes the program.
  set(LUMVANE_SANITIZER_TEST_ENV
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0"
    "LSAN_OPTIONS=suppressions=${lumvane_suppressions}/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=${lumvane_suppressions}/ubsan.supp"
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:die_after_fork=0:suppressions=${lumvane_suppressions}/tsan.supp")
endif()
