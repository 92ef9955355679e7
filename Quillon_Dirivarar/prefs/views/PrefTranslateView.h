// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"
#include "vocab/SettingsEnums.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QToolButton;
class QVBoxLayout;

// The translation pane of the preferences: which translation engines the
// program offers (ten check entries of the engine menu), the switch that
// hides the translation widget's engine selector, and one section per engine
// that is switched on. Every control writes its setting at once; a change
// made elsewhere shows here at once.
//
// The on-device engines of the other desktop system ("Apple", "Apple 26")
// cannot run here: their sections say so while their switch is on. The
// other engines' sections hold their settings panes, which the launch makes
// through a section factory (the panes live above this library); without
// one, their switches only choose what the translation widget offers. A pane
// with a window title shows it as its section's title, and keeps it current.
class PrefTranslateView : public QWidget {
    Q_OBJECT
public:
    // One engine switch: its setting, the title of its section and its entry
    // in the engine menu.
    struct Engine {
        const Setting<bool>& enabled;
        QString sectionTitle;
        QString menuLabel;
        // Whether the engine can run on this system at all.
        bool availableHere;
        TransEngine engine;
    };
    // The ten engine switches in section order.
    static const QList<Engine>& engines();
    // The menu labels in the order the engine menu lists them.
    static const QStringList& menuOrder();
    // An entry of the engine menu: the engine offered or not, and the engine
    // in force (the button's label) following the choice.
    static void switchEngine(const Engine& engine, bool on);
    // Puts the engine in force, and the projects that followed the one before with it.
    static void useEngine(TransEngine engine);

    // The settings pane of an engine switch by its setting's name; null for
    // an engine without one.
    using SectionFactory = std::function<QWidget*(const QString& switchName, QWidget* parent)>;

    // The working translation widget the third row of the engine box shows
    // as its preview (it lives above this library); without one the row is left out.
    using PreviewFactory = std::function<QWidget*(QWidget* parent)>;
    explicit PrefTranslateView(QWidget* parent = nullptr);
    PrefTranslateView(SectionFactory factory, QWidget* parent, PreviewFactory preview = {});

    QToolButton* engineMenuButton() const { return m_engineButton; }
    // The menu's check entry of a switch by its setting's name.
    QAction* engineEntry(const QString& settingName) const;
    QCheckBox* hideSelectorSwitch() const { return m_hideSelector; }
    QWidget* selectorPreview() const { return m_preview; }
    // The titles of the sections shown now, top to bottom.
    QStringList shownSections() const;
    // The section of an engine switch by its setting's name; null while hidden.
    QWidget* section(const QString& settingName) const;

private:
    void refresh();
    QWidget* makeSection(const Engine& engine);

    SectionFactory m_factory;
    QToolButton* m_engineButton = nullptr;
    QCheckBox* m_hideSelector = nullptr;
    QWidget* m_preview = nullptr;
    QVBoxLayout* m_sections = nullptr;
    QMap<QString, QWidget*> m_shown;
};
