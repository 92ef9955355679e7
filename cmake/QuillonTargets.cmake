# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings are errors in our own code; third-party headers come in as SYSTEM.
function(quillon_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
endfunction()

# The Qt headers nearly every file includes, precompiled once for the whole
# build and shared by every target (a copy per target cost about 150 MB of disk
# and a compile each). The headers depend on no module macro, so one build of
# them fits every target; -Winvalid-pch reports a target it would not fit.
set(QUILLON_PCH_HEADERS
    <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QDateTime>
    <QtCore/QDir> <QtCore/QFileInfo> <QtCore/QByteArray> <QtCore/QHash>
    <functional> <memory> <optional> <string> <vector>)
function(quillon_pch target)
    if(NOT TARGET quillon_pch_host)
        add_library(quillon_pch_host OBJECT "${PROJECT_SOURCE_DIR}/cmake/PchHost.cpp")
        quillon_warnings(quillon_pch_host)
        target_link_libraries(quillon_pch_host PRIVATE Qt6::Core)
        target_precompile_headers(quillon_pch_host PRIVATE ${QUILLON_PCH_HEADERS})
    endif()
    target_precompile_headers(${target} REUSE_FROM quillon_pch_host)
    target_compile_options(${target} PRIVATE -Winvalid-pch)
endfunction()

# A test or benchmark program's moc file is nearly always empty (its classes
# are moc'd into their own files): reading a precompiled header of a hundred
# megabytes and more would be all its compile costs, about a second each.
function(quillon_moc_without_pch target)
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp"
        PROPERTIES GENERATED ON SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Compiles a target's sources in batches of eight, each batch one translation
# unit that includes its files: the Qt, GoogleTest and project headers are then
# parsed once a batch instead of once a file, which cut the compile CPU time of
# the first targets tried by about 40% on two cores. The files of a batch share
# their unnamed namespaces, so two helpers of the same name in two files of one
# target collide; rename one, or name the file in SKIP and it compiles alone.
# So do a file with definitions or options of its own (quillon_path_definitions),
# a generated file, a file that moc reads itself (it includes its ".moc") and
# a file that another target of the folder compiles too.
#   quillon_unity(<target> [SKIP <files...>])
# The batches are ours, not CMake's UNITY_BUILD: CMake's include their files by
# absolute path, so the compiler cache could never share a batch between two
# checkouts. Ours lie in the build folder (inside the checkout) and include
# their files by a path relative to it, the same in every clone. The batches
# are made at the end of the folder's CMakeLists, after the per-file
# definitions it sets.
function(quillon_unity target)
    cmake_parse_arguments(arg "" "" "SKIP" ${ARGN})
    set(skip)
    foreach(file IN LISTS arg_SKIP)
        get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        list(APPEND skip "${file}")
    endforeach()
    # Asked for twice (every test program is, and some name files to skip
    # again): the skips add up, the batches are made once.
    set_property(TARGET ${target} APPEND PROPERTY QUILLON_UNITY_SKIP "${skip}")
    get_target_property(requested ${target} QUILLON_UNITY_REQUESTED)
    if(requested)
        return()
    endif()
    set_property(TARGET ${target} PROPERTY QUILLON_UNITY_REQUESTED ON)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL quillon_unity_batches [[${target}]])")
endfunction()

