// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcutwin/views/QuickCutBatchActions.h"

#include "media/MediaKit.h"
#include "quickcut/QuickCutViewModel.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The job each of the three job buttons shows progress for.
const char* const kJobProperty = "quickCutJob";

// The "running" in the last selector is the dynamic property that refresh sets on a button. All
// the buttons are disabled while a job runs, so the plain :disabled rule would grey the progress
// too; the rule with the extra property selector is more specific and wins for the one button that
// shows it.
QString buttonStyle() {
    return QStringLiteral("QPushButton { padding: 10px; border: 1px solid palette(mid); border-radius: 6px;"
                          " background: transparent; }"
                          "QPushButton:hover { color: orange; background: palette(base); }"
                          "QPushButton:disabled { color: palette(mid); }"
                          // The running job's progress stays readable.
                          "QPushButton[running=\"true\"]:disabled { color: palette(text); }");
}

// A running job's button: ⏳ stands for the small spinner, then the chunk and
// the percentage.
QString runningText(const QString& step, const QString& percent) {
    // With step "2/5" and percent "40%" this gives "⏳ 2/5 40%".
    return QStringLiteral("⏳ ") + step + u' ' + percent;
}

// In a fixed-width font the digits all take the same room, so the text doesn't jitter as the
// numbers run. jobButton measures with this same font, so a new size here also changes the height
// it reserves.
QFont runningFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(12);
    return font;
}

} // namespace

