// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcutwin/views/QuickCutWaveformView.h"

#include "player/MPlayerViewModel.h"
#include "quickcut/QCChunkExport.h"
#include "quickcut/QCSessionPlayer.h"
#include "quickcut/QuickCutViewModel.h"
#include "quickcutwin/views/QuickCutStripPlan.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/ui/PaintedPart.h"
#include "texts/Texts.h"
#include "velkkit/KitSettingsKeys.h"
#include "vocab/VideoTime.h"
#include "waveform/WaveformRenderer.h"
#include "waveform/views/WaveformView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QThread>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace quickcut_detail {

// Lies over the image: paints the playhead, the segments and the flags, and
// takes every wheel and mouse event of the content (none reaches the scroll
// area behind it).
class StripOverlay : public QWidget {
public:
    // Without a system background the wave image below shows through. Without focus a click on the
    // strip leaves the keyboard where it is, and without tracking, moves arrive only while a
    // button is held.
    explicit StripOverlay(QuickCutWaveformView& strip, QWidget* parent) : QWidget(parent), m_strip(strip) {
        setObjectName(QStringLiteral("quickCutStripOverlay"));
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setMouseTracking(false);
    }

    // Drawn places of flags being (or just) dragged, by chunk index, until
    // the chunks are rebuilt.
    QHash<int, double> draggedPercent;

    QuickCutWaveformView& strip() const { return m_strip; }

    // The value is a fraction of the width, despite the name: a drag stores the result of
    // dragFraction here and multiplies it by 100 for the player. Painting, hit tests and the
    // accessible rectangles all read it through this method, so they agree during a drag.
    double positionPercent(const QCChunk& chunk) const {
        return draggedPercent.value(chunk.idx, chunk.positionPercent);
    }

    int flagAt(const QPointF& p) const {
        const QList<QCChunk>& chunks = m_strip.m_session.editor().chunks();
        const double c = width();
        // Flags are painted in list order, so the search runs backwards and the one drawn on top
        // wins where two overlap. The result is a list index, or -1 when none is hit.
        for (qsizetype i = chunks.size() - 1; i >= 0; --i) {
            const QCStrip::FlagGeometry g = QCStrip::flagGeometry(positionPercent(chunks[i]), c);
            // The line is one pixel wide, so the hit area takes two pixels on either side: a line
            // at 100 answers from 98 to 102. Uniting it with the label gives the rectangle around
            // both.
            const QRectF hit = g.labelRect.united(QRectF(g.lineX - 2, 0, 4, QCStrip::kFlagLineHeight - 24));
            if (hit.contains(p))
                return int(i);
        }
        return -1;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool light = SettingsStore::read(SettingsKey::color_scheme_light);
        const QCCutPointEditor& editor = m_strip.m_session.editor();
        const QList<QCChunk>& chunks = editor.chunks();
        const double c = width();
        const double h = height();

        // The playhead waits until the image is drawn, the same condition that mousePressEvent
        // sets for a click on the wave.
        if (m_strip.m_drawDone) {
            const double x = QCStrip::playheadX(m_strip.m_player.percentage(), c);
            QColor playhead = light ? QColor(88, 86, 214) : QColor(10, 132, 255);
            if (light)
                playhead.setAlphaF(0.6);
            painter.fillRect(QRectF(x - 0.5, 0, 1, h), playhead);
        }

        // Segments along the bottom edge.
        QFont small = font();
        // The font is set before the save and restore of the loop, so it serves the segment labels
        // and the flag numbers further down.
        small.setPointSizeF(9);
        painter.setFont(small);
        // The geometry list runs parallel to the chunks: entry i belongs to chunk i.
        const QList<QCStrip::SegmentGeometry> segments = QCStrip::segmentGeometry(chunks, c);
        const QColor secondary = palette().color(QPalette::Text);
        for (qsizetype i = 0; i < chunks.size(); ++i) {
            const QCChunk& chunk = chunks[i];
            const QRectF box(segments[i].x, h - QCStrip::kSegmentHeight, segments[i].width, QCStrip::kSegmentHeight);
            // A segment squeezed to no width gets no box, but its flag is still painted below.
            if (box.width() <= 0)
                continue;
            QPainterPath shape;
            shape.addRoundedRect(box, 4, 4);
            painter.save();
            // The clip keeps a long label inside its rounded box, even with TextDontClip. It must
            // be undone by the restore before the outline and the flags are painted, or they would
            // be cut to this segment.
            painter.setClipPath(shape);
            if (chunk.type == QCChunkType::process)
                painter.fillPath(shape, light ? QColor(0, 0, 0, 26) : QColor(255, 255, 255, 26));
            QColor textColour = secondary;
            textColour.setAlphaF(0.6);
            painter.setPen(textColour);
            // The number shown is idx + 1, so the chunk with idx 0 is labelled 1, as on its flag.
            const QString label =
                QString::number(chunk.idx + 1) + QStringLiteral(" - ") + VideoTime(chunk.duration).text(0);
            painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, label);
            painter.restore();
            // Selection lives on the cut point at the chunk's end; a chunk without one cannot show
            // as selected.
            if (chunk.endCutPoint && chunk.endCutPoint->isSelected) {
                painter.setPen(QPen(QColor(255, 149, 0), 0.5));
                painter.setBrush(Qt::NoBrush);
                painter.drawRoundedRect(box, 4, 4);
            }
        }

