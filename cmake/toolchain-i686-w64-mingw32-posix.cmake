# Cross build for 32-bit Windows with the posix thread model, which GoogleTest
# needs: the test programs. The shipped installer is built with the default
# compilers (toolchain-i686-w64-mingw32.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-i686-w64-mingw32.cmake)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_ASM_COMPILER i686-w64-mingw32-gcc-posix)
