# Every look, one a line, in the order of their programs. The programs, AllLooks(), the
# end-to-end tests, the packages and their launchers, menu entries and manual pages are all
# made from this list (cmake/ZrnovkaLooks.cmake); scripts/run.sh reads it too. A look is its
# folder layouts/<look>/: <Look>Look.cpp defines <Look>Look(), its two windows, and
# Look.cmake says what the look embeds and what it is called.
set(ZRNOVKA_LOOKS
  splash
  panels
  backdrop
)
