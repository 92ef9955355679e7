// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// Access to a file or folder the user chose, kept across launches. On Linux a
// "bookmark" records the item's normalised absolute path, the access it was
// chosen for and the file's identity (device and inode); resolving checks that
// the item is still there and usable. A bookmark is stale when the item at the
// path is no longer the one that was chosen, or has lost the recorded access.
//
// Entries live in the standard user defaults, keyed by the MD5 digest of the
// address text. Outside the sandbox every operation passes through. The launch
// makes one and lends it to whatever keeps access to the user's files. Nothing
// changes after construction and there are no locks: callable from any thread.
class MFileBook {
public:
    // Where usage-analytics events of the store go ("Bookmark Fail Nil" and
    // "Bookmark Fail Nil Fallback" with the failing address and call site);
    // called on the thread of the failing operation.
    using Tracker = std::function<void(const QString& event, const QUrl& url, const QString& callFrom)>;

    // Without a tracker the events are logged at debug level.
    explicit MFileBook(Tracker track = {});

    // Stores a bookmark of `url` under the standard key of its absolute string.
    // `callFrom` names the call site and only travels with failure reports.
    bool saveURL(const QUrl& url, const QString& callFrom) const;
    // Resolves the entry stored for an address text stored earlier.
    std::optional<QUrl> restoreURL(const QString& text) const;
    // The same for an address value; with skipSave a stale or legacy-key
    // bookmark is returned without being written again.
    std::optional<QUrl> restoreURL(const QUrl& url, bool skipSave) const;
    // Removes the entries stored under the standard and the unnormalised key.
    bool removeURL(const QString& text) const;

    // The three keys of an address text: its NFC form, the text unchanged and
    // its NFD form, each as 32 lower-case hex digits. None when the text has no
    // UTF-8 form.
    static std::optional<QString> standardKey(const QString& text);
    static std::optional<QString> unnormalisedKey(const QString& text);
    static std::optional<QString> decomposedKey(const QString& text);

    // The address text under which an address is stored: its absolute string.
    static QString addressText(const QUrl& url);

    // The bookmark data of an item the process can reach now; none otherwise.
    static std::optional<QByteArray> bookmarkData(const QUrl& url);

private:
    struct Resolution;
    std::optional<QUrl> restore(const QString& text, bool skipSave, bool byValue) const;
    void track(const QString& event, const QUrl& url, const QString& callFrom) const;

    Tracker m_track;
};

// Stand-in for security-scoped access: starting checks that the item exists and
// can be read (folders also entered); stopping has nothing to release. Callers
// pair the two as they would on a sandboxed system.
namespace SecurityScopedAccess {
bool start(const QUrl& url);
void stop(const QUrl& url);
} // namespace SecurityScopedAccess
