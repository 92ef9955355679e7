// SPDX-License-Identifier: GPL-3.0-or-later
#include "download/YTPlaylistViewModel.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/LogMan.h"

namespace OnlineMedia {

namespace {

// Holds the state of one playlist window and hands the user's picks to the hooks. fetch() takes
// the state from idle through fetching to fetched, and the reader's callback fills the table or
// shows the error. The picks are worked out anew from the table and the selected ids, so they come
// in table order. Addresses reach addURLProjects and openUrl only as strict http or https URLs
// with a host, while copying takes their text as it stands.
std::optional<QUrl> webAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    return url;
}

} // namespace

YTPlaylistViewModel::YTPlaylistViewModel(const QString& url, Hooks hooks, QObject* parent)
    : QObject(parent), playListURL(url), m_hooks(std::move(hooks)) {}

void YTPlaylistViewModel::fetch() {
    if (m_fetchState != YTFetchState::idle)
        return;
    if (!m_fetcher) {
        if (!m_hooks.network)
            return;
        m_fetcher = new YTPlaylistParser(*m_hooks.network, m_hooks.origin, this);
    }
    // Set before the call, because the reader may answer within fetchPlaylist; set afterwards, it
    // would overwrite fetched.
    m_fetchState = YTFetchState::fetching;
    emit changed();
    QPointer<YTPlaylistViewModel> self(this);
    m_fetcher->fetchPlaylist(playListURL, [self](const YTResult<QList<YTChapterVideoInfo>>& result) {
        if (!self)
            return;
        if (result.ok()) {
            self->m_tableData = *result.value;
        } else {
            LogMan::download().error(QStringLiteral("playlist read failed: ") + result.error);
            if (self->m_hooks.showAlert)
                self->m_hooks.showAlert(result.error);
        }
        // A failed read ends as fetched too, so fetch() does not try again.
        self->m_fetchState = YTFetchState::fetched;
        emit self->changed();
    });
}

QList<YTChapterVideoInfo> YTPlaylistViewModel::selectedItems() const {
    QList<YTChapterVideoInfo> picked;
    for (const YTChapterVideoInfo& video : m_tableData)
        if (selection.contains(video.id))
            picked.append(video);
    return picked;
}

void YTPlaylistViewModel::setSelection(const QSet<QString>& ids) {
    // An unchanged set is not announced, so a view that writes its selection back on changed()
    // does not loop.
    if (ids == selection)
        return;
    selection = ids;
    emit changed();
}

void YTPlaylistViewModel::addSelected() {
    const QList<YTChapterVideoInfo> picked = selectedItems();
    if (picked.isEmpty())
        return;
    QList<QUrl> addresses;
    QStringList titles;
    for (const YTChapterVideoInfo& video : picked)
        if (const auto url = webAddress(video.url)) {
            // Address and title are added together: the two lists must match index by index.
            addresses.append(*url);
            titles.append(video.title);
        }
    const QString prefix = SettingsStore::read(SettingsKey::url_prefix_select);
    if (m_hooks.addURLProjects && !addresses.isEmpty())
        m_hooks.addURLProjects(addresses, titles, prefix);
    emit closeRequested();
}

void YTPlaylistViewModel::copySelected() {
    const QList<YTChapterVideoInfo> picked = selectedItems();
    if (picked.isEmpty() || !m_hooks.copyToClipboard)
        return;
    QStringList lines;
    for (const YTChapterVideoInfo& video : picked)
        lines.append(video.url);
    m_hooks.copyToClipboard(lines.join(QLatin1Char('\n')));
}

void YTPlaylistViewModel::openSelected() {
    if (!m_hooks.openUrl)
        return;
    for (const YTChapterVideoInfo& video : selectedItems())
        if (const auto url = webAddress(video.url))
            m_hooks.openUrl(*url);
}

} // namespace OnlineMedia
