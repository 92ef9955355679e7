// SPDX-License-Identifier: GPL-3.0-or-later
#include "docmodes/views/SnapshotWin.h"

#include "docmodes/SnapshotViewModel.h"
#include "editor/TaskEditorViewModel.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shared/ui/ShownText.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A symbol without an icon leaves a button with text only, so a caller that passes no text has to
// check the icon itself, as the trash button does. Auto-default is off so that these buttons don't
// compete for Return.
QPushButton* commandButton(const QString& symbol, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    const QIcon icon = MIcons::symbolIcon(symbol);
    if (!icon.isNull())
        button->setIcon(icon);
    button->setAutoDefault(false);
    return button;
}

// Footnote size, in the secondary (or, fainter, the tertiary) text colour.
QLabel* footnote(const QString& text, bool tertiary, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    // Scales with the label's own font: 10 pt becomes 8.5 pt.
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    QColor colour = label->palette().color(QPalette::WindowText);
    // Fading the palette's own text colour, rather than naming a grey, fits light and dark themes
    // alike.
    colour.setAlphaF(tertiary ? 0.45f : 0.65f);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

// The view model is a child of the view and goes with it, while the editor is held through a
// QPointer and may go first. All widgets, the list layout above all, must exist before the reload
// calls at the end.
SnapshotView::SnapshotView(TaskEditorViewModel& editor, QWidget* parent)
    : QWidget(parent), m_editor(&editor), m_viewModel(new SnapshotViewModel(editor, this)) {
    setObjectName(QStringLiteral("SnapshotView"));
    // The view model asks for a file through this hook, which leaves the dialog and its parent
    // window to the view.
    m_viewModel->chooseSrtFile = [this]() -> std::optional<QString> {
        const QString path = QFileDialog::getOpenFileName(
            this, Texts::textImportSrtAsSnapshot(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
            QStringLiteral("SRT (*.srt)"));
        // The dialog returns an empty path when it is cancelled; the view model gets that as no
        // value.
        if (path.isEmpty())
            return std::nullopt;
        return path;
    };
    auto* column = new QVBoxLayout(this);
    column->setSpacing(20);

    auto* title = new QLabel(Texts::textMakeAnSnapshotOfCurrentProj(), this);
    title->setWordWrap(true);
    column->addWidget(title);

    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(6);
    nameRow->addWidget(new QLabel(Texts::textSnapshotName(), this));
    m_name = new QLineEdit(m_viewModel->snapshotName, this);
    m_name->setObjectName(QStringLiteral("snapshotName"));
    // Typing is passed on at once, so createSnapshot() needs no text handed to it. textEdited
    // stays silent when the text is set by code.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) { m_viewModel->snapshotName = text; });
    nameRow->addWidget(m_name, 1);
    m_create = new QPushButton(MText::sysCreate(), this);
    m_create->setObjectName(QStringLiteral("createSnapshot"));
    connect(m_create, &QPushButton::clicked, this, [this] { m_viewModel->createSnapshot(); });
    nameRow->addWidget(m_create);
    column->addLayout(nameRow);
    // Return in the name field creates, unless the list is being renamed.
    connect(m_name, &QLineEdit::returnPressed, this, [this] {
        if (!m_viewModel->isEditMode)
            m_viewModel->createSnapshot();
    });

    auto* commands = new QHBoxLayout;
    m_edit = commandButton(QStringLiteral("pencil"), Texts::textEditSnapshotsName(), this);
    m_edit->setObjectName(QStringLiteral("editNames"));
    // Only the mode is flipped here. The button's text and the rows follow through editModeChanged
    // and reloadEditMode().
    connect(m_edit, &QPushButton::clicked, this, [this] { m_viewModel->setEditMode(!m_viewModel->isEditMode); });
    commands->addWidget(m_edit);
    m_import = commandButton(QStringLiteral("text.badge.plus"), Texts::textImportSrtAsSnapshot(), this);
    m_import->setObjectName(QStringLiteral("importSrt"));
    connect(m_import, &QPushButton::clicked, this, [this] { m_viewModel->importSnapshotFile(); });
    commands->addWidget(m_import);
    m_empty = commandButton(QStringLiteral("viewfinder"), Texts::textCreateEmptySnapshot(), this);
    m_empty->setObjectName(QStringLiteral("emptySnapshot"));
    m_empty->setToolTip(Texts::textCreateAnEmptySnapshotAndRes());
    connect(m_empty, &QPushButton::clicked, this, [this] { m_viewModel->createEmptySnapshot(); });
    commands->addWidget(m_empty);
    commands->addStretch();
    column->addLayout(commands);

    m_tabs = new QTabWidget(this);
    auto* scroll = new QScrollArea(m_tabs);
    scroll->setWidgetResizable(true);
    auto* listHolder = new QWidget(scroll);
    m_list = new QVBoxLayout(listHolder);
    m_list->setSpacing(16);
    // This stretch holds the rows at the top and has to remain the last item: reloadRows() clears
    // everything in front of it and inserts new rows before it.
    m_list->addStretch();
    scroll->setWidget(listHolder);
    m_tabs->addTab(scroll, Texts::textSnapshots());
    column->addWidget(m_tabs, 1);

    connect(m_viewModel, &SnapshotViewModel::snapshotsChanged, this, &SnapshotView::reloadRows);
    connect(m_viewModel, &SnapshotViewModel::editModeChanged, this, &SnapshotView::reloadEditMode);
    // A switch made elsewhere (the bottom bar, another window) moves the mark.
    connect(&editor, &TaskEditorViewModel::changed, this, [this] {
        // The editor signals many kinds of change, so the list is rebuilt only if the task differs
        // from the one the marker was drawn for. Rebuilding each time would replace a name field
        // while someone types in it.
        if (m_editor && property("shownTask").toString() != m_editor->task().taskId)
            reloadRows();
    });
    reloadEditMode();
    reloadRows();
}

// The index is used as it is, counted from zero: 0 gives no tag, 3 gives "(S3)".
QString SnapshotView::positionTag(qsizetype position) {
    return position == 0 ? QString() : QStringLiteral("(S%1)").arg(position);
}

// Walks the layout rather than the child widgets, so the order is that of the list. The closing
// stretch has no widget and is passed over.
QList<QWidget*> SnapshotView::rows() const {
    QList<QWidget*> out;
    for (int i = 0; i < m_list->count(); ++i)
        if (QWidget* row = m_list->itemAt(i)->widget(); row && row->objectName() == QLatin1String("snapshotRow"))
            out << row;
    return out;
}

// Sets the buttons for the current mode, then rebuilds the rows, because a row holds either a name
// field or a label, depending on the mode.
void SnapshotView::reloadEditMode() {
    const bool editing = m_viewModel->isEditMode;
    m_edit->setText(editing ? Texts::textEditDone() : Texts::textEditSnapshotsName());
    m_edit->setIcon(editing ? QIcon() : MIcons::symbolIcon(QStringLiteral("pencil")));
    // Return belongs to Done while renaming, else to Create.
    m_edit->setDefault(editing);
    m_create->setDefault(!editing);
    reloadRows();
}

// Throws away all rows and builds them anew from the editor's snapshots. It runs on a changed
// list, a changed mode and a switched task; once the editor is gone the old rows are left
// standing.
void SnapshotView::reloadRows() {
    if (!m_editor)
        return;
    // Remembered for the comparison in the handler of the editor's changed signal.
    setProperty("shownTask", m_editor->task().taskId);
    // One item, the stretch, is left over.
    while (m_list->count() > 1) {
        QLayoutItem* item = m_list->takeAt(0);
        if (QWidget* widget = item->widget()) {
            // The deletion waits for the event loop, as the rebuild can be started by a button
            // inside this very row. Until then the old row is hidden and loses its name, so a
            // search by object name doesn't find it.
            widget->hide();
            widget->setObjectName(QString());
            widget->deleteLater();
        }
        // takeAt() hands the layout item over to the caller; deleting it does not delete the
        // widget.
        delete item;
    }
    // Snapshots not yet set count as an empty list.
    const QList<RTask> versions = m_editor->snapshots.value_or(QList<RTask>());
    QWidget* holder = m_list->parentWidget();
    for (qsizetype i = 0; i < versions.size(); ++i) {
        // A copy for each row: the handlers below capture it by value and outlive this list.
        const RTask task = versions[i];
        const bool current = m_viewModel->isCurrent(task);
        auto* row = new QWidget(holder);
        row->setObjectName(QStringLiteral("snapshotRow"));
        row->setProperty("taskId", task.taskId);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(6);
        if (m_viewModel->isEditMode) {
            auto* field = new QLineEdit(task.snapshotTitle(), row);
            field->setObjectName(QStringLiteral("snapshotNameField"));
            field->setFixedWidth(200);
            // Each edit goes straight to the view model, so leaving the rename mode needs no
            // saving step here.
            connect(field, &QLineEdit::textEdited, this,
                    [this, task](const QString& text) { m_viewModel->rename(task, text); });
            // Return ends renaming (the window is no dialog: its default button takes no keys).
            connect(field, &QLineEdit::returnPressed, this, [this] {
                // Queued, because ending the mode rebuilds the rows and takes away the field that
                // is still handling this key press.
                QMetaObject::invokeMethod(
                    this, [this] { m_viewModel->setEditMode(false); }, Qt::QueuedConnection);
            });
            line->addWidget(field);
        } else {
            // A name is typed or pasted by the person: shown as far as a line goes.
            auto* name = new QLabel(ShownText::forLine(task.snapshotDisplayName()), row);
            name->setObjectName(QStringLiteral("snapshotDisplayName"));
            name->setToolTip(Texts::textSnapshotCreateFrom() + QStringLiteral(" ") +
                             ShownText::forLine(task.snapshotFromDisplayName()));
            if (current)
                name->setStyleSheet(QStringLiteral("color: #1e6fd9;"));
            line->addWidget(name);
        }
        line->addWidget(footnote(QLocale().toString(task.createTime, QLocale::ShortFormat), false, row));
        // The first row has an empty tag; leaving the label out also saves its spacing.
        if (i > 0)
            line->addWidget(footnote(positionTag(i), true, row));
        line->addStretch();
        // The version in use gets a marker in place of the buttons, so it can be neither activated
        // nor deleted from its row.
        if (current) {
            auto* marker = new QLabel(Texts::textCurrentUsing() + QStringLiteral(" "), row);
            marker->setObjectName(QStringLiteral("currentMarker"));
            line->addWidget(marker);
        } else {
            auto* active = new QPushButton(MText::sysActive(), row);
            active->setObjectName(QStringLiteral("activateSnapshot"));
            active->setAutoDefault(false);
            connect(active, &QPushButton::clicked, this, [this, task] { m_viewModel->switchTo(task); });
            line->addWidget(active);
            auto* trash = commandButton(QStringLiteral("trash"), QString(), row);
            // Without an icon the button would be blank, so a text symbol steps in. The accessible
            // name is set either way, since neither form says in words what the button does.
            if (trash->icon().isNull())
                trash->setText(QStringLiteral("🗑"));
            trash->setObjectName(QStringLiteral("deleteSnapshot"));
            trash->setAccessibleName(MText::sysDelete());
            // Asked separately from isCurrent(): a row that isn't marked as in use may still be
            // barred from deletion.
            const bool deletable = m_viewModel->canDelete(task);
            trash->setEnabled(deletable);
            // The project's current version stays; the button says why.
            trash->setToolTip(deletable ? QString() : Texts::textCurrentUsing());
            connect(trash, &QPushButton::clicked, this, [this, task] { m_viewModel->deleteSnapshot(task); });
            line->addWidget(trash);
        }
        // Goes in just before the stretch, which keeps the list's order: with two rows present the
        // count is 3 and the new row lands at index 2.
        m_list->insertWidget(m_list->count() - 1, row);
    }
}

// The Window flag makes this a window of its own even with a parent, which still owns it. Closing
// deletes the object, so a pointer kept by a caller dangles after that unless it is a QPointer.
SnapshotWin::SnapshotWin(TaskEditorViewModel& editor, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("SnapshotWin"));
    setWindowTitle(Texts::textSnapshot());
    setAttribute(Qt::WA_DeleteOnClose);
    resize(700, 350);
    auto* layout = new QVBoxLayout(this);
    m_view = new SnapshotView(editor, this);
    layout->addWidget(m_view);
    // The window works on the editor; it goes when the editor does.
    connect(&editor, &QObject::destroyed, this, &QWidget::close);
}

SnapshotWin::~SnapshotWin() {
    LogMan::app().trace(QStringLiteral("-- snapshotWin deinit"));
}

// Makes a new window on each call and does not look for an open one. The result belongs to itself
// and its parent; the caller must not delete it after it was closed.
SnapshotWin* SnapshotWin::present(TaskEditorViewModel& editor, QWidget* parent) {
    auto* window = new SnapshotWin(editor, parent);
    // Centred over the editor's window.
    if (parent && parent->window())
        window->move(parent->window()->frameGeometry().center() - window->rect().center());
    // Shown only after the move, so it doesn't jump. For a parent frame centred at (1000, 600),
    // the 700 by 350 window has its own centre at (349, 174) and goes to (651, 426). Without a
    // parent the placing is left to the window system.
    window->show();
    window->raise();
    // Raising changes the stacking only; the keyboard focus has to be asked for separately.
    window->activateWindow();
    return window;
}
