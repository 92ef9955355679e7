// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/views/WaveformAccessible.h"

#include "data/RSubtitle.h"
#include "editor/TaskEditorViewModel.h"
#include "shared/ui/PaintedPart.h"
#include "texts/Texts.h"
#include "waveform/EditorWaveform.h"
#include "waveform/views/WaveformCanvas.h"
#include "waveform/views/WaveformEnergyView.h"
#include "waveform/views/WaveformGeometry.h"
#include "waveform/views/WaveformPointer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>

#include <cmath>

using namespace WaveformGeometry;
using WaveformAccessible::Part;
using WaveformAccessible::Segment;

namespace {

// Presents the painted rows of the waveform to screen readers as children that can be read and
// operated. The factory builds an interface for a waveform's viewport, which makes the parts of a
// row on demand and registers them with Qt. A part keeps only the row's id and looks up text,
// place and state anew from the list of visible segments. Actions go the other way, into the view
// model's selection or the waveform's edge drop. When the rows change, the canvas interface
// compares them with what it last told and sends events for the difference.
class CanvasInterface;

// The canvases whose interface a screen reader (or a test) has asked for.
QHash<const QWidget*, CanvasInterface*>& readCanvases() {
    // The pointers are not owned: an interface enters itself in its constructor and leaves in its
    // destructor.
    static QHash<const QWidget*, CanvasInterface*> canvases;
    return canvases;
}

// The factory may be asked about objects of other kinds, so anything but the viewport of a
// WaveformCanvas placed directly in a WaveformEnergyView gives null.
WaveformEnergyView* viewOfViewport(const QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* canvas = qobject_cast<WaveformCanvas*>(object->parent());
    if (!canvas || canvas->viewport() != object)
        return nullptr;
    return qobject_cast<WaveformEnergyView*>(canvas->parentWidget());
}

// Builds the visible list anew for each lookup, so the answer is never stale. A row that is
// erased, deleted or scrolled out of view gives nothing.
std::optional<Segment> segmentOf(const WaveformEnergyView& view, qint64 rowId) {
    for (const Segment& segment : WaveformAccessible::visibleSegments(view))
        if (segment.rowId == rowId)
            return segment;
    return std::nullopt;
}

// Searches all rows, in view or not, and returns a copy, which stays usable while an action
// changes the list.
std::optional<RSubtitle> rowOf(const WaveformEnergyView& view, qint64 rowId) {
    for (const RSubtitle& row : view.taskEditorViewModel().subtitles())
        if (row.id == rowId)
            return row;
    return std::nullopt;
}

// One part of one row: its text box or one of its edge markers. It holds the
// row by its id, so it stays the same child while the row moves in view.
class SegmentPart : public PaintedPart {
public:
    SegmentPart(WaveformEnergyView* view, QAccessibleInterface* canvas, qint64 rowId, Part part)
        : PaintedPart(view, canvas), m_view(view), m_rowId(rowId), m_part(part) {}

    qint64 rowId() const { return m_rowId; }
    Part part() const { return m_part; }

    // Valid while the waveform lives: a row that left the view is told gone
    // before its part is deleted, and reads as invisible meanwhile.
    bool isShown() const { return m_view && segmentOf(*m_view, m_rowId).has_value(); }

    // A row out of view, and a kind of text the part does not offer, give an empty string.
    QString text(QAccessible::Text kind) const override {
        const std::optional<Segment> segment = m_view ? segmentOf(*m_view, m_rowId) : std::nullopt;
        if (!segment)
            return {};
        const QString number = QString::number(segment->number);
        switch (kind) {
        case QAccessible::Name:
            switch (m_part) {
            case Part::text:
                return Texts::textRow1().arg(number);
            case Part::start:
                return Texts::textMoveStartOfRow1().arg(number);
            case Part::end:
                return Texts::textMoveEndOfRow1().arg(number);
            }
            return {};
        case QAccessible::Value:
            // Only the text box has a value; a marker tells its time as its description.
            return m_part == Part::text ? segment->text : QString();
        // What a screen reader says after the name: the row's text, or the
        // time of the marker's edge.
        case QAccessible::Description:
            return m_part == Part::text ? segment->text : m_part == Part::start ? segment->startTime : segment->endTime;
        default:
            return {};
        }
    }

