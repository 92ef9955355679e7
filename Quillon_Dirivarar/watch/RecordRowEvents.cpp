// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/RecordRowEvents.h"

#include "data/RFile.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/LogMan.h"

#include <cmath>

qint64 RecordRowEvents::elapsedMilliseconds(double start, double now) {
    // The small addition makes up for floating-point error before truncating: 2499.9999999 becomes
    // 2500, while 2499.9 stays 2499.
    return static_cast<qint64>(std::trunc((now - start) * 1000.0 + 1e-6));
}

// The order of the keywords decides, not their place in the text: "beta;Alpha" on "alpha then
// BETA" gives "beta". The keyword is returned as it was written in the list.
std::optional<QString> RecordRowEvents::matchedKeyword(const QString& text, const QString& keys) {
    const QString lowered = text.toLower();
    for (const QString& key : keys.split(u';')) {
        if (!key.isEmpty() && lowered.contains(key.toLower()))
            return key;
    }
    return std::nullopt;
}

// Stretches the previous row to the end of the new one: 10 to 12 followed by 13 to 15 becomes 10
// to 15, with a length of 5. The new row stays stored but is marked deleted, in the same write, so
// the two changes belong together.
void RecordRowEvents::mergeSameRow(WriteTxn& t, const RSubtitle& previous, const RSubtitle& row) {
    t.modify<RSubtitle>(previous.id, [&](RSubtitle& head) {
        head.mergeGroupFirst = true;
        head.merge = true;
        head.t1 = row.t1;
        head.tlen = head.t1 - head.t0;
        head.tft = head.timeRangeText();
        head.mergeGroupLen = row.t1 - head.t0;
    });
    t.modify<RSubtitle>(row.id, [](RSubtitle& r) { r.state = SubtitleState::deleted; });
}

void RecordRowEvents::handleAddedRow(const RSubtitle& row) {
    const auto start = m_host.startTime();
    const auto file = m_host.currentStreamFileId();
    if (start && file) {
        // This is the whole time since the start, not an amount to add, so each new row simply
        // overwrites the length.
        const qint64 len = elapsedMilliseconds(*start, m_host.currentTime());
        ObjectStore::write([&](WriteTxn& t) { t.modify<RFile>(*file, [len](RFile& f) { f.audioLen = len; }); });
    }
    if (m_host.winMode() == RecordWinMode::tiny) {
        m_host.appendTinyViewSessionRow(row);
        if (m_host.miniMode())
            m_host.addMiniModeUnread();
    }
    if (m_host.projectRecordAutoScroll() && !SettingsStore::read(SettingsKey::tiny_stream_win_reversed))
        followRowInEditor(row);
}

// May run for unfinished text, so the translation's callback is empty: afterRowTranslated() is not
// reached, and the keyword monitor does not see a translation that may still change.
void RecordRowEvents::followAndTranslateRow(const RSubtitle& row) {
    if (m_host.projectRecordAutoScroll())
        followRowInEditor(row);
    if (m_host.recordProject().recordAutoTranslate && SettingsStore::read(SettingsKey::realtime_translate_part) &&
        m_host.canTranslateSilently())
        m_host.translateRowsSilently({row}, [](const RSubtitle&) {});
}

void RecordRowEvents::processRowMonitor(const RSubtitle& row) {
    // The same final line stored again is no repetition of itself: it was
    // handled when it first came.
    if (m_latestAddedSubtitle && m_latestAddedSubtitle->id == row.id && m_latestAddedSubtitle->text == row.text)
        return;
    // Silence is no repetition: silent lines stay lines of their own.
    const bool heard = !row.text.isEmpty() && row.state != SubtitleState::liveSilent;
    if (heard && m_latestAddedSubtitle && m_latestAddedSubtitle->text == row.text) {
        const RSubtitle previous =
            ObjectStore::object<RSubtitle>(m_latestAddedSubtitle->id).value_or(*m_latestAddedSubtitle);
        ObjectStore::write([&](WriteTxn& t) { mergeSameRow(t, previous, row); });
        LogMan::app().trace(QStringLiteral("same row merged: ") + row.text);
        // The kept row stays the first of the run. If rows 1, 2 and 3 all say "yes", both 2 and 3
        // are merged into 1. A merged row is neither translated nor given to the keyword monitor.
        return;
    }
    // An empty row is kept here too, so "yes", an empty row and "yes" remain three rows.
    m_latestAddedSubtitle = row;
    const RProject project = m_host.recordProject();
    // With automatic translation on, following the row is left to afterRowTranslated().
    if (project.recordAutoTranslate) {
        if (m_host.canTranslateSilently())
            m_host.translateRowsSilently({row},
                                         [this](const RSubtitle& translated) { afterRowTranslated(translated); });
    } else if (m_host.winMode() == RecordWinMode::tiny) {
        followRowInEditor(row);
    }
    if (!project.recordMonitor)
        return;
    // From here on, settings that leave the monitor without a target, keywords or a needed mail
    // address end the handling with a warning; the row itself has been kept and sent for
    // translation by then.
    if (!project.recordMonitorMail && !project.recordMonitorSys && !project.recordMonitorSlack &&
        !project.recordMonitorSound) {
        LogMan::app().warn(QStringLiteral("not select monitor target"));
        return;
    }
    if (project.recordMonitorKeys.isEmpty()) {
        LogMan::app().warn(QStringLiteral("monitor keys is empty"));
        return;
    }
    if (project.recordMonitorMail && project.recordMonitorMailTo.isEmpty()) {
        LogMan::app().warn(QStringLiteral("not set monitor send to mailbox"));
        return;
    }
    LogMan::app().info(QStringLiteral("start process row monitor"));
    // Only the spoken text is handled here. With the target set to both, afterRowTranslated()
    // passes the translation on separately.
    if (project.recordMonitorTarget == RRecordMonitorTarget::transcribe ||
        project.recordMonitorTarget == RRecordMonitorTarget::both)
        m_host.handleMonitorResult(row, false, false);
}

void RecordRowEvents::afterRowTranslated(const RSubtitle& row) {
    // Read again because the translation finishes later, and the project's settings may have
    // changed since the row came.
    const RProject project = m_host.recordProject();
    if (project.recordMonitor && (project.recordMonitorTarget == RRecordMonitorTarget::translate ||
                                  project.recordMonitorTarget == RRecordMonitorTarget::both))
        m_host.handleMonitorResult(row, true, false);
    if (m_host.projectRecordAutoScroll() && !SettingsStore::read(SettingsKey::tiny_stream_win_reversed))
        followRowInEditor(row);
}

void RecordRowEvents::followRowInEditor(const RSubtitle& row) {
    if (!m_host.hasEditor())
        return;
    // The work runs later, so the row is captured by value and the scroll setting is read again
    // there: switching it off in the meantime still takes effect.
    m_host.onMain([this, row] {
        if (!m_host.recordProject().recordAutoScroll) {
            LogMan::app().trace(QStringLiteral("❌ disabled auto sync player row, skip"));
            return;
        }
        if (m_host.winMode() == RecordWinMode::tiny)
            m_host.toggleTinyViewScrollMark();
        else
            m_host.selectAndScrollTo(row);
    });
}
