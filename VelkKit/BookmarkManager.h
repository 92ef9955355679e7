// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <utility>

// Keeps the user's grants to locations outside the data root across launches.
// Each entry lives in the settings store under the lower-case MD5 hex of the
// location's address text ("file://..."), and holds the location's normalised
// absolute path. Resolving checks that the location still exists and can be
// read: a location that moved or vanished no longer resolves; one that exists
// but can no longer be read resolves only without access ("stale"). The
// manager never removes an entry; a new bookmark of a location replaces its old
// one. No state of its own: callable from any thread.
namespace BookmarkManager {

QString bookmarkKey(const QString& absoluteString);

// False when the location does not exist (no bookmark can be made of it).
bool saveBookmark(const QString& path);
std::optional<QString> resolvedURLForAbsoluteString(const QString& absoluteString);
// Inside the data root the location itself, else the bookmark's location.
std::optional<QString> resolvedURL(const QString& path);
std::pair<std::optional<QString>, bool> resolve(const QString& path);
// The location only when its bookmark was stale.
std::optional<QString> refreshedURL(const QString& path);
// As resolvedURL(), but a location that can no longer be read still resolves
// (without access); its bookmark is renewed unless skipRefresh.
std::optional<QString> resolveURL(const QString& path, bool skipRefresh);

} // namespace BookmarkManager
