# The looks as the build sees them: the list (layouts/Looks.cmake) and what each look's folder
# says about it.
include(${PROJECT_SOURCE_DIR}/layouts/Looks.cmake)

# zrnovka_look(look): sets, for that look, LOOK (its name), PROGRAM (seedquiz-<look>),
# APP_ID (the id its desktop entry, its metadata and its Windows shortcut carry, and the
# program gives itself: cz.zrnovka.seedquiz_<look>) and what its Look.cmake sets:
# LOOK_SOURCES (its definitions, relative to its folder), LOOK_PICTURES (embedded, relative
# to its folder), LOOK_NAME and LOOK_DESCRIPTION in English and, with _CS, in Czech.
macro(zrnovka_look look)
  set(LOOK ${look})
  set(PROGRAM seedquiz-${look})
  string(REPLACE "-" "_" APP_ID ${ZRNOVKA_APP_ID_PREFIX}.${PROGRAM}) # AppStream ids take no hyphens
  set(LOOK_SOURCES)
  set(LOOK_PICTURES)
  include(${PROJECT_SOURCE_DIR}/layouts/${look}/Look.cmake)
endmacro()

# The quiz programs, one per look, in the list's order.
set(ZRNOVKA_QUIZ_PROGRAMS)
foreach(look ${ZRNOVKA_LOOKS})
  list(APPEND ZRNOVKA_QUIZ_PROGRAMS seedquiz-${look})
endforeach()

# zrnovka_roff_programs(out conjunction [after]): the quiz programs for a manual page, in bold,
# as a Czech sentence names them ("A, B a C"), the last one followed by the punctuation after.
function(zrnovka_roff_programs out conjunction)
  list(LENGTH ZRNOVKA_QUIZ_PROGRAMS count)
  math(EXPR last "${count} - 1")
  math(EXPR before_last "${count} - 2")
  set(text)
  set(index 0)
  foreach(program ${ZRNOVKA_QUIZ_PROGRAMS})
    string(REPLACE "-" "\\-" program ${program})
    if(index EQUAL last AND ARGC GREATER 2)
      string(APPEND text ".BR ${program} ${ARGV2}")
    elseif(index EQUAL last)
      string(APPEND text ".B ${program}")
    elseif(index EQUAL before_last)
      string(APPEND text ".B ${program}\n${conjunction}\n")
    else()
      string(APPEND text ".BR ${program} ,\n")
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
