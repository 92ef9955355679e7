// SPDX-License-Identifier: GPL-3.0-or-later
#include "docmodes/views/ProjectChaptersView.h"

#include "editor/TaskEditorViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "shared/MIcons.h"
#include "shared/ui/ChoiceAccessible.h"
#include "texts/Texts.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Shows a project's chapters as clickable rows with a progress shade, and switches between reading
// and editing them. The list view reads chapters from the editor and either updates its rows in
// place or rebuilds them, while clicks and typing go back to the editor. The editor's
// chaptersChanged signal then leads to the next reload. Each row builds its widgets for the edit
// mode in force at its creation, so a change of mode needs new rows. The header and the empty page
// are made once and only shown or hidden.
class ChapterTipLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Shows the hint on a press at once, without waiting for the pointer to rest on the icon.
        QToolTip::showText(event->globalPosition().toPoint(), toolTip(), this);
    }
};

// The shading of the current chapter and of the row under the pointer.
QColor shade() {
    // Black at a low alpha lies over the background; the dark scheme takes the higher alpha, 36
    // against 15, as black shows less there.
    return QColor(0, 0, 0, SettingsStore::read(SettingsKey::color_scheme_light) ? 15 : 36);
}

QFont bold(QFont font) {
    font.setBold(true);
    return font;
}

} // namespace

ChapterView::ChapterView(TaskEditorViewModel& editor, const RChapter& chapter, QWidget* parent)
    : QFrame(parent), m_editor(editor), m_chapter(chapter) {
    setObjectName(QStringLiteral("chapterRow"));
    // A screen reader meets the row as an item of the chapters' list, named
    // by its number and title with its span said after it, pressed as a
    // click jumps to it.
    ChoiceAccessible::install(
        "ChapterView", {QAccessible::ListItem,
                        [](const QWidget& row) {
                            // mOrder counts from zero, so the chapter with order 0 is read out as
                            // "1. " and its title.
                            const RChapter& chapter = static_cast<const ChapterView&>(row).chapter();
                            return QString::number(chapter.mOrder + 1) + QStringLiteral(". ") + chapter.title;
                        },
                        [](const QWidget& row) { return timeText(static_cast<const ChapterView&>(row).chapter()); },
                        {},
                        [](QWidget& row) { static_cast<ChapterView&>(row).jump(); }});
    setAttribute(Qt::WA_Hover);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    m_number = new QLabel(this);
    m_number->setFont(bold(font()));
    row->addWidget(m_number);
    // Either the field or the label is made, and the other pointer stays null; fill relies on that
    // to tell the modes apart.
    if (editor.isChapterEditMode) {
        m_titleField = new QLineEdit(this);
        m_titleField->setObjectName(QStringLiteral("chapterTitle"));
        m_titleField->setText(chapter.title);
        // textEdited fires for typing only, so the setText calls here and in fill don't write the
        // title back to the editor.
        connect(m_titleField, &QLineEdit::textEdited, this,
                [this](const QString& text) { m_editor.setChapterTitle(m_chapter.id, text); });
        row->addWidget(m_titleField, 1);
    } else {
        m_title = new QLabel(this);
        m_title->setFont(bold(font()));
        row->addWidget(m_title, 1);
        row->addStretch();
    }
    m_time = new QLabel(this);
    row->addWidget(m_time);
    // The chapter with order 0 gets no delete button, so m_delete stays null for it even in edit
    // mode.
    if (editor.isChapterEditMode && chapter.mOrder != 0) {
        m_delete = new QPushButton(MIcons::symbolIcon(QStringLiteral("trash")), QString(), this);
        m_delete->setObjectName(QStringLiteral("chapterDelete"));
        m_delete->setMinimumSize(24, 20);
        connect(m_delete, &QPushButton::clicked, this, [this] { m_editor.deleteChapter(m_chapter); });
        row->addWidget(m_delete);
    }
    // A repaint is enough here: paintEvent reads the current chapter and its progress from the
    // editor each time.
    connect(&m_editor, &TaskEditorViewModel::changed, this, qOverload<>(&QWidget::update));
    fill();
}

QString ChapterView::timeText(const RChapter& chapter) {
    // Hours, minutes and seconds, each zero-padded: "00:01:05".
    const auto clock = [](qint64 seconds) {
        // Integer division splits the seconds: 3725 gives 1 hour, 62 % 60 = 2 minutes and 5
        // seconds, so "01:02:05". Hours don't wrap at 24.
        return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    };
    // A chapter without an end time runs to the end, and the word for it takes the place of the
    // second time.
    return clock(chapter.startTime) + QStringLiteral(" - ") +
           (chapter.endTime ? clock(*chapter.endTime) : Texts::textEnd());
}

