// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/StreamTinyView.h"
#include "shared/ui/ChoiceAccessible.h"
#include "texts/Texts.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/views/TinyWinRowView.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Translation.h"
#include "shared/TypedSave.h"
#include "shared/ui/FontSizeModifier.h"
#include "shared/ui/ShownText.h"
#include "velkkit/KitSettingsKeys.h"

#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// How far below and above the screen rows are built ahead of a scroll.
constexpr int kBandMargin = 200;

} // namespace

// ---- The caption column ---------------------------------------------------------------------------

TinyRowsColumn::TinyRowsColumn(TypedSave& save, QWidget* parent) : QWidget(parent), m_typedSave(save) {
    setObjectName(QStringLiteral("tinyRowsColumn"));
    // The captions' list, its rows its items.
    ChoiceAccessible::install("TinyRowsColumn",
                              {QAccessible::List, [](const QWidget&) { return Texts::textFloatWindow(); }, {}, {}, {}});
    // The column sets its own height in setTotal, so a layout may stretch its width but not its
    // height.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    takeFonts();
    // Only modified ids are passed on. Which rows the column shows, and in what order, is decided
    // by syncSession and setRows.
    ObjectStore::observe<RSubtitle>(this, [this](const RecordChange& change) { recordsChanged(change.modifications); });
}

// Loads the three fonts that measure() uses. They must match those set in
// TinyWinRowView::refresh(), or the estimated heights differ from the real ones and rows shift
// when they are built. A project size of 14 with an extra of 4 gives a translation font of 18.
// Cached heights are not dropped here; callers clear them.
void TinyRowsColumn::takeFonts() {
    m_sourceFont = CustomFontSizeModifier{SettingsStore::read(SettingsKey::st_font_size_tiny),
                                          SettingsStore::read(SettingsKey::custom_font_streamtiny_text)}
                       .font();
    m_mergeFont = font();
    m_mergeFont.setPointSizeF(8);
    m_translationFont =
        CustomFontSizeModifier{m_project.tinyStFontSize +
                                   SettingsStore::read(SettingsKey::float_realtime_win_bigger_trans_fontsize),
                               SettingsStore::read(SettingsKey::custom_font_streamtiny_text1)}
            .font();
}

