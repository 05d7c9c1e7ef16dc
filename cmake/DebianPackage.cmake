# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's documentation as Debian installs it, and the Debian package (cpack in a
# build folder) as Debian's own checker, lintian, wants it: a machine-readable copyright
# file, a changelog made from the version, compressed man pages and stripped programs.

# The package is dated by the last commit, not by the day it is built, so that two builds of
# one commit are the same; SOURCE_DATE_EPOCH, when set, has the last word.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE git_status ERROR_QUIET)
    if(git_status EQUAL 0 AND commit_time)
        set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
    endif()
endif()

# The maintainer of a package built here is whoever builds and hands it on, named in
# BAUM_MAINTAINER as Debian's Maintainer field wants it ("Name <address>"); the default names
# the project, with an address that reaches nobody.
set(BAUM_MAINTAINER "Die Entwickler von baumprotokoll <baumprotokoll@baumprotokoll.invalid>" CACHE STRING
    "The Debian package's maintainer: Name <address>")
if(NOT BAUM_MAINTAINER MATCHES "^[^<>]+ <[^<> ]+@[^<> ]+>$")
    message(FATAL_ERROR "BAUM_MAINTAINER must read \"Name <address>\", not \"${BAUM_MAINTAINER}\"")
endif()

# Compressed as Debian wants it: the best compression, and no name or time stamp in the
# header, so the same text gives the same file. Done when configuring, so that every build
# and install has it.
function(baum_gzip source output)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
    execute_process(COMMAND gzip -9nc "${source}" OUTPUT_FILE "${output}"
                    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The English pages are the default; man shows the German ones under a German locale.
set(BAUM_DOC_DIR ${PROJECT_BINARY_DIR}/doc)
foreach(language en de)
    file(MAKE_DIRECTORY ${BAUM_DOC_DIR}/${language})
    set(man_dir ${CMAKE_INSTALL_MANDIR}/${language}/man1)
    if(language STREQUAL en)
        set(man_dir ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
    foreach(page baumprotokoll.1 baumprotokoll-cli.1)
        baum_gzip(${PROJECT_SOURCE_DIR}/doc/${language}/${page}
                  ${BAUM_DOC_DIR}/${language}/${page}.gz)
        install(FILES ${BAUM_DOC_DIR}/${language}/${page}.gz DESTINATION ${man_dir})
    endforeach()
endforeach()

# A native package's changelog: one entry for the version, dated by SOURCE_DATE_EPOCH.
string(TIMESTAMP BAUM_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(CONFIGURE OUTPUT ${BAUM_DOC_DIR}/changelog @ONLY CONTENT
"@PROJECT_NAME@ (@PROJECT_VERSION@) unstable; urgency=medium

  * Version @PROJECT_VERSION@.

 -- @BAUM_MAINTAINER@  @BAUM_CHANGELOG_DATE@
")
baum_gzip(${BAUM_DOC_DIR}/changelog ${BAUM_DOC_DIR}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright ${BAUM_DOC_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# What lintian reports and why it does not apply, where lintian reads it: only in the package,
# not in an installation of one's own.
option(BAUM_DEBIAN_PACKAGE "The build of the Debian package: install lintian's overrides too" OFF)
if(BAUM_DEBIAN_PACKAGE)
    install(FILES ${PROJECT_SOURCE_DIR}/data/baumprotokoll.lintian-overrides RENAME baumprotokoll
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
endif()

# Its library dependencies come from the linked libraries; the window's font and Qt's German
# texts are no libraries, so they are named. Wayland's plugin is recommended: the program
# prefers X11 (XWayland) where both are there, and uses Wayland where only Wayland is.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME baumprotokoll)
set(CPACK_PACKAGE_VENDOR "baumprotokoll")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turtle-graphics protocol of a recursive binary tree")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A small German program for learning recursion. From a depth, a start length\n"
    "and a reduction factor it writes the turtle-graphics protocol of a binary\n"
    "tree, one command a line: VW (forward), RW (backward), DL 45 (turn left) and\n"
    "DR 90 (turn right).\n"
    ".\n"
    "A second window draws the protocol line by line beside its text: the lines\n"
    "up to the caret in full colour, the later ones faint, and the recursive call\n"
    "of the line marked. It plays the protocol at a chosen speed, so that the tree\n"
    "grows as the turtle draws it, and saves the picture as SVG or PNG.\n"
    ".\n"
    "The command-line tool baumprotokoll-cli writes the same protocol for scripts\n"
    "and worksheets, and draws it as an SVG picture or animation.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BAUM_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-extra, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The control files' and the folders' modes as Debian's policy has them, whatever the umask.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageModes.cmake)
# Stripped programs in the package; cmake --install keeps their symbols. (No -dbgsym package:
# CPack 3.25 writes its build folder's paths into that package's md5sums.)
set(CPACK_STRIP_FILES ON)
include(CPack)
