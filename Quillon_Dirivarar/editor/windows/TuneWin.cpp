// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/windows/TuneWin.h"

#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/kits/RowTextKit.h"
#include "editor/kits/TuneWindowModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The point sizes offered in the header's picker. A position in this list is also the picker's
// index, so the items must be added in the same order.
const QList<int> kFontSizes{14, 22, 30, 38, 50};

// Formats milliseconds as HH:MM:SS,mmm: 3,661,005 gives "01:01:01,005". Negative times are shown
// as zero. Hours are not wrapped, so 100 hours and more simply take a third digit.
QString cueTime(qint64 ms) {
    ms = std::max<qint64>(0, ms);
    return QString::asprintf("%02lld:%02lld:%02lld,%03lld", ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60,
                             ms % 1000);
}

} // namespace

// --- Content -------------------------------------------------------------------------------

TuneRowsView::TuneRowsView(QList<RSubtitle> rows, TaskEditorViewModel& editor, QWidget* parent)
    : QWidget(parent), m_rows(std::move(rows)), m_editor(&editor), m_newLines(m_rows.size()) {
    // The overall span runs from the first row's start to the last row's end, which relies on the
    // rows coming in order. An empty list gives a span of zero.
    const qint64 start = m_rows.isEmpty() ? 0 : m_rows.first().t0;
    const qint64 end = m_rows.isEmpty() ? 0 : m_rows.last().t1;

    auto* column = new QVBoxLayout(this);
    column->setSpacing(16);

    auto* header = new QHBoxLayout;
    auto* film = new QLabel(this);
    film->setPixmap(MIcons::symbolPixmap(QStringLiteral("list.and.film"), 14));
    header->addWidget(film);
    m_range = secondaryLabel(cueTime(start) + QStringLiteral(" - ") + cueTime(end), this);
    // Gaps between the rows count too: rows at 1,000-2,000 and 5,000-6,500 ms span 5,500 ms, shown
    // as 5 seconds after the integer division.
    m_length = new QLabel(Int::secondsDurationText((end - start) / 1000, UnitsStyle::abbreviated), this);
    m_sourceCount = new QLabel(QString::number(m_rows.size()), this);
    m_count = new QLabel(this);
    for (QLabel* label : {m_range, m_length, m_sourceCount})
        header->addWidget(label);
    header->addWidget(secondaryLabel(QStringLiteral("-->"), this));
    header->addWidget(m_count);
    header->addStretch();
    header->addWidget(new QLabel(MText::sysFontSize(), this));
    m_fontSize = new QComboBox(this);
    m_fontSize->setObjectName(QStringLiteral("tuneFontSize"));
    // The size is stored as item data as well as text; the change handler below reads the data and
    // so needs no parsing.
    for (int size : kFontSizes)
        m_fontSize->addItem(QString::number(size), size);
    // A stored size that is not in the list gives -1 from indexOf, which max turns into the first
    // entry, so the picker always has a selection. This comes before the change handler is
    // connected, so opening the window does not write the setting.
    m_fontSize->setCurrentIndex(
        std::max(0, int(kFontSizes.indexOf(int(SettingsStore::read(SettingsKey::tune_editor_fontsize))))));
    header->addWidget(m_fontSize);
    column->addLayout(header);

    m_text = new QPlainTextEdit(this);
    m_text->setAccessibleName(MText::sysText());
    m_text->setObjectName(QStringLiteral("tuneText"));
    // Filled before textChanged is connected, so the first count shown is the number of rows
    // passed in, not a count of this text.
    m_held.setText(*m_text, TuneWindowModel::blockText(m_rows));
    column->addWidget(m_text, 1);
    applyFontSize();

    m_foot = addEditFoot(column, this);
    m_count->setText(Texts::counted("textNRows", m_newLines));

    connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
        m_newLines = countLines(m_held.text(*m_text));
        m_count->setText(Texts::counted("textNRows", m_newLines));
    });
    connect(m_fontSize, &QComboBox::currentIndexChanged, this, [this] {
        // Written first, because applyFontSize takes the size from the setting and not from the
        // picker.
        SettingsStore::write(SettingsKey::tune_editor_fontsize, qint64(m_fontSize->currentData().toInt()));
        applyFontSize();
    });
    connect(m_foot.cancel, &QPushButton::clicked, this, &TuneRowsView::closeRequested);
    connect(m_foot.done, &QPushButton::clicked, this, &TuneRowsView::saveRows);
}

QString TuneRowsView::headerText() const {
    // The arrow is spelled out because its label is not kept in a member; it must match the one
    // built in the constructor.
    return QStringList{m_range->text(), m_length->text(), m_sourceCount->text(), QStringLiteral("-->"), m_count->text()}
        .join(u' ');
}

