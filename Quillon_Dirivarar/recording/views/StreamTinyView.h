// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "platform/settings/SettingsKey.h"

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QRectF>
#include <QVector>
#include <QWidget>

#include <optional>

class AlertToastModifier;
class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;
class RecordPort;
class RecordViewModel;
class TaskEditorViewModel;
class TinyWinRowView;
class TypedSave;
class TypedSaveNotice;

// The captions of the tiny panel in one column that builds only the rows in
// sight: a row out of sight has the height its texts take in their fonts
// (worked out again when its record, the width or a font changes), a row
// built in sight the height its view takes; the rows on screen are laid at
// their places, one view per row id. The view being edited stays built while
// out of sight.
class TinyRowsColumn : public QWidget {
    Q_OBJECT
public:
    // The rows' edits are saved through save (the panel's, which says a refusal).
    explicit TinyRowsColumn(TypedSave& save, QWidget* parent = nullptr);

    static constexpr int kSpacing = 10;

    // The rows in the order shown; known heights are kept by row id.
    void setRows(const QList<RSubtitle>& rows, const RProject& project);
    // The session's rows in the normal state, newest first when reversed. A
    // session that only grew at its end costs the new rows alone.
    void syncSession(const QList<RSubtitle>& session, bool reversed, const RProject& project);
    void setProject(const RProject& project);
    // Measures every row again (a font, a setting or the project changed):
    // the rows built from their views, shown again first, the others from
    // their texts.
    void remeasureAll();
    // The records of these ids changed in the store.
    void recordsChanged(const QVariantList& ids);
    // Builds the rows that meet the given band of the column and drops the rest.
    void showBand(int top, int bottom);

    int rowCount() const { return int(m_ids.size()); }
    qint64 rowId(int index) const { return m_ids.at(index); }
    int rowTop(int index) const { return m_tops.at(index); }
    int rowHeight(int index) const;
    const QVector<qint64>& ids() const { return m_ids; }
    // The views built now, by row id.
    const QHash<qint64, TinyWinRowView*>& builtRows() const { return m_built; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The column's height changed: rows came, went or were measured again.
    void heightChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int measure(const RSubtitle& row);
    void takeFonts();
    void appendRows(const QList<RSubtitle>& rows);
    // The heights of all rows at the width, the built rows' views shown again
    // first when their fonts or settings changed.
    void remeasure(bool refreshViews);
    bool projectLooksDifferent(const RProject& project) const;
    void recomputeTops();
    void rowContentChanged(TinyWinRowView* view);
    void place(TinyWinRowView* view, int index);
    void setTotal(int total);

    QVector<qint64> m_ids;
    QHash<qint64, int> m_index;
    QHash<qint64, RSubtitle> m_records;
    QHash<qint64, int> m_heights;
    QVector<int> m_tops;
    int m_total = 0;
    int m_width = 0;
    int m_bandTop = 0;
    int m_bandBottom = 0;
    RProject m_project;
    TypedSave& m_typedSave;
    QHash<qint64, TinyWinRowView*> m_built;
    QFont m_sourceFont;
    QFont m_mergeFont;
    QFont m_translationFont;
};

// The content of the live editor window in tiny mode: the captions of the
// running recording scroll by under a small set of controls (the recorded
// time and the auto-scroll indicator at the bottom left; close, dock at the
// tray and start or stop at the top right). The newest row is kept in sight;
// the rest is in the context menu. Main thread.
class StreamTinyView : public QWidget {
    Q_OBJECT
public:
    StreamTinyView(RecordViewModel& record, TaskEditorViewModel* editor, RecordPort* port, QWidget* parent = nullptr);
    ~StreamTinyView() override;

    // Whether a request to bring the newest row into sight scrolls: always
    // while a frame is unmeasured; else only when the end mark's top is less
    // than 24 points above the container's bottom (global coordinates, y down).
    static bool shouldScroll(const std::optional<QRectF>& markFrame, const std::optional<QRectF>& containerFrame);
    // The system recognizer's extra line-break switch the menu offers for the
    // project; none when it offers none.
    static const Setting<bool>* moreBreaksSetting(const RProject& project);
    // The most filler rows under the captions.
    static constexpr int kMaxFillerRows = 20;

