#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// Writing values to JSON files and reading JSON documents.
namespace JSONKit {

namespace detail {
// Writes the UTF-8 bytes to the file, not atomically; throws DomainError.
void writeBytes(const std::string& bytes, const QString& path);
} // namespace detail

// Encodes the value compactly (anything nlohmann/json can convert) and writes
// it to the file. Throws the encoding error (nlohmann::json::exception) or the
// writing error (DomainError).
template <class T> void writeJSON(const T& value, const QString& path) {
    const nlohmann::json document = value;
    detail::writeBytes(document.dump(), path);
}

// None for anything that is not one JSON document.
std::optional<nlohmann::json> parseJSON(const QString& text);
std::optional<nlohmann::json> loadJSON(const QString& path);
// The application's resource "<name>.json".
std::optional<nlohmann::json> loadBundledJSON(const QString& name);

} // namespace JSONKit

namespace VelkKit {

// Holds one "keep working" activity of the process. Linux has no process
// activities to declare (nothing throttles or ends a busy process here), so
// the token only records that one is running; sleep prevention proper lives
// in the application's own MSysKit.
class MSysKit {
public:
    struct Activity {
        quint64 options;
        QString reason;
    };

    static MSysKit& shared();

    // Replaces any running activity without ending it first.
    void startActivity();
    void endActivity();
    const std::optional<Activity>& unSleepActivity() const { return m_unSleepActivity; }

    // Everything a user-initiated activity declares except the idle-system-sleep block.
    static constexpr quint64 userInitiatedAllowingIdleSystemSleep = 0xEFFFFF;

private:
    MSysKit() = default;
    std::optional<Activity> m_unSleepActivity;
};

} // namespace VelkKit
