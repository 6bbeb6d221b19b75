# The web build (scripts/build-web.sh, cmake/wasm-emscripten.cmake): what every program
# compiled for the browser needs beyond what Qt's wasm platform gives it.

# A picture error unwinds as an exception to the application's handler. Qt's wasm build has
# no exceptions of its own and turns their catching off for whatever links it; the
# programs need it on, when compiling and when linking.
add_compile_options(-sDISABLE_EXCEPTION_CATCHING=0)
get_target_property(_zrnovka_qt_link_options Qt6::Platform INTERFACE_LINK_OPTIONS)
if(_zrnovka_qt_link_options)
  list(TRANSFORM _zrnovka_qt_link_options REPLACE "DISABLE_EXCEPTION_CATCHING=1" "DISABLE_EXCEPTION_CATCHING=0")
  set_target_properties(Qt6::Platform PROPERTIES INTERFACE_LINK_OPTIONS "${_zrnovka_qt_link_options}")
endif()

# zrnovka_web_program(target fonts): makes the program a page's: the folder of faces
# preloaded into its file system, and the runtime functions Qt's platform calls from
# JavaScript, and its file system and run dependencies, through which the page gives it the
# picture set (packaging/web/start.js) and the tests change the set under it.
function(zrnovka_web_program target fonts)
  target_link_options(${target} PRIVATE "SHELL:--preload-file ${fonts}@/fonts"
                      "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16,FS,addRunDependency,removeRunDependency"
                      "SHELL:-s INITIAL_MEMORY=50MB")
endfunction()
