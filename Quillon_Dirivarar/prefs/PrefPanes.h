// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// The panes of the preferences window.
//
// The window shows one sidebar row per registered pane, always in the fixed
// sidebar order of the ten pane identifiers below, whatever order they were
// registered in; a pane nobody registered has no row and its identifier leads
// to an empty content area. The launch (app/) fills the one registry before
// the window is first opened; areas do not register themselves.
//
// Registering a pane of a known identifier takes its title, symbol, tile
// colour and layout from paneDefaults():
//
//     registry.add(PrefPaneId::about, [](QWidget* parent) { return new PrefAboutView(parent); });
//
// The factory is called each time the pane becomes the selected one (a
// pane's own view state starts afresh), with the content area as parent; it
// must return a new widget that finds its models itself (the factory may
// capture what it needs: the settings store, the shared PrefViewModel, ...).
// The window owns the widget and deletes it when another pane is selected.
// A registration under an identifier already present replaces it.
//
// Windows that are not panes (the e-mail settings window, the privacy
// popover) are not registered here: they have their own openers.
namespace PrefPaneId {
inline const QString general = QStringLiteral("prefGenerate");
inline const QString models = QStringLiteral("prefXModels");
inline const QString languages = QStringLiteral("prefLangs");
inline const QString live = QStringLiteral("prefLives");
inline const QString translation = QStringLiteral("prefTranslate");
inline const QString dictionary = QStringLiteral("prefDict");
inline const QString plugins = QStringLiteral("prefPlugin");
inline const QString presets = QStringLiteral("prefPreset");
inline const QString myApps = QStringLiteral("prefMyApps");
inline const QString about = QStringLiteral("prefAbout");

// The ten identifiers in sidebar order.
const QStringList& sidebarOrder();
} // namespace PrefPaneId

// One pane: its sidebar row and how its content is made.
struct PrefPane {
    // How the content area holds the pane: alone (plain); with a top margin
    // and a small trailing one (padded); in a vertical scroll area pinned to
    // the top-left corner, with the same margins (scrolling).
    enum class Layout { plain, padded, scrolling };
    using Factory = std::function<QWidget*(QWidget* parent)>;

    QString id;
    // The row's text, already in the interface language.
    QString title;
    // Symbol name of the row's icon (see MIcons::symbolFiles()).
    QString icon;
    // The colour of the icon's tile.
    QColor color;
    Layout layout = Layout::scrolling;
    Factory make;
};

// Title, symbol, tile colour and layout of the ten known panes (the factory
// left empty); none for any other identifier.
std::optional<PrefPane> paneDefaults(const QString& id);

// The panes the window offers. Main thread; filled at launch, read by the window.
class PrefPaneRegistry {
public:
    // A known identifier with its defaults and this factory. Returns false,
    // adding nothing, for an identifier outside the sidebar order or an
    // empty factory.
    bool add(const QString& id, PrefPane::Factory make);
    // A pane with its own row data (an identifier outside the sidebar order
    // goes after the known ones, in registration order). Returns false,
    // adding nothing, for an empty identifier or factory.
    bool add(PrefPane pane);
    // Takes a pane out again (the "My apps" pane while its list is empty).
    void remove(const QString& id);

    bool contains(const QString& id) const;
    // The registered pane; null for an unregistered identifier.
    const PrefPane* find(const QString& id) const;
    // The registered panes in sidebar order.
    QList<PrefPane> panes() const;
    bool isEmpty() const { return m_panes.isEmpty(); }

private:
    QList<PrefPane> m_panes;
};