    QRect rect() const override {
        const std::optional<Segment> segment = m_view ? segmentOf(*m_view, m_rowId) : std::nullopt;
        if (!segment)
            return {};
        const QRectF content = m_part == Part::text    ? segment->box
                               : m_part == Part::start ? segment->startMarker
                                                       : segment->endMarker;
        // Content coordinates become viewport coordinates by taking off the scroll offset, so a
        // box at 500 with an offset of 450 starts at 50. The result is cut to the viewport before
        // it is mapped to the screen.
        QWidget* viewport = m_view->canvas()->viewport();
        const QRect onCanvas =
            content.translated(-m_view->canvas()->scrollOffset(), 0).toRect().intersected(viewport->rect());
        // partState reads this empty rectangle as offscreen, and childAt never hits it.
        if (onCanvas.isEmpty())
            return {};
        return QRect(viewport->mapToGlobal(onCanvas.topLeft()), onCanvas.size());
    }

    // The role also steers hit testing: childAt finds the markers by their being buttons.
    QAccessible::Role role() const override {
        return m_part == Part::text ? QAccessible::StaticText : QAccessible::Button;
    }

    // Invisible means that the row is not among the visible segments. Offscreen means that the row
    // is in view but this part is not, such as the end marker of a row that runs past the right
    // edge.
    QAccessible::State partState() const override {
        QAccessible::State state;
        if (!isShown()) {
            state.invisible = true;
            return state;
        }
        if (m_part == Part::text) {
            state.selectable = true;
            const auto& selected = m_view->taskEditorViewModel().waveformSelectedSubtitle;
            state.selected = selected && selected->id == m_rowId;
        }
        state.offscreen = rect().isEmpty();
        return state;
    }

    QStringList actionNames() const override {
        if (m_part == Part::text)
            return {pressAction()};
        return {pressAction(), increaseAction(), decreaseAction()};
    }

    // Pressing the text box selects its row. Pressing a marker moves its edge to the player's
    // current time, while increase and decrease shift the edge by one step. An unknown action does
    // nothing.
    void doAction(const QString& action) override {
        if (!isShown())
            return;
        WaveformEnergyView& view = *m_view;
        if (m_part == Part::text) {
            if (action != pressAction())
                return;
            // The view model takes the row itself, while the part knows only the id, so the
            // current row is looked up first.
            if (const std::optional<RSubtitle> row = rowOf(view, m_rowId)) {
                view.taskEditorViewModel().selectSubtitleFromWaveform(*row);
                view.canvas()->viewport()->update();
            }
            return;
        }
        const std::optional<RSubtitle> row = rowOf(view, m_rowId);
        if (!row)
            return;
        // Steps count from the edge as the row has it now, so repeated actions add up.
        const qint64 edge = m_part == Part::start ? row->t0 : row->t1;
        // The player's time is in seconds and the edges are in milliseconds: 12.3456 becomes
        // 12346.
        if (action == pressAction())
            WaveformAccessible::moveEdge(view, m_rowId, m_part,
                                         qint64(std::llround(view.taskEditorViewModel().currentPlayerTime * 1000.0)));
        else if (action == increaseAction())
            WaveformAccessible::moveEdge(view, m_rowId, m_part, edge + WaveformAccessible::stepMs);
        else if (action == decreaseAction())
            WaveformAccessible::moveEdge(view, m_rowId, m_part, edge - WaveformAccessible::stepMs);
    }

private:
    // Turns null when the view is deleted, so a part that is still held then answers as not shown.
    QPointer<WaveformEnergyView> m_view;
    qint64 m_rowId;
    Part m_part;
};

using PartKey = QPair<qint64, int>;

// The canvas: its own widget, with the parts of the rows in view as children,
// text box, start marker and end marker for each row in list order.
class CanvasInterface : public PaintingWidget {
public:
    CanvasInterface(QWidget* viewport, WaveformEnergyView* view)
        : PaintingWidget(viewport, [] { return Texts::textWaveform(); }), m_view(view) {
        // From here on segmentsChanged can find this interface. The rows in view now count as
        // told, so the first refresh reports only later changes.
        readCanvases().insert(viewport, this);
        m_shown = shownNow();
    }
    ~CanvasInterface() override {
        readCanvases().remove(widget());
        // The parts live in Qt's registry and name this object as their parent, so they are
        // removed by id here and do not outlast it.
        for (QAccessible::Id id : std::as_const(m_parts))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(segments().size()) * 3; }