        // Flags over everything.
        for (const QCChunk& chunk : chunks) {
            const QCStrip::FlagGeometry g = QCStrip::flagGeometry(positionPercent(chunk), c);
            QColor colour;
            // Selection comes first, so a selected cut is orange whatever the type of its chunk;
            // only then do processed and other chunks differ.
            if (chunk.endCutPoint && chunk.endCutPoint->isSelected)
                colour = QColor(255, 149, 0);
            else if (chunk.isProcess())
                colour = light ? QColor(88, 86, 214, 77) : QColor(88, 86, 214);
            else
                colour = light ? QColor(128, 128, 128, 77) : QColor(255, 255, 255, 51);
            painter.fillRect(g.labelRect, colour);
            painter.fillRect(QRectF(g.lineX - 0.5, 0, 1, QCStrip::kFlagLineHeight - 24), colour);
            painter.setPen(Qt::white);
            painter.drawText(g.labelRect, Qt::AlignCenter | Qt::TextDontClip, QString::number(chunk.idx + 1));
        }
    }

    void wheelEvent(QWheelEvent* event) override {
        // A touchpad gives pixels, which are used as they are. A wheel gives angles of 120 per
        // notch, so 240 becomes 2 steps. The flag tells scrollByWheel which of the two it gets.
        const bool precise = !event->pixelDelta().isNull();
        const double d = precise ? event->pixelDelta().y() : event->angleDelta().y() / 120.0;
        // A purely sideways swipe does not move the strip.
        if (d != 0)
            m_strip.scrollByWheel(d, precise);
        // The event is accepted even when nothing moved; otherwise the scroll area would scroll by
        // its own rules.
        event->accept();
    }

    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        const QPointF p = event->position();
        QCCutPointEditor& editor = m_strip.m_session.editor();
        // A press is tried as a flag, then as a segment, then as a place on the wave. On a flag
        // nothing happens yet, since only the move or the release tells a drag from a click.
        m_pressFlag = flagAt(p);
        m_pressPos = p;
        m_dragging = false;
        if (m_pressFlag >= 0)
            return;
        // Below this height the segments answer: left toggles the selection, right asks for the
        // menu. A place that belongs to no segment falls through to the wave.
        if (p.y() >= height() - QCStrip::kSegmentHeight) {
            const int segment = QCStrip::segmentAt(QCStrip::segmentGeometry(editor.chunks(), width()), p.x());
            if (segment >= 0) {
                if (event->button() == Qt::LeftButton)
                    editor.toggleChunkSelection(segment);
                else if (event->button() == Qt::RightButton)
                    emit m_strip.segmentMenuRequested(segment, event->globalPosition().toPoint());
                return;
            }
        }
        if (event->button() == Qt::LeftButton && m_strip.m_drawDone)
            editor.clickOnWaveform(p.x(), width());
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        event->accept();
        // A move matters only for a left drag that began on a flag; one that began elsewhere does
        // nothing.
        if (m_pressFlag < 0 || !(event->buttons() & Qt::LeftButton))
            return;
        QCCutPointEditor& editor = m_strip.m_session.editor();
        // Locked cut points do not move, not even on screen.
        if (!QCStrip::dragAllowed(editor.isChunksLocked()) || m_pressFlag >= editor.chunks().size())
            return;
        const QPointF p = event->position();
        // Movement under 2 pixels both ways still counts as a click: (1, 1) is ignored, (2, 0)
        // starts the drag. Once started, the flag also follows the pointer back into that range.
        if (!m_dragging && std::abs(p.x() - m_pressPos.x()) < 2 && std::abs(p.y() - m_pressPos.y()) < 2)
            return;
        m_dragging = true;
        // No fraction means the pointer is at a place that cannot be used; the flag then stays
        // where the last good move put it.
        const std::optional<double> f = QCStrip::dragFraction(p.x(), width());
        if (!f)
            return;
        // The place is stored under the chunk's idx, the key positionPercent looks up, and not
        // under the list index of the press.
        draggedPercent.insert(editor.chunks().at(m_pressFlag).idx, *f);
        QCSessionPlayer* player = m_strip.m_session.player();
        // The player follows the flag, so the picture at the new cut is seen while dragging. While
        // a file is loading only the flag moves.
        if (player && !player->isFileLoading())
            player->seekToPercent(*f * 100);
        update();
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        const int flag = m_pressFlag;
        // The pressed flag is cleared before any return, so that no later move can go on with an
        // ended drag.
        m_pressFlag = -1;
        QCCutPointEditor& editor = m_strip.m_session.editor();
        if (flag < 0 || flag >= editor.chunks().size() || event->button() != Qt::LeftButton)
            return;
        // Without a drag the release is a click and toggles the selection. With locked chunks
        // m_dragging is never set, so there a release after a long move counts as a click too.
        if (!m_dragging) {
            editor.toggleChunkSelection(flag);
            return;
        }
        m_dragging = false;
        // The editor is handed the chunk and no position: the seeks made during the drag have
        // already taken the player to the new place. A release where dragFraction gives nothing
        // moves no cut.
        if (QCStrip::dragFraction(event->position().x(), width()))
            editor.moveChunkEndToPlayhead(editor.chunks().at(flag));
    }

