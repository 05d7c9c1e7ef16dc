# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's documentation as Debian installs it, and the Debian package (cpack in a
# build folder) as Debian's own checker, lintian, wants it: a machine-readable copyright
# file, a changelog made from the version, compressed man pages and stripped programs.

set(BAUM_DEBIAN_MAINTAINER "Baumprotokoll-Entwickler <entwickler@baumprotokoll.invalid>")

# Compressed as Debian wants it: the best compression, and no name or time stamp in the
# header, so the same text gives the same file. Done when configuring, so that every build
# and install has it.
function(baum_gzip source output)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
    execute_process(COMMAND gzip -9nc "${source}" OUTPUT_FILE "${output}"
                    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(BAUM_DOC_DIR ${PROJECT_BINARY_DIR}/doc)
file(MAKE_DIRECTORY ${BAUM_DOC_DIR})
foreach(page baumprotokoll.1 baumprotokoll-cli.1)
    baum_gzip(${PROJECT_SOURCE_DIR}/doc/${page} ${BAUM_DOC_DIR}/${page}.gz)
    install(FILES ${BAUM_DOC_DIR}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# A native package's changelog: one entry for the version, dated when it is configured
# (SOURCE_DATE_EPOCH fixes the date for a reproducible build).
string(TIMESTAMP BAUM_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(CONFIGURE OUTPUT ${BAUM_DOC_DIR}/changelog @ONLY CONTENT
"@PROJECT_NAME@ (@PROJECT_VERSION@) unstable; urgency=medium

  * Version @PROJECT_VERSION@.

 -- @BAUM_DEBIAN_MAINTAINER@  @BAUM_CHANGELOG_DATE@
")
baum_gzip(${BAUM_DOC_DIR}/changelog ${BAUM_DOC_DIR}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright ${BAUM_DOC_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Its library dependencies come from the linked libraries; the window's font is no library,
# so it is named.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME baumprotokoll)
set(CPACK_PACKAGE_VENDOR "baumprotokoll")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Turtle-Grafik-Protokoll eines rekursiven Binärbaums")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Ein kleines Lernprogramm zur Rekursion: Aus einer Tiefe, einer Startlänge\n"
    "und einem Verkleinerungsfaktor schreibt es das Turtle-Grafik-Protokoll eines\n"
    "Binärbaums, einen Befehl je Zeile (VW, RW, DL 45, DR 90). Dazu gehört das\n"
    "Kommandozeilenwerkzeug baumprotokoll-cli, das dasselbe Protokoll schreibt und\n"
    "als SVG-Bild zeichnet.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BAUM_DEBIAN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-extra, qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Stripped programs in the package; cmake --install keeps their symbols. (No -dbgsym package:
# CPack 3.25 writes its build folder's paths into that package's md5sums.)
set(CPACK_STRIP_FILES ON)
include(CPack)
