# Builds for the browser (WebAssembly) with Debian's emscripten. ZRNOVKA_WEB_PREFIXES lists
# the prefixes of the libraries scripts/build-web.sh builds for the web; they are searched
# like emscripten's sysroot. The programs run in a browser only, never under Node.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# try_compile projects re-read this file without the cache: the environment carries the list.
if(ZRNOVKA_WEB_PREFIXES)
  set(ENV{ZRNOVKA_WEB_PREFIXES} "${ZRNOVKA_WEB_PREFIXES}")
else()
  set(ZRNOVKA_WEB_PREFIXES "$ENV{ZRNOVKA_WEB_PREFIXES}")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${ZRNOVKA_WEB_PREFIXES})
list(APPEND CMAKE_PREFIX_PATH ${ZRNOVKA_WEB_PREFIXES})
