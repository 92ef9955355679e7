# SPDX-License-Identifier: GPL-3.0-or-later
# Script mode: reads the English translation file of a text catalogue and writes
#   IDS_FILE      one line per message id:   <MACRO>_ID("id")
#   KEYS_FILE     one line per id that is an identifier:   <MACRO>(id)
#                 (ids built at run time, such as "textMName_ggml-tiny", are not,
#                 nor the counted texts, whose wording depends on a number)
#   LUPDATE_FILE  the ids with their English wording, in the form lupdate reads
#                 (//% "wording" before QT_TRID_NOOP("id")), so that updating the
#                 other languages takes every id and its wording from the English file.
#
#   cmake -DTS_FILE=... -DMACRO=... -DIDS_FILE=... [-DKEYS_FILE=...] -DLUPDATE_FILE=... -P TextCatalogueSources.cmake
#
# The English file is the catalogue: every message must carry its wording as
# source and as finished translation, the two alike, and every id must be
# unique. A file that breaks this stops the build with the offending id named.
# Outputs are rewritten only when their content changes, so that editing a
# wording rebuilds nothing but the translations.

cmake_minimum_required(VERSION 3.25)

foreach(var TS_FILE MACRO IDS_FILE LUPDATE_FILE)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "TextCatalogueSources: ${var} is not set")
    endif()
endforeach()

file(READ "${TS_FILE}" content)

function(decode_xml text out)
    if(text MATCHES "&#")
        message(FATAL_ERROR "${TS_FILE}: numeric character references are not supported: ${text}")
    endif()
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(c_literal text out)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Only the file name: the checkout's folder would make every copy of the
# outputs differ, and the compiler cache miss them in another checkout.
get_filename_component(ts_name "${TS_FILE}" NAME)
set(ids_text "// Generated from ${ts_name}; do not edit.\n")
set(keys_text "${ids_text}")
set(lupdate_text "${ids_text}// Read by lupdate only, never compiled.\nstatic const char* const ids[] = {\n")
set(seen "")
set(count 0)

set(rest "${content}")
while(TRUE)
    string(FIND "${rest}" "<message id=\"" start)
    if(start EQUAL -1)
        break()
    endif()
    math(EXPR start "${start} + 13")
    string(SUBSTRING "${rest}" ${start} -1 rest)
    string(FIND "${rest}" "</message>" stop)
    if(stop EQUAL -1)
        message(FATAL_ERROR "${TS_FILE}: a message is not closed")
    endif()
    string(SUBSTRING "${rest}" 0 ${stop} msg)
    string(SUBSTRING "${rest}" ${stop} -1 rest)

    string(FIND "${msg}" "\"" idEnd)
    string(SUBSTRING "${msg}" 0 ${idEnd} id)
    decode_xml("${id}" id)
    if(id STREQUAL "")
        message(FATAL_ERROR "${TS_FILE}: a message has an empty id")
    endif()
    list(FIND seen "${id}" before)
    if(NOT before EQUAL -1)
        message(FATAL_ERROR "${TS_FILE}: the id ${id} appears twice")
    endif()
    list(APPEND seen "${id}")

    if(NOT msg MATCHES "<source>([^<]*)</source>")
        message(FATAL_ERROR "${TS_FILE}: ${id} has no English wording as source")
    endif()
    set(source "${CMAKE_MATCH_1}")
    if(msg MATCHES "<translation type=")
        message(FATAL_ERROR "${TS_FILE}: ${id} is not a finished translation")
    endif()
    # A counted text ("%n rows") holds its English singular and plural forms.
    set(counted FALSE)
    if(msg MATCHES "numerus=\"yes\"")
        set(counted TRUE)
        if(NOT msg MATCHES "<translation><numerusform>[^<]+</numerusform><numerusform>[^<]+</numerusform></translation>")
            message(FATAL_ERROR "${TS_FILE}: ${id} needs its two English forms as translation")
        endif()
    else()
        if(NOT msg MATCHES "<translation>([^<]*)</translation>")
            message(FATAL_ERROR "${TS_FILE}: ${id} has no English wording as translation")
        endif()
        if(source STREQUAL "" OR NOT source STREQUAL CMAKE_MATCH_1)
            message(FATAL_ERROR "${TS_FILE}: ${id} needs the same non-empty wording as source and translation")
        endif()
    endif()

    decode_xml("${source}" wording)
    c_literal("${id}" idLiteral)
    c_literal("${wording}" wordingLiteral)
    string(APPEND ids_text "${MACRO}_ID(${idLiteral})\n")
    string(APPEND lupdate_text "    //% ${wordingLiteral}\n    QT_TRID_NOOP(${idLiteral}),\n")
    if(id MATCHES "^[A-Za-z_][A-Za-z0-9_]*$" AND NOT counted)
        string(APPEND keys_text "${MACRO}(${id})\n")
    endif()
    math(EXPR count "${count} + 1")
endwhile()

if(count EQUAL 0)
    message(FATAL_ERROR "${TS_FILE}: no messages")
endif()
string(APPEND lupdate_text "};\n")

function(write_if_changed path text)
    if(EXISTS "${path}")
        file(READ "${path}" old)
        if(old STREQUAL text)
            return()
        endif()
    endif()
    file(WRITE "${path}" "${text}")
endfunction()

write_if_changed("${IDS_FILE}" "${ids_text}")
write_if_changed("${LUPDATE_FILE}" "${lupdate_text}")
if(DEFINED KEYS_FILE)
    write_if_changed("${KEYS_FILE}" "${keys_text}")
endif()
