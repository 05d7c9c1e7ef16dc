# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# The optimised builds use the build flags that Debian builds its own packages with: the stack
# protector, fortified libc calls, read-only relocations bound at start, and (where this
# Debian's dpkg does not add them yet) stack-clash protection and the processor's control-flow
# protection. The paths of the source tree are mapped to "." (and the build folder's to
# "build") so that the programs do not depend on where they were built. The linker's .comment section (compiler versions) is left
# out of the programs, as Debian's strip does.
if(NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
    return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    message(WARNING "dpkg-buildflags (dpkg-dev) is missing: the programs are built without Debian's hardening")
    return()
endif()

function(baum_debian_flags area variable)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${area}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    set(${variable} "${flags}" PARENT_SCOPE)
endfunction()
baum_debian_flags(CPPFLAGS cppflags)
baum_debian_flags(CXXFLAGS cxxflags)
baum_debian_flags(LDFLAGS ldflags)
foreach(flag -fstack-clash-protection)
    if(NOT cxxflags MATCHES "${flag}")
        string(APPEND cxxflags " ${flag}")
    endif()
endforeach()
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|amd64|i.86)$" AND NOT cxxflags MATCHES "-fcf-protection")
    string(APPEND cxxflags " -fcf-protection")
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$" AND NOT cxxflags MATCHES "-mbranch-protection")
    string(APPEND cxxflags " -mbranch-protection=standard")
endif()

# The build folder is mapped too, so that two builds of one commit in different folders
# give the same programs; and moc includes each header by its name within an include folder,
# not by a path from the build folder to the source tree, which differs between the two.
string(APPEND cxxflags " -ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
set(CMAKE_AUTOMOC_PATH_PREFIX ON)

# Debian's optimisation level (-O2) and debug information come first; the build type's own
# flags follow them.
string(PREPEND CMAKE_CXX_FLAGS "${cppflags} ${cxxflags} ")
string(PREPEND CMAKE_EXE_LINKER_FLAGS "${ldflags} ")

# Every program loses its .comment section right after it is linked.
list(APPEND CMAKE_CXX_LINK_EXECUTABLE "${CMAKE_OBJCOPY} --remove-section=.comment <TARGET>")
