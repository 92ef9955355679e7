// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/BindingKit.h"

#include "velkkit/WorkRunner.h"

#include <QDeadlineTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QTimer>

#include <cmath>

namespace DispatchQueue {

void runInBackground(const WorkRunner& runner, double delay, std::function<void()> work,
                     std::function<void()> completion) {
    runner.withPriority(QThread::LowPriority)
        .start([delay, work = std::move(work), completion = std::move(completion)](const CancelToken& cancel) {
            if (cancel.isCancelled())
                return;
            if (work)
                work();
            if (!completion)
                return;
            const int delayMs = std::isfinite(delay) && delay > 0 ? int(std::lround(delay * 1000)) : 0;
            // The deadline is set from the moment the work finished.
            QDeadlineTimer deadline(delayMs);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [deadline, completion] {
                    QTimer::singleShot(int(deadline.remainingTime()), QCoreApplication::instance(), completion);
                },
                Qt::QueuedConnection);
        });
}

} // namespace DispatchQueue

namespace NSScrollView {
namespace {
bool hasDocument(QAbstractScrollArea* scrollView) {
    if (!scrollView)
        return false;
    if (auto* area = qobject_cast<QScrollArea*>(scrollView))
        return area->widget() != nullptr;
    return true;
}
} // namespace

void scrollToDocumentEnd(QAbstractScrollArea* scrollView) {
    if (!hasDocument(scrollView))
        return;
    scrollView->horizontalScrollBar()->setValue(scrollView->horizontalScrollBar()->minimum());
    scrollView->verticalScrollBar()->setValue(scrollView->verticalScrollBar()->maximum());
}

void scrollToDocumentOrigin(QAbstractScrollArea* scrollView) {
    if (!hasDocument(scrollView))
        return;
    scrollView->horizontalScrollBar()->setValue(scrollView->horizontalScrollBar()->minimum());
    scrollView->verticalScrollBar()->setValue(scrollView->verticalScrollBar()->minimum());
}

} // namespace NSScrollView
