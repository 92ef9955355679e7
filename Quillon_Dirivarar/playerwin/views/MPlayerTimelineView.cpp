// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/views/MPlayerTimelineView.h"

#include "playerwin/PlayerControlPort.h"
#include "playerwin/PlayerControlRules.h"

#include "editor/TaskEditorViewModel.h"
#include "player/MPlayerViewModel.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/MIcons.h"
#include "shared/ui/AbsoluteClickStyle.h"
#include "shared/ui/ShownText.h"
#include "velkkit/MText.h"
#include "vocab/TimeTexts.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QToolTip>

#include <algorithm>
#include <cmath>

// The strip above the slider's groove in which the bookmarks are painted and clicked.
class MPlayerTimelineView::MarkLayer : public QWidget {
public:
    explicit MarkLayer(MPlayerTimelineView& owner) : QWidget(&owner), m_owner(owner) {
        setObjectName(QStringLiteral("timelineBookmarks"));
        setMouseTracking(true);
        // No background is erased, so the slider below shows between the bookmarks.
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (m_owner.m_marks.isEmpty())
            return;
        // The icon is made on the first paint that has marks, then kept, so later paints only copy
        // it.
        if (m_icon.isNull()) {
            QColor tint = palette().color(QPalette::WindowText); // the secondary colour at 30 %
            tint.setAlphaF(0.3);
            m_icon = MIcons::symbolPixmap(QStringLiteral("bookmark.fill"), kMarkHeight, tint)
                         .scaled(kMarkWidth, kMarkHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        QPainter painter(this);
        for (const Mark& mark : m_owner.m_marks)
            painter.drawPixmap(int(std::lround(mark.x - kMarkWidth / 2.0)), 0, m_icon);
    }
    void mousePressEvent(QMouseEvent* event) override {
        // The layer sits at the timeline's origin, so its own coordinates can go to markAt()
        // unconverted.
        if (const Mark* mark = m_owner.markAt(event->position().toPoint())) {
            m_owner.m_editor.selectRowsAndScroll({mark->row.rowId});
            event->accept();
            return;
        }
        event->ignore();
    }
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(event);
            if (const Mark* mark = m_owner.markAt(help->pos()))
                QToolTip::showText(help->globalPos(),
                                   TimeTexts::text(TimePosition::fromMilliseconds(mark->row.t0), TimeForm::srt) +
                                       QLatin1Char(' ') + ShownText::forLine(mark->row.text),
                                   this);
            else
                QToolTip::hideText();
            // The event counts as handled with or without a bookmark under the pointer, after the
            // old tip has been hidden.
            return true;
        }
        return QWidget::event(event);
    }

private:
    MPlayerTimelineView& m_owner;
    QPixmap m_icon;
};

