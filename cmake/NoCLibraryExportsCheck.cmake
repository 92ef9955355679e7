# SPDX-License-Identifier: GPL-3.0-or-later
# Runs as a test: fails when a program the build links exports a function of
# the C library. Every library the program loads would call the program's in
# place of the C library's, for the whole process: a thread's processors, a
# file's opening, whatever it replaced.
#
#   cmake -DPROGRAMS=<a|b> -P NoCLibraryExportsCheck.cmake
string(REPLACE "|" ";" PROGRAMS "${PROGRAMS}")
if(NOT PROGRAMS)
    message(FATAL_ERROR "no program to check")
endif()

# The functions of the C library the first program loads, without their
# version ("pthread_setaffinity_np@@GLIBC_2.34").
list(GET PROGRAMS 0 first)
execute_process(COMMAND ldd "${first}" OUTPUT_VARIABLE loaded RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT loaded MATCHES "libc\\.so\\.6 => ([^ \t\n]+)")
    message(FATAL_ERROR "the C library ${first} loads was not found:\n${loaded}")
endif()
set(libc "${CMAKE_MATCH_1}")
execute_process(COMMAND nm -D --defined-only "${libc}" OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "nm could not read ${libc}")
endif()
string(REGEX MATCHALL "[0-9a-f]+ [TWi] [^@\n]+" entries "${symbols}")
set(functions "")
foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^[0-9a-f]+ . " "" name "${entry}")
    list(APPEND functions "${name}")
endforeach()
if(NOT functions)
    message(FATAL_ERROR "no function found in ${libc}")
endif()

set(failures "")
foreach(program IN LISTS PROGRAMS)
    execute_process(COMMAND nm -D --defined-only "${program}" OUTPUT_VARIABLE exported RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        string(APPEND failures "\n${program}: nm could not read it")
        continue()
    endif()
    string(REGEX MATCHALL "[0-9a-f]+ [TWi] [^@\n]+" entries "${exported}")
    foreach(entry IN LISTS entries)
        string(REGEX REPLACE "^[0-9a-f]+ . " "" name "${entry}")
        list(FIND functions "${name}" found)
        if(found GREATER -1)
            string(APPEND failures "\n${program}: exports ${name}, a function of ${libc}")
        endif()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "programs that export a function of the C library:${failures}")
endif()
list(LENGTH PROGRAMS checked)
message(STATUS "${checked} programs export no function of the C library")
