// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/views/MediaAlerts.h"

#include "media/MediaKit.h"
#include "media/ModelTest.h"
#include "shared/MErr.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MacOSKit.h"

namespace MediaAlerts {

// Presents the outcome of a media operation: an error travels as its localized text through the
// shared error reporter, while a finished model test is announced twice, first by a notification
// holding only the duration, then by an alert with the full report.
void showError(const DomainError& error) {
    MErr::report(error.localizedDescription(), std::nullopt, true);
}

void showModelTestReport(const ModelTestResult& result) {
    MacOSKit::postNotification(Texts::textTestCompletedTotalUseTi() + u' ' +
                                   MediaKit::modelTestDurationText(result.totalUseTime),
                               false, QString());
    MacOSKit::showAlert(QString(), MediaKit::modelTestReportText(result));
}

} // namespace MediaAlerts