private:
    QuickCutWaveformView& m_strip;
    int m_pressFlag = -1;
    QPointF m_pressPos;
    bool m_dragging = false;
};

// What a screen reader finds on the strip: the overlay paints the flags, so
// none of them is a widget. Each flag is a toggle button named by its number
// and its time ("Cut point 2 at 00:01:23.500"), pressed as a click on it
// selects its cut, and checked while its cut is selected. Flags scrolled out
// of the strip are in the tree, invisible.
class FlagInterface : public PaintedPart {
public:
    // The flag remembers its cut by uuid and not by index, since indexes shift when cuts are added
    // or removed. Each query looks the uuid up again.
    FlagInterface(StripOverlay* overlay, QAccessibleInterface* parent, QString uuid)
        : PaintedPart(overlay, parent), m_overlay(overlay), m_uuid(std::move(uuid)) {}

    const QString& uuid() const { return m_uuid; }

    QString text(QAccessible::Text kind) const override {
        // The index has to be checked before chunks() is used: it is -1 when the cut or the
        // overlay is gone, and chunks() goes through the overlay without a test.
        const int index = chunkIndex();
        if (index < 0 || kind != QAccessible::Name)
            return {};
        const QCChunk& chunk = chunks().at(index);
        return Texts::textCutPoint1At2().arg(chunk.idx + 1).arg(QCChunkExport::timeText(chunk.t1));
    }

    QRect rect() const override {
        const int index = chunkIndex();
        if (index < 0)
            return {};
        const QCStrip::FlagGeometry g =
            QCStrip::flagGeometry(m_overlay->positionPercent(chunks().at(index)), m_overlay->width());
        // Where the flag shows in the strip's visible part.
        QWidget* viewport = m_overlay->strip().scrollArea()->viewport();
        const QRect onOverlay = g.labelRect.toAlignedRect();
        // The label is moved into viewport coordinates and cut to what can be seen. A label 20
        // wide at x 500, with the strip scrolled by 510, runs from -10 to 10 and leaves a part 10
        // wide.
        const QRect shown =
            QRect(m_overlay->mapTo(viewport, onOverlay.topLeft()), onOverlay.size()).intersected(viewport->rect());
        if (shown.isEmpty())
            return {};
        return QRect(viewport->mapToGlobal(shown.topLeft()), shown.size());
    }

