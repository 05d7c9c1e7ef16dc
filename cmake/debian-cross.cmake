# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for another Debian architecture (`make test-cross`): BAUM_CROSS_ARCH names it
# (arm64, armhf, i386, ppc64el, s390x), BAUM_CROSS_SYSROOT is the folder in which
# scripts/install-cross-deps.sh unpacked Qt Core for it. Debian's cross tool chain compiles
# against its own C library and Qt from that folder; moc is the machine's own.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BAUM_CROSS_ARCH BAUM_CROSS_SYSROOT)
foreach(variable DEB_HOST_GNU_TYPE DEB_HOST_GNU_CPU DEB_HOST_MULTIARCH DEB_BUILD_MULTIARCH)
    execute_process(COMMAND dpkg-architecture -a ${BAUM_CROSS_ARCH} -q ${variable}
                    OUTPUT_VARIABLE ${variable} OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${DEB_HOST_GNU_CPU})
set(CMAKE_CXX_COMPILER ${DEB_HOST_GNU_TYPE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${DEB_HOST_MULTIARCH})
# dpkg-buildflags gives the flags of the target's packages.
set(ENV{DEB_HOST_ARCH} ${BAUM_CROSS_ARCH})

# Libraries, headers and CMake files of the target only; programs (moc) of the machine.
set(CMAKE_FIND_ROOT_PATH ${BAUM_CROSS_SYSROOT} /usr/${DEB_HOST_GNU_TYPE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${DEB_BUILD_MULTIARCH}/cmake)

# The libraries that Qt Core needs in turn are found in the same folder when linking.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-Wl,-rpath-link,${BAUM_CROSS_SYSROOT}/usr/lib/${DEB_HOST_MULTIARCH}:${BAUM_CROSS_SYSROOT}/lib/${DEB_HOST_MULTIARCH}")