    // The context menu as a right click opens it; the caller owns it.
    QMenu* makeContextMenu(QWidget* parent);

    const RProject& project() const { return m_project; }
    TinyRowsColumn* rowsColumn() const { return m_rows; }
    QScrollArea* scrollArea() const { return m_scroll; }
    QWidget* endMark() const { return m_mark; }
    QWidget* topStrip() const { return m_top; }
    QLabel* loadingLine() const { return m_loading; }
    QLabel* audioOnlyLine() const { return m_audioOnly; }
    // How many empty rows' room is kept under the captions.
    int fillerRows() const { return m_fillerRows; }
    QLabel* timeLabel() const { return m_time; }
    QToolButton* autoScrollButton() const { return m_autoScroll; }
    QToolButton* closeButton() const { return m_close; }
    QToolButton* menuBarButton() const { return m_menuBar; }
    QToolButton* recordButton() const { return m_recordButton; }
    QWidget* recordPlaceholder() const { return m_recordPlaceholder; }
    AlertToastModifier* toast() const { return m_toast; }
    // The overlay controls' colour: the custom text colour at 0.6 when the
    // background is custom; else the secondary label colour, at 0.6 for the
    // status row and at full strength for the buttons.
    static QColor overlayColor(bool forButton);
    // Brings the newest row into sight, by the scroll rule.
    void requestScrollToNewest();
    // Lays the caption layer in the scroll area out at its viewport's width
    // and scrolls to the newest row: the end mark centred, or the last row at
    // the top with tiny_float_auto_scroll_top; a newest row taller than half
    // the panel is shown from its first line.
    static void aimAtNewest(QScrollArea* scroll, TinyRowsColumn* rows, QWidget* mark);
    // The band of the caption column on screen.
    int scrollValue() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void layoutOverlay();
    void syncRows();
    void syncLines();
    void syncStatus();
    void syncFillers();
    void syncColors();
    void sessionChanged();
    void projectChanged();
    void layoutContent();
    void showVisibleRows();
    void scrollTo(int value);
    void scrollToNewest();
    void columnHeightChanged();
    void keepNewestInSight();
    void orderChanged();
    void styleChanged();
    void writeProject(const std::function<void(RProject&)>& change, const QString& what);

    QPointer<RecordViewModel> m_record;
    QPointer<TaskEditorViewModel> m_editor;
    RecordPort* m_port;
    QString m_projectId;
    RProject m_project;
    bool m_lastScrollMark = false;
    bool m_measured = false;
    // The newest row is kept in sight as rows change height, until the user
    // scrolls the captions elsewhere.
    bool m_followNewest = true;
    bool m_relayoutPending = false;
    bool m_scrollPending = false;
    bool m_hadRows = false;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_content = nullptr;
    QWidget* m_top = nullptr;
    TinyRowsColumn* m_rows = nullptr;
    QLabel* m_loading = nullptr;
    QLabel* m_audioOnly = nullptr;
    QWidget* m_mark = nullptr;
    QWidget* m_fillerBox = nullptr;
    int m_fillerRows = 0;
    QWidget* m_status = nullptr;
    // The panel's writes: a refused one is said above the status line.
    TypedSave* m_typedSave = nullptr;
    TypedSaveNotice* m_saveNotice = nullptr;
    QLabel* m_time = nullptr;
    QToolButton* m_autoScroll = nullptr;
    QWidget* m_buttons = nullptr;
    QToolButton* m_close = nullptr;
    QToolButton* m_menuBar = nullptr;
    QToolButton* m_recordButton = nullptr;
    QWidget* m_recordPlaceholder = nullptr;
    AlertToastModifier* m_toast = nullptr;
};

// The tiny view of a live project's window, over the project's session; none
// without the live control services or a live project of that identifier.
QWidget* makeStreamTinyView(const QString& projectId, QWidget* parent);
