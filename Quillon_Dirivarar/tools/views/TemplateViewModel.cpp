// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/views/TemplateViewModel.h"

#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "tools/TemplateComments.h"
#include "tools/TemplateDBHelper.h"

#include <QFile>

#include <utility>

// Holds the text of one template while it is edited and brings it into the store. Typing, examples
// and the restored built-in text all pass through setTextContent, which updates the one shared
// text, tells the view and wakes the throttle; the throttle later calls save, which the page can
// also call directly. The bundled template is looked up once, here, and stays empty for an id that
// has none.
TemplateViewModel::TemplateViewModel(const RTemplate& tmpl, PipelineClock& clock, Hooks hooks, QObject* parent)
    : QObject(parent), m_templateId(tmpl.id), m_hooks(std::move(hooks)), m_text(tmpl.content),
      m_autoSave(new AutoSaveThrottle(
          clock, [this] { return save(); }, this)),
      m_notice(new SavedNotice(clock, this)), m_typedSave(new TypedSave(this)),
      m_builtIn(TemplateDBHelper::builtInTemplate(tmpl.id)) {
    connect(m_notice, &SavedNotice::shownChanged, this, &TemplateViewModel::showSavedChanged);
}

// The throttle and the TypedSave are child objects, deleted by the QObject destructor after this
// body, so save can still use them here.
TemplateViewModel::~TemplateViewModel() {
    // Typing the throttle has not saved yet is saved as the page goes (refused, it waits).
    if (m_autoSave->pending())
        save();
}

// The early return keeps an echo from the view from counting as an edit. The text is set before
// the signal, so a listener that reads textContent gets the new one.
void TemplateViewModel::setTextContent(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    emit textContentChanged(m_text);
    m_autoSave->changed();
}

bool TemplateViewModel::save() {
    // The write holds the text of this moment: a refused one waits, also after the page closed.
    if (!saveEditedText(*m_typedSave, *m_autoSave, *m_notice, QStringLiteral("template ") + m_templateId,
                        [id = m_templateId, text = m_text] {
                            ObjectStore::write([&](WriteTxn& txn) {
                                txn.setFields<RTemplate>(id, {WriteTxn::assign(&RTemplate::content, text)});
                            });
                        }))
        return false;
    LogMan::app().trace(QStringLiteral("Template auto saved"));
    return true;
}

void TemplateViewModel::restoreBuiltIn() {
    // Without a bundled template this does nothing.
    if (m_builtIn && mayRestoreBuiltIn(m_hooks.confirm, m_text, m_builtIn->displayName()))
        setTextContent(m_builtIn->content);
}

std::optional<QString> TemplateViewModel::loadExampleText(const QString& name) {
    QFile file(QStringLiteral(":/templates/") + name + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

std::optional<QString> TemplateViewModel::exampleText(const QString& name, int mode) {
    std::optional<QString> text = loadExampleText(name);
    if (!text)
        return std::nullopt;
    // The row's text in an XML element, escaped or (Final Cut Pro) as plain words.
    for (const QString& filter : {QStringLiteral("escXML"), QStringLiteral("fcpxml")}) {
        // The angle brackets limit the change to a row text that fills a whole element. In mode 1,
        // ">{{ st.text|escXML }}<" becomes ">{{ st.text1|escXML }}<"; other uses of st.text stay
        // as they are.
        const QString shown = QStringLiteral(">{{ st.text|%1 }}<").arg(filter);
        if (mode == 1)
            text->replace(shown, QStringLiteral(">{{ st.text1|%1 }}<").arg(filter));
        else if (mode == 2)
            text->replace(shown, QStringLiteral(">{{ st.textWithTranslate|%1 }}<").arg(filter));
    }
    // The comments last, so that no wording of theirs is taken for the code.
    return TemplateComments::localized(*text);
}

bool TemplateViewModel::loadExample(const QString& name, int mode) {
    // An empty text is replaced without a question. Otherwise a missing confirm hook counts as a
    // no, and the question comes before the resource is read, so the result can be false even
    // after a yes.
    if (!m_text.isEmpty()) {
        const auto stored = ObjectStore::object<RTemplate>(m_templateId);
        const QString displayName = stored ? stored->displayName() : m_templateId;
        const QString confirmTitle = Texts::textOkLoadExample() + QStringLiteral(" --> ") + displayName;
        if (!m_hooks.confirm || !m_hooks.confirm(Texts::textLoadExampleWillReplaceCurre(), confirmTitle))
            return false;
    }
    const std::optional<QString> text = exampleText(name, mode);
    if (!text)
        return false;
    setTextContent(*text);
    if (m_hooks.track)
        m_hooks.track(QStringLiteral("Load Example Tempalte"));
    return true;
}
