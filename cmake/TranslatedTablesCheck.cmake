# SPDX-License-Identifier: GPL-3.0-or-later
# Runs as a test: compiles each text table of a translated interface language
# with lrelease, as the build does, and fails when lrelease reports anything
# but a clean result: an unfinished, obsolete or vanished message, a text it
# ignored, or any warning.
#
#   cmake -DLRELEASE=<lrelease> -DFILES=<a.ts|b.ts> -P TranslatedTablesCheck.cmake
string(REPLACE "|" ";" FILES "${FILES}")
if(NOT FILES)
    message(FATAL_ERROR "no translated table to check")
endif()
set(failures "")
foreach(file IN LISTS FILES)
    get_filename_component(stem "${file}" NAME_WE)
    set(qm "${CMAKE_CURRENT_BINARY_DIR}/translated-tables-check/${stem}.qm")
    file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/translated-tables-check")
    execute_process(COMMAND "${LRELEASE}" -idbased "${file}" -qm "${qm}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(clean TRUE)
    if(NOT result EQUAL 0)
        set(clean FALSE)
    endif()
    # The one line of a clean run: "Generated N translation(s) (N finished and 0 unfinished)".
    string(REGEX REPLACE "Updating '[^']*'\\.\\.\\.\n" "" rest "${output}")
    string(REGEX REPLACE "    Generated [0-9]+ translation\\(s\\) \\([0-9]+ finished and 0 unfinished\\)\n" "" rest "${rest}")
    string(STRIP "${rest}" rest)
    if(NOT rest STREQUAL "")
        set(clean FALSE)
    endif()
    file(READ "${file}" content)
    if(content MATCHES "type=\"(unfinished|obsolete|vanished)\"")
        set(clean FALSE)
        string(APPEND output "    holds a message of type ${CMAKE_MATCH_1}\n")
    endif()
    if(NOT clean)
        string(APPEND failures "${file}:\n${output}\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "lrelease does not report a clean table:\n${failures}")
endif()
