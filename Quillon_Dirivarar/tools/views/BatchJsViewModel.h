// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RTemplate.h"
#include "shared/TypedSave.h"
#include "tools/views/AutoSaveThrottle.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class PipelineClock;

// The editing state of one stored processor in the script editor: its script
// as edited, saved automatically as the template text is (and at once on
// Save), whether it is the common library "syslib", and the example scripts
// that replace the text.
//
// A built-in processor whose stored script is still the bundled one shows it
// with its comments in the interface language; saved unchanged, it stays the
// bundled script, so it follows a later interface language too. Once edited,
// the script is saved as the person has it, and shown so from then on; the
// bundled script can be brought back (restoreBuiltIn).
class BatchJsViewModel : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<bool(const QString& message, const QString& confirmTitle)> confirm;
        std::function<void(const QString& event)> track;
    };

    BatchJsViewModel(const RJs& script, PipelineClock& clock, Hooks hooks, QObject* parent = nullptr);
    ~BatchJsViewModel() override;

    const QString& scriptId() const { return m_id; }
    bool isLibJs() const { return m_isLibJs; }
    const QString& textContent() const { return m_text; }
    void setTextContent(const QString& text);
    bool showSaved() const { return m_notice->shown(); }

    // Stores the script now; true when it landed. A refused save keeps the
    // text, says why in the tab (typedSave) and is tried again by the
    // automatic save until one lands.
    bool save();
    const TypedSave& typedSave() const { return *m_typedSave; }
    // The bundled processor of this id (its bundled name and script); none
    // for a processor of the person's own.
    const std::optional<RJs>& builtIn() const { return m_builtIn; }
    // Puts the bundled script back into the editor, asking first when the
    // editor holds text; saved as typing is.
    void restoreBuiltIn();
    // Replaces the text by the example resource ":/scripts/<name>.js",
    // asking first when the text is not empty.
    void loadExample(const QString& name);
    // The example with its comments in the interface language.
    static std::optional<QString> loadExampleText(const QString& name);

signals:
    void textContentChanged(const QString& text);
    void showSavedChanged(bool shown);

private:
    QString m_id;
    bool m_isLibJs;
    Hooks m_hooks;
    QString m_text;
    std::optional<RJs> m_builtIn;
    // The bundled script, while the stored one is it, and how it is shown.
    std::optional<QString> m_bundled;
    QString m_bundledShown;
    AutoSaveThrottle* m_autoSave;
    SavedNotice* m_notice;
    TypedSave* m_typedSave;
};
