// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/StreamControlView.h"

#include "data/RProject.h"
#include "editorwin/ProjectEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "recording/RecordViewModel.h"
#include "recording/views/StreamControlServices.h"
#include "recording/views/StreamStartStopButtonView.h"
#include "shared/ui/ConfigurationSection.h"

#include <QEvent>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

StreamControlView::StreamControlView(StreamControlServices& services, ProjectEditorViewModel* projectEditor,
                                     TaskEditorViewModel* editor, std::shared_ptr<RecordViewModel> recordViewModel,
                                     bool isShowPresetSelector, bool isInMainSidebar, bool isInBatchSet,
                                     QWidget* parent)
    : QWidget(parent), m_vm(std::move(recordViewModel)), m_projectEditor(projectEditor), m_editor(editor),
      m_isShowPresetSelector(isShowPresetSelector), m_fileName(m_vm->project.fileName) {
    setObjectName(QStringLiteral("StreamControlView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("streamControlScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(m_scroll);
    auto* column = new QVBoxLayout(content);
    const int padding = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(12);
    if (services.options)
        if (QWidget* options = services.options(*m_vm, editor, isInMainSidebar, isInBatchSet, content)) {
            options->setObjectName(QStringLiteral("streamControlOptions"));
            column->addWidget(options);
        }
    column->addStretch(1);
    m_scroll->setWidget(content);
    keepAsWideAsItsContent(m_scroll);
    m_scroll->viewport()->installEventFilter(this);
    outer->addWidget(m_scroll, 1);
    // The start and stop row stays in sight below the scrolling options, in
    // the main window's column as in the live editor: however many sections
    // are open, starting never needs a scroll. The batch view has none.
    if (!isInBatchSet) {
        m_row = new StreamStartStopButtonView(services, editor, m_vm, false, isInMainSidebar, this);
        if (isInMainSidebar)
            m_row->setContentsMargins(padding, 8, padding, padding);
        outer->addWidget(m_row);
    }

    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        if (!change.modifications.contains(m_vm->project.projectId))
            return;
        const auto stored = ObjectStore::object<RProject>(m_vm->project.projectId);
        if (!stored || stored->fileName == m_fileName)
            return;
        m_fileName = stored->fileName;
        m_vm->project.fileName = stored->fileName;
        m_vm->updateRecordWinName();
    });
}

StreamControlView::~StreamControlView() = default;

bool StreamControlView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scroll->viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        // The options are never wider than the column: a row that would
        // want more is laid out in the width there is instead of running
        // past the right edge, where nothing scrolls to it.
        if (QWidget* content = m_scroll->widget())
            content->setMaximumWidth(m_scroll->viewport()->width());
        updateCapturePreviewWidth();
    }
    return QWidget::eventFilter(watched, event);
}

void StreamControlView::updateCapturePreviewWidth() {
    const double width = m_scroll->viewport()->width() - m_vm->capturePreviewPadding;
    if (width == m_vm->capturePreviewWidth)
        return;
    m_vm->capturePreviewWidth = width;
    m_vm->updateCapturePreviewHeight();
}
