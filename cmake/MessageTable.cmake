# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Turns a tab-separated message table into a C++ enum of message names and a table of
# their texts, so the texts stay data that a translator can edit. Each layer with texts of
# its own has its own table: `prefix` names the generated files (<prefix>Ids.h and
# <prefix>Texts.inc), `namespace` the namespace of their enum `Msg`.
function(baum_generate_message_table source out_dir prefix namespace)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
    file(STRINGS "${source}" lines ENCODING UTF-8)
    get_filename_component(source_name "${source}" NAME)
    set(enum_entries "")
    set(table_entries "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^#" OR line STREQUAL "")
            continue()
        endif()
        if(NOT line MATCHES "^([0-9]+)\t([A-Za-z]+)\t(.*)$")
            message(FATAL_ERROR "${source}: malformed line: ${line}")
        endif()
        set(text "${CMAKE_MATCH_3}")
        string(REPLACE "\"" "\\\"" text "${text}")
        string(APPEND enum_entries "    ${CMAKE_MATCH_2} = ${CMAKE_MATCH_1},\n")
        string(APPEND table_entries "    {Msg::${CMAKE_MATCH_2}, \"${text}\"},\n")
    endforeach()
    configure_file("${PROJECT_SOURCE_DIR}/cmake/MessageIds.h.in" "${out_dir}/${prefix}Ids.h" @ONLY)
    configure_file("${PROJECT_SOURCE_DIR}/cmake/MessageTexts.inc.in"
                   "${out_dir}/${prefix}Texts.inc" @ONLY)
endfunction()
