// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "editor/RowTimeCell.h"
#include "editor/views/STMarkView.h"
#include "editor/views/SubtitleTableLayout.h"

#include <QFont>
#include <QRect>
#include <QStyledItemDelegate>

#include <functional>

class SubtitleTableModel;

// The stored settings the table's rows are drawn with, read together.
struct TableLookSettings {
    int fontSize = 14;
    QString fontFamily;  // source texts; empty: the system font
    QString fontFamily1; // translations
    bool translateFirst = false;
    bool editMode = false;
    int thumbnailHeight = 90;
    bool hideLiveSidebar = false;
    bool chaptersShown = true; // chapter labels in the Timestamp column
    static TableLookSettings read();
};

// Paints every cell of the transcript table (no widget per row): the
// Subtitle column as thumbnail, source text and translation with their
// search marks and colours, memo, zen-mode bookmark and detected language;
// the Timestamp column's time range with the chunk mark, chapter label and
// stream-file block (a click narrows the table to that file); the speaker in the speaker's colour; the
// M column's bookmark, edit pencil, spinner and state icons, whose clicks
// write the row. Placeholder rows of a live table are blank rows as tall as a
// real row.
//
// In-place editing is handed to a factory (column keys "text", "translation",
// "speaker", "memo", "time"); without one, or when it returns nothing, a
// plain line edit is used.
class SubtitleRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using CellEditorFactory = std::function<QWidget*(const QString& columnKey, QWidget* parent, const RSubtitle& row)>;

    explicit SubtitleRowDelegate(SubtitleTableModel& model, QObject* parent = nullptr);

    void setCellEditorFactory(CellEditorFactory factory) { m_factory = std::move(factory); }
    void reloadSettings();
    const TableLookSettings& settings() const { return m_settings; }
    // The height the table shows rows in: a row's texts are laid out no
    // taller than that, a longer text cut with an ellipsis (the row keeps it
    // whole; its editor shows it).
    void setShownHeight(int pixels);
    int shownHeight() const { return m_shownHeight; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    // Tab and Shift+Tab in any of its editors, the text boxes too (which
    // the toolkit leaves them to), go to the table: the field beside it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The tips of the M column's bookmark, pencil and icons.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    QString markTipAt(const RSubtitle& row, const QRect& cell, const QPoint& at) const;

    // The height a row needs with the Subtitle column this wide.
    int rowHeight(const RSubtitle& row, int subtitleWidth) const;
    // What the Subtitle cell of that width shows of the row's text ("text")
    // or translation ("translation"): empty where it shows none.
    QString shownText(const RSubtitle& row, const QString& key, int subtitleWidth) const;
    // One text line per shown text column in the table's font.
    int placeholderHeight() const;
    // The editor key of a click in the Subtitle column at y inside the cell.
    QString subtitleKeyAt(const RSubtitle& row, const QRect& cell, int y) const;
    // The fields of the Subtitle cell, top to bottom: its text lines' keys
    // ("text", "translation"), then "memo" while the memo shows.
    QStringList subtitleFieldKeys(const RSubtitle& row, const QRect& cell) const;
    // The key the next editor of the Subtitle column is made for, as a
    // click on that line would choose it (the table's Tab to a field).
    void setNextEditorKey(const QString& key) const { m_pendingKey = key; }
    // The key an editor this delegate made was made for; empty for another widget.
    static QString editorKeyOf(const QWidget* editor);

    // Parts of the M column cell, for painting and clicks.
    struct MarkPart {
        enum class Kind { bookmark, pencil, spinner, icon };
        Kind kind = Kind::bookmark;
        QRect rect;
        STMarkIcon icon;
    };
    QList<MarkPart> markParts(const RSubtitle& row, const QRect& cell) const;

    // Parts of the Timestamp cell, for painting, clicks, tips and the row's
    // height. Rectangles are empty where the look has no such part.
    struct TimeParts {
        RowTimeCell::Look look;
        QRect scissors; // the chunk mark
        QRect label;    // the chapter label
        QRect range;    // the range text, or the edit field's box
        QRect block;    // the stream-file block, its inset included
        QRect fileText;
        QRect createdText;
        int height = 0; // what the cell needs
    };
    TimeParts timeParts(const RSubtitle& row, const QRect& cell) const;
    // The tip at a point of the Timestamp cell; empty where there is none.
    QString timeTipAt(const RSubtitle& row, const QRect& cell, const QPoint& at) const;
    // A click in the M column at the point: writes the row, or asks for a
    // log popup (detailsRequested). True when something was hit.
    bool clickMark(const RSubtitle& row, const QRect& cell, const QPoint& at);

signals:
    // A log icon was clicked: the view shows the log with a Clean button.
    void detailsRequested(qint64 rowId, STMarkIcon::Kind kind, const QPoint& globalPos);

private:
    struct TextLine {
        QString key; // "text" or "translation"
        QString text;
        QFont font;
        QRect rect;
    };
    struct SubtitleGeometry {
        QRect thumbnail;
        QString thumbnailFile;
        QList<TextLine> lines;
        QRect memo;
        QString memoText;
        QRect zenMark;
        QRect language;
        int height = 0;
    };
    SubtitleGeometry subtitleGeometry(const RSubtitle& row, const QRect& cell) const;
    QFont tableFont(const QString& family) const;
    // The most lines of the font a text of a row is shown in.
    int shownLines(const QFont& font) const;
    void paintSubtitle(QPainter* painter, const QStyleOptionViewItem& option, const RSubtitle& row) const;
    void paintMark(QPainter* painter, const QStyleOptionViewItem& option, const RSubtitle& row) const;
    void paintTime(QPainter* painter, const QStyleOptionViewItem& option, const RSubtitle& row) const;
    void paintSpeaker(QPainter* painter, const QStyleOptionViewItem& option, const RSubtitle& row) const;

    SubtitleTableModel& m_model;
    TableLookSettings m_settings;
    CellEditorFactory m_factory;
    int m_shownHeight = 0;
    qint64 m_hoverBookmarkRow = -1;
    qint64 m_hoverStreamFileRow = -1;
    mutable QString m_pendingKey;
};
