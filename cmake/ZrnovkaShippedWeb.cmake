# The web version the packages ship, for the teacher's window to export a set as a web page
# from (tools/teacher/library/WebPagePublishing.h): a folder scripts/build-web.sh built
# (build-web/zrnovka-web). None when empty, and the window says the web version is not
# installed.
set(ZRNOVKA_WEB_FOLDER "" CACHE PATH "A built web version (build-web/zrnovka-web) to install, or empty for none")

# zrnovka_install_web_folder(destination [install() arguments...]): installs it there, without
# its sample set, which the window replaces with the teacher's set on every export anyway.
function(zrnovka_install_web_folder destination)
  if(NOT ZRNOVKA_WEB_FOLDER)
    return()
  endif()
  foreach(file index.html seedquiz-web.wasm)
    if(NOT EXISTS "${ZRNOVKA_WEB_FOLDER}/${file}")
      message(FATAL_ERROR "ZRNOVKA_WEB_FOLDER (${ZRNOVKA_WEB_FOLDER}) is no built web version: it has no ${file}. "
                          "Run scripts/build-web.sh, or leave it empty.")
    endif()
  endforeach()
  install(DIRECTORY "${ZRNOVKA_WEB_FOLDER}/" DESTINATION ${destination} ${ARGN}
          PATTERN obr EXCLUDE PATTERN obr.txt EXCLUDE PATTERN obr.dat EXCLUDE)
endfunction()
