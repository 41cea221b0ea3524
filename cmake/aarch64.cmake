# Cross-compiling for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu:
#
#   scripts/arm64-sysroot.sh build-arm64/sysroot
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64.cmake \
#         -DARM64_SYSROOT=build-arm64/sysroot
#
# The C and C++ libraries come with the cross compiler; every other library
# (SDL2, libpng, FreeType, GoogleTest...) from ARM64_SYSROOT, Debian's :arm64
# packages unpacked into a folder. The build-time tools are built for the
# build machine (tools/HostTools.cmake), so building needs no emulator; the
# tests run under qemu-aarch64 where it is installed (qemu-user).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(ARM64_SYSROOT "$ENV{ARM64_SYSROOT}" CACHE PATH "Debian's :arm64 library packages unpacked (scripts/arm64-sysroot.sh)")
if(NOT ARM64_SYSROOT OR NOT EXISTS "${ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu")
  message(FATAL_ERROR "ARM64_SYSROOT '${ARM64_SYSROOT}' holds no ARM64 libraries: make it with scripts/arm64-sysroot.sh")
endif()
get_filename_component(ARM64_SYSROOT "${ARM64_SYSROOT}" ABSOLUTE)
# The compile checks of CMake's own read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ARM64_SYSROOT)

# Libraries, headers and packages from the two ARM64 trees only; programs
# from the build machine.
set(CMAKE_FIND_ROOT_PATH "${ARM64_SYSROOT}" /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} "${ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${ARM64_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${ARM64_SYSROOT}")
set(ENV{PKG_CONFIG_PATH} "")

# Debian keeps some headers in the architecture's own folder (SDL2's
# configuration), and the libraries' own dependencies are found at link time
# in the sysroot's library folders (PulseAudio's, which SDL2 links, in one of
# its own).
set(arm64_libraries "${ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu" "${ARM64_SYSROOT}/lib/aarch64-linux-gnu"
                    "${ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pulseaudio")
string(JOIN ":" arm64_library_path ${arm64_libraries})
set(CMAKE_C_FLAGS_INIT "-isystem ${ARM64_SYSROOT}/usr/include/aarch64-linux-gnu")
set(CMAKE_CXX_FLAGS_INIT "-isystem ${ARM64_SYSROOT}/usr/include/aarch64-linux-gnu")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-rpath-link,${arm64_library_path}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-Wl,-rpath-link,${arm64_library_path}")

# Tests (and GoogleTest's listing of them) run under the emulator, which
# loads the program's libraries from the sysroot.
find_program(QEMU_AARCH64 qemu-aarch64)
if(QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${QEMU_AARCH64};-L;${ARM64_SYSROOT}")
endif()
