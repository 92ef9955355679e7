// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/views/TemplateViewModel.h"

#include "pipeline/PipelinePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

#include <QFile>

TemplateViewModel::TemplateViewModel(const RTemplate& tmpl, PipelineClock& clock, Hooks hooks, QObject* parent)
    : QObject(parent), m_templateId(tmpl.id), m_clock(clock), m_hooks(std::move(hooks)), m_text(tmpl.content) {}

void TemplateViewModel::setTextContent(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    emit textContentChanged(m_text);
    throttledSave();
}

// The first change saves at once and opens a 6-second window; changes inside
// it are saved once when it ends, with the text of that moment.
void TemplateViewModel::throttledSave() {
    if (m_windowOpen) {
        m_pending = true;
        return;
    }
    save();
    openThrottleWindow();
}

void TemplateViewModel::openThrottleWindow() {
    m_windowOpen = true;
    m_clock.after(autoSaveInterval, this, [this] {
        m_windowOpen = false;
        if (!m_pending)
            return;
        m_pending = false;
        save();
        openThrottleWindow();
    });
}

void TemplateViewModel::save() {
    try {
        ObjectStore::write([&](WriteTxn& txn) {
            txn.setFields<RTemplate>(m_templateId, {WriteTxn::assign(&RTemplate::content, m_text)});
        });
    } catch (const std::exception& error) {
        LogMan::app().error(QStringLiteral("Template save failed: ") + QString::fromUtf8(error.what()));
        return;
    }
    m_showSaved = true;
    emit showSavedChanged(true);
    m_clock.after(savedNoticeDuration, this, [this] {
        m_showSaved = false;
        emit showSavedChanged(false);
    });
    LogMan::app().trace(QStringLiteral("Template auto saved"));
}

std::optional<QString> TemplateViewModel::loadExampleText(const QString& name) {
    QFile file(QStringLiteral(":/templates/") + name + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

void TemplateViewModel::loadExample(const QString& name, int mode) {
    if (!m_text.isEmpty()) {
        const auto stored = ObjectStore::object<RTemplate>(m_templateId);
        const QString displayName = stored ? stored->displayName() : m_templateId;
        const QString confirmTitle = Texts::textOkLoadExample() + QStringLiteral(" --> ") + displayName;
        if (!m_hooks.confirm || !m_hooks.confirm(Texts::textLoadExampleWillReplaceCurre(), confirmTitle))
            return;
    }
    std::optional<QString> text = loadExampleText(name);
    if (!text)
        return;
    static const QString shown = QStringLiteral(">{{ st.text|escXML }}<");
    if (mode == 1)
        text->replace(shown, QStringLiteral(">{{ st.text1|escXML }}<"));
    else if (mode == 2)
        text->replace(shown, QStringLiteral(">{{ st.textWithTranslate|escXML }}<"));
    setTextContent(*text);
    if (m_hooks.track)
        m_hooks.track(QStringLiteral("Load Example Tempalte"));
}
