# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (posix threads, which C++
# threads and Qt need). ZRNOVKA_WINDOWS_PREFIXES lists the prefixes of the libraries
# scripts/build-windows.sh builds for Windows; they are searched like the MinGW sysroot.
# Tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_ASM_NASM_COMPILER nasm)

# try_compile projects re-read this file without the cache: the environment carries the list.
if(ZRNOVKA_WINDOWS_PREFIXES)
  set(ENV{ZRNOVKA_WINDOWS_PREFIXES} "${ZRNOVKA_WINDOWS_PREFIXES}")
else()
  set(ZRNOVKA_WINDOWS_PREFIXES "$ENV{ZRNOVKA_WINDOWS_PREFIXES}")
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${ZRNOVKA_WINDOWS_PREFIXES})
list(APPEND CMAKE_PREFIX_PATH ${ZRNOVKA_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(ZRNOVKA_WINE NAMES wine wine64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZRNOVKA_WINE})
