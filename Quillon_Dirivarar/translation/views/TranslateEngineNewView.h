// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "vocab/SettingsEnums.h"

#include <QList>
#include <QString>
#include <QToolButton>

#include <functional>

class QMenu;

// What the translation views are lent by the application: whether on-device
// translation is there, and the preferences window on a pane.
struct TranslateViewHooks {
    // Whether this system has on-device translation at all; without it the
    // on-device engines are not listed.
    bool onDeviceAvailable = false;
    // Opens the preferences window on a pane ("prefTranslate", "prefDict").
    std::function<void(const QString& paneId)> openPreferences;
    // The editor's second translation hint: while true the bar shows a hint
    // between its start buttons; the first translate-all click clears it.
    bool* translationHint2 = nullptr;
};

// The translation choice of one project as a menu button: the label shows
// the language pair as flags (or the LLM slot's name); the menu holds the
// engine picker, the source and target pickers the engine takes, and the
// options the embedder asks for. Every choice is written to the project at
// once; a change of the project's engine, languages or dictionary choice,
// from here or elsewhere while the button lives, is mirrored into the
// latest_ settings and the dictionary settings (and the latest task's
// dictionary fields). Main thread.
class TranslateEngineNewView : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool isShowInstantOption = false;
        bool isShowDictOption = false;
        bool isShowPartial = false;
        bool isInPrefPage = false;
        bool isShowDisableTransltionOption = false;
        bool isMenuBorderless = false;
    };

    // One row of the engine picker.
    struct EngineRow {
        TransEngine engine;
        QString label;
        QString help;
    };

    TranslateEngineNewView(const QString& projectId, Options options, TranslateViewHooks hooks,
                           QWidget* parent = nullptr);

    // The label of a project's choice ("🇬🇧 → 🇩🇪", "🇩🇪", "📖 Gemini"), with
    // the instant and dictionary badges when the options show them.
    static QString labelText(const RProject& project, const Options& options);
    // The engines the picker lists, in order, from the enable switches.
    static QList<EngineRow> engineRows(bool onDeviceAvailable);
    static bool showsSourcePicker(TransEngine engine);
    static bool showsTargetPicker(TransEngine engine);
    static bool isOnDeviceEngine(TransEngine engine);

    QToolButton* button() const { return m_button; }
    QMenu* menu() const { return m_menu; }
    // Fills the menu from the stored state (done each time it opens).
    void rebuildMenu();
    QString projectId() const { return m_projectId; }

signals:
    // The project's choice changed (from here or elsewhere).
    void choiceChanged();

private:
    struct Seen {
        TransEngine engine = TransEngine::googleWeb;
        QString from, to;
        bool dictEnable = false;
        qint64 dictGroup = 0;
        bool operator==(const Seen&) const = default;
    };
    static Seen seen(const RProject& project);
    RProject project() const;
    void write(const std::function<void(RProject&)>& change);
    // Mirrors what changed since last seen into the settings and the latest task.
    void followProject();
    void refreshLabel();
    void addDictionarySection(const RProject& p);
    void disableTranslation();

    QString m_projectId;
    Options m_options;
    TranslateViewHooks m_hooks;
    QToolButton* m_button = nullptr;
    QToolButton* m_partial = nullptr;
    QMenu* m_menu = nullptr;
    Seen m_seen;
};
