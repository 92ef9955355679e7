// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/AddedFilesAlerts.h"

#include "pipeline/PipelinePort.h"
#include "texts/Texts.h"

#include <QTimer>

#include <algorithm>

struct AddedFilesAlerts::State {
    PipelinePort* port = nullptr;
    // The projects of the addings under way, and how many addings and scopes are open.
    QSet<QString> adding;
    int open = 0;
    QList<Entry> pending;
    QSet<QString> told;
    // A gathered alert is up and has not been closed yet.
    bool showing = false;
    // Bumped each time the gathered alerts show: a wait armed before is void.
    int shown = 0;
};

namespace {

// The longest a gathered alert waits for the addings under way: one of a long
// video's may prepare for minutes, and what went wrong with a file dropped
// meanwhile is told while the person still looks for it.
constexpr int kLongestWaitMs = 3000;

} // namespace

AddedFilesAlerts::AddedFilesAlerts(PipelinePort& port) : m_state(std::make_shared<State>()) {
    m_state->port = &port;
}

void AddedFilesAlerts::begin(const QStringList& projectIds) {
    for (const QString& id : projectIds)
        m_state->adding.insert(id);
    ++m_state->open;
}

void AddedFilesAlerts::end(const QStringList& projectIds) {
    for (const QString& id : projectIds)
        m_state->adding.remove(id);
    m_state->open = std::max(0, m_state->open - 1);
    showWhenDone();
}

AddedFilesAlerts::Scope::Scope(AddedFilesAlerts& alerts) : m_alerts(alerts) {
    ++m_alerts.m_state->open;
}

AddedFilesAlerts::Scope::~Scope() {
    m_alerts.m_state->open = std::max(0, m_alerts.m_state->open - 1);
    m_alerts.showWhenDone();
}

bool AddedFilesAlerts::gather(const QString& projectId, const QString& fileName, const Reason& reason) {
    State& s = *m_state;
    if (!s.adding.contains(projectId))
        return false;
    // The first reason says why the project stopped; what follows from it
    // (a start refused for the audio that was not extracted) adds nothing.
    if (!s.told.contains(projectId)) {
        s.told.insert(projectId);
        s.pending.append({fileName, reason, {}});
        if (s.pending.size() == 1)
            waitAtMost(m_state);
    }
    return true;
}

bool AddedFilesAlerts::gatherFile(const QString& fileName, const Reason& reason, const QString& alone) {
    if (m_state->open == 0)
        return false;
    // A list refused for one file is tried again file by file: that file is
    // refused twice and told once.
    const auto same = [&](const Entry& e) { return e.fileName == fileName && e.reason == reason; };
    if (std::none_of(m_state->pending.begin(), m_state->pending.end(), same)) {
        m_state->pending.append({fileName, reason, alone});
        if (m_state->pending.size() == 1)
            waitAtMost(m_state);
    }
    return true;
}

void AddedFilesAlerts::waitAtMost(const std::shared_ptr<State>& state) {
    const std::weak_ptr<State> weak = state;
    QTimer::singleShot(kLongestWaitMs, [weak, shown = state->shown] {
        const std::shared_ptr<State> s = weak.lock();
        // An alert still up holds them until it is closed, which arms the wait again.
        if (s && s->shown == shown && !s->showing && !s->pending.isEmpty())
            show(s);
    });
}

bool AddedFilesAlerts::idle() const {
    return m_state->open == 0 && m_state->pending.isEmpty() && !m_state->showing;
}

namespace {

// Enough names to recognise the files by; the rest are counted.
QString listed(const QStringList& names) {
    constexpr qsizetype shown = 8;
    if (names.size() <= shown)
        return names.join(QStringLiteral(", "));
    return names.first(shown).join(QStringLiteral(", ")) + u' ' + Texts::textAnd1More().arg(names.size() - shown);
}

} // namespace

QString AddedFilesAlerts::text(const QList<Entry>& entries) {
    if (entries.size() == 1) {
        const Entry& only = entries.first();
        if (!only.alone.isEmpty())
            return only.alone;
        if (only.fileName.isEmpty())
            return only.reason.text;
        // A project that waits is named as the projects of many files are.
        return only.reason.waits
                   ? only.reason.text + u'\n' + Texts::textThisFileWasAddedAsAProjectAndWaitsForIt1().arg(only.fileName)
                   : only.fileName + QStringLiteral(": ") + only.reason.text;
    }
    QList<Reason> reasons;
    QList<QStringList> files;
    for (const Entry& entry : entries) {
        qsizetype at = reasons.indexOf(entry.reason);
        if (at < 0) {
            at = reasons.size();
            reasons.append(entry.reason);
            files.append(QStringList());
        }
        files[at].append(entry.fileName);
    }
    QStringList paragraphs;
    for (qsizetype i = 0; i < reasons.size(); ++i) {
        const QString names = listed(files.at(i));
        paragraphs.append(
            reasons.at(i).text + u'\n' +
            (reasons.at(i).waits ? Texts::textTheseFilesWereAddedAsProjectsAndWaitForIt1().arg(names) : names));
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

void AddedFilesAlerts::showWhenDone() {
    if (m_state->open == 0 && !m_state->showing && !m_state->pending.isEmpty())
        show(m_state);
}

void AddedFilesAlerts::show(const std::shared_ptr<State>& state) {
    const QList<Entry> entries = std::exchange(state->pending, {});
    ++state->shown;
    state->told.clear();
    const bool opensModels =
        std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return e.reason.opensModelPreferences; });
    // A file that could not be added is a failure and shows the error icon;
    // projects that only wait (for a model, a choice) are told as a notice.
    const bool failed = std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return !e.reason.waits; });
    if (entries.size() == 1 && !opensModels) {
        if (failed)
            state->port->sheetFailure(text(entries), {});
        else
            state->port->showAlert(QString(), text(entries));
        return;
    }
    state->showing = true;
    const std::weak_ptr<State> weak = state;
    const auto tell = failed ? &PipelinePort::sheetFailure : &PipelinePort::sheetAlert;
    (state->port->*tell)(text(entries), [weak, opensModels] {
        const std::shared_ptr<State> s = weak.lock();
        if (!s)
            return;
        s->showing = false;
        if (opensModels)
            s->port->openModelPreferences();
        if (s->pending.isEmpty())
            return;
        if (s->open == 0)
            show(s);
        else
            waitAtMost(s);
    });
}
