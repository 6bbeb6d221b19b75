include(GoogleTest)

# The source tree as the tests name it. A Windows build's tests run under Wine on this host,
# which shows the host's root as drive Z:; a bare /path would be looked for on the drive of
# the working directory (a scratch folder on C:).
set(ZRNOVKA_TEST_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
if(WIN32 AND CMAKE_CROSSCOMPILING)
  set(ZRNOVKA_TEST_SOURCE_DIR "Z:${PROJECT_SOURCE_DIR}")
  # Qt's offscreen platform on Windows knows the fonts of one folder only: the faces the
  # Linux tests draw with are linked into one.
  include(ZrnovkaStandInFonts)
  set(ZRNOVKA_TEST_FONT_DIR "${CMAKE_BINARY_DIR}/test-fonts")
  zrnovka_link_stand_in_fonts("${ZRNOVKA_TEST_FONT_DIR}")
endif()

# How many times longer than usual the tests may take: the sanitizer build runs them several
# times slower and raises this (scripts/sanitize.sh).
set(ZRNOVKA_TEST_TIME_SCALE 1 CACHE STRING "Factor applied to every test's own time limit")

# zrnovka_scaled_timeout(<variable> <seconds>): the time limit for a test, scaled as above.
function(zrnovka_scaled_timeout variable seconds)
  math(EXPR scaled "${seconds} * ${ZRNOVKA_TEST_TIME_SCALE}")
  set(${variable} ${scaled} PARENT_SCOPE)
endfunction()

# zrnovka_add_test(<name> [QT [ON_DISPLAY]] [TIMEOUT <seconds>] SOURCES <file>... [LIBRARIES <library>...])
# One test executable with the shared test support. A GoogleTest suite registers each of its
# cases with CTest; a Qt Test suite (QT) runs as one test, on the offscreen platform with
# fixed fonts and no desktop settings, so pictures of windows are repeatable, or with
# ON_DISPLAY on the platform's own window system, on the display the run gives. Every test
# it registers carries the label <name>, so `ctest -L` picks a suite's tests by the target
# that runs them (scripts/sanitize.sh <target>).
function(zrnovka_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "QT;ON_DISPLAY" "TIMEOUT" "SOURCES;LIBRARIES")
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE zrnovka_test_support ${ARG_LIBRARIES})
  set(properties LABELS ${name})
  if(ARG_TIMEOUT)
    zrnovka_scaled_timeout(timeout ${ARG_TIMEOUT})
    list(APPEND properties TIMEOUT ${timeout})
  endif()
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ${properties})
    if(ARG_ON_DISPLAY)
      # A static Qt on Windows links its windows platform, which draws on Wine's display.
    elseif(WIN32)
      # A static Qt links only the windows platform unless told; Wine hands a Windows
      # program its QT_ variables only when they are named WINEQT_.
      qt_import_plugins(${name} INCLUDE Qt6::QOffscreenIntegrationPlugin)
      set_tests_properties(${name} PROPERTIES ENVIRONMENT
                           "WINEQT_QPA_PLATFORM=offscreen;WINEQT_QPA_FONTDIR=Z:${ZRNOVKA_TEST_FONT_DIR}")
    else()
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=")
    endif()
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    # A cross build lists a suite's cases when the tests run, under the emulator the run
    # sets up, not while building; a program's first start there takes seconds.
    set(discovery)
    if(CMAKE_CROSSCOMPILING)
      set(discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120)
    endif()
    gtest_discover_tests(${name} ${discovery} PROPERTIES ${properties})
  endif()
endfunction()
