// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcutwin/views/QuickCutInspectorView.h"

#include "media/views/MediaProbeInfoView.h"
#include "quickcut/QuickCutViewModel.h"
#include "quickcutwin/views/QuickCutBatchActions.h"
#include "quickcutwin/views/QuickCutChunkList.h"
#include "texts/Texts.h"

#include <QPainter>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// A line one pixel wide whose colour is worked out at each paint from the window colour, so it
// follows a change between light and dark. A lightness below 128 counts as dark.
class SeparatorLine : public QWidget {
public:
    explicit SeparatorLine(QWidget* parent) : QWidget(parent) { setFixedWidth(1); }

protected:
    void paintEvent(QPaintEvent*) override {
        const bool dark = palette().color(QPalette::Window).lightness() < 128;
        QColor colour(dark ? QStringLiteral("#000000") : QStringLiteral("#d3d3d3"));
        colour.setAlphaF(0.3);
        QPainter(this).fillRect(rect(), colour);
    }
};

} // namespace

// Both pages are built once and live as long as the panel; refresh only switches between them, so
// the list and actions exist even while the information shows.
QuickCutInspectorView::QuickCutInspectorView(QuickCutViewModel& session, QWidget* parent)
    : QWidget(parent), m_session(session) {
    setObjectName(QStringLiteral("quickCutInspector"));
    setFixedWidth(300);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(new SeparatorLine(this));
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 10);
    m_pages = new QStackedWidget(content);
    column->addWidget(m_pages, 1);
    row->addWidget(content, 1);

    m_info = new MediaProbeInfoView(m_pages);
    m_pages->addWidget(m_info);
    m_chunkPage = new QWidget(m_pages);
    auto* chunkColumn = new QVBoxLayout(m_chunkPage);
    chunkColumn->setContentsMargins(0, 0, 0, 0);
    m_list = new MediaChunksListView(m_session, m_chunkPage);
    chunkColumn->addWidget(m_list, 1);
    m_actions = new QuickCutBatchActions(m_session, m_chunkPage);
    chunkColumn->addWidget(m_actions);
    m_pages->addWidget(m_chunkPage);

    connect(&m_session.editor(), &QCCutPointEditor::chunksChanged, this, &QuickCutInspectorView::refresh);
    connect(&m_session, &QuickCutViewModel::probeInfosChanged, this, &QuickCutInspectorView::refresh);
    refresh();
}

// Answers from the page on show, not from the session, so it reflects the last refresh.
bool QuickCutInspectorView::showsChunks() const {
    return m_pages->currentWidget() == m_chunkPage;
}

// Runs when the chunks or the probe information change and renews the information page even while
// it is hidden.
void QuickCutInspectorView::refresh() {
    // The lines carry their labels' keys.
    QList<QCProbeInfo> infos = m_session.mediaProbeInfos();
    // Works on a copy, so the session keeps its keys. A name such as "textWidth" is looked up, one
    // such as "codec" passes unchanged.
    for (QCProbeInfo& info : infos)
        if (info.name.startsWith(QStringLiteral("text")))
            info.name = Texts::localizedText(info.name);
    m_info->setMediaProbeInfos(infos);
    m_pages->setCurrentWidget(m_session.chunks().isEmpty() ? static_cast<QWidget*>(m_info) : m_chunkPage);
}