void ChapterView::setChapter(const RChapter& chapter) {
    m_chapter = chapter;
    fill();
}

void ChapterView::fill() {
    m_number->setText(QString::number(m_chapter.mOrder + 1) + QLatin1Char('.'));
    if (m_title)
        m_title->setText(m_chapter.title);
    // A field with the focus is left alone, since setText would move the cursor while the person
    // types. Equal text is skipped for the same reason.
    if (m_titleField && !m_titleField->hasFocus() && m_titleField->text() != m_chapter.title)
        m_titleField->setText(m_chapter.title);
    m_time->setText(timeText(m_chapter));
    update();
}

void ChapterView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    // The half-pixel inset puts the one-pixel outline on pixel centres and keeps it inside the
    // widget.
    clip.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.setClipPath(clip);
    const auto& current = m_editor.chapterCurrent;
    if (current && current->id == m_chapter.id) {
        // The shade's width shows how far the chapter has played: at 0.25 a row 200 pixels wide is
        // shaded for 50. The clamp keeps values outside 0 to 1 from drawing past the row or
        // backwards.
        const double percent = std::clamp(m_editor.chapterCurrentPercent, 0.0, 1.0);
        painter.fillRect(QRectF(0, 0, width() * percent, height()), shade());
    }
    // Drawn over the progress shade, so the played part of a hovered current row is darker than
    // the rest.
    if (m_hover)
        painter.fillRect(rect(), shade());
    // With the clip still set, the outer half of the outline would be cut off.
    painter.setClipping(false);
    const bool light = SettingsStore::read(SettingsKey::color_scheme_light);
    painter.setPen(QPen(light ? QColor(0, 0, 0, 13) : QColor(255, 255, 255, 13), 1));
    painter.drawPath(clip);
    QFrame::paintEvent(event);
}

void ChapterView::enterEvent(QEnterEvent* event) {
    m_hover = true;
    update();
    QFrame::enterEvent(event);
}

void ChapterView::leaveEvent(QEvent* event) {
    m_hover = false;
    update();
    QFrame::leaveEvent(event);
}

// Outside edit mode a click anywhere on the row jumps; in edit mode the
// click is the title field's.
void ChapterView::jump() {
    // Also guards the accessible press action, which calls jump without going through the mouse
    // handler.
    if (!m_editor.isChapterEditMode)
        m_editor.jumpToChapter(m_chapter);
}

void ChapterView::mouseReleaseEvent(QMouseEvent* event) {
    // Acts on release and only inside the row, so dragging off the row before letting go cancels
    // the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        jump();
    QFrame::mouseReleaseEvent(event);
}

