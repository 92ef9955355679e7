// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/PlaybackInfo.h"

#include <QCryptographicHash>

// Sets the address and its path digest together; addresses differing only in host or query share a
// digest.
void PlaybackInfo::setCurrentURL(const std::optional<QUrl>& url) {
    m_currentURL = url;
    if (!url) {
        m_mpvMd5.reset();
        return;
    }
    m_mpvMd5 = QString::fromLatin1(QCryptographicHash::hash(url->path().toUtf8(), QCryptographicHash::Md5).toHex());
}