// The height of a row's view from its texts alone, as its layout stacks them:
// the texts beside the 20-point bookmark column, 10 points between the parts
// and below the row.
int TinyRowsColumn::measure(const RSubtitle& row) {
    // The 20 is the bookmark column's fixed width. Before the first resize the width may still be
    // 0, so it is kept at 1 or more.
    const int width = qMax(1, m_width - 20);
    const auto wrapped = [width](const QFont& font, const QString& text) {
        // The rectangle is about a million pixels high, so only the width limits the text and the
        // result is its full wrapped height.
        return QFontMetrics(font)
            .boundingRect(QRect(0, 0, width, 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text)
            .height();
    };
    int texts = 0;
    bool any = false;
    if (!m_project.tinyRecordShowTranslateOnly) {
        texts += wrapped(m_sourceFont, ShownText::forParagraph(row.text));
        if (row.mergeGroupFirst)
            texts += 2 + wrapped(m_mergeFont, TinyWinRowView::mergeGroupText(row.mergeGroupLen));
        any = true;
    }
    if (m_project.recordAutoTranslate && !row.text1.isEmpty()) {
        // The gap counts only when the source stands above; a translation shown alone starts at
        // the top.
        texts += (any ? 10 : 0) + wrapped(m_translationFont, ShownText::forParagraph(row.text1));
        any = true;
    }
    // The bookmark column sets the least height: 6 points of margin, plus 12 for the mark when it
    // is shown. A marked row with 15 points of text gives max(15, 18) + 10 = 28, an unmarked one
    // max(15, 6) + 10 = 25.
    return qMax(texts, row.marked == 1 ? 18 : 6) + 10;
}

// The index must be within the column. A row without a cached height gives 0.
int TinyRowsColumn::rowHeight(int index) const {
    return m_heights.value(m_ids.at(index));
}

// Compares just the project fields that change which texts are shown or how large they are, so
// other project edits do not throw away the measured heights.
bool TinyRowsColumn::projectLooksDifferent(const RProject& project) const {
    return project.recordAutoTranslate != m_project.recordAutoTranslate ||
           project.tinyRecordShowTranslateOnly != m_project.tinyRecordShowTranslateOnly ||
           project.tinyStFontSize != m_project.tinyStFontSize;
}

// Brings the column in line with the session by the cheapest way that fits: nothing when ids and
// look are the same, an append when rows were only added at the end, else a full setRows. Rows are
// compared by id alone; a changed text in a known row comes in through recordsChanged.
void TinyRowsColumn::syncSession(const QList<RSubtitle>& session, bool reversed, const RProject& project) {
    QVector<qint64> ids;
    ids.reserve(session.size());
    for (const RSubtitle& row : session)
        if (row.state == SubtitleState::normal)
            ids.append(row.id);
    if (reversed)
        std::reverse(ids.begin(), ids.end());
    const bool projectChanged = projectLooksDifferent(project);
    if (!projectChanged && ids == m_ids)
        return;
    // With 1, 2, 3 shown and 1, 2, 3, 4, 5 wanted, the old list is a prefix and two rows are
    // appended. In reversed order new rows land on top and move all others, so that case takes the
    // full way.
    if (!projectChanged && !reversed && ids.size() > m_ids.size() &&
        std::equal(m_ids.cbegin(), m_ids.cend(), ids.cbegin())) {
        // The session grew at its end: the new rows are its last shown ones.
        QList<RSubtitle> added;
        const qsizetype wanted = ids.size() - m_ids.size();
        // Walks back from the end past rows that are not shown and stops once enough are found;
        // prepending restores their order.
        for (auto it = session.crbegin(); it != session.crend() && added.size() < wanted; ++it)
            if (it->state == SubtitleState::normal)
                added.prepend(*it);
        appendRows(added);
        return;
    }
    QList<RSubtitle> rows;
    rows.reserve(ids.size());
    for (const RSubtitle& row : session)
        if (row.state == SubtitleState::normal)
            rows.append(row);
    if (reversed)
        std::reverse(rows.begin(), rows.end());
    setRows(rows, project);
}

// Places the new rows below the current total and leaves earlier tops alone, so a long session
// does not get laid out again for each caption. The gap goes before a row, not after it, because
// m_total ends at the last row's bottom.
void TinyRowsColumn::appendRows(const QList<RSubtitle>& rows) {
    int y = m_total;
    for (const RSubtitle& row : rows) {
        if (!m_ids.isEmpty())
            y += kSpacing;
        m_index.insert(row.id, int(m_ids.size()));
        m_ids.append(row.id);
        m_records.insert(row.id, row);
        auto height = m_heights.constFind(row.id);
        if (height == m_heights.constEnd())
            height = m_heights.insert(row.id, measure(row));
        m_tops.append(y);
        y += *height;
    }
    setTotal(y);
    // The same band again: new rows that fall inside it get their views now.
    showBand(m_bandTop, m_bandBottom);
}

void TinyRowsColumn::setTotal(int total) {
    // An equal total ends here, so listeners of heightChanged hear real changes only. The height
    // is set before the signal, so they read the new one.
    if (total == m_total)
        return;
    m_total = total;
    updateGeometry();
    setFixedHeight(m_total);
    emit heightChanged();
}

// Replaces the whole list but keeps what is still valid: cached heights unless the project's look
// changed, and the views of rows that stay.
void TinyRowsColumn::setRows(const QList<RSubtitle>& rows, const RProject& project) {
    const bool projectChanged = projectLooksDifferent(project);
    m_project = project;
    if (projectChanged) {
        takeFonts();
        m_heights.clear();
    }
    m_ids.clear();
    m_ids.reserve(rows.size());
    m_index.clear();
    // Filled beside the old hash, which is still read for known rows; the swap afterwards drops
    // the records of rows that left.
    QHash<qint64, RSubtitle> records;
    records.reserve(rows.size());
    for (const RSubtitle& row : rows) {
        m_index.insert(row.id, int(m_ids.size()));
        m_ids.append(row.id);
        // The stored record is fresher than the session's copy once it was measured.
        const auto known = m_records.constFind(row.id);
        records.insert(row.id, known != m_records.constEnd() ? *known : row);
    }
    m_records = std::move(records);
    for (auto it = m_built.begin(); it != m_built.end();) {
        // A row being edited keeps its view even after it left the list, so the typing is not cut
        // off. Others go through deleteLater, which waits for the event loop and does not destroy
        // a view in the middle of a call.
        if (!m_index.contains(it.key()) && !it.value()->isEditing()) {
            it.value()->deleteLater();
            it = m_built.erase(it);
        } else {
            // Must come after m_index and m_records are replaced: the view's refresh emits
            // contentChanged, and rowContentChanged looks the row up in them.
            if (projectChanged)
                it.value()->setProject(project);
            ++it;
        }
    }
    recomputeTops();
}

void TinyRowsColumn::setProject(const RProject& project) {
    QList<RSubtitle> rows;
    rows.reserve(m_ids.size());
    for (qint64 id : std::as_const(m_ids))
        rows.append(m_records.value(id));
    setRows(rows, project);
}

// The fonts come first, since rows without a view are measured with them.
void TinyRowsColumn::remeasureAll() {
    takeFonts();
    // A built row takes the height its view has in the new fonts, whichever
    // of the row and the column heard of the change first.
    remeasure(true);
}

// Drops all heights and asks the built views for theirs. The other rows are measured from their
// texts in recomputeTops.
void TinyRowsColumn::remeasure(bool refreshViews) {
    m_heights.clear();
    const int width = qMax(1, m_width);
    for (auto it = m_built.cbegin(); it != m_built.cend(); ++it) {
        if (!m_index.contains(it.key()))
            continue;
        if (refreshViews) {
            // refresh() emits contentChanged, which could post a recompute for each row; the
            // single one at the end is enough.
            const QSignalBlocker quiet(it.value());
            it.value()->refresh();
        }
        m_heights.insert(it.key(), it.value()->heightAt(width));
    }
    recomputeTops();
}

void TinyRowsColumn::recordsChanged(const QVariantList& ids) {
    bool any = false;
    for (const QVariant& key : ids) {
        const qint64 id = key.toLongLong();
        if (!m_index.contains(id))
            continue;
        // A record that can no longer be read leaves the old copy and height in place. For the
        // others the height is dropped, so recomputeTops measures the new text.
        if (const auto stored = ObjectStore::object<RSubtitle>(id)) {
            m_records.insert(id, *stored);
            m_heights.remove(id);
            any = true;
        }
    }
    if (any)
        recomputeTops();
}

// Lays all rows out from the top, measuring those without a cached height. With heights 30, 40 and
// 30 and a gap g, the tops are 0, 30 + g and 70 + 2g, and the total is 100 + 2g, with no gap after
// the last row.
void TinyRowsColumn::recomputeTops() {
    m_tops.resize(m_ids.size());
    int y = 0;
    for (qsizetype i = 0; i < m_ids.size(); ++i) {
        const qint64 id = m_ids.at(i);
        auto height = m_heights.constFind(id);
        if (height == m_heights.constEnd())
            height = m_heights.insert(id, measure(m_records.value(id)));
        m_tops[i] = y;
        y += *height + (i + 1 < m_ids.size() ? kSpacing : 0);
    }
    setTotal(y);
    for (auto it = m_built.cbegin(); it != m_built.cend(); ++it)
        if (const auto index = m_index.constFind(it.key()); index != m_index.constEnd())
            place(it.value(), *index);
    // May build views and come back here when their heights differ from the estimates. That
    // settles, because a view's real height stays in m_heights and the same row does not move
    // things a second time.
    showBand(m_bandTop, m_bandBottom);
}

void TinyRowsColumn::place(TinyWinRowView* view, int index) {
    view->setGeometry(0, m_tops.at(index), m_width, m_heights.value(m_ids.at(index)));
}

// Keeps views only for rows near the visible band and remembers the band, so that later layout
// changes can apply it again without the caller.
void TinyRowsColumn::showBand(int top, int bottom) {
    m_bandTop = top;
    m_bandBottom = bottom;
    if (m_ids.isEmpty() || m_width <= 0)
        return;
    const int from = top - kBandMargin;
    const int to = bottom + kBandMargin;
    // The first row whose bottom reaches the band, then on while rows start in it.
    const auto first = std::upper_bound(m_tops.cbegin(), m_tops.cend(), from) - m_tops.cbegin();
    // The search finds the first top beyond the band's start; the row before it is the one that
    // may reach in. With tops 0, 50, 100, 150 and a start of 120 it finds index 3, so building
    // starts at 2.
    qsizetype start = qMax<qsizetype>(0, first - 1);
    QSet<qint64> wanted;
    for (qsizetype i = start; i < m_ids.size() && m_tops.at(i) <= to; ++i)
        wanted.insert(m_ids.at(i));
    for (auto it = m_built.begin(); it != m_built.end();) {
        if (!wanted.contains(it.key()) && !it.value()->isEditing()) {
            it.value()->deleteLater();
            it = m_built.erase(it);
        } else {
            ++it;
        }
    }
    // A row built now takes the height its view has at once, and the rows
    // after it move with it before anything is aimed at them.
    const int width = qMax(1, m_width);
    bool moved = false;
    for (qint64 id : std::as_const(wanted)) {
        if (m_built.contains(id))
            continue;
        // The store's record is preferred; the column's copy serves when the store has none.
        const RSubtitle stored = ObjectStore::object<RSubtitle>(id).value_or(m_records.value(id));
        m_records.insert(id, stored);
        auto* view = new TinyWinRowView(stored, m_project, m_typedSave, this);
        view->follow();
        // Connected after the constructor's own refresh, whose signal is therefore not heard. The
        // first height is read directly below.
        connect(view, &TinyWinRowView::contentChanged, this, [this, view] { rowContentChanged(view); });
        m_built.insert(id, view);
        place(view, m_index.value(id));
        view->show();
        const int height = view->heightAt(width);
        if (height != m_heights.value(id)) {
            m_heights.insert(id, height);
            moved = true;
        }
    }
    // Done once after the loop, because recomputeTops calls showBand again, which changes m_built.
    if (moved)
        recomputeTops();
}

void TinyRowsColumn::rowContentChanged(TinyWinRowView* view) {
    const auto index = m_index.constFind(view->rowId());
    // A view kept only for its open editor has no place in the column, so its height does not
    // matter.
    if (index == m_index.constEnd())
        return;
    m_records.insert(view->rowId(), view->row());
    const int height = view->heightAt(qMax(1, m_width));
    if (height == m_heights.value(view->rowId()))
        return;
    m_heights.insert(view->rowId(), height);
    // Posted: a row may change while it is being laid out.
    QTimer::singleShot(0, this, [this] { recomputeTops(); });
}

QSize TinyRowsColumn::sizeHint() const {
    return QSize(m_width, m_total);
}

void TinyRowsColumn::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // setTotal changes the height and so causes resize events itself. Only a new width wraps the
    // texts anew; without this test each height change would measure everything again.
    if (event->size().width() != m_width) {
        m_width = event->size().width();
        remeasure(false);
    }
}