ProjectChaptersView::ProjectChaptersView(TaskEditorViewModel& editor, QWidget* parent)
    : QWidget(parent), m_editor(editor) {
    setObjectName(QStringLiteral("projectChaptersView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(18, 0, 18, 0);
    header->addWidget(new QLabel(Texts::textChapters(), this));
    header->addStretch(1);
    m_info = new ChapterTipLabel(this);
    m_info->setPixmap(MIcons::symbolPixmap(QStringLiteral("info.circle"), 12));
    // The paragraph tag makes the tooltip rich text with a fixed width so that it wraps; the text
    // is escaped so its own characters aren't read as markup.
    m_info->setToolTip(QStringLiteral("<p style='width:300px'>%1</p>")
                           .arg(Texts::textUseTheRightClickMenuInTheSubtitleEditorOnThe().toHtmlEscaped()));
    header->addWidget(m_info);
    m_clean = new QPushButton(MText::sysClean(), this);
    m_clean->setObjectName(QStringLiteral("chaptersClean"));
    m_clean->setMinimumSize(24, 20);
    connect(m_clean, &QPushButton::clicked, this, [this] { m_editor.clearChapterTitles(); });
    header->addWidget(m_clean);
    m_done = new QPushButton(MText::sysDone(), this);
    m_done->setObjectName(QStringLiteral("chaptersDone"));
    m_done->setMinimumSize(24, 20);
    m_done->setDefault(true);
    connect(m_done, &QPushButton::clicked, this, [this] { m_editor.setChapterEditMode(false); });
    header->addWidget(m_done);
    m_edit = new QPushButton(MIcons::symbolIcon(QStringLiteral("pencil")), QString(), this);
    m_edit->setObjectName(QStringLiteral("chaptersEdit"));
    m_edit->setFlat(true);
    connect(m_edit, &QPushButton::clicked, this, [this] { m_editor.setChapterEditMode(true); });
    header->addWidget(m_edit);
    column->addLayout(header);

    auto* scroll = new QScrollArea(this);
    // Lets the content follow the width of the scroll area, which the stretching rows and wrapped
    // labels need.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(18, 0, 18, 12);
    m_list = new QVBoxLayout;
    m_list->setSpacing(4);
    contentColumn->addLayout(m_list);

    m_empty = new QWidget(content);
    m_empty->setObjectName(QStringLiteral("chaptersEmpty"));
    auto* emptyColumn = new QVBoxLayout(m_empty);
    emptyColumn->setSpacing(20);
    for (const QString& text : {Texts::textUseTheRightClickMenuInTheSubtitleEditorOnThe(),
                                Texts::textClickTheButtonBelowToTryAddingARandomChapter()}) {
        auto* label = new QLabel(text, m_empty);
        label->setWordWrap(true);
        label->setForegroundRole(QPalette::PlaceholderText);
        emptyColumn->addWidget(label);
    }
    m_demo = new QPushButton(Texts::textAddDemoChapters(), m_empty);
    m_demo->setObjectName(QStringLiteral("chaptersDemo"));
    m_demo->setDefault(true);
    m_demo->setMinimumSize(24, 20);
    connect(m_demo, &QPushButton::clicked, this, [this] { m_editor.addDemoChapter(); });
    emptyColumn->addWidget(m_demo, 0, Qt::AlignLeft);
    contentColumn->addWidget(m_empty);
    contentColumn->addStretch(1);
    scroll->setWidget(content);
    column->addWidget(scroll, 1);

    connect(&m_editor, &TaskEditorViewModel::chaptersChanged, this, &ProjectChaptersView::reload);
    // changed also arrives for matters other than chapters, so the rows are reloaded only when the
    // mode differs from the one they were built for.
    connect(&m_editor, &TaskEditorViewModel::changed, this, [this] {
        if (m_editor.isChapterEditMode != m_shownEditMode)
            reload();
    });
    // Fills the list for the first time and sets the header's visibility, as no signal has arrived
    // yet.
    reload();
}

// The rows are kept while the same chapters are shown in the same mode, so a
// title being typed keeps its field and its focus.
void ProjectChaptersView::reload() {
    const QList<RChapter> chapters = m_editor.chapters();
    // The same rows means the same mode, count and ids in the same order. A renamed chapter is
    // updated in place; one added, removed or moved rebuilds the list.
    bool same = m_editor.isChapterEditMode == m_shownEditMode && chapters.size() == m_rows.size();
    // Testing same first keeps the loop from indexing m_rows when the two sizes differ.
    for (qsizetype i = 0; same && i < chapters.size(); ++i)
        same = chapters.at(i).id == m_rows.at(i)->chapter().id;
    if (same) {
        for (qsizetype i = 0; i < chapters.size(); ++i)
            m_rows.at(i)->setChapter(chapters.at(i));
    } else {
        // Deleted later, not at once, because a reload can start from the click of a row's own
        // delete button, which must outlive its signal.
        for (ChapterView* row : std::as_const(m_rows))
            row->deleteLater();
        m_rows.clear();
        // Recorded together with the rebuild, so that the next changed signal compares against the
        // mode these rows have.
        m_shownEditMode = m_editor.isChapterEditMode;
        for (const RChapter& chapter : chapters) {
            auto* row = new ChapterView(m_editor, chapter, m_list->parentWidget());
            m_list->addWidget(row);
            m_rows.append(row);
        }
    }
    refreshHeader();
}

// Without chapters only the empty page shows, even in edit mode. With chapters the info icon
// shows, along with the clean and done buttons while editing or the pencil otherwise.
void ProjectChaptersView::refreshHeader() {
    const bool any = !m_rows.isEmpty();
    const bool editing = m_editor.isChapterEditMode;
    m_info->setVisible(any);
    m_clean->setVisible(any && editing);
    m_done->setVisible(any && editing);
    m_edit->setVisible(any && !editing);
    m_empty->setVisible(!any);
}
