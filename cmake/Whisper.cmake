# whisper.cpp, built static by scripts/setup into a versioned prefix.
if(NOT WHISPER_PREFIX OR NOT EXISTS "${WHISPER_PREFIX}/include/whisper.h")
    message(FATAL_ERROR "whisper.cpp not found: run scripts/setup first")
endif()
add_library(whisper_cpp INTERFACE IMPORTED GLOBAL)
set(_wlib "${WHISPER_PREFIX}/lib")
foreach(_l whisper parakeet ggml ggml-cpu ggml-base)
    if(NOT EXISTS "${_wlib}/lib${_l}.a")
        message(FATAL_ERROR "whisper.cpp library lib${_l}.a missing in ${_wlib}")
    endif()
endforeach()
find_package(Threads REQUIRED)
target_include_directories(whisper_cpp SYSTEM INTERFACE "${WHISPER_PREFIX}/include")
target_link_libraries(whisper_cpp INTERFACE
    "${_wlib}/libwhisper.a" "${_wlib}/libparakeet.a" "${_wlib}/libggml.a" "${_wlib}/libggml-cpu.a" "${_wlib}/libggml-base.a"
    Threads::Threads m dl)