    QAccessibleInterface* child(int index) const override {
        const QList<Segment> shown = segments();
        if (index < 0 || index >= shown.size() * 3)
            return nullptr;
        // Index 7 is part 1 of the third visible row (7 / 3 = 2, 7 % 3 = 1), so the values of Part
        // must run from 0 to 2.
        return part(shown.at(index / 3).rowId, Part(index % 3));
    }

    // The inverse of child(). A part whose row has left the view, or an interface of another kind,
    // gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* piece = dynamic_cast<const SegmentPart*>(child);
        if (!piece)
            return -1;
        const QList<Segment> shown = segments();
        for (qsizetype i = 0; i < shown.size(); ++i)
            if (shown.at(i).rowId == piece->rowId())
                return int(i) * 3 + int(piece->part());
        return -1;
    }

    // x and y are screen coordinates, like those of rect(). The children are searched twice, first
    // the markers alone and then all of them; a point on the bare canvas gives null.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0, n = childCount(); i < n; ++i) {
            QAccessibleInterface* piece = child(i);
            // The markers lie over the box's band edge; they come first.
            if (piece && piece->role() == QAccessible::Button && piece->rect().contains(x, y))
                return piece;
        }
        for (int i = 0, n = childCount(); i < n; ++i)
            if (QAccessibleInterface* piece = child(i); piece && piece->rect().contains(x, y))
                return piece;
        return nullptr;
    }

    // Tells a screen reader what changed since it was last told.
    void refresh() {
        // The list holds ids, numbers and texts but no times or places, so a row that only moves
        // within the view sends no event.
        const QList<QPair<qint64, QString>> now = shownNow();
        if (now == m_shown)
            return;
        QSet<qint64> nowIds;
        for (const auto& [id, text] : now)
            nowIds.insert(id);
        // Parts of rows that left the view are told gone, then go; their ids
        // must not be reused.
        for (auto it = m_parts.begin(); it != m_parts.end();) {
            if (!nowIds.contains(it.key().first)) {
                // The event needs a living interface, so it goes out before the deletion.
                if (QAccessibleInterface* gone = QAccessible::accessibleInterface(it.value())) {
                    QAccessibleEvent event(gone, QAccessible::ObjectDestroyed);
                    QAccessible::updateAccessibility(&event);
                }
                QAccessible::deleteAccessibleInterface(it.value());
                it = m_parts.erase(it);
            } else {
                ++it;
            }
        }
        QHash<qint64, QString> before;
        for (const auto& [id, text] : std::as_const(m_shown))
            before.insert(id, text);
        // Only the ids and their order count here: going from rows 1, 2, 3 to 1, 3 is a reorder,
        // while a changed text is told further down.
        bool reordered = now.size() != m_shown.size();
        for (qsizetype i = 0; !reordered && i < now.size(); ++i)
            reordered = now.at(i).first != m_shown.at(i).first;
        // Stored before the events below, so a refresh started from within one of them would
        // compare with the new rows.
        m_shown = now;
        if (reordered) {
            QAccessibleEvent event(widget(), QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&event);
        }
        for (const auto& [id, text] : now) {
            const auto was = before.constFind(id);
            if (was == before.constEnd()) {
                // A row that came into view: its three parts are new children.
                for (Part piece : {Part::text, Part::start, Part::end}) {
                    QAccessibleEvent event(part(id, piece), QAccessible::ObjectCreated);
                    QAccessible::updateAccessibility(&event);
                }
                continue;
            }
            // The compared string begins with the row's number, so a row that was only renumbered
            // is told as well.
            if (*was == text)
                continue;
            QAccessibleInterface* box = part(id, Part::text);
            QAccessibleValueChangeEvent value(box, text);
            QAccessible::updateAccessibility(&value);
            // The text is also the box's description, which is what the
            // desktop's bridge tells of a text without a value.
            QAccessibleEvent description(box, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&description);
        }
    }