function(quillon_unity_batches target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(skip ${target} QUILLON_UNITY_SKIP)
    # A file that another target of the folder compiles too stays out: a
    # batched file is header-only for every target of the folder.
    get_directory_property(folder_targets BUILDSYSTEM_TARGETS)
    foreach(other IN LISTS folder_targets)
        get_target_property(other_sources ${other} SOURCES)
        if(other STREQUAL target OR NOT other_sources)
            continue()
        endif()
        foreach(source IN LISTS other_sources)
            get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
            list(APPEND skip "${path}")
        endforeach()
    endforeach()
    set(batched)
    foreach(source IN LISTS sources)
        if(source MATCHES "\\$<" OR NOT source MATCHES "\\.(cpp|cc|cxx)$")
            continue()
        endif()
        get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
        if(path IN_LIST skip OR NOT EXISTS "${path}")
            continue()
        endif()
        set(own)
        foreach(property GENERATED COMPILE_DEFINITIONS COMPILE_OPTIONS INCLUDE_DIRECTORIES
                         SKIP_PRECOMPILE_HEADERS HEADER_FILE_ONLY)
            get_source_file_property(value "${path}" ${property})
            if(value)
                set(own ON)
            endif()
        endforeach()
        if(own)
            continue()
        endif()
        file(STRINGS "${path}" moc_use REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|\\.moc\"" LIMIT_COUNT 1)
        if(moc_use)
            continue()
        endif()
        list(APPEND batched "${path}")
    endforeach()

    set(dir "${CMAKE_CURRENT_BINARY_DIR}/unity/${target}")
    list(LENGTH batched count)
    set(index 0)
    set(batch 0)
    set(members)
    foreach(path IN LISTS batched)
        list(APPEND members "${path}")
        math(EXPR index "${index} + 1")
        list(LENGTH members size)
        if(size EQUAL 8 OR index EQUAL count)
            if(size GREATER 1)
                set(content "// Made by quillon_unity() in cmake/QuillonTargets.cmake.\n")
                foreach(member IN LISTS members)
                    file(RELATIVE_PATH relative "${dir}" "${member}")
                    string(APPEND content "#include \"${relative}\"\n")
                endforeach()
                set(file "${dir}/batch_${batch}.cpp")
                # Written only when it changes, so a new configure recompiles nothing.
                file(CONFIGURE OUTPUT "${file}" CONTENT "${content}")
                set_source_files_properties(${members} PROPERTIES HEADER_FILE_ONLY ON)
                # g++ takes a class with a base or member from an unnamed namespace
                # (a test's fixture) for a header's class once it is out of the
                # file it compiles; each batched file is still compiled only here.
                # (clang has no such warning, and -Werror refuses its name.)
                set_source_files_properties("${file}" PROPERTIES SKIP_AUTOGEN ON
                    COMPILE_OPTIONS "$<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>")
                target_sources(${target} PRIVATE "${file}")
                math(EXPR batch "${batch} + 1")
            endif()
            set(members)
        endif()
    endforeach()
endfunction()

# The include root of one library: a folder in the build tree that holds a
# single link, named after the library's include prefix, to the library's
# source folder. A target therefore finds "<prefix>/Header.h" only for the
# libraries it links (itself and what lies below it); including a header of a
# library above fails to compile with "No such file or directory". A prefix
# may name a folder inside another library's ("media/views"): that library's
# sources then find the inner headers too, but their tests, which link only
# their own library, fail to link a call into it.
function(quillon_include_root target prefix source_dir)
    set(root "${CMAKE_BINARY_DIR}/include/${target}")
    get_filename_component(parent "${root}/${prefix}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    if(NOT EXISTS "${root}/${prefix}")
        file(CREATE_LINK "${source_dir}" "${root}/${prefix}" SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC "${root}")
endfunction()

# A static library of our own, one per area:
#   quillon_library(<target> PREFIX <include prefix>
#                   SOURCES <files...>
#                   DEPENDS <libraries its headers expose>
#                   PRIVATE_DEPENDS <libraries only its sources use>)
# DEPENDS names the libraries directly below it; everything lower comes with
# them, so a library can only ever reach down.
function(quillon_library target)
    cmake_parse_arguments(arg "" "PREFIX" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
    add_library(${target} STATIC ${arg_SOURCES})
    quillon_warnings(${target})
    quillon_pch(${target})
    quillon_include_root(${target} ${arg_PREFIX} "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${arg_DEPENDS} PRIVATE ${arg_PRIVATE_DEPENDS})
endfunction()

# Definitions that carry a path of this checkout (a fixture folder, a program a
# test starts) go only to the sources that use them:
#   quillon_path_definitions(SOURCES <files...> DEFINITIONS <NAME="path">...)
# On a whole target they would make every object of it differ between two
# checkouts, and the compiler cache could share none of them.
function(quillon_path_definitions)
    cmake_parse_arguments(arg "" "" "SOURCES;DEFINITIONS" ${ARGN})
    set_property(SOURCE ${arg_SOURCES} APPEND PROPERTY COMPILE_DEFINITIONS ${arg_DEFINITIONS})
endfunction()
