# SPDX-License-Identifier: GPL-3.0-or-later
# whisper.cpp, built shared by scripts/setup into a cache folder named by its
# version and flags. ggml's CPU back end is not linked: it comes as one module
# per instruction-set level in lib/ggml, loaded at run time
# (Platform/whisper/GgmlBackends.h).
if(NOT WHISPER_PREFIX OR NOT EXISTS "${WHISPER_PREFIX}/include/whisper.h")
    message(FATAL_ERROR "whisper.cpp not found: run scripts/setup first")
endif()
set(_wlib "${WHISPER_PREFIX}/lib")
find_package(Threads REQUIRED)
add_library(whisper_cpp INTERFACE IMPORTED GLOBAL)
foreach(_l whisper parakeet ggml ggml-base)
    if(NOT EXISTS "${_wlib}/lib${_l}.so")
        message(FATAL_ERROR "whisper.cpp library lib${_l}.so missing in ${_wlib}: run scripts/setup")
    endif()
    add_library(whisper_cpp_${_l} SHARED IMPORTED GLOBAL)
    set_target_properties(whisper_cpp_${_l} PROPERTIES IMPORTED_LOCATION "${_wlib}/lib${_l}.so")
    target_link_libraries(whisper_cpp INTERFACE whisper_cpp_${_l})
endforeach()
file(GLOB _wmodules "${_wlib}/ggml/libggml-cpu*.so")
if(NOT _wmodules)
    message(FATAL_ERROR "whisper.cpp CPU modules missing in ${_wlib}/ggml: run scripts/setup")
endif()
target_include_directories(whisper_cpp SYSTEM INTERFACE "${WHISPER_PREFIX}/include")
target_link_libraries(whisper_cpp INTERFACE Threads::Threads)
# The program links only the headers and opens the libraries the first time a
# model is loaded (Platform/whisper/WhisperLibraries.cpp); whisper_cpp itself
# is for the tests that call the library as it is. Its folder stays in the
# build tree's RUNPATH, where the program's dlopen looks for them.
add_library(whisper_headers INTERFACE)
target_include_directories(whisper_headers SYSTEM INTERFACE "${WHISPER_PREFIX}/include")
target_link_libraries(whisper_headers INTERFACE Threads::Threads)
list(APPEND CMAKE_BUILD_RPATH "${_wlib}")

# Installed: the libraries in <libdir>/quillon, the CPU modules in its ggml/
# (they find libggml-base one folder up); the program finds the libraries
# through its RUNPATH, relative to itself.
set(QUILLON_WHISPER_LIBDIR "${CMAKE_INSTALL_LIBDIR}/quillon")
file(RELATIVE_PATH QUILLON_WHISPER_RPATH "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBDIR}/quillon")
install(DIRECTORY "${_wlib}/" DESTINATION "${QUILLON_WHISPER_LIBDIR}"
    FILES_MATCHING PATTERN "*.so*"
    PATTERN "cmake" EXCLUDE PATTERN "pkgconfig" EXCLUDE)
