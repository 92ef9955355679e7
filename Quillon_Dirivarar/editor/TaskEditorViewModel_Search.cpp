// SPDX-License-Identifier: GPL-3.0-or-later
// Find and replace: the search narrows the row query itself (so every
// operation on the shown rows sees the narrowed rows), the replace rewrites
// the shown rows. Search texts and speaker expressions only ever reach the
// database as bound values.
#include "editor/TaskEditorViewModel.h"

#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel_Private.h"
#include "editor/kits/RowSearchKit.h"

#include "data/REditorHistory.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

#include <QHash>

namespace {
using Op = Query::Op;
using Groups = QList<QList<Query::Condition>>;

const QString kFailedTranslation = QStringLiteral("!!!ERR");

QList<Query::Condition> untranslatedGroup() {
    return {Query::cond(QStringLiteral("text1"), Op::eq, QString()),
            Query::cond(QStringLiteral("text1"), Op::eq, kFailedTranslation)};
}
} // namespace

namespace EditorDetail {
void dropTextHistory(WriteTxn& txn, RSubtitle& row) {
    for (REditorHistory entry : ObjectStore::objects<REditorHistory>(
             Query().where(QStringLiteral("stId"), row.id).where(QStringLiteral("state"), RBaseState::active))) {
        entry.state = RBaseState::deleted;
        txn.update(entry);
    }
    row.cursor = 0;
}
} // namespace EditorDetail

void TaskEditorViewModel::narrowRowsAnyOf(const QList<QList<Query::Condition>>& groups) {
    m_narrowing = groups;
    EditorRows::RowQuery q = baseRowQuery();
    q.anyOf = groups;
    m_rows->setQuery(q);
    emit rowsChanged();
}

void TaskEditorViewModel::finishSearch() {
    setStSelection({});
    if (!subtitles().isEmpty())
        scrollTo(subtitles().first());
    markChanged();
}

void TaskEditorViewModel::searchSubtitles() {
    LogMan::app().info(QStringLiteral("search subtitle -> ") + stKeyword);
    if (stKeyword == QStringLiteral("###")) {
        searchGhostRows();
        return;
    }
    if (stKeyword.startsWith(u'@') && stKeyword.size() >= 2) {
        searchSpeaker(stKeyword.mid(1));
        return;
    }
    Groups groups;
    if (stKeyword.isEmpty()) {
        // every row of the task
    } else if (!m_task.showText && !m_task.showText1) {
        groups = m_narrowing; // no column to search: the rows stay as they are
    } else {
        const QStringList terms = RowSearchKit::alternatives(stKeyword, true);
        QStringList fields;
        if (m_task.showText)
            fields << QStringLiteral("text");
        if (m_task.showText1)
            fields << QStringLiteral("text1");
        if (m_task.showText && m_task.showText1 && terms.size() == 1)
            fields << QStringLiteral("memo");
        QList<Query::Condition> any;
        for (const QString& field : fields)
            for (const QString& term : terms)
                any.append(Query::cond(field, Op::containsNoCase, term));
        groups.append(any);
    }
    if (isShowingUntranslateRows)
        groups.append(untranslatedGroup());
    narrowRowsAnyOf(groups);
    finishSearch();
}

// Rows whose text (exact, untrimmed) another row of the task shares.
void TaskEditorViewModel::searchGhostRows() {
    QHash<QString, QList<qint64>> byText;
    QStringList order;
    for (const RSubtitle& row : baseQuery()) {
        auto it = byText.find(row.text);
        if (it == byText.end()) {
            byText.insert(row.text, {row.id});
            order.append(row.text);
        } else {
            it->append(row.id);
        }
    }
    QList<qint64> ids;
    for (const QString& text : order)
        if (byText.value(text).size() >= 2)
            ids.append(byText.value(text));
    if (ids.isEmpty())
        ids.append(-1);
    narrowRowsAnyOf({{Query::cond(QStringLiteral("id"), Op::in, ids)}});
    finishSearch();
    if (SettingsStore::read(SettingsKey::enable_analytics))
        m_services.port.trackEvent(QStringLiteral("Search Ghost"), false);
}

void TaskEditorViewModel::searchSpeaker(const QString& expression) {
    LogMan::app().info(QStringLiteral("search speaker:") + expression);
    QStringList terms = expression.split(u'|', Qt::SkipEmptyParts);
    if (expression == QStringLiteral("|"))
        terms = {expression};
    QList<Query::Condition> any;
    bool noSpeakerTaken = false;
    for (const QString& term : terms) {
        if (term == QStringLiteral("-") && !noSpeakerTaken) {
            noSpeakerTaken = true;
            any.append(Query::cond(QStringLiteral("speaker"), Op::eq, QString()));
        } else {
            any.append(Query::cond(QStringLiteral("speaker"), Op::containsNoCase, term));
        }
    }
    if (any.isEmpty())
        any.append(Query::cond(QStringLiteral("speaker"), Op::containsNoCase, stKeyword));
    narrowRowsAnyOf({any});
    finishSearch();
}