void TuneRowsView::applyFontSize() {
    // Works on a copy of the editor's current font, so only the size changes and the family and
    // style stay.
    QFont font = m_text->font();
    font.setPointSize(int(SettingsStore::read(SettingsKey::tune_editor_fontsize)));
    m_text->setFont(font);
}

qint64 TuneRowsView::countLines(const QString& text) {
    // Uses the same cutting as saveRows, so the header cannot disagree with the pieces that are
    // written.
    return TuneWindowModel::pieces(text).size();
}

void TuneRowsView::saveRows() {
    // Null once the editor has been destroyed; there is nothing left to write through.
    if (!m_editor)
        return;
    try {
        QList<RSubtitle> result;
        // One transaction, and one step of the editor's undo history.
        if (!storeOrReport(m_editor.data(), [&] {
                // The step is recorded for the ids of the rows the window was opened with, and the
                // rows that come out of the write are passed back through both calls into result.
                result = m_editor->recordRowStep(EditorHistory::idsOf(m_rows), [&] {
                    return ObjectStore::write([&](WriteTxn&) {
                        return RowTextKit::distributePartsOverRows(m_rows,
                                                                   TuneWindowModel::pieces(m_held.text(*m_text)), true);
                    });
                });
            }))
            return;
        // With no resulting rows, the selection stays as it is and no event is sent, yet the
        // window still closes.
        if (!result.isEmpty()) {
            m_editor->setStSelectionToRows(result);
            m_editor->services().port.trackEvent(QStringLiteral("Subtitle Tune"), false);
        }
    } catch (const DomainError& error) {
        // Nothing was written; the user can change the text or cancel.
        showEditError(m_foot, error.localizedDescription());
        // Skips closeRequested, so the message and the edited text stay in view.
        return;
    }
    emit closeRequested();
}

// --- Window ----------------------------------------------------------------------------------

TuneWin::TuneWin(QList<RSubtitle> rows, TaskEditorViewModel& editor)
    : EditorSideWindow(TuneWindowModel::title(), TuneWindowModel::frameAutosaveName(), QSize(500, 200),
                       QStringLiteral("-- tuneWin deinit")) {
    setObjectName(QStringLiteral("tuneWin"));
    // A window never outlives the editor it works on.
    connect(&editor, &QObject::destroyed, this, &QWidget::close);
    // The model gets the rows here, while the list is still whole; the view takes it over with
    // std::move further down, so this line must stay above that one.
    m_model = new TuneWindowModel(rows, this);
    toolBar()->setObjectName(TuneWindowModel::kToolbarId);
    m_stayTop = addStayTopAction(m_model->stayTopSymbol());
    m_stayTop->setText(MText::sysStayOnTop());
    m_stayTop->setToolTip(MText::sysStayOnTop());
    setStayOnTop(m_model->stayOnTop());
    // A click goes to the model, and the window changes only when stayOnTopChanged comes back. The
    // flag and the icon therefore follow the model's state and not the click.
    connect(m_stayTop, &QAction::triggered, m_model, &TuneWindowModel::toggleStayTop);
    connect(m_model, &TuneWindowModel::stayOnTopChanged, this, [this](bool on) {
        setStayOnTop(on);
        setStayTopSymbol(m_stayTop, on);
    });
    QAction* help = toolBar()->addAction(MIcons::symbolIcon(QStringLiteral("questionmark.circle")), QString());
    help->setObjectName(TuneWindowModel::kHelpItem);
    help->setText(MText::sysHelp());
    help->setToolTip(MText::sysHelp());
    // The lambdas below hold this guarded pointer by value instead of the editor reference, which
    // could dangle if a signal came after the editor was destroyed.
    QPointer<TaskEditorViewModel> model(&editor);
    connect(help, &QAction::triggered, this, [model] {
        if (model)
            model->raiseToast(TuneWindowModel::tipsToast());
    });

    m_view = new TuneRowsView(std::move(rows), editor, this);
    setContent(m_view);
    // Lets the window see key presses before the text editor handles them, so the save shortcut
    // works while typing.
    m_view->textEditor()->installEventFilter(this);
    // Ctrl+Return also makes the quick row editors commit what they hold.
    connect(m_model, &TuneWindowModel::applyRequested, this, [model] {
        if (model)
            model->toggleTuneRowsMark();
    });
    // Connected after the mark above on purpose: slots run in the order they were connected, so
    // the quick editors are told to commit before the rows are rewritten. The Done button calls
    // saveRows directly and does not toggle the mark.
    connect(m_model, &TuneWindowModel::applyRequested, m_view, &TuneRowsView::saveRows);
    connect(m_view, &TuneRowsView::closeRequested, this, &QWidget::close);
}

bool TuneWin::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys the model handles stop here and never reach the text editor; all others go on to
        // the base class.
        if (m_model->handleKeyDown(key->key(), key->modifiers()))
            return true;
    }
    return EditorSideWindow::eventFilter(watched, event);
}
