# Cross-compiles the product for 32-bit Windows with Debian's mingw-w64 (g++-mingw-w64-i686):
#
#   cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
#
# The win32 thread model, because the product starts no thread: its DLL then needs no
# winpthread.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(target_triple i686-w64-mingw32)
set(CMAKE_C_COMPILER ${target_triple}-gcc-win32)
set(CMAKE_CXX_COMPILER ${target_triple}-g++-win32)
set(CMAKE_RC_COMPILER ${target_triple}-windres)
set(CMAKE_DLLTOOL ${target_triple}-dlltool)

set(CMAKE_FIND_ROOT_PATH /usr/${target_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
