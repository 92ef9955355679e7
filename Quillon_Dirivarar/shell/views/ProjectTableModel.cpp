// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/views/ProjectTableModel.h"

#include "pipeline/GlobalViewModel.h"
#include "texts/Texts.h"
#include "vocab/TimeTexts.h"

#include <QLocale>

namespace {

// Presents the projects of GlobalViewModel as a read-only table. Each changed signal runs
// reload(), which takes a newly sorted list into m_rows; the row count, the cells and rowOf() are
// answered from that list alone, so a row number is good only until the next reload. stateText()
// words the state column, and a state its switch does not name reads as working.
QString stateText(ProjectState state) {
    switch (state) {
    case ProjectState::inited:
        return Texts::textNew();
    case ProjectState::audioExtractFail:
        return Texts::textAudioExtractionFailed();
    case ProjectState::audioExtracting:
    case ProjectState::videoExtracting:
        return Texts::textExtractingMediaAudio();
    case ProjectState::waitExec:
        return Texts::textWaiting();
    case ProjectState::queued:
        return Texts::textQueue();
    case ProjectState::running:
        return Texts::textRunning();
    case ProjectState::finished:
        return Texts::textFinished();
    default:
        return Texts::textWorking();
    }
}

} // namespace

ProjectTableModel::ProjectTableModel(GlobalViewModel& global, QObject* parent)
    : QAbstractTableModel(parent), m_global(global) {
    connect(&m_global, &GlobalViewModel::changed, this, &ProjectTableModel::reload);
    // Fills the table at once, as the signal only tells of later changes.
    reload();
}

void ProjectTableModel::reload() {
    QList<RProject> next = m_global.sortedProjects();
    // Same rows in the same order: only the cells change, and the view keeps
    // its selection and scroll position.
    bool sameRows = next.size() == m_rows.size();
    // Ids are compared position by position: A, B becoming B, A counts as different rows and takes
    // the reset below. The size test comes first and keeps at(i) within m_rows.
    for (qsizetype i = 0; sameRows && i < next.size(); ++i)
        sameRows = next.at(i).projectId == m_rows.at(i).projectId;
    if (sameRows) {
        m_rows = std::move(next);
        // An empty table has no valid first index, so it emits nothing. Three rows report the
        // range (0, 0) to (2, 3).
        if (!m_rows.isEmpty())
            emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, columnCount_ - 1));
        return;
    }
    // The row count or order may change only between these two calls, since views drop their
    // indexes and selection on a reset.
    beginResetModel();
    m_rows = std::move(next);
    endResetModel();
}

int ProjectTableModel::rowOf(const QString& projectId) const {
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).projectId == projectId)
            return int(i);
    return -1;
}

int ProjectTableModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ProjectTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QVariant ProjectTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const RProject& p = m_rows.at(index.row());
    // Answered before the role filter and for every column, so any cell of a row yields its
    // project's id.
    if (role == projectIdRole)
        return p.projectId;
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case name:
        return p.marked ? QStringLiteral("★ ") + p.displayTitle() : p.displayTitle();
    case state:
        return stateText(p.state);
    case duration:
        // A length of 0 or less leaves the cell blank instead of showing a zero time.
        return p.audioLen > 0 ? TimeTexts::text(TimePosition::fromMilliseconds(p.audioLen), TimeForm::clock)
                              : QString();
    case created:
        return QLocale().toString(p.createTime, QLocale::ShortFormat);
    default:
        return {};
    }
}

QVariant ProjectTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case name:
        return Texts::textProjectName();
    case state:
        return Texts::textState();
    case duration:
        return Texts::textDuration();
    case created:
        return Texts::textFileAddedAtTime();
    default:
        return {};
    }
}
