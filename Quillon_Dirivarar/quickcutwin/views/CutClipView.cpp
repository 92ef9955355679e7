// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcutwin/views/CutClipView.h"

#include "shared/MErr.h"
#include "shared/MIcons.h"
#include "shared/ui/SavedFileToast.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/NumberText.h"
#include "velkkit/TipPopover.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

// The view's side of the model's questions: the setup's stand-ins where set.
class CutClipView::Dialogs : public CutClipPort {
public:
    // The view is still under construction when this runs, so the reference is only stored here
    // and first used when a question is asked.
    Dialogs(CutClipView& view, CutClipSetup setup) : m_view(view), m_setup(std::move(setup)) {}

    std::optional<QString> chooseOutputFile(const RProject& project, const QString& suggestedName) override {
        if (m_setup.chooseFile)
            return m_setup.chooseFile(project, suggestedName);
        const auto chosen = MacOSKit::chooseSaveFile(&m_view, Texts::textMediaCut(), suggestedName, QString(),
                                                     project.mediaFolderPath());
        if (!chosen)
            return std::nullopt;
        return QFileInfo(*chosen).absoluteFilePath();
    }
    void showErrorAlert(const QString& text) override {
        if (m_setup.showAlert)
            m_setup.showAlert(text);
        else
            MacOSKit::showError(text, &m_view);
    }
    bool confirmReplace(const QString& question) override {
        return m_setup.confirmReplace ? m_setup.confirmReplace(question)
                                      : MacOSKit::confirmReplace(question, Texts::textReplace());
    }
    void reportError(const DomainError& error) override { MErr::report(error, std::nullopt, true); }
    void showNotice(const QString& text) override {
        if (m_setup.showAlert)
            m_setup.showAlert(text);
        else
            MacOSKit::showInfoSheet(QString(), text, m_view.window());
    }
    void reveal(const QString& path) override {
        if (m_setup.reveal)
            m_setup.reveal(path);
        else
            SavedFileToast::announce(path);
    }

    const CutClipSetup& setup() const { return m_setup; }
    // Writable so that the view's setters can swap a callback after construction.
    CutClipSetup& setup() { return m_setup; }

private:
    CutClipView& m_view;
    CutClipSetup m_setup;
};

// The setup is moved into the dialogs first, so the body reads it back through m_dialogs and never
// from the emptied parameter. The dialogs must also exist before the view model, which is handed a
// reference to them.
CutClipView::CutClipView(CutClipSetup setup, QList<ClipRun> runs, const RProject& project, bool isInQuickView,
                         QWidget* parent)
    : QWidget(parent), m_dialogs(std::make_unique<Dialogs>(*this, std::move(setup))), m_isInQuickView(isInQuickView) {
    setObjectName(QStringLiteral("CutClipView"));
    m_viewModel =
        std::make_unique<CutClipViewModel>(std::move(runs), project.projectId, m_dialogs->setup().runner, *m_dialogs);
    // Set only when one was supplied; otherwise the model is left with whatever it does by
    // default.
    if (m_dialogs->setup().resolveMedia)
        m_viewModel->setMediaResolver(m_dialogs->setup().resolveMedia);
    // The starting point for the runsChanged handler below, which compares against it. It asks
    // about the model's runs, so it has to follow the creation of the model.
    m_hadRuns = hasRuns();

    auto* column = new QVBoxLayout(this);
    column->setSpacing(20);
    column->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    auto* form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 6);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The quick view leaves out the row that names the project.
    if (!m_isInQuickView) {
        auto* name = new QLabel(project.fileName, this);
        name->setObjectName(QStringLiteral("clipProject"));
        // Without this, QLabel guesses the format, and a file name that contains tags would be
        // drawn as rich text.
        name->setTextFormat(Qt::PlainText);
        form->addRow(Texts::textProject(), name);
    }

    auto* rowsLine = new QWidget(this);
    auto* rowsLayout = new QHBoxLayout(rowsLine);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rows = new QLabel(rowsLine);
    m_rows->setObjectName(QStringLiteral("clipRows"));
    rowsLayout->addWidget(m_rows);
    auto* info = new QLabel(rowsLine);
    info->setObjectName(QStringLiteral("clipRowsTip"));
    info->setPixmap(MIcons::symbolPixmap(QStringLiteral("info.circle"), 14, palette().color(QPalette::WindowText)));
    info->setCursor(Qt::PointingHandCursor);
    tooltipOnClick(info, Texts::textYouCanFineTuneTheCutRan(), 300);
    rowsLayout->addWidget(info);
    rowsLayout->addStretch(1);
    form->addRow(Texts::textRows(), rowsLine);

    // Stays empty here; rebuildRanges fills it with one field per run and can refill it without
    // touching the rest of the form.
    m_rangeBox = new QWidget(this);
    m_rangeLayout = new QVBoxLayout(m_rangeBox);
    m_rangeLayout->setContentsMargins(0, 0, 0, 0);
    m_rangeLayout->setSpacing(4);
    form->addRow(Texts::textRange(), m_rangeBox);

    m_length = new QLabel(this);
    m_length->setObjectName(QStringLiteral("clipLength"));
    form->addRow(Texts::textLength(), m_length);
    column->addLayout(form);

    // The action area: the export button, or the progress while a job runs.
    auto* actions = new QHBoxLayout;
    actions->setContentsMargins(0, 20, 0, 0);
    m_export = new QPushButton(MText::sysExport(), this);
    m_export->setObjectName(QStringLiteral("clipExport"));
    m_export->setMinimumHeight(32);
    connect(m_export, &QPushButton::clicked, this, [this] { m_viewModel->exportClip(); });
    actions->addWidget(m_export);

    m_progressRow = new QWidget(this);
    auto* progress = new QHBoxLayout(m_progressRow);
    progress->setContentsMargins(0, 0, 0, 0);
    progress->setSpacing(10);
    auto* busy = new QProgressBar(m_progressRow);
    // An equal minimum and maximum of zero turns the bar into a moving busy indicator. The actual
    // progress is told by the label next to it.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedSize(60, 10);
    progress->addWidget(busy);
    m_percent = new QLabel(m_progressRow);
    m_percent->setObjectName(QStringLiteral("clipPercent"));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(12);
    m_percent->setFont(mono);
    progress->addWidget(m_percent);
    m_cancel = new QPushButton(Texts::textCancelExport(), m_progressRow);
    m_cancel->setObjectName(QStringLiteral("clipCancel"));
    m_cancel->setMinimumHeight(32);
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_viewModel->cancelExport(); });
    progress->addWidget(m_cancel);
    actions->addWidget(m_progressRow);
    actions->addStretch(1);
    column->addLayout(actions);
    // Under the progress: what the job tells before a long wait.
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("clipNotice"));
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setWordWrap(true);
    m_notice->setStyleSheet(QStringLiteral("QLabel { color: orange; }"));
    column->addWidget(m_notice);
    column->addStretch(1);

    connect(m_viewModel.get(), &CutClipViewModel::runsChanged, this, [this] {
        rebuildRanges();
        refreshTotals();
        // Listeners hear only of a flip in hasRuns(), not of each change to the runs. The stored
        // value is updated before the signal goes out, so a slot that causes another runsChanged
        // compares against the new value.
        if (hasRuns() != m_hadRuns) {
            m_hadRuns = hasRuns();
            emit hasRunsChanged(m_hadRuns);
        }
    });
    connect(m_viewModel.get(), &CutClipViewModel::stateChanged, this, [this] { refreshActions(); });
    connect(m_viewModel.get(), &CutClipViewModel::percentChanged, this, [this] { refreshPercent(); });
    connect(m_viewModel.get(), &CutClipViewModel::noticeChanged, this, [this] { refreshNotice(); });
    // The connections above report changes only, so every part is filled once from the model's
    // present state.
    rebuildRanges();
    refreshTotals();
    refreshActions();
    refreshPercent();
    refreshNotice();
}

