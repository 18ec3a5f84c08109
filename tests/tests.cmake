# The tests, which BUILD_TESTING turns on: QtTest suites run by CTest (those of one platform alone
# in tests/posix/ or tests/windows/), draw-order's check, and on Windows the helpers of the Wine
# check. Each is labelled `suite`, and `quick`: script/test runs it (tests/checks.cmake lists the
# other checks and their labels).
enable_testing()
find_package(Qt6 REQUIRED COMPONENTS Test)
# Qt's private Gui API, for the notices a screen reader is handed: Qt 6.9 and later make it a
# package of its own, which earlier Qt defines with Gui.
if(NOT TARGET Qt6::GuiPrivate)
    find_package(Qt6 REQUIRED COMPONENTS GuiPrivate)
endif()
function(namedraw_suite_labels)
    set_tests_properties(${ARGN} PROPERTIES LABELS "quick;suite" TIMEOUT 900)
endfunction()
function(namedraw_test name)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/${NAMEDRAW_PLATFORM}/${name}.cpp)
        qt_add_executable(${name} tests/${NAMEDRAW_PLATFORM}/${name}.cpp)
    else()
        qt_add_executable(${name} tests/${name}.cpp)
    endif()
    target_include_directories(${name} PRIVATE tests/support tests/${NAMEDRAW_PLATFORM})
    target_link_libraries(${name} PRIVATE drawing Qt6::Test namedraw_warnings)
    add_test(NAME ${name} COMMAND ${name})
    namedraw_suite_labels(${name})
    # A runtime folder of the build's own: without one, as under CI, Qt makes /tmp/runtime-USER.
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/runtime")
    # A build for another architecture runs under qemu-user, several times slower: QtTest's
    # watchdog, which ends a test function after 5 minutes, waits an hour there.
    if(CMAKE_CROSSCOMPILING AND NOT WIN32)
        set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT QTEST_FUNCTION_TIMEOUT=3600000)
    endif()
endfunction()

namedraw_test(tst_stringlist)
namedraw_test(tst_linebox)
namedraw_test(tst_namestext)
namedraw_test(tst_codepages)
namedraw_test(tst_namesfile)
namedraw_test(tst_fileerrors)
namedraw_test(tst_drawing)
namedraw_test(tst_fairness)
namedraw_test(tst_window)
namedraw_test(tst_memo)
namedraw_test(tst_spokennotices)
namedraw_test(tst_translations)
namedraw_test(tst_badinput)
namedraw_test(tst_load)
if(WIN32)
    # The table of code pages against Windows' own; a names file another program holds open; the
    # program file's icon (its version and manifest are checked by tests/windows/wine-check).
    namedraw_test(tst_windowscodepages)
    namedraw_test(tst_heldfile)
    namedraw_test(tst_programfile)
else()
    # The locale's code page as the environment names it; reads that fail for want of a resource
    # (open files, permission, memory), each produced for real.
    namedraw_test(tst_localecodepage)
    namedraw_test(tst_resourcefailures)
    # ICU's data for Windows, checked against the converters where Linux's ICU can name them.
    namedraw_test(tst_icudata)
    target_link_libraries(tst_icudata PRIVATE ICU::uc)
    target_compile_definitions(tst_icudata PRIVATE
        NAMEDRAW_ICU_DATA="${CMAKE_CURRENT_SOURCE_DIR}/dist/windows/icu-data")
endif()
# The fuzz target's seed corpus, each input run once without libFuzzer.
add_executable(names-replay tests/fuzz/NamesFuzz.cpp tests/fuzz/ReplayMain.cpp)
target_link_libraries(names-replay PRIVATE drawing namedraw_warnings)
# Under Wine, tests/windows/wine-check runs them; a build for arm64 runs them under qemu-user.
if(NOT WIN32)
    add_test(NAME names-corpus COMMAND names-replay ${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/corpus)
    add_test(NAME draw-order COMMAND tests/checks/draw-order-check $<TARGET_FILE:draw-order>
             WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    namedraw_suite_labels(names-corpus draw-order)
endif()
target_link_libraries(tst_codepages PRIVATE ICU::uc)
target_link_libraries(tst_window PRIVATE ui Qt6::GuiPrivate)
target_link_libraries(tst_memo PRIVATE ui)
target_link_libraries(tst_spokennotices PRIVATE ui Qt6::GuiPrivate)
target_link_libraries(tst_translations PRIVATE ui)
target_link_libraries(tst_badinput PRIVATE ui)
target_link_libraries(tst_load PRIVATE ui)
if(WIN32)
    # Static Qt links only the Windows platform in by default; the tests run on the offscreen one.
    foreach(test tst_window tst_memo tst_spokennotices tst_translations tst_badinput tst_load)
        qt_import_plugins(${test} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    endforeach()
endif()

if(WIN32)
    # For the Wine check: a stand-in for Windows' UI Automation library that records the
    # notifications a program raises, and a program that wakes a window's UI Automation as a
    # screen reader's first contact does.
    enable_language(C)
    add_library(uia-standin SHARED tests/windows/UiaStandIn.c tests/windows/UiaStandIn.def)
    target_link_libraries(uia-standin PRIVATE oleaut32)
    add_executable(uia-wake tests/windows/UiaWake.c)
    set_target_properties(uia-standin uia-wake PROPERTIES C_STANDARD 11)
    set_target_properties(uia-standin PROPERTIES OUTPUT_NAME UIAutomationCore PREFIX "")
endif()
