// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcutwin/views/QuickCutChunkList.h"

#include "quickcut/QCChunkExport.h"
#include "quickcut/QuickCutViewModel.h"
#include "quickcutwin/views/QuickCutSegmentMenu.h"
#include "shared/ui/ChoiceAccessible.h"
#include "texts/Texts.h"
#include "vocab/VideoTime.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Shows the session's chunks as a scrolling column of cards. The cards hold no chunk data: each
// keeps only its index and reads the chunk from the session whenever it refreshes. Clicks, the
// checkbox and the menu act on the session or its editor, whose signals bring the change back to
// the list, which then rebuilds all cards or refreshes the ones concerned. A card is thus valid
// only for the chunk order it was built for, and a change of the chunks themselves has to go
// through rebuild.
QFont monospaced12() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(12);
    return font;
}

// Lightness runs from 0 to 255, so the window colour counts as dark in the lower half.
bool darkPalette(const QWidget* widget) {
    return widget->palette().color(QPalette::Window).lightness() < 128;
}

// Fades the palette's text colour instead of naming greys, so it suits light and dark themes
// alike. Level 0 is opaque, 1 has 70 % and any other value 45 % opacity.
QString styleFor(const QWidget* widget, int level) {
    // primary, secondary, tertiary text
    QColor colour = widget->palette().color(QPalette::WindowText);
    colour.setAlphaF(level == 0 ? 1.0 : level == 1 ? 0.7 : 0.45);
    // HexArgb puts the alpha first: black text at level 1 becomes "color: #b3000000;".
    return QStringLiteral("color: %1;").arg(colour.name(QColor::HexArgb));
}

} // namespace

InspectorChunkView::InspectorChunkView(QuickCutViewModel& session, int chunkIndex, QWidget* parent)
    : QFrame(parent), m_session(session), m_index(chunkIndex) {
    // Object names count from 1 as the number on the card does, while m_index counts from 0: index
    // 0 is "inspectorChunk1".
    setObjectName(QStringLiteral("inspectorChunk%1").arg(chunkIndex + 1));
    // A screen reader meets the card as an item of the chunks' list, "Chunk
    // N" with its range, selected as it is, and pressed as a click selects it.
    ChoiceAccessible::install(
        "InspectorChunkView",
        {QAccessible::ListItem,
         [](const QWidget& card) {
             return Texts::textChunk1().arg(static_cast<const InspectorChunkView&>(card).chunkIndex() + 1);
         },
         [](const QWidget& card) { return static_cast<const InspectorChunkView&>(card).rangeText(); },
         [](const QWidget& card) { return static_cast<const InspectorChunkView&>(card).isSelectedChunk(); },
         [](QWidget& card) { static_cast<InspectorChunkView&>(card).toggleSelection(); }});
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    m_number = new QLabel(this);
    m_number->setContentsMargins(4, 0, 0, 0);
    row->addWidget(m_number);
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    m_range = new QLabel(this);
    m_range->setFont(monospaced12());
    column->addWidget(m_range);
    auto* second = new QHBoxLayout;
    m_duration = new QLabel(this);
    m_duration->setFont(monospaced12());
    second->addWidget(m_duration);
    second->addStretch(1);
    m_kept = new QCheckBox(this);
    m_kept->setObjectName(QStringLiteral("chunkKept"));
    m_kept->setToolTip(Texts::textUncheckedChunkWillBeIgnoreT());
    // Each card's box is read as the chunk it keeps; its tooltip is its description.
    m_kept->setAccessibleName(Texts::textChunk1().arg(chunkIndex + 1));
    m_kept->setFocusPolicy(Qt::NoFocus);
    second->addWidget(m_kept);
    column->addLayout(second);
    row->addLayout(column, 1);
    // clicked comes only from the user. The setChecked in refresh doesn't raise it, so drawing the
    // state can't write it back to the editor and start a loop.
    connect(m_kept, &QCheckBox::clicked, this,
            [this](bool checked) { m_session.editor().setChunkProcess(m_index, checked); });
    refresh();
}

QString InspectorChunkView::timeText(double seconds) {
    return QCChunkExport::timeText(seconds);
}

// Also read by the accessible description. It is empty when the index no longer fits the chunks.
QString InspectorChunkView::rangeText() const {
    const auto& chunks = m_session.chunks();
    if (m_index < 0 || m_index >= chunks.size())
        return {};
    return timeText(chunks[m_index].t0) + QStringLiteral(" - ") + timeText(chunks[m_index].t1);
}

