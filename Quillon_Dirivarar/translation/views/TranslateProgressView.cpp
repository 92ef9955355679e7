// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/views/TranslateProgressView.h"

#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

namespace {

// Shows how far a running translation has come and offers to stop it. The static look function
// turns the model's state, its row counts and the project's kind into a plain description, and
// refresh applies that to the widgets. The constructor calls refresh once; after that it runs when
// the model reports a change or the partial translation setting changes. The stop button goes
// through stop, which only asks the model to interrupt, and the display follows from the state the
// model then reports.
QProgressBar* spinner(QWidget* parent, const QString& name) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(name);
    // Equal minimum and maximum make Qt draw a busy bar without a value.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedSize(24, 8);
    return bar;
}

} // namespace

TranslateProgressView::Look TranslateProgressView::look(TranslateState state, bool isSilent, qint64 totalRows,
                                                        qint64 finishedRows, float progressPercent,
                                                        bool partialTranslation, ProjectFileKind fileKind) {
    Look out;
    // In other states the default Look is returned, which hides each part of the view.
    if (state != TranslateState::translating && state != TranslateState::interrupting)
        return out;
    // A silent run of one row, and the partial sentences of a live project,
    // go by without a progress of their own.
    if ((isSilent && totalRows < 2) || (partialTranslation && fileKind == ProjectFileKind::stream))
        return out;
    out.visible = true;
    // Without a total there is only the translating text and the busy bar, with no percentage and
    // no stop button. With 3 of 10 rows finished the counts read "[3/10]". The percentage is the
    // model's own figure and is not worked out from these two numbers.
    if (totalRows < 1) {
        out.counts = Texts::textTranslating();
    } else {
        out.counts = QStringLiteral("[%1/%2]").arg(finishedRows).arg(totalRows);
        out.percent = Double::percentText(double(progressPercent), 1, 1);
        out.stopButton = true;
    }
    out.stopping = state == TranslateState::interrupting;
    return out;
}

TranslateProgressView::TranslateProgressView(std::shared_ptr<TranslateTaskViewModel> model, const QString& projectId,
                                             QWidget* parent)
    : QWidget(parent), m_model(std::move(model)), m_projectId(projectId) {
    setObjectName(QStringLiteral("translateProgress"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(12);
    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("translateProgressCounts"));
    m_counts->setFont(mono);
    m_percent = new QLabel(this);
    m_percent->setObjectName(QStringLiteral("translateProgressPercent"));
    m_percent->setFont(mono);
    m_stopping = new QLabel(Texts::textStopping(), this);
    m_stopping->setObjectName(QStringLiteral("translateStopping"));
    m_spinner = spinner(this, QStringLiteral("translateActivity"));
    m_stop = new QToolButton(this);
    m_stop->setObjectName(QStringLiteral("translateStop"));
    m_stop->setAutoRaise(true);
    m_stop->setIcon(MIcons::symbolIcon(QStringLiteral("stop.fill")));
    m_stop->setText(QStringLiteral("■"));
    m_stop->setAccessibleName(MText::sysStop());
    m_stopSpinner = spinner(this, QStringLiteral("translateStopActivity"));
    for (QWidget* part :
         {static_cast<QWidget*>(m_counts), static_cast<QWidget*>(m_percent), static_cast<QWidget*>(m_stopping),
          static_cast<QWidget*>(m_spinner), static_cast<QWidget*>(m_stop), static_cast<QWidget*>(m_stopSpinner)})
        row->addWidget(part);
    connect(m_stop, &QToolButton::clicked, this, [this] { stop(); });
    // The view holds a share of the model, so the raw pointer used for the connection stays valid
    // as long as the view lives.
    connect(m_model.get(), &TranslateTaskViewModel::changed, this, [this] { refresh(); });
    SettingsViewBinding(SettingsKey::realtime_translate_part).onChange(this, [this] { refresh(); });
    refresh();
}

// A run that is already interrupting is left alone, so repeated calls send a single interrupt for
// it.
void TranslateProgressView::stop() {
    if (m_model->state() != TranslateState::translating)
        return;
    LogMan::app().trace(QStringLiteral("TranslationVM stopTask"));
    m_model->interrupt();
}

void TranslateProgressView::refresh() {
    // A project missing from the store counts as one of the default kind.
    const ProjectFileKind kind = ObjectStore::object<RProject>(m_projectId).value_or(RProject()).fileKind;
    const Look l = look(m_model->state(), m_model->isSlient(), m_model->totalRows(), m_model->finishedRows(),
                        m_model->progressPercent(), SettingsStore::read(SettingsKey::realtime_translate_part), kind);
    m_counts->setVisible(l.visible);
    m_counts->setText(l.counts);
    m_percent->setVisible(l.visible && !l.percent.isEmpty());
    m_percent->setText(l.percent);
    m_stopping->setVisible(l.visible && l.stopping);
    m_spinner->setVisible(l.visible && !l.stopping);
    // A stop button in the look implies translating or interrupting, so "not translating" below
    // means interrupting: the busy bar then takes the place of the button and it cannot be pressed
    // twice.
    const bool translating = m_model->state() == TranslateState::translating;
    m_stop->setVisible(l.stopButton && translating);
    m_stopSpinner->setVisible(l.stopButton && !translating);
}