QuickCutBatchActions::QuickCutBatchActions(QuickCutViewModel& session, QWidget* parent)
    : QWidget(parent), m_session(session) {
    setObjectName(QStringLiteral("quickCutBatchActions"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(10);
    m_header = new QLabel(QStringLiteral("✨ ") + MText::sysActions(), this);
    column->addWidget(m_header);
    // Takes up the spare height between the header and what follows. The notices added below it
    // grow into this space.
    column->addStretch(1);

    // jobButton only makes the button as a child of this widget. The loop further down puts the
    // five into the column, after the notices, so the order of creation here doesn't decide where
    // they stand.
    m_outChunks = jobButton(QStringLiteral("outputChunks"), Texts::textOutputChunks(),
                            Texts::textJustOutputCutCheckedChunks() + u'\n' +
                                Texts::textEachChunkHoldsExactlyTheFramesOfItsRange());
    // Stored as an int so that refresh can compare it with the session's actionType() and find the
    // button whose job is running.
    m_outChunks->setProperty(kJobProperty, int(CurrentQCAction::outChunks));
    m_outMerged = jobButton(QStringLiteral("outputChunksMerge"), Texts::textOutputChunksMerge(),
                            Texts::textOutputCheckedChunksThenMerg() + u'\n' +
                                Texts::textEachChunkHoldsExactlyTheFramesOfItsRange());
    m_outMerged->setProperty(kJobProperty, int(CurrentQCAction::outChunksMerge));
    m_sendChecked = jobButton(QStringLiteral("sendCheckedToWhisper"), Texts::textSendCheckedToWhisper(),
                              Texts::textCutCheckedChunksToMediaChun() + u'\n' +
                                  Texts::textEachChunkHoldsExactlyTheFramesOfItsRange());
    m_sendChecked->setProperty(kJobProperty, int(CurrentQCAction::sendWhisper));
    // This button and the save button get no job property. refresh finds an invalid value for
    // them, so they keep their label while they are disabled during a run.
    m_fullMedia = jobButton(QStringLiteral("chunksStrategyToWhisper"), Texts::textChunksStrategyToWhisper(),
                            Texts::textSendFullMediaToWhisperAsOne());
    m_save = jobButton(QStringLiteral("saveChunksStrategy"), Texts::textSaveChunksStrategy(),
                       Texts::textSaveChunksConfigToProjectIf());
    // The column stands at the foot of the chunk page: what it tells goes
    // above the buttons, so that a notice that comes, grows or goes moves the
    // header up or down and never a button from under the pointer.
    m_result = new QLabel(this);
    m_result->setObjectName(QStringLiteral("quickCutResultNotice"));
    // Plain text keeps a folder or file name with "<" or "&" in it from being read as markup.
    m_result->setTextFormat(Qt::PlainText);
    m_result->setWordWrap(true);
    // The folder's path can be copied from it.
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_result);
    m_openResult = new QPushButton(Texts::textOpenOutputFolder(), this);
    m_openResult->setObjectName(QStringLiteral("quickCutOpenResultFolder"));
    // Without a focus policy a click leaves the keyboard focus where it was; the other buttons
    // here do the same.
    m_openResult->setFocusPolicy(Qt::NoFocus);
    m_openResult->setCursor(Qt::PointingHandCursor);
    column->addWidget(m_openResult, 0, Qt::AlignLeft);
    // What the running job tells before a long wait, and under it, right
    // above the buttons, its Cancel: the notice growing as the job tells
    // more moves neither.
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("quickCutActionNotice"));
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setWordWrap(true);
    m_notice->setStyleSheet(QStringLiteral("QLabel { color: orange; }"));
    column->addWidget(m_notice);
    m_cancel = new QPushButton(Texts::textCancelExport(), this);
    m_cancel->setObjectName(QStringLiteral("quickCutCancelExport"));
    m_cancel->setFocusPolicy(Qt::NoFocus);
    m_cancel->setCursor(Qt::PointingHandCursor);
    column->addWidget(m_cancel, 0, Qt::AlignLeft);
    // The order in this list is the order on screen, from top to bottom.
    for (QPushButton* button : {m_outChunks, m_outMerged, m_sendChecked, m_fullMedia, m_save})
        column->addWidget(button);

    connect(m_outChunks, &QPushButton::clicked, this,
            [this] { m_session.exportChunks(std::nullopt, CurrentQCAction::outChunks); });
    connect(m_outMerged, &QPushButton::clicked, this,
            [this] { m_session.exportChunks(std::nullopt, CurrentQCAction::outChunksMerge); });
    connect(m_sendChecked, &QPushButton::clicked, this, [this] { m_session.sendChunksToWhisper(std::nullopt); });
    connect(m_fullMedia, &QPushButton::clicked, this, [this] { m_session.sendFullMediaToWhisper(); });
    connect(m_save, &QPushButton::clicked, this, [this] { m_session.saveChunksConfigToProject(); });
    connect(m_openResult, &QPushButton::clicked, this, [this] { m_session.openResultFolder(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_session.cancelExport(); });
    // Both signals lead to the same slot, which works everything out again from the session, so it
    // doesn't matter in which order they arrive.
    connect(&m_session, &QuickCutViewModel::actionStateChanged, this, &QuickCutBatchActions::refresh);
    connect(&m_session.editor(), &QCCutPointEditor::lockChanged, this, &QuickCutBatchActions::refresh);
    // The signals tell only of changes, so the state at construction has to be drawn here.
    refresh();
}

// Makes a button with its look and a fixed height, but neither connects it nor adds it to the
// layout. The height is found by dressing the button once in each of its two states and taking the
// size hint of both.
QPushButton* QuickCutBatchActions::jobButton(const QString& id, const QString& label, const QString& tip) {
    // A "&" in a label is text, not a mnemonic.
    const QString shown = QString(label).replace(u'&', QStringLiteral("&&"));
    auto* button = new QPushButton(shown, this);
    button->setObjectName(id);
    button->setToolTip(tip);
    // refresh replaces the text with progress and takes the label back from here. It's the escaped
    // form, so it can go straight into setText.
    button->setProperty("label", shown);
    button->setStyleSheet(buttonStyle());
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    // As tall running (its progress in the fixed font, after ⏳) as at rest:
    // a job that starts or ends moves no button above it.
    button->ensurePolished();
    const int rest = button->sizeHint().height();
    // Only the height of this text counts, so any numbers do; it is replaced again before the
    // button is shown.
    button->setText(runningText(QStringLiteral("0/0"), MediaKit::percentText(0)));
    button->setFont(runningFont());
    const int running = button->sizeHint().height();
    button->setText(shown);
    // A default font sets nothing of its own, so the button goes back to the font it would have
    // had without the measuring.
    button->setFont(QFont());
    // With hints of 38 at rest and 41 running the button stays 41 high in both states.
    button->setFixedHeight(std::max(rest, running));
    return button;
}

// Sets every visibility, text and enabled state from the session and keeps nothing from the call
// before, so it can be called at any time and as often as needed.
void QuickCutBatchActions::refresh() {
    const bool project = m_session.isFromProject();
    const bool locked = m_session.isChunksLocked();
    // Media alone always shows the column, whatever the lock says. A project shows it only while
    // unlocked, and then with the save button as its one action.
    const bool shown = !project || !locked;
    setVisible(shown);
    for (QPushButton* button : {m_outChunks, m_outMerged, m_sendChecked, m_fullMedia})
        button->setVisible(!project);
    m_save->setVisible(project && !locked);

    const bool running = m_session.actionState() == ActionState::running;
    // This is an optional: it's empty when the session names no job, and it must be checked before
    // it is read.
    const auto job = m_session.actionType();
    m_notice->setText(running ? m_session.actionNotice() : QString());
    m_notice->setVisible(running && !m_session.actionNotice().isEmpty());
    // Every job that shows its progress on a button can be cancelled there.
    const bool cancellable = running && job.has_value();
    m_cancel->setVisible(cancellable);
    m_cancel->setEnabled(cancellable && !m_session.isCancellingExport());
    m_cancel->setText(m_session.isCancellingExport() ? Texts::textStopping() : Texts::textCancelExport());
    // A running job hides the result of the one before, so the notice and the result are not shown
    // together.
    const bool result = !running && !m_session.resultNotice().isEmpty();
    m_result->setText(result ? m_session.resultNotice() : QString());
    m_result->setVisible(result);
    m_openResult->setVisible(result && !m_session.resultFolder().isEmpty());
    for (QPushButton* button : {m_outChunks, m_outMerged, m_sendChecked, m_fullMedia, m_save}) {
        button->setEnabled(!running);
        const QVariant kind = button->property(kJobProperty);
        // With outChunksMerge as the job only the merge button matches. An empty job or a button
        // without the property gives false.
        const bool showsProgress = kind.isValid() && job && int(*job) == kind.toInt();
        // A style sheet doesn't look at a dynamic property again when it changes, so the button is
        // unpolished and polished to pick up the [running] rule. As refresh runs on each action
        // state change, this is done only when the value flips. A property not set yet reads as
        // false.
        if (button->property("running").toBool() != (running && showsProgress)) {
            button->setProperty("running", running && showsProgress);
            button->style()->unpolish(button);
            button->style()->polish(button);
        }
        if (showsProgress) {
            button->setText(runningText(m_session.actionStateDesc(), m_session.actionStateDescCurrentPercent()));
            button->setFont(runningFont());
        } else {
            // The label returns as soon as the session's job is no longer this button's, and the
            // default font with it.
            button->setText(button->property("label").toString());
            button->setFont(QFont());
        }
    }
}