// The slider and the mark layer are made before the connections and the first refreshes, because
// reloadMarks() ends in an update of the layer and refreshPosition() writes to the slider.
MPlayerTimelineView::MPlayerTimelineView(MPlayerViewModel& player, PlayerControlPort& port, TaskEditorViewModel& editor,
                                         QWidget* parent)
    : QWidget(parent), m_player(player), m_editor(editor), m_timeline(port) {
    setObjectName(QStringLiteral("MPlayerTimelineView"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("timelineSlider"));
    m_slider->setAccessibleName(MText::sysPosition());
    m_slider->setRange(0, kSliderSteps);
    m_slider->setFocusPolicy(Qt::NoFocus);
    m_slider->setAttribute(Qt::WA_MacMiniSize);
    m_layer = new MarkLayer(*this);

    connect(m_slider, &QSlider::sliderPressed, this, [this] { m_timeline.editingChanged(true); });
    connect(m_slider, &QSlider::sliderReleased, this, [this] { m_timeline.editingChanged(false); });
    // Only the user's moves reach here: the player's own updates are set with the signals blocked.
    connect(m_slider, &QSlider::valueChanged, this,
            [this](int value) { m_timeline.userMoved(double(value) * 100.0 / kSliderSteps); });
    // A press beside the handle puts the handle there and drags it from
    // there, so a click seeks once, on release (Qt would step by a page).
    auto* style = new AbsoluteClickStyle(m_slider->style());
    // setStyle() does not take ownership, so the slider is made the style's parent and deletes it.
    style->setParent(m_slider);
    m_slider->setStyle(style);

    connect(&m_player, &MPlayerViewModel::timeChanged, this, &MPlayerTimelineView::refreshPosition);
    connect(&m_editor, &TaskEditorViewModel::rowsChanged, this, &MPlayerTimelineView::reloadMarks);
    connect(&m_editor, &TaskEditorViewModel::changed, this, &MPlayerTimelineView::refreshLayout);
    m_showMarked =
        SettingsViewBinding(SettingsKey::editor_show_preview_marked).onChange(this, [this] { reloadMarks(); });
    refreshLayout();
    reloadMarks();
    refreshPosition();
}

MPlayerTimelineView::~MPlayerTimelineView() {
    // The setting's callback captures this view, so the observation is ended before the members it
    // works on are destroyed.
    m_showMarked.invalidate();
}

void MPlayerTimelineView::refreshLayout() {
    const int height = PlayerControlRules::timelineHeight(m_editor.projectEditorLayout());
    // The height alone may match by chance without being fixed, so the minimum is compared too.
    // When both match, nothing is done, as the editor's changed signal may come often.
    if (this->height() != height || minimumHeight() != height)
        setFixedHeight(height);
}

void MPlayerTimelineView::refreshPosition() {
    // While the user drags, a position from the player would pull the handle away from the
    // pointer.
    if (m_timeline.isTracking())
        return;
    const QSignalBlocker quiet(m_slider);
    // The reverse of the conversion for user moves: 42.5 percent becomes step 4,250.
    m_slider->setValue(int(std::lround(m_player.percentage() * kSliderSteps / 100.0)));
}

void MPlayerTimelineView::reloadMarks() {
    // With the setting off the row list becomes empty, so placeMarks() clears the bookmarks too.
    m_rows = SettingsStore::read(SettingsKey::editor_show_preview_marked) ? m_editor.markedSubtitles()
                                                                          : QList<PlayerEditor::MarkedRow>();
    placeMarks();
}

// Works out the marks from the rows already read, so a change of width needs no new query to the
// editor. A row for which bookmarkX() gives no position gets no mark.
void MPlayerTimelineView::placeMarks() {
    m_marks.clear();
    m_marks.reserve(m_rows.size());
    const qint64 length = m_editor.projectAudioLen();
    for (const PlayerEditor::MarkedRow& row : std::as_const(m_rows))
        if (const auto x = PlayerTimeline::bookmarkX(row.t0, length, m_width))
            m_marks.append({row, *x});
    m_layer->update();
}

// The result points into m_marks, so it holds only until placeMarks() next rebuilds the list. A
// mark centred at 100 is hit from 97 to 103, both ends included.
const MPlayerTimelineView::Mark* MPlayerTimelineView::markAt(const QPoint& point) const {
    if (point.y() < 0 || point.y() > kMarkHeight)
        return nullptr;
    // The last drawn lies on top.
    for (auto it = m_marks.crbegin(); it != m_marks.crend(); ++it)
        if (std::abs(point.x() - it->x) <= kMarkWidth / 2.0)
            return &*it;
    return nullptr;
}

void MPlayerTimelineView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_slider->setGeometry(0, 0, width(), height());
    // One pixel more than the icon's height, because markAt() also accepts y equal to kMarkHeight.
    m_layer->setGeometry(0, 0, width(), kMarkHeight + 1);
    // The layer must lie above the slider to be seen and to get the mouse first.
    m_layer->raise();
    // The marks depend on the width alone, so a change of height keeps them. They were first
    // placed for the initial 300, so a first width of exactly 300 needs no new placing.
    if (m_width != width()) {
        m_width = width();
        placeMarks();
    }
}
