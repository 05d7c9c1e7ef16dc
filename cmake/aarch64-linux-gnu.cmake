# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for arm64 on Debian (`make test-arm64`): Debian's cross tool chain, Qt 6 for
# arm64 from multiarch, moc and uic from the machine's own Qt, and qemu-aarch64 to run what
# was built (ctest runs every test through it).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Libraries and headers of the target only; programs (moc, uic) of the machine.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# The programs run on the multiarch libc6:arm64 that Qt for arm64 brings, with its own
# /lib/ld-linux-aarch64.so.1. Not with -L /usr/aarch64-linux-gnu: that dynamic loader belongs to
# the cross tool chain's copy of the C library, which is a different build, and a program
# that starts a thread hangs in it.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
