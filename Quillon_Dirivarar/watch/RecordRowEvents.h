// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "vocab/RecordWinMode.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class WriteTxn;

// What the handlers after each live row need of the recording view model,
// which implements it (a fake in tests).
class RecordRowHost {
public:
    virtual ~RecordRowHost() = default;
    // The recording's project as stored now.
    virtual RProject recordProject() const = 0;
    virtual bool projectRecordAutoScroll() const = 0;
    // When the recording started (absolute, seconds), and the key of its file record.
    virtual std::optional<double> startTime() const = 0;
    virtual std::optional<qint64> currentStreamFileId() const = 0;
    virtual double currentTime() const = 0;
    // The compact caption window.
    virtual RecordWinMode winMode() const = 0;
    virtual bool miniMode() const = 0;
    virtual void appendTinyViewSessionRow(const RSubtitle& row) = 0;
    virtual void addMiniModeUnread() = 0;
    virtual void toggleTinyViewScrollMark() = 0;
    // The editor showing the recording's rows.
    virtual bool hasEditor() const = 0;
    // Selects the row in the editor and scrolls to it (main thread).
    virtual void selectAndScrollTo(const RSubtitle& row) = 0;
    // The editor and its translation model are there.
    virtual bool canTranslateSilently() const = 0;
    // Translates the rows in the background; done runs once they are.
    virtual void translateRowsSilently(const QList<RSubtitle>& rows, std::function<void(const RSubtitle&)> done) = 0;
    // The keyword monitor over the row's text or its translation.
    virtual void handleMonitorResult(const RSubtitle& row, bool translatedText, bool test) = 0;
    // Runs on the main thread, later.
    virtual void onMain(std::function<void()> work) = 0;
};

// The handlers the live row writer calls after each write: the recording's
// duration on its file record, the compact window's rows, the merge of a
// final row that repeats the previous one, automatic translation, the
// keyword monitor and keeping the newest row in view. Holds one piece of
// state between rows: the last final row kept.
class RecordRowEvents {
public:
    explicit RecordRowEvents(RecordRowHost& host) : m_host(host) {}

    // A recording starts: the next final row never merges into the last one
    // of an earlier recording.
    void recordingStarted() { m_latestAddedSubtitle.reset(); }
    const std::optional<RSubtitle>& latestAddedSubtitle() const { return m_latestAddedSubtitle; }

    // A row the writer created.
    void handleAddedRow(const RSubtitle& row);
    // A row whose segment is not final yet.
    void followAndTranslateRow(const RSubtitle& row);
    // A row whose segment is final.
    void processRowMonitor(const RSubtitle& row);
    void afterRowTranslated(const RSubtitle& row);
    void followRowInEditor(const RSubtitle& row);

    // Elapsed milliseconds, truncated: 2.5004 s is 2500.
    static qint64 elapsedMilliseconds(double start, double now);
    // The first keyword (split at ";", nothing trimmed, empty pieces never
    // match) found in the text, case ignored.
    static std::optional<QString> matchedKeyword(const QString& text, const QString& keys);
    // Within a write: the new row merged into the previous one.
    static void mergeSameRow(WriteTxn& t, const RSubtitle& previous, const RSubtitle& row);

private:
    RecordRowHost& m_host;
    std::optional<RSubtitle> m_latestAddedSubtitle;
};