// Reads the chunk anew and updates the whole card. When the list has become shorter than this
// card's index it leaves the card as it was.
void InspectorChunkView::refresh() {
    const auto& chunks = m_session.chunks();
    if (m_index < 0 || m_index >= chunks.size())
        return;
    const QCChunk& chunk = chunks[m_index];
    const bool checked = chunk.isProcess();
    m_number->setText(QString::number(chunk.idx + 1));
    // An unchecked chunk is faded, number and range both at level 2.
    m_number->setStyleSheet(styleFor(this, checked ? 0 : 2));
    m_range->setText(rangeText());
    m_range->setStyleSheet(styleFor(this, checked ? 1 : 2));
    m_duration->setText(u'[' + VideoTime(chunk.duration).text(0) + u']');
    m_duration->setStyleSheet(styleFor(this, 2));
    // With locked chunks there is no choice left to make, so the box goes away.
    m_kept->setVisible(!m_session.isChunksLocked());
    m_kept->setChecked(checked);
    // The selection belongs to the cut point that ends the chunk, not to the chunk. A chunk
    // without an end cut point never shows as selected.
    m_selected = chunk.endCutPoint && chunk.endCutPoint->isSelected;
    // The border is painted by hand, so a change of m_selected needs a repaint of its own.
    update();
}

// Shared by the mouse and the accessible press action. It changes only the editor; the card's
// border follows when refresh is called.
void InspectorChunkView::toggleSelection() {
    m_session.editor().toggleChunkSelection(m_index);
}

void InspectorChunkView::mouseReleaseEvent(QMouseEvent* event) {
    // Acts on release and only inside the card, so a press can be taken back by dragging off it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        toggleSelection();
        event->accept();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void InspectorChunkView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = QuickCutSegmentMenu::make(m_session, m_index, this);
    // popup returns at once and the menu lives on after this method, so it has to free itself on
    // closing. As a child of the card it also goes when the card is deleted.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void InspectorChunkView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // An alpha of 26 out of 255 is about 10 %, a faint line in white on dark and in black on
    // light.
    QColor border = m_selected ? QColor(QStringLiteral("orange"))
                               : (darkPalette(this) ? QColor(255, 255, 255, 26) : QColor(0, 0, 0, 26));
    painter.setPen(QPen(border, 1));
    painter.setBrush(Qt::NoBrush);
    // A pen one pixel wide lies half on each side of its path. Moving the path in by half a pixel
    // keeps the line whole: on a card 200 wide it runs from 0.5 to 199.5 and covers the outermost
    // pixels exactly.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

MediaChunksListView::MediaChunksListView(QuickCutViewModel& session, QWidget* parent)
    : QWidget(parent), m_session(session) {
    setObjectName(QStringLiteral("mediaChunksList"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 16, 0, 0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(10, 0, 10, 0);
    auto* title = new QLabel(QStringLiteral("🧩 ") + Texts::textChunks(), this);
    header->addWidget(title);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("chunksCount"));
    m_count->setStyleSheet(styleFor(this, 1));
    header->addWidget(m_count);
    header->addStretch(1);
    column->addLayout(header);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // A scroll bar that is always there keeps the cards at one width however many there are.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_column = new QWidget(m_scroll);
    m_columnLayout = new QVBoxLayout(m_column);
    m_columnLayout->setContentsMargins(10, 0, 10, 0);
    m_columnLayout->setSpacing(16);
    // This stretch stays last and takes up the spare height, so a few cards stand at the top
    // instead of spreading out.
    m_columnLayout->addStretch(1);
    m_scroll->setWidget(m_column);
    column->addWidget(m_scroll, 1);

    const QCCutPointEditor& editor = m_session.editor();
    connect(&editor, &QCCutPointEditor::chunksChanged, this, &MediaChunksListView::rebuild);
    connect(&editor, &QCCutPointEditor::chunkChanged, this, &MediaChunksListView::refreshCard);
    // A cut point carries the selection of the chunk it ends, and this slot doesn't look up which
    // card that is, so all of them are refreshed.
    connect(&editor, &QCCutPointEditor::cutPointChanged, this, &MediaChunksListView::refreshAll);
    connect(&editor, &QCCutPointEditor::lockChanged, this, &MediaChunksListView::refreshAll);
    rebuild();
}

QString MediaChunksListView::headerCountText() const {
    return m_count->text();
}

// Throws away all cards and makes one per chunk, in order, so that a card's place in m_cards
// equals its chunk index. refreshCard relies on this.
void MediaChunksListView::rebuild() {
    qDeleteAll(m_cards);
    // qDeleteAll frees the cards but leaves their pointers in the list; without this refreshAll
    // would call into deleted widgets. The layout drops the deleted widgets by itself.
    m_cards.clear();
    const auto& chunks = m_session.chunks();
    m_count->setText(QStringLiteral("(%1)").arg(chunks.size()));
    for (int i = 0; i < chunks.size(); ++i) {
        auto* card = new InspectorChunkView(m_session, i, m_column);
        // After the deletion only the stretch is left, and inserting at i keeps it behind the
        // cards: with three chunks they take places 0 to 2 and the stretch place 3.
        m_columnLayout->insertWidget(i, card);
        m_cards.append(card);
    }
}

void MediaChunksListView::refreshCard(int idx) {
    // An index without a card is ignored.
    if (idx >= 0 && idx < m_cards.size())
        m_cards[idx]->refresh();
}

void MediaChunksListView::refreshAll() {
    for (InspectorChunkView* card : std::as_const(m_cards))
        card->refresh();
}
