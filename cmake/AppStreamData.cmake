# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# The AppStream data that software centres show. Their screenshots must be web addresses:
# with BAUM_SCREENSHOT_URL, the address under which the README's pictures (doc/images/) are
# published, the data shows both windows; without it, none (no address is made up).
set(BAUM_SCREENSHOT_URL "" CACHE STRING
    "The web address of doc/images/, for the screenshots in the AppStream data (none when empty)")

set(metainfo ${BAUM_APP_ID}.metainfo.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/${metainfo})
file(READ ${PROJECT_SOURCE_DIR}/data/${metainfo} content)
set(marker "  <!-- The screenshots, where the build names the web address of doc/images/ -->\n")
set(screenshots "")
if(BAUM_SCREENSHOT_URL)
    string(FIND "${content}" "${marker}" place)
    if(place EQUAL -1)
        message(FATAL_ERROR "data/${metainfo} lacks the line where the screenshots go:\n${marker}")
    endif()
    string(REGEX REPLACE "/+$" "" base "${BAUM_SCREENSHOT_URL}")
    string(REPLACE "&" "&amp;" base "${base}")
    string(CONCAT screenshots
        "  <screenshots>\n"
        "    <screenshot type=\"default\">\n"
        "      <caption>The window with the protocol of a tree of depth 6</caption>\n"
        "      <caption xml:lang=\"de\">Das Fenster mit dem Protokoll eines Baums der Tiefe 6</caption>\n"
        "      <image>${base}/hauptfenster.png</image>\n"
        "    </screenshot>\n"
        "    <screenshot>\n"
        "      <caption>The drawing window at line 80 of the protocol, its recursive call marked</caption>\n"
        "      <caption xml:lang=\"de\">Das Zeichnungsfenster bei Zeile 80 des Protokolls, ihr Aufruf unterlegt</caption>\n"
        "      <image>${base}/zeichnung.png</image>\n"
        "    </screenshot>\n"
        "  </screenshots>\n")
endif()
string(REPLACE "${marker}" "${screenshots}" content "${content}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${metainfo} CONTENT "${content}" @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
