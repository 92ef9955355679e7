// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/views/BatchJsViewModel.h"

#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"
#include "tools/JsDBHelper.h"
#include "tools/ScriptComments.h"

#include <QFile>

#include <utility>

BatchJsViewModel::BatchJsViewModel(const RJs& script, PipelineClock& clock, Hooks hooks, QObject* parent)
    : QObject(parent), m_id(script.id), m_isLibJs(script.id == QLatin1String("syslib")), m_hooks(std::move(hooks)),
      m_text(script.content), m_autoSave(new AutoSaveThrottle(
                                  clock, [this] { return save(); }, this)),
      m_notice(new SavedNotice(clock, this)), m_typedSave(new TypedSave(this)) {
    connect(m_notice, &SavedNotice::shownChanged, this, &BatchJsViewModel::showSavedChanged);
    m_builtIn = JsDBHelper::builtInProcessor(m_id);
    if (m_builtIn && m_builtIn->content == m_text) {
        m_bundled = m_builtIn->content;
        m_bundledShown = ScriptComments::localized(*m_bundled);
        m_text = m_bundledShown;
    }
}

void BatchJsViewModel::setTextContent(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    emit textContentChanged(m_text);
    m_autoSave->changed();
}

bool BatchJsViewModel::save() {
    // The bundled script as shown is stored as the bundled script.
    const QString content = m_bundled && m_text == m_bundledShown ? *m_bundled : m_text;
    // The write holds the text of this moment: a refused one waits, also after the page closed.
    return saveEditedText(*m_typedSave, *m_autoSave, *m_notice, QStringLiteral("script ") + m_id, [id = m_id, content] {
        ObjectStore::write([&](WriteTxn& txn) { txn.setFields<RJs>(id, {WriteTxn::assign(&RJs::content, content)}); });
    });
}

BatchJsViewModel::~BatchJsViewModel() {
    // Typing the throttle has not saved yet is saved as the page goes (refused, it waits).
    if (m_autoSave->pending())
        save();
}

void BatchJsViewModel::restoreBuiltIn() {
    if (!m_builtIn || !mayRestoreBuiltIn(m_hooks.confirm, m_text, m_builtIn->displayName()))
        return;
    // Shown and stored as the install keeps it, following the interface language.
    m_bundled = m_builtIn->content;
    m_bundledShown = ScriptComments::localized(*m_bundled);
    setTextContent(m_bundledShown);
}

std::optional<QString> BatchJsViewModel::loadExampleText(const QString& name) {
    QFile file(QStringLiteral(":/scripts/") + name + QStringLiteral(".js"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ScriptComments::localized(QString::fromUtf8(file.readAll()));
}

void BatchJsViewModel::loadExample(const QString& name) {
    if (!m_text.isEmpty()) {
        const auto stored = ObjectStore::object<RJs>(m_id);
        const QString confirmTitle =
            Texts::textOkLoadExample() + QStringLiteral(" --> ") + (stored ? stored->displayName() : m_id);
        if (!m_hooks.confirm || !m_hooks.confirm(Texts::textLoadExampleWillReplaceCurreJs(), confirmTitle))
            return;
    }
    const std::optional<QString> text = loadExampleText(name);
    if (!text)
        return;
    setTextContent(*text);
    if (m_hooks.track)
        m_hooks.track(QStringLiteral("Load Example Js"));
}
