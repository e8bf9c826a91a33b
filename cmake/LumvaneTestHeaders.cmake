# Precompiled headers for the tests. Parsing <QTest> and Qt Core was most of
# the time a test file took to compile; now it is done once per flavour and
# every test target reuses the result. QtTest's header reads differently when
# QtGui or QtWidgets is linked, and a precompiled header fits only sources
# compiled with the same module macros: hence one flavour per module set.
# QtTest also defines each target's own folders as macros that its header
# reads; they would differ between the holder and every user, so the tests
# go without them (QFINDTESTDATA still looks beside the source file).

set(LUMVANE_TEST_HEADERS
  <QByteArray>
  <QCoreApplication>
  <QDir>
  <QElapsedTimer>
  <QFile>
  <QFileInfo>
  <QHash>
  <QList>
  <QObject>
  <QSet>
  <QString>
  <QStringList>
  <QTemporaryDir>
  <QTest>
  <QThread>
  <algorithm>
  <condition_variable>
  <functional>
  <memory>
  <mutex>
  <optional>
  <thread>
  <vector>)

function(lumvane_drop_test_folder_macros target)
  target_compile_options(${target} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
endfunction()

# The target holding the precompiled header for tests that link `module`
# (Test, Gui, Widgets or WebEngineWidgets); made on first use.
function(lumvane_test_header_holder module out_var)
  string(TOLOWER ${module} flavour)
  set(holder lumvane_test_pch_${flavour})
  if(NOT TARGET ${holder})
    set(source ${PROJECT_BINARY_DIR}/tests/${holder}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Compiled only to make the tests' precompiled header.\n")
    # Imported Qt targets are seen only where they were looked for.
    find_package(Qt6 6.4 REQUIRED COMPONENTS ${module})
    add_library(${holder} OBJECT ${source})
    lumvane_target_defaults(${holder})
    set_target_properties(${holder} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${holder} PRIVATE Qt6::Core Qt6::Test Qt6::${module})
    lumvane_drop_test_folder_macros(${holder})
    target_precompile_headers(${holder} PRIVATE ${LUMVANE_TEST_HEADERS})
  endif()
  set(${out_var} ${holder} PARENT_SCOPE)
endfunction()

# Gives each of `targets` the precompiled header of the Qt modules it reaches.
# A flavour that only one target would use is not worth making. AUTOMOC's
# mocs_compilation.cpp is mostly empty in tests (their classes include their
# own .moc), so it goes without: loading the header would cost more.
function(lumvane_share_test_headers)
  set(flavours "")
  foreach(target IN LISTS ARGN)
    lumvane_linked_items(${target} linked)
    set(module Test)
    if(linked MATCHES "(^|;)Qt6?::WebEngineWidgets(;|$)")
      set(module WebEngineWidgets)
    elseif(linked MATCHES "(^|;)Qt6?::Widgets(;|$)")
      set(module Widgets)
    elseif(linked MATCHES "(^|;)Qt6?::Gui(;|$)")
      set(module Gui)
    endif()
    list(APPEND flavours ${module})
    list(APPEND users_${module} ${target})
  endforeach()
  list(REMOVE_DUPLICATES flavours)
  foreach(module IN LISTS flavours)
    list(LENGTH users_${module} count)
    if(count LESS 2)
      continue()
    endif()
    lumvane_test_header_holder(${module} holder)
    foreach(target IN LISTS users_${module})
      lumvane_drop_test_folder_macros(${target})
      target_precompile_headers(${target} REUSE_FROM ${holder})
      get_target_property(binary_dir ${target} BINARY_DIR)
      set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endforeach()
  endforeach()
endfunction()