void TaskEditorViewModel::applySearchKey(const std::optional<QString>& keyword, const std::optional<QString>& replace) {
    if (!keyword) {
        stKeyword.clear();
        stReplace.clear();
    } else {
        stKeyword = *keyword;
        if (replace) {
            if (isFindMode) {
                isFindMode = false;
                isReplaceMode = true;
            }
            stReplace = *replace;
        }
    }
    if (SettingsStore::read(SettingsKey::realtime_stsearch))
        setStKeyword(stKeyword); // searched once the typing delay has passed
    else
        searchSubtitles();
    markChanged();
}

// With search on typing, a settled change of the search text searches.
void TaskEditorViewModel::searchWhileTyping() {
    if (SettingsStore::read(SettingsKey::realtime_stsearch))
        searchSubtitles();
}

RowSearchKit::BoundedPattern& TaskEditorViewModel::searchHighlightPattern() {
    if (!m_highlightPattern || m_highlightKeyword != stKeywordDelay) {
        m_highlightKeyword = stKeywordDelay;
        m_highlightPattern.emplace(stKeywordDelay, true, false);
        if (!stKeywordDelay.trimmed().isEmpty() && !m_highlightPattern->isValid())
            LogMan::app().info(QStringLiteral("search highlight off: ") + m_highlightPattern->error());
    }
    return *m_highlightPattern;
}

// Literal, and blind to letter case as the search is: every row the search
// shows for a term is a row the replace changes. Only rows whose text changed
// are written and marked as replaced, whatever the number of alternatives.
// The rewritten rows' text history is dropped in the same write: an undo must
// not bring back a text the replace has overwritten.
void TaskEditorViewModel::replaceSubtitles() {
    if (stKeyword.isEmpty())
        return;
    if (!SettingsStore::read(SettingsKey::realtime_stsearch))
        searchSubtitles();
    if (stKeyword.startsWith(u'@') && stKeyword.size() >= 2) {
        replaceSpeaker(stKeyword.mid(1));
        return;
    }
    const QStringList terms = RowSearchKit::alternatives(stKeyword, false);
    const QString replacement = RowSearchKit::replacementText(stReplace);
    // One step of the undo history for every row the replace wrote.
    const qint64 step = openRowStep(EditorHistory::idsOf(subtitles()));
    qsizetype changed = 0;
    for (const RSubtitle& row : subtitles()) {
        ObjectStore::write([&](WriteTxn& txn) {
            auto stored = ObjectStore::object<RSubtitle>(row.id);
            if (!stored)
                return;
            const QString before = stored->text;
            const QString before1 = stored->text1;
            for (const QString& term : terms) {
                stored->text = RowSearchKit::replaceAll(stored->text, term, replacement);
                stored->text1 = RowSearchKit::replaceAll(stored->text1, term, replacement);
            }
            // Only a row whose text the replace changed is written and marked.
            if (stored->text == before && stored->text1 == before1)
                return;
            stored->replaced = true;
            if (stored->text != before)
                EditorDetail::dropTextHistory(txn, *stored);
            txn.update(*stored);
            ++changed;
        });
    }
    closeRowStep(step);
    finishReplace(changed);
}

void TaskEditorViewModel::replaceSpeaker(const QString& expression) {
    const QStringList terms = RowSearchKit::alternatives(expression, false);
    const qint64 step = openRowStep(EditorHistory::idsOf(subtitles()));
    qsizetype changed = 0;
    for (const RSubtitle& row : subtitles()) {
        ObjectStore::write([&](WriteTxn& txn) {
            auto stored = ObjectStore::object<RSubtitle>(row.id);
            if (!stored)
                return;
            const QString before = stored->speaker;
            for (const QString& term : terms)
                stored->speaker = RowSearchKit::replaceAll(stored->speaker, term, stReplace);
            if (stored->speaker == before)
                return;
            stored->replaced = true;
            txn.update(*stored);
            ++changed;
        });
    }
    closeRowStep(step);
    finishReplace(changed);
}

void TaskEditorViewModel::finishReplace(qsizetype changedRows) {
    // Said before the search text grows by the replacement, so that it names what was looked for.
    if (changedRows == 0)
        raiseToast(Texts::textNothingWasReplacedNoShownRowHolds1().arg(stKeyword));
    setStKeyword(stKeyword + QStringLiteral("|") + stReplace);
    LogMan::app().info(QStringLiteral("replace subtitle -> ") + stKeyword + QStringLiteral(" > ") + stReplace);
}
