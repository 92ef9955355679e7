# SPDX-License-Identifier: GPL-3.0-or-later
# Interface texts in the Qt Linguist form, built into a library:
#
#   quillon_text_catalogue(<target> NAME <name> PREFIX <include prefix>
#                          MACRO <macro> [KEYS])
#
# The catalogue is the folder "translations" beside the calling CMakeLists.txt,
# holding <name>_en.ts (English, complete: the ids and their wording) and one
# <name>_<language>.ts for each of QUILLON_INTERFACE_LANGUAGES.
# - The build compiles every file with `lrelease -idbased -nounfinished` and
#   embeds the results as ":/i18n/<name>_<language>.qm"; untranslated messages
#   stay out of a language's file, and the lookup gives English for them.
# - From the English file it generates, beside the sources' include root,
#   "<prefix>/<name>_ids.inc" (<macro>_ID("id") per id) and, with KEYS,
#   "<prefix>/<name>_keys.inc" (<macro>(id) per id), so code names texts by
#   checked identifiers and never by free strings.
# - The target <target>_lupdate (and the global update_translations) runs
#   lupdate over the English ids and wording to bring the other languages'
#   files up to date: new ids appear there unfinished, removed ones go.
# The interface languages besides English, named as the interface-language
# choice stores them; the application and the kit ship a file for each.
set(QUILLON_INTERFACE_LANGUAGES zh-Hans zh-Hant ko ja fr de es tr it nl pt-PT pl th uk vi sv fi id nb)

# The languages whose tables are complete (every message of the application's,
# the kit's and the downloader's tables has its text): the tests hold them to
# it. A language joins once all three of its tables are written.
set(QUILLON_TRANSLATED_LANGUAGES de ja zh-Hans fi fr es it pt-PT nl sv nb pl uk tr ko zh-Hant th vi id)

set(QUILLON_TEXT_SOURCES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/TextCatalogueSources.cmake")

function(quillon_text_catalogue target)
    cmake_parse_arguments(arg "KEYS" "NAME;PREFIX;MACRO" "" ${ARGN})
    set(folder "${CMAKE_CURRENT_SOURCE_DIR}/translations")
    set(english "${folder}/${arg_NAME}_en.ts")
    set(generated "${CMAKE_CURRENT_BINARY_DIR}/generated")
    set(ids "${generated}/${arg_PREFIX}/${arg_NAME}_ids.inc")
    set(lupdate_source "${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME}_lupdate.cpp")
    set(outputs "${ids}" "${lupdate_source}")
    set(arguments -DTS_FILE=${english} -DMACRO=${arg_MACRO} -DIDS_FILE=${ids} -DLUPDATE_FILE=${lupdate_source})
    if(arg_KEYS)
        set(keys "${generated}/${arg_PREFIX}/${arg_NAME}_keys.inc")
        list(APPEND outputs "${keys}")
        list(APPEND arguments -DKEYS_FILE=${keys})
    endif()
    file(MAKE_DIRECTORY "${generated}/${arg_PREFIX}")
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} ${arguments} -P "${QUILLON_TEXT_SOURCES_SCRIPT}"
        DEPENDS "${english}" "${QUILLON_TEXT_SOURCES_SCRIPT}"
        COMMENT "Reading the text ids of ${arg_NAME}_en.ts"
        VERBATIM)
    add_custom_target(${target}_text_ids DEPENDS ${outputs})
    add_dependencies(${target} ${target}_text_ids)
    target_sources(${target} PRIVATE ${ids} ${keys})
    target_include_directories(${target} PUBLIC "${generated}")

    set(others "")
    foreach(language IN LISTS QUILLON_INTERFACE_LANGUAGES)
        list(APPEND others "${folder}/${arg_NAME}_${language}.ts")
    endforeach()
    qt_add_lrelease(${target} TS_FILES "${english}" ${others}
        OPTIONS -idbased -nounfinished -silent
        QM_FILES_OUTPUT_VARIABLE qm_files)
    qt_add_resources(${target} "${target}_translations" PREFIX "/i18n" BASE "${CMAKE_CURRENT_BINARY_DIR}"
        FILES ${qm_files})
    qt_add_lupdate(${target} TS_FILES ${others} SOURCES "${lupdate_source}"
        OPTIONS -locations none -no-obsolete -disable-heuristic sametext -disable-heuristic similartext
                -disable-heuristic number)
    add_dependencies(${target}_lupdate ${target}_text_ids)
endfunction()