private:
    QList<Segment> segments() const { return m_view ? WaveformAccessible::visibleSegments(*m_view) : QList<Segment>(); }

    // Joins number and text into one string per row, so refresh can compare both at once.
    QList<QPair<qint64, QString>> shownNow() const {
        QList<QPair<qint64, QString>> shown;
        for (const Segment& segment : segments())
            shown.append({segment.rowId, QString::number(segment.number) + u'\n' + segment.text});
        return shown;
    }

    // Makes a part at the first request and keeps only its id, so the same row and part lead to
    // the same object each time. If Qt no longer knows the id, a new part takes its place in the
    // table.
    QAccessibleInterface* part(qint64 rowId, Part piece) const {
        const PartKey key{rowId, int(piece)};
        if (const auto found = m_parts.constFind(key); found != m_parts.constEnd())
            if (QAccessibleInterface* known = QAccessible::accessibleInterface(*found))
                return known;
        // child() is const but a part needs a parent it may change, hence the cast here and the
        // mutable table.
        auto* made = new SegmentPart(m_view, const_cast<CanvasInterface*>(this), rowId, piece);
        // Registering hands the part to Qt, so it must be removed by its id and not deleted
        // directly.
        m_parts.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    QPointer<WaveformEnergyView> m_view;
    mutable QHash<PartKey, QAccessible::Id> m_parts;
    QList<QPair<qint64, QString>> m_shown;
};

// Returning null lets Qt go on to its other factories, so other widgets keep their usual
// interface.
QAccessibleInterface* canvasFactory(const QString&, QObject* object) {
    if (WaveformEnergyView* view = viewOfViewport(object))
        return new CanvasInterface(static_cast<QWidget*>(object), view);
    return nullptr;
}

} // namespace

namespace WaveformAccessible {

// Must run before the canvas is first asked about, since Qt does not know the factory until then.
// Later calls return at the flag.
void follow() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(canvasFactory);
}

// While no interface exists for the canvas this is just a failed lookup. Call it after the change
// is made, because refresh reads the rows as they are at that moment.
void segmentsChanged(WaveformEnergyView& view) {
    if (CanvasInterface* canvas = readCanvases().value(view.canvas()->viewport()))
        canvas->refresh();
}

// The one source of what is told about the rows: children, texts, rectangles and changes all come
// from this list. Without waveform values or a usable zoom it is empty, and the canvas then has no
// children.
QList<Segment> visibleSegments(const WaveformEnergyView& view) {
    QList<Segment> segments;
    const double zoom = view.drawnZoom();
    if (view.waveform().datas().isEmpty() || !isUsableZoom(zoom))
        return segments;
    const WaveformCanvas* canvas = view.canvas();
    const double from = canvas->scrollOffset();
    const double to = from + canvas->viewWidth();
    const QList<RSubtitle>& rows = view.taskEditorViewModel().subtitles();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const RSubtitle& row = rows.at(i);
        if (row.erased)
            continue;
        const double x0 = xOfTime(row.t0, zoom);
        const double x1 = xOfTime(row.t1, zoom);
        // A row that just touches the view still counts: in a view from 100 to 500, a row ending
        // at 100 stays and one ending at 99 is left out.
        if (x1 < from || x0 > to)
            continue;
        Segment segment;
        segment.rowId = row.id;
        // Erased rows are left out but still counted: with the second of three erased, the others
        // are numbered 1 and 3.
        segment.number = int(i) + 1;
        // text1 is used only while the view shows translations, and an empty one falls back to
        // text.
        segment.text = view.isShowTranslateText() && !row.text1.isEmpty() ? row.text1 : row.text;
        segment.startTime = row.startTimeSrtText();
        segment.endTime = row.endTimeSrtText();
        // The whole span of the row, even where it runs out of view; SegmentPart::rect cuts it to
        // the viewport.
        segment.box = QRectF(x0, 0, x1 - x0, subtitleHeight - 10);
        const double size = WaveformPointer::markerSize;
        // The start marker extends right from x0 and the end marker finishes at x1, so on a row
        // narrower than two markers they overlap.
        segment.startMarker = QRectF(x0, subtitleHeight - 5, size, size);
        segment.endMarker = QRectF(x1 - size, subtitleHeight - 5, size, size);
        segments.append(segment);
    }
    return segments;
}

// Gives true only when dropEdge returns a result; the text part and an unknown row are turned away
// first. A value covers 10 ms, so with 6000 values a request for 60500 ms is clamped to 60000, and
// a negative one to 0.
bool moveEdge(WaveformEnergyView& view, qint64 rowId, Part edge, qint64 ms) {
    if (edge == Part::text || !rowOf(view, rowId))
        return false;
    // Within the audio, as a drop on the canvas is.
    const qint64 last = qint64(view.waveform().datas().size()) * 10;
    const bool moved =
        view.waveform().dropEdge(rowId, edge == Part::start, std::clamp<qint64>(ms, 0, last)).has_value();
    view.canvas()->viewport()->update();
    return moved;
}

} // namespace WaveformAccessible