CutClipView::~CutClipView() {
    // The model (and the job it waits for) goes before the dialogs it asks through.
    m_viewModel.reset();
}

// Takes effect at the next question, because the dialogs look the callback up on each call.
// Passing an empty function brings back the native save dialog.
void CutClipView::setChooseFile(decltype(CutClipSetup::chooseFile) choose) {
    m_dialogs->setup().chooseFile = std::move(choose);
}

// Works like setChooseFile; with an empty function the saved file is announced by the toast again.
void CutClipView::setReveal(decltype(CutClipSetup::reveal) reveal) {
    m_dialogs->setup().reveal = std::move(reveal);
}

// Throws all fields away and makes one per run, in the order of the runs. Each field writes back
// by its index, so the fields have to be rebuilt whenever runs are added, removed or reordered.
void CutClipView::rebuildRanges() {
    qDeleteAll(m_rangeFields);
    // qDeleteAll frees the widgets but leaves their pointers in the list. The layout needs no such
    // step, since Qt drops a deleted widget from it.
    m_rangeFields.clear();
    const QList<ClipRun>& runs = m_viewModel->runs();
    for (qsizetype i = 0; i < runs.size(); ++i) {
        auto* field = new QLineEdit(runs[i].fromto, m_rangeBox);
        // Object names count from zero and accessible names from one: the first field is
        // clipRange0 but is announced with the number 1.
        field->setObjectName(QStringLiteral("clipRange%1").arg(i));
        field->setAccessibleName(Texts::textRange() + u' ' + QString::number(i + 1));
        field->setMinimumWidth(230);
        // textEdited fires for the user's typing and not for text set by code, so filling a field
        // never writes back to the model.
        connect(field, &QLineEdit::textEdited, this,
                [this, i](const QString& text) { m_viewModel->setRangeText(i, text); });
        m_rangeLayout->addWidget(field);
        m_rangeFields.append(field);
    }
}

// Both figures come ready from the model, so they follow its runs and not the raw text in the
// fields.
void CutClipView::refreshTotals() {
    m_rows->setText(QString::number(m_viewModel->selectedRows()));
    m_length->setText(Int::hmsDurationText(m_viewModel->audioLen(), UnitsStyle::abbreviated));
}

// While exporting, the progress row with its cancel button replaces the export button. While
// cancelling, both are hidden, so the user can neither cancel twice nor start a new export before
// the job has ended. Any other state shows just the export button.
void CutClipView::refreshActions() {
    using State = CutClipViewModel::State;
    const State state = m_viewModel->state();
    m_export->setVisible(state != State::exporting && state != State::cancelling);
    m_progressRow->setVisible(state == State::exporting);
}

void CutClipView::refreshPercent() {
    m_percent->setText(m_viewModel->percentText());
}

// An empty notice hides the label, so it takes up no space in the column.
void CutClipView::refreshNotice() {
    m_notice->setText(m_viewModel->notice());
    m_notice->setVisible(!m_viewModel->notice().isEmpty());
}
