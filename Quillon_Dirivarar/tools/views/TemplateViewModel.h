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

// The editing state of one stored template in the template editor: its text
// as the user edits it, saved into the template while the user types (at
// most once every 6 seconds, the latest text each time) and at once on the
// page's save and test buttons, with a saved notice for 2 seconds after each
// save; the examples that replace the text; and, for a built-in template,
// its bundled text brought back.
class TemplateViewModel : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // Asks before an example replaces a text; true to go on.
        std::function<bool(const QString& message, const QString& confirmTitle)> confirm;
        // A usage event.
        std::function<void(const QString& event)> track;
    };

    TemplateViewModel(const RTemplate& tmpl, PipelineClock& clock, Hooks hooks, QObject* parent = nullptr);
    ~TemplateViewModel() override;

    const QString& templateId() const { return m_templateId; }
    const QString& textContent() const { return m_text; }
    // An edit of the text: saved by the throttle.
    void setTextContent(const QString& text);
    bool showSaved() const { return m_notice->shown(); }

    // Stores the text as the template's content now; true when it landed.
    // A refused save keeps the text, says why on the page (typedSave) and is
    // tried again by the automatic save until one lands.
    bool save();
    const TypedSave& typedSave() const { return *m_typedSave; }
    // The bundled template of this id (its bundled name and text); none for
    // a template of the person's own.
    const std::optional<RTemplate>& builtIn() const { return m_builtIn; }
    // Puts the bundled text back into the editor, asking first when the
    // editor holds text; saved as typing is.
    void restoreBuiltIn();
    // Replaces the text by an example resource, asking first when the text
    // is not empty; mode 1 shows the rows' translation, 2 text and
    // translation, any other the example as shipped. Whether the example
    // was put in (not when the person kept the text).
    bool loadExample(const QString& name, int mode);
    // The resource ":/templates/<name>.txt", or none.
    static std::optional<QString> loadExampleText(const QString& name);
    // The example as loadExample puts it in, in the mode, with its comments
    // in the interface language; none when the resource is missing.
    static std::optional<QString> exampleText(const QString& name, int mode);

signals:
    void textContentChanged(const QString& text);
    void showSavedChanged(bool shown);

private:
    QString m_templateId;
    Hooks m_hooks;
    QString m_text;
    AutoSaveThrottle* m_autoSave;
    SavedNotice* m_notice;
    TypedSave* m_typedSave;
    std::optional<RTemplate> m_builtIn;
};
