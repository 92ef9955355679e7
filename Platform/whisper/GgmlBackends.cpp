// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/whisper/GgmlBackends.h"

#include <QDir>
#include <QFileInfo>

#include <ggml-backend.h>

#include <mutex>

namespace GgmlBackends {
namespace {

// Chooses the folder of the ggml modules, loads them once and describes the CPU back end that was
// registered. Both load() and cpuVariant() first ask libraryError(), which opens the libraries,
// because the ggml calls after it need them.
bool holdsCpuModules(const QString& dir) {
    return !QDir(dir).entryList({QStringLiteral("libggml-cpu*.so")}, QDir::Files).isEmpty();
}

} // namespace

QString folder() {
    // /proc/self/exe names the running program even when it was started through a link.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!program.isEmpty()) {
        const QString installed =
            QDir::cleanPath(QFileInfo(program).absolutePath() + QStringLiteral("/" QUILLON_GGML_INSTALLED_DIR));
        // Existence of the folder is not enough: without a CPU module in it the build folder is
        // used.
        if (holdsCpuModules(installed))
            return installed;
    }
    return QStringLiteral(QUILLON_GGML_BUILD_DIR);
}

bool load() {
    // Returning before call_once leaves the flag unused, so a failed opening does not count as the
    // one load.
    if (!libraryError().isEmpty())
        return false;
    static std::once_flag once;
    // Threads that arrive during the load wait here, so the count below sees its result.
    std::call_once(once, [] { ggml_backend_load_all_from_path(folder().toUtf8().constData()); });
    return ggml_backend_dev_count() > 0;
}

QString cpuVariant() {
    if (!libraryError().isEmpty())
        return {};
    ggml_backend_reg_t cpu = ggml_backend_reg_by_name("CPU");
    if (!cpu)
        return {};
    QString name = QStringLiteral("CPU");
    // The features the module was compiled for, e.g. AVX2 = 1, AVX512 = 1.
    auto features = reinterpret_cast<ggml_backend_get_features_t>(
        ggml_backend_reg_get_proc_address(cpu, "ggml_backend_get_features"));
    // A module that does not offer this function leaves the name at plain "CPU".
    if (features)
        for (ggml_backend_feature* f = features(cpu); f && f->name; ++f)
            name += QLatin1Char(' ') + QString::fromUtf8(f->name);
    return name;
}

} // namespace GgmlBackends
