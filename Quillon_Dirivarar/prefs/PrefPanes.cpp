// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/PrefPanes.h"

#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <algorithm>

// Keeps the row data of the ten known panes and the registry the sidebar is read from. An add by
// identifier fetches that data from paneDefaults(), puts the factory in and passes the finished
// pane to the other add(), which stores it. The registry holds panes in registration order;
// panes() sorts a copy on each call, so the stored list never needs to be kept in order.
const QStringList& PrefPaneId::sidebarOrder() {
    static const QStringList order{general,    models,  languages, live,   translation,
                                   dictionary, plugins, presets,   myApps, about};
    return order;
}

std::optional<PrefPane> paneDefaults(const QString& id) {
    using L = PrefPane::Layout;
    // The platform's named colours of the tiles.
    const auto pane = [&id](QString title, QString icon, const char* color, L layout) {
        // The factory stays empty here. Both forms of add() refuse an empty one, so a pane from
        // this table can't be registered until a factory is set.
        return PrefPane{id, std::move(title), std::move(icon), QColor(QLatin1StringView(color)), layout, {}};
    };
    if (id == PrefPaneId::general)
        return pane(MText::sysGeneral(), QStringLiteral("hammer"), "#ff2d55", L::scrolling);
    if (id == PrefPaneId::models)
        return pane(MText::sysModels(), QStringLiteral("brain.head.profile"), "#ff9500", L::padded);
    if (id == PrefPaneId::languages)
        return pane(MText::sysLanguages(), QStringLiteral("globe"), "#007aff", L::padded);
    if (id == PrefPaneId::live)
        return pane(Texts::textLive(), QStringLiteral("mic.fill"), "#ff3b30", L::scrolling);
    if (id == PrefPaneId::translation)
        return pane(Texts::textTranslation(), MIcons::translateSymbolName(), "#34c759", L::scrolling);
    if (id == PrefPaneId::dictionary)
        return pane(MText::sysDictionary(), QStringLiteral("text.book.closed"), "#af52de", L::padded);
    if (id == PrefPaneId::plugins)
        return pane(Texts::textPlugin(), QStringLiteral("puzzlepiece.extension"), "#5856d6", L::scrolling);
    if (id == PrefPaneId::presets)
        return pane(MText::sysPreset(), QStringLiteral("slider.horizontal.3"), "#ffcc00", L::padded);
    if (id == PrefPaneId::myApps)
        return pane(MText::sysApps(), QStringLiteral("app"), "#30b0c7", L::scrolling);
    if (id == PrefPaneId::about)
        return pane(MText::sysAbout(), QStringLiteral("questionmark.circle"), "#00c7be", L::plain);
    return std::nullopt;
}

bool PrefPaneRegistry::add(const QString& id, PrefPane::Factory make) {
    std::optional<PrefPane> pane = paneDefaults(id);
    if (!pane || !make)
        return false;
    pane->make = std::move(make);
    return add(std::move(*pane));
}

bool PrefPaneRegistry::add(PrefPane pane) {
    if (pane.id.isEmpty() || !pane.make)
        return false;
    // A pane registered again moves to the end of the list. That changes nothing for a known
    // identifier, but one outside the sidebar order then follows the others of its kind.
    remove(pane.id);
    m_panes.append(std::move(pane));
    return true;
}

void PrefPaneRegistry::remove(const QString& id) {
    m_panes.removeIf([&id](const PrefPane& pane) { return pane.id == id; });
}

bool PrefPaneRegistry::contains(const QString& id) const {
    return find(id) != nullptr;
}

// The pointer leads into m_panes, so a later add() or remove() can invalidate it; use it at once
// and don't keep it.
const PrefPane* PrefPaneRegistry::find(const QString& id) const {
    for (const PrefPane& pane : m_panes)
        if (pane.id == id)
            return &pane;
    return nullptr;
}

QList<PrefPane> PrefPaneRegistry::panes() const {
    QList<PrefPane> ordered = m_panes;
    const QStringList& order = PrefPaneId::sidebarOrder();
    const auto rank = [&order](const PrefPane& pane) {
        const qsizetype at = order.indexOf(pane.id);
        // An unknown identifier ranks 10, just after the last known pane at 9.
        return at < 0 ? order.size() : at;
    };
    // Unknown panes all have rank 10; the stable sort keeps them in registration order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&rank](const PrefPane& a, const PrefPane& b) { return rank(a) < rank(b); });
    return ordered;
}
