# Every look, one a line, in the order of their programs. The programs, the end-to-end
# tests, the packages and their launchers, menu entries and manual pages are all made from
# this list (cmake/ZrnovkaLooks.cmake); the programs' table, AllLooks() in
# layouts/AllLooks.cpp, names each look's function and is checked against it when
# configuring. A look is its folder layouts/<look>/: <Look>Look.cpp defines <Look>Look(), its
# two windows, and Look.cmake says what the look is built from, embeds and is called.
set(ZRNOVKA_LOOKS
  splash
  panels
  backdrop
)