    QAccessible::Role role() const override { return QAccessible::Button; }

    QAccessible::State partState() const override {
        QAccessible::State state;
        const int index = chunkIndex();
        // An empty rectangle covers both a flag scrolled out and one whose cut is gone, so both
        // are reported as invisible and offscreen.
        if (index < 0 || rect().isEmpty()) {
            state.invisible = true;
            state.offscreen = true;
        }
        state.checkable = true;
        const QCChunk* chunk = index >= 0 ? &chunks().at(index) : nullptr;
        state.checked = chunk && chunk->endCutPoint && chunk->endCutPoint->isSelected;
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        const int index = chunkIndex();
        // The press takes the same editor call as a mouse click on the flag, so both ways select
        // alike. An action under another name is ignored.
        if (action == pressAction() && index >= 0)
            m_overlay->strip().session().editor().toggleChunkSelection(index);
    }

private:
    const QList<QCChunk>& chunks() const { return m_overlay->strip().session().editor().chunks(); }
    int chunkIndex() const {
        if (!m_overlay)
            return -1;
        const QList<QCChunk>& all = chunks();
        for (qsizetype i = 0; i < all.size(); ++i)
            if (all[i].uuid == m_uuid)
                return int(i);
        return -1;
    }

    // Assistive software may still hold the interface after the widget is destroyed; the guarded
    // pointer then turns null and chunkIndex answers -1.
    QPointer<StripOverlay> m_overlay;
    QString m_uuid;
};

// The overlay, "Waveform", with one flag for each cut as children, in order.
class OverlayInterface : public PaintingWidget {
public:
    explicit OverlayInterface(StripOverlay* overlay) : PaintingWidget(overlay, [] { return Texts::textWaveform(); }) {}
    ~OverlayInterface() override {
        // The flags were registered by this object in flag(), so it also has to remove them.
        for (QAccessible::Id id : std::as_const(m_flags))
            QAccessible::deleteAccessibleInterface(id);
    }

