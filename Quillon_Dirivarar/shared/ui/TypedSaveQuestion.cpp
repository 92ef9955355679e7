// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/TypedSaveQuestion.h"

#include "shared/TypedSave.h"
#include "texts/Texts.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/VelkAlert.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>
#include <utility>

namespace {

// The one question about text left waiting that is open, if any.
QPointer<VelkAlert>& leftQuestion() {
    // The pointer empties itself when the alert is deleted, so a question that is gone never
    // counts as open.
    static QPointer<VelkAlert> open;
    return open;
}

// True only while mayQuit() waits in runModal().
bool s_askingToQuit = false;

// The text passed as informative needs a %1, which takes the reason for the wait. Discard is added
// second, and both callers recognise it by alertSecondButtonReturn, so the order of the buttons
// must stay.
VelkAlert* question(QWidget* window, const QString& informative, const QString& discard) {
    auto* alert = new VelkAlert(window);
    alert->setObjectName(QStringLiteral("typedSaveQuestion"));
    alert->setAlertStyle(AlertStyle::warning);
    alert->setMessageText(Texts::textWhatYouTypedIsNotSavedYet());
    alert->setInformativeText(informative.arg(TypedSave::waitingReason()));
    alert->addButton(Texts::textKeepWaiting());
    alert->addButton(discard);
    return alert;
}

// What Discard drops: the writes of every editor that went while the question was open.
QList<std::function<void()>>& discards() {
    static QList<std::function<void()>> all;
    return all;
}

void askAboutLeftText(std::function<void()> discard) {
    if (TypedSave::retryAll())
        return;
    // Queued before the check for an open question: an editor that goes while one is up adds its
    // writes here, and that question's answer covers them too.
    discards().append(std::move(discard));
    if (leftQuestion())
        return;
    QWidget* window = MacOSKit::askingWindow();
    VelkAlert* alert =
        question(window, Texts::textNotSaved1ItWaitsAndIsSavedAsSoonAsItCanBeUnl(), Texts::textDiscard());
    leftQuestion() = alert;
    alert->beginSheet(window, [](int answer) {
        // The list is emptied whatever the answer. After Keep Waiting, a later Discard must not
        // drop writes the person chose to keep.
        const QList<std::function<void()>> asked = std::exchange(discards(), {});
        if (answer != ModalResponse::alertSecondButtonReturn)
            return;
        for (const auto& drop : asked)
            drop();
    });
}

} // namespace

namespace TypedSaveQuestion {

void install() {
    TypedSave::setLeftWaiting(askAboutLeftText);
}

bool asking() {
    return s_askingToQuit;
}

bool mayQuit() {
    if (TypedSave::retryAll())
        return true;
    // runModal() keeps handling events, so a second request to quit can arrive here while the
    // first is still being asked. It is turned down without another question.
    if (s_askingToQuit)
        return false;
    // One question: the one about text left waiting gives way to this one.
    if (VelkAlert* left = leftQuestion())
        left->reject();
    std::unique_ptr<VelkAlert> alert(question(MacOSKit::askingWindow(),
                                              Texts::textNotSaved1QuittingNowDiscardsItKeptWaitingItI(),
                                              Texts::textDiscardAndQuit()));
    s_askingToQuit = true;
    const int answer = alert->runModal();
    s_askingToQuit = false;
    // Any answer but the second button keeps the text and stops the quit.
    if (answer != ModalResponse::alertSecondButtonReturn)
        return false;
    TypedSave::discardAll();
    return true;
}

} // namespace TypedSaveQuestion
