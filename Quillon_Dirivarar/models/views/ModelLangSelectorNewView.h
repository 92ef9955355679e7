// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "models/LanguageSelection.h"

#include <QString>
#include <QStringList>
#include <QToolButton>

#include <functional>

class QMenu;

// What the control reaches above its area. An entry whose hook is empty, or
// whose feature the launch does not offer, is left out of the menu.
struct ModelLangSelectorHooks {
    // The system recognizer's installed locales, and the name a locale's row
    // gives before its identifier (its language and region in the interface
    // language).
    std::function<QStringList()> installedLocales;
    std::function<QString(const QString&)> localeName;
    // Detects the spoken language of a project that asks for it.
    std::function<void(const RProject&)> detectLanguage;
    // Opens the preferences at a tab ("prefDict", "prefLangs").
    std::function<void(const QString& tab)> openPreferences;
    // Opens the model preferences at the system recognizer's tab.
    std::function<void()> openRecognizerModels;
    // Whether the project's automatic translation and replacement
    // dictionaries are offered; their switches are listed only then.
    bool translationAvailable = false;
    bool dictionaryAvailable = false;
    // Whether live recognition can listen for a second locale besides an
    // English one; the system recognizer here cannot, so the launch leaves
    // it off and the switch is not listed.
    bool secondLocaleAvailable = false;
};

// The compact language control of one project: a menu button whose label is
// the project's transcription language with marks for the language options
// that are on, and whose menu lists the languages the project's engine takes,
// then the project's language switches and the buttons to the language,
// dictionary and recognizer settings. It shows the project's value from its
// first showing on and follows changes made elsewhere; a choice is written at
// once (LanguageSelection).
class ModelLangSelectorNewView : public QToolButton {
    Q_OBJECT
public:
    using Hooks = ModelLangSelectorHooks;

    ModelLangSelectorNewView(const QString& projectId, LanguageSelection::Flags flags, Hooks hooks = {},
                             QWidget* parent = nullptr);

    const QString& selectedLang() const { return m_selectedLang; }
    const LanguageSelection::Flags& flags() const { return m_flags; }
    const QString& projectId() const { return m_projectId; }
    // Chooses a value as the menu does.
    void choose(const QString& value);
    // The menu as it is now, made afresh (owned by the button).
    QMenu* rebuildMenu();
    // The label's text as it is now.
    QString labelText() const;
    // The label leads with the detection mark: the project's language is
    // detected before its run.
    bool showsDetectionMark() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    RProject project() const;
    void followProject();
    void refreshLabel();
    QStringList whisperLangCodes() const;

    QString m_projectId;
    LanguageSelection::Flags m_flags;
    Hooks m_hooks;
    QString m_selectedLang = QStringLiteral("auto");
    LanguageSelection::Seen m_seen;
    bool m_shown = false;
};