    // The count comes from the chunks and not from m_flags, which holds only the flags asked for
    // so far.
    int childCount() const override { return int(chunks().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QCChunk>& all = chunks();
        if (index < 0 || index >= all.size())
            return nullptr;
        return flag(all[index].uuid);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // An interface of another kind gives null here, which ends the loop at once and returns
        // -1.
        const auto* flag = dynamic_cast<const FlagInterface*>(child);
        const QList<QCChunk>& all = chunks();
        for (qsizetype i = 0; flag && i < all.size(); ++i)
            if (all[i].uuid == flag->uuid())
                return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Backwards, as in StripOverlay::flagAt, so the flag on top is found first. A flag out of
        // view has an empty rectangle and is never hit.
        for (int i = childCount() - 1; i >= 0; --i)
            if (QAccessibleInterface* flag = child(i); flag && flag->rect().contains(x, y))
                return flag;
        return nullptr;
    }

    // Flags whose cut is gone are told gone, then go.
    void dropGone() {
        QSet<QString> now;
        for (const QCChunk& chunk : chunks())
            now.insert(chunk.uuid);
        for (auto it = m_flags.begin(); it != m_flags.end();) {
            if (now.contains(it.key())) {
                ++it;
                continue;
            }
            // The event needs a living interface, so it is sent before the deletion. The erase
            // returns the next entry, which is why the loop does not advance by itself.
            if (QAccessibleInterface* gone = QAccessible::accessibleInterface(it.value())) {
                QAccessibleEvent event(gone, QAccessible::ObjectDestroyed);
                QAccessible::updateAccessibility(&event);
            }
            QAccessible::deleteAccessibleInterface(it.value());
            it = m_flags.erase(it);
        }
    }

private:
    const QList<QCChunk>& chunks() const {
        return static_cast<StripOverlay*>(widget())->strip().session().editor().chunks();
    }
    QAccessibleInterface* flag(const QString& uuid) const {
        // Flags are made when first asked for and then kept by id, so a reader gets the same
        // object for the same cut. If the id no longer leads to an interface, a new one takes its
        // place in the table.
        if (const auto kept = m_flags.constFind(uuid); kept != m_flags.constEnd())
            if (QAccessibleInterface* flag = QAccessible::accessibleInterface(kept.value()))
                return flag;
        auto* made = new FlagInterface(static_cast<StripOverlay*>(widget()), const_cast<OverlayInterface*>(this), uuid);
        m_flags.insert(uuid, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    mutable QHash<QString, QAccessible::Id> m_flags;
};

QAccessibleInterface* overlayFactory(const QString&, QObject* object) {
    // StripOverlay has no Q_OBJECT, so its type is found with dynamic_cast. For all other objects
    // null is returned, which leaves them to the other factories.
    auto* overlay = dynamic_cast<StripOverlay*>(object);
    return overlay ? new OverlayInterface(overlay) : nullptr;
}

} // namespace quickcut_detail

using quickcut_detail::StripOverlay;

namespace {

// The cuts changed: a screen reader reading the strip is told its flags anew.
void tellFlagsChanged(StripOverlay* overlay) {
    // With no assistive software active there is nobody to tell, and no interfaces are built.
    if (!QAccessible::isActive())
        return;
    // Gone flags are dropped before the reorder event, so a reader that then walks the children
    // meets only flags of present cuts.
    if (auto* strip = dynamic_cast<quickcut_detail::OverlayInterface*>(QAccessible::queryAccessibleInterface(overlay)))
        strip->dropGone();
    QAccessibleEvent event(overlay, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

} // namespace

QuickCutWaveformView::QuickCutWaveformView(double barHeight, double scrollbarHeight, QuickCutViewModel& session,
                                           MPlayerViewModel& playerViewModel, QWidget* parent)
    : QWidget(parent), m_session(session), m_player(playerViewModel), m_barHeight(barHeight) {
    setObjectName(QStringLiteral("quickCutWaveformView"));
    // A static local is initialised once per process, so the factory is installed with the first
    // strip and not again with later ones.
    static const bool readable = [] {
        QAccessible::installFactory(quickcut_detail::overlayFactory);
        return true;
    }();
    (void)readable;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("quickCutWaveformScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content is wider than the viewport when zoomed, so its size is set by relayout and not
    // by the scroll area.
    m_scroll->setWidgetResizable(false);
    m_scroll->setFixedHeight(int(barHeight + scrollbarHeight));
    m_scroll->horizontalScrollBar()->setFixedHeight(int(scrollbarHeight));
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("zstack"));
    m_overlay = new StripOverlay(*this, m_content);
    // From here the scroll area owns the content, and with it the overlay and the wave image.
    m_scroll->setWidget(m_content);
    // The content width is worked out from the viewport's width, so its resize events have to be
    // seen here; eventFilter answers them with relayout.
    m_scroll->viewport()->installEventFilter(this);
    column->addWidget(m_scroll);

    m_indicator = new QWidget(this);
    m_indicator->setObjectName(QStringLiteral("quickCutWaveformDrawing"));
    m_indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(m_indicator);
    row->setSpacing(10);
    row->addStretch(1);
    auto* spinner = new QProgressBar(m_indicator);
    // An empty range makes the bar run without an end, as no progress is known.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(40, 6);
    row->addWidget(spinner);
    m_indicatorText = new QLabel(m_indicator);
    row->addWidget(m_indicatorText);
    row->addStretch(1);

    m_redraw.setSingleShot(true);
    m_redraw.setInterval(80);
    connect(&m_redraw, &QTimer::timeout, this, &QuickCutWaveformView::refreshWave);

    // While playing only the overlay is asked to repaint; the wave image is not rendered again for
    // the playhead.
    connect(&m_player, &MPlayerViewModel::timeChanged, m_overlay, qOverload<>(&QWidget::update));
    QCCutPointEditor& editor = m_session.editor();
    connect(&editor, &QCCutPointEditor::chunksChanged, this, [this] {
        // The drawn places are keyed by idx, which can mean another chunk after a rebuild. Kept
        // entries would put flags in the wrong place.
        m_overlay->draggedPercent.clear();
        m_overlay->update();
        tellFlagsChanged(m_overlay);
    });
    connect(&editor, &QCCutPointEditor::chunkChanged, m_overlay, qOverload<>(&QWidget::update));
    connect(&editor, &QCCutPointEditor::cutPointChanged, this, [this] {
        m_overlay->update();
        tellFlagsChanged(m_overlay);
    });
    connect(&editor, &QCCutPointEditor::scrollCurrentMarkChanged, this, &QuickCutWaveformView::scrollToPlayhead);
    connect(&m_session, &QuickCutViewModel::zoomChanged, this, [this] {
        // The new width must be set first, because the scroll bar limits a value to its present
        // range, which follows from the content's size.
        relayout();
        scrollToPlayhead();
    });
    connect(&m_session, &QuickCutViewModel::zoomRedrawRequested, this, &QuickCutWaveformView::scheduleRedraw);
    // A new media counts as not drawn: the playhead goes, clicks on the wave are ignored and the
    // indicator shows.
    connect(&m_session, &QuickCutViewModel::mediaChanged, this, [this] { setDrawDone(false); });
    connect(&m_session, &QuickCutViewModel::wavStateChanged, this, &QuickCutWaveformView::scheduleRedraw);
    setDrawDone(false);
    refreshWave();
}

QuickCutWaveformView::~QuickCutWaveformView() = default;

QWidget* QuickCutWaveformView::flagOverlay() const {
    return m_overlay;
}

double QuickCutWaveformView::visibleWidth() const {
    return m_scroll->viewport()->width();
}

double QuickCutWaveformView::contentWidth() const {
    return QCStrip::contentWidth(visibleWidth(), m_session.waveformZoomLevel());
}

// The rectangle is in content coordinates, not moved by the scroll position. It uses the same
// geometry as the painting; an index out of range gives an empty one.
QRectF QuickCutWaveformView::segmentRect(int chunkIndex) const {
    const QList<QCStrip::SegmentGeometry> segments =
        QCStrip::segmentGeometry(m_session.editor().chunks(), contentWidth());
    if (chunkIndex < 0 || chunkIndex >= segments.size())
        return {};
    return QRectF(segments[chunkIndex].x, m_barHeight - QCStrip::kSegmentHeight, segments[chunkIndex].width,
                  QCStrip::kSegmentHeight);
}

double QuickCutWaveformView::flagLineX(int chunkIndex) const {
    const QList<QCChunk>& chunks = m_session.editor().chunks();
    // An index out of range gives -1. During a drag the result is the drawn place, not the stored
    // one.
    if (chunkIndex < 0 || chunkIndex >= chunks.size())
        return -1;
    return QCStrip::flagGeometry(m_overlay->positionPercent(chunks[chunkIndex]), contentWidth()).lineX;
}

// Content, overlay and image are given the same size, so one x means the same time in all three.
// The overlay is then raised over the image, and the indicator over the scroll area.
void QuickCutWaveformView::relayout() {
    const int c = int(std::lround(contentWidth()));
    const int h = int(m_barHeight);
    m_content->resize(c, h);
    m_overlay->setGeometry(0, 0, c, h);
    if (m_wave)
        m_wave->setGeometry(0, 0, c, h);
    m_overlay->raise();
    m_indicator->setGeometry(m_scroll->geometry());
    m_indicator->raise();
    // The image is made once per width, not per scroll step.
    if (m_wave && c != int(m_renderedWidth))
        scheduleRedraw();
}

void QuickCutWaveformView::scheduleRedraw() {
    // Starting a running timer sets it back, so a burst makes one image: calls at 0, 50 and 100 ms
    // give a single refreshWave at about 180 ms.
    m_redraw.start();
}

void QuickCutWaveformView::refreshWave() {
    const std::optional<QString>& wav = m_session.mediaWavPath();
    // The state alone is not enough: a path must be set and the file must still be on the disk.
    const bool usable = m_session.wavState() == CutMediaWavState::wavDone && wav && QFileInfo(*wav).isFile();
    if (!usable) {
        // No image: the segments and flags still show over an empty strip.
        if (m_wave) {
            m_wave->deleteLater();
            // The view is deleted later by the event loop, so the pointer is cleared now to keep
            // relayout and the next refresh away from it.
            m_wave = nullptr;
        }
        return;
    }
    const bool striped = SettingsStore::read(SettingsKey::quickcut_wave_striped_style);
    const bool light = SettingsStore::read(SettingsKey::color_scheme_light);
    // Style, colour scheme and file are fixed when the view is made, so a change of one needs a
    // new view. A change of zoom or width only redraws the present one.
    if (m_wave && (striped != m_waveStriped || light != m_waveLight || m_wave->audioPath() != *wav)) {
        m_wave->deleteLater();
        m_wave = nullptr;
    }
    const int c = int(std::lround(contentWidth()));
    // This must be set before relayout, which compares it with the new width and would otherwise
    // schedule another redraw of the image about to be made.
    m_renderedWidth = c;
    relayout();
    if (!m_wave) {
        m_waveStriped = striped;
        m_waveLight = light;
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double scale = screen ? screen->devicePixelRatio() : 1.0;
        m_wave = new WaveformView(*wav, WaveformView::quickCutConfiguration(striped, light, scale),
                                  std::make_shared<LinearWaveformRenderer>(),
                                  m_session.runner().withPriority(QThread::HighPriority), m_content);
        m_wave->setObjectName(QStringLiteral("quickCutWaveformImage"));
        m_wave->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Connected before the view is shown or redrawn, so that its report of being done cannot
        // be missed.
        connect(m_wave, &WaveformView::waveformStateChanged, this, &QuickCutWaveformView::setDrawDone);
        m_wave->setGeometry(0, 0, c, int(m_barHeight));
        // A new child lies on top of its siblings; without this the image would cover the
        // playhead, the segments and the flags.
        m_overlay->raise();
        setDrawDone(false);
        // A child added to a widget already on screen stays hidden until shown. If the content is
        // not visible yet, the image appears together with it.
        if (m_content->isVisible())
            m_wave->show();
        // A rendering that is already under way, perhaps begun by the show, is not started a
        // second time.
        if (!m_wave->isRendering())
            m_wave->redraw();
        return;
    }
    m_wave->redraw();
}

void QuickCutWaveformView::setDrawDone(bool done) {
    m_drawDone = done;
    m_indicatorText->setText(Texts::textGeneratingAudioWaveform() + QStringLiteral(" (") +
                             QString::number(qint64(m_session.waveformZoomLevel())) + QStringLiteral("X)"));
    // The indicator shows exactly while the image is not done, and the overlay is repainted
    // because its playhead depends on the same flag. The text is set on each call, so it carries
    // the current zoom: level 4 reads "(4X)".
    m_indicator->setVisible(!done);
    m_indicator->raise();
    m_overlay->update();
}

void QuickCutWaveformView::scrollByWheel(double verticalDelta, bool precise) {
    // The sum is kept in m_scrollOffset and rounded only for the scroll bar, so small touchpad
    // steps are not lost one by one.
    m_scrollOffset = QCStrip::scrolledOffset(m_scrollOffset, verticalDelta, precise, visibleWidth(), contentWidth());
    m_scroll->horizontalScrollBar()->setValue(int(std::lround(m_scrollOffset)));
}

void QuickCutWaveformView::scrollToPlayhead() {
    // The stored wheel offset stays: the next wheel step goes on from it.
    const double value = QCStrip::anchorScrollValue(m_player.percentage() / 100.0, visibleWidth(), contentWidth());
    m_scroll->horizontalScrollBar()->setValue(int(std::lround(value)));
}

bool QuickCutWaveformView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        relayout();
    // The resize is only watched, not taken: it goes on to the viewport, which needs it too.
    return QWidget::eventFilter(watched, event);
}

void QuickCutWaveformView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool light = SettingsStore::read(SettingsKey::color_scheme_light);
    painter.setPen(QPen(light ? QColor(0, 0, 0, 26) : QColor(255, 255, 255, 26), 1));
    // Half a pixel inwards puts the one-pixel pen on whole pixels. The layout margin of 1 keeps
    // the scroll area from covering this outline.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}
