// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/AppExchangePort.h"
#include "exchange/AutoWavMonitor.h"
#include "exchange/DesktopNotifications.h"
#include "exchange/DiarizationHandoff.h"
#include "exchange/FeedbackClient.h"
#include "exchange/MailKit.h"
#include "exchange/NotifyKit.h"

class AppPipeline;
struct AppServices;
class NetworkAccess;

// The program's exchanges with the world outside it, made by the launch after
// the pipeline and kept until it returns. Making it hands the pipeline its
// desktop notifications and the finish messages to Slack. A click on a
// project's notification arrives as notifications().activated(projectId).
class AppExchange {
public:
    AppExchange(NetworkAccess& network, WorkRunner runner, AppServices& services, AppPipeline& pipeline);
    ~AppExchange();
    AppExchange(const AppExchange&) = delete;
    AppExchange& operator=(const AppExchange&) = delete;

    DesktopNotifications& notifications() { return m_notifications; }
    ExchangePort& port() { return m_port; }
    NotifyKit& slack() { return m_slack; }
    MailKit& mail() { return m_mail; }
    // The result hand-off: the pipeline's finish step calls
    // applyPyannoteResultIfPresent for every finished run that is not a range run.
    DiarizationHandoff& diarization() { return m_diarization; }
    // Started by the launch when auto_wav_monitor_active is on, and by the
    // diarization panel's switch and folder choice.
    AutoWavMonitor& wavMonitor() { return m_wavMonitor; }
    // Where the feedback window's view model records feedback.
    FeedbackClient& feedback() { return m_feedback; }

private:
    AppPipeline& m_pipeline;
    DesktopNotifications m_notifications;
    AppExchangePort m_port;
    NotifyKit m_slack;
    MailKit m_mail;
    DiarizationHandoff m_diarization;
    AutoWavMonitor m_wavMonitor;
    FeedbackClient m_feedback;
};
