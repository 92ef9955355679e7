// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/RecordViewModel.h"

// What the row events ask of a session. Live rows are translated through the
// translation the launch lends the session, once an editor shows them.
class RecordViewModel::RowHost : public RecordRowHost {
public:
    explicit RowHost(RecordViewModel& vm) : m_vm(vm) {}

    RProject recordProject() const override;
    bool projectRecordAutoScroll() const override { return m_vm.projectRecordAutoScroll; }
    std::optional<double> startTime() const override { return m_vm.startTime; }
    std::optional<qint64> currentStreamFileId() const override;
    double currentTime() const override { return m_vm.m_services.clock.now(); }
    RecordWinMode winMode() const override { return m_vm.winMode; }
    bool miniMode() const override { return m_vm.miniMode; }
    void appendTinyViewSessionRow(const RSubtitle& row) override;
    void addMiniModeUnread() override;
    void toggleTinyViewScrollMark() override;
    bool hasEditor() const override;
    void selectAndScrollTo(const RSubtitle& row) override;
    bool canTranslateSilently() const override;
    // done gets each row as stored once its translation ended (translated or marked failed).
    void translateRowsSilently(const QList<RSubtitle>& rows, std::function<void(const RSubtitle&)> done) override;
    void handleMonitorResult(const RSubtitle& row, bool translatedText, bool test) override {
        m_vm.handleMonitorResult(row, translatedText, test);
    }
    void onMain(std::function<void()> work) override;

private:
    RecordViewModel& m_vm;
};
