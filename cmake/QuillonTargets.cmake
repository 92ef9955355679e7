# Warnings are errors in our own code; third-party headers come in as SYSTEM.
function(quillon_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
endfunction()

# The Qt headers nearly every file includes, precompiled once per target.
function(quillon_pch target)
    target_precompile_headers(${target} PRIVATE
        <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QDateTime>
        <QtCore/QDir> <QtCore/QFileInfo> <QtCore/QByteArray> <QtCore/QHash>
        <functional> <memory> <optional> <string> <vector>)
endfunction()

# A static library of our own: one per top folder.
function(quillon_library target)
    add_library(${target} STATIC ${ARGN})
    quillon_warnings(${target})
    quillon_pch(${target})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()
