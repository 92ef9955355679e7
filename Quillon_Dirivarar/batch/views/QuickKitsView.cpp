// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/views/QuickKitsView.h"

#include "batch/KitEditor.h"
#include "batch/KitsViewModel.h"
#include "batch/views/KitsWin.h"
#include "editor/TaskEditorViewModel.h"
#include "shared/MIcons.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/ShownText.h"
#include "shared/ui/ToastParts.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {
// One kit's row: a rounded plate in the secondary colour while hovered.
class KitRow : public QWidget {
public:
    // Lists the kits offered for one editor, runs the chosen one on it and shows the running job
    // in a header. Showing the panel, or a new view style of the task, has the model filter its
    // list; listsChanged then comes back queued and all rows are made again. A run button passes
    // its own copy of the kit to run, which wraps the editor in a target for the model. Which kit
    // is hovered is kept once, in the panel: rows report enter and leave there and ask it when
    // they paint.
    KitRow(QString kitKey, QuickKitsView* panel) : QWidget(panel), m_kitKey(std::move(kitKey)), m_panel(panel) {
        setAttribute(Qt::WA_Hover);
    }

protected:
    void enterEvent(QEnterEvent*) override { m_panel->setHoveredKitId(m_kitKey); }
    void leaveEvent(QEvent*) override {
        // Clears the highlight only if it is still this row's own, so a leave that comes after
        // another row was entered does not wipe out the newer one.
        if (m_panel->hoveredKitId() == m_kitKey)
            m_panel->setHoveredKitId(std::nullopt);
    }
    void paintEvent(QPaintEvent*) override {
        // Only the plate is drawn here; the labels and the button are child widgets and paint
        // themselves.
        if (m_panel->hoveredKitId() != m_kitKey)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor plate = UiColors::secondaryLabel();
        plate.setAlphaF(0.1);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 6, 6);
        painter.fillPath(path, plate);
    }

private:
    QString m_kitKey;
    QuickKitsView* m_panel;
};

// The size is relative to the label's own font: at 10 points a scale of 0.85 gives 8.5.
QLabel* secondaryText(const QString& text, qreal pointScale, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, UiColors::secondaryLabel());
    label->setPalette(palette);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * pointScale);
    label->setFont(font);
    return label;
}
} // namespace

QuickKitsView::QuickKitsView(KitsViewModel& kits, TaskEditorViewModel& editor, bool isStreamProject, QWidget* parent)
    : QWidget(parent), m_kits(kits), m_editor(&editor), m_isStreamProject(isStreamProject) {
    setObjectName(QStringLiteral("QuickKitsView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, isStreamProject ? style()->pixelMetric(QStyle::PM_LayoutTopMargin) : 0, 0, 0);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 0, 12, 0);
    header->addStretch(1);
    // Spinner and text share one parent, so refreshRunning shows or hides both with a single call.
    // The stretches on either side keep them in the middle of the room left of the hammer.
    m_running = new QWidget(this);
    auto* running = new QHBoxLayout(m_running);
    running->setContentsMargins(0, 0, 0, 0);
    running->setSpacing(4);
    m_spinner = new ActivityIndicator(ActivityIndicator::ControlSize::small, m_running);
    running->addWidget(m_spinner);
    m_runningText = secondaryText(QString(), 1.0, m_running);
    m_runningText->setObjectName(QStringLiteral("kitsRunningText"));
    running->addWidget(m_runningText);
    header->addWidget(m_running);
    header->addStretch(1);
    m_hammer = new QToolButton(this);
    m_hammer->setObjectName(QStringLiteral("kitsWindowButton"));
    m_hammer->setIcon(MIcons::symbolIcon(QStringLiteral("hammer")));
    m_hammer->setIconSize(QSize(18, 18));
    m_hammer->setToolTip(Texts::textKits());
    // Told apart from the inspector's Kits tab: it opens the kits' settings.
    m_hammer->setAccessibleName(Texts::textKits() + QStringLiteral(": ") + MText::sysSettings());
    MenuBarButton2DModifier{false, 24, 20}.apply(m_hammer);
    connect(m_hammer, &QToolButton::clicked, this, &QuickKitsView::openKitsWindow);
    header->addWidget(m_hammer);
    column->addLayout(header);

    auto* scroll = new QScrollArea(this);
    // The list follows the viewport's width, so long texts wrap. With both scroll bars off,
    // nothing would show that a row runs past the side.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list = new QWidget(scroll);
    m_rows = new QVBoxLayout(m_list);
    m_rows->setContentsMargins(10, 0, 10, 10);
    m_rows->setSpacing(16);
    scroll->setWidget(m_list);
    column->addWidget(scroll, 1);
    // Rows that scroll away from under the pointer get no leave event: the
    // highlight goes with the scroll, and the next move puts it back.
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { setHoveredKitId(std::nullopt); });

    // Queued, because the rows that rebuildRows throws away include the run button whose click may
    // have led to the signal.
    connect(&m_kits, &KitsViewModel::listsChanged, this, &QuickKitsView::rebuildRows, Qt::QueuedConnection);
    // Direct, as this only changes the header and replaces no widget.
    connect(&m_kits, &KitsViewModel::runningChanged, this, &QuickKitsView::refreshRunning);
    connect(&editor, &TaskEditorViewModel::changed, this, [this] {
        // Other changes of the task do not matter here, only a new view style. A hidden panel
        // skips it, since showEvent reloads anyway, and before the first show m_shownStyle is
        // empty and so differs from every style.
        if (m_editor && isVisible() && m_shownStyle != m_editor->task().taskViewStyle)
            reloadFilter();
    });
    rebuildRows();
    refreshRunning();
}

void QuickKitsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Done at every show and not just the first: style changes that came while the panel was
    // hidden were passed over.
    reloadFilter();
}

void QuickKitsView::reloadFilter() {
    if (!m_editor)
        return;
    // Remembered before the model is asked, so a further change signal with the same style does
    // not filter again.
    m_shownStyle = m_editor->task().taskViewStyle;
    // The model is told only whether this is text mode; all other styles count alike.
    m_kits.reloadEditorListingKits(*m_shownStyle == RTaskViewStyle::texteditor);
}

void QuickKitsView::run(const RKit& kit) {
    // m_editor is a QPointer and turns null when the editor is destroyed, so a late press does
    // nothing.
    if (!m_editor)
        return;
    TaskEditorKitTarget target(*m_editor);
    m_kits.runKit(kit, target);
}

void QuickKitsView::openKitsWindow() {
    // The panel keeps no pointer to the window, so each press makes another one.
    auto* window = new KitsWin(m_kits);
    window->present();
}

void QuickKitsView::setHoveredKitId(const std::optional<QString>& kitKey) {
    // Moving about within one row changes nothing. On a real change the row that loses the plate
    // needs a repaint as much as the one that gains it.
    if (m_hoveredKitId == kitKey)
        return;
    m_hoveredKitId = kitKey;
    for (KitRow* row : m_list->findChildren<KitRow*>())
        row->update();
}

// Found by object name under m_list. Rows thrown away have already left that parent, so their
// buttons are not returned.
QList<QPushButton*> QuickKitsView::runButtons() const {
    return m_list->findChildren<QPushButton*>(QStringLiteral("kitRunButton"));
}

QWidget* QuickKitsView::kitRow(const QString& kitKey) const {
    for (QWidget* row : m_list->findChildren<KitRow*>())
        if (row->property("kitKey").toString() == kitKey)
            return row;
    return nullptr;
}

void QuickKitsView::refreshRunning() {
    m_running->setVisible(m_kits.is_kits_running);
    // Name and state are each optional, and joining puts a space only between parts that are
    // there: "Tidy" and "2/5" give "Tidy 2/5", the state alone just "2/5".
    QStringList parts;
    if (m_kits.runningKitsName)
        parts << *m_kits.runningKitsName;
    if (m_kits.runningKitsState)
        parts << *m_kits.runningKitsState;
    m_runningText->setText(parts.join(u' '));
}

void QuickKitsView::rebuildRows() {
    // Runs until the layout is empty and takeAt gives null. The stretch at the end is taken out
    // too; it has no widget and is simply deleted.
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        // Out of the list at once (no lookup finds it), deleted once the
        // event that asked for the new list, a run button's click say, is over.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        // takeAt hands the item to the caller. Deleting it does not delete the widget, which was
        // dealt with above.
        delete item;
    }
    if (m_hoveredKitId && !kitRow(*m_hoveredKitId))
        m_hoveredKitId.reset();
    for (const RKit& kit : m_kits.editorListingKits())
        m_rows->addWidget(makeRow(kit));
    // Keeps a short list at the top instead of spreading its rows over the height.
    m_rows->addStretch(1);
}

QWidget* QuickKitsView::makeRow(const RKit& kit) {
    auto* row = new KitRow(kit.kitKey, this);
    // KitRow's constructor puts the row under the panel, but runButtons and kitRow search below
    // m_list.
    row->setParent(m_list);
    // kitRow compares this property to find the row.
    row->setProperty("kitKey", kit.kitKey);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(8);
    auto* top = new QHBoxLayout;
    auto* name = new QLabel(ShownText::forLine(kit.name), row);
    name->setObjectName(QStringLiteral("kitName"));
    // Wrapped, so a long name never widens the panel past the inspector.
    name->setWordWrap(true);
    name->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    top->addWidget(name, 1);
    if (kit.inputParamType != RKitInputParamType::none) {
        auto* parameter = secondaryText(KitParams::shownParameter(kit), 0.85, row);
        parameter->setObjectName(QStringLiteral("kitParameter"));
        parameter->setWordWrap(true);
        top->addWidget(parameter);
    }
    auto* runButton = new QPushButton(MText::sysRun(), row);
    runButton->setObjectName(QStringLiteral("kitRunButton"));
    // Each kit's Run says the kit it runs.
    runButton->setAccessibleName(MText::sysRun() + QStringLiteral(": ") + ShownText::forLine(kit.name));
    runButton->setProperty("kitKey", kit.kitKey);
    MenuBarButton2DModifier{false, 24, 20}.apply(runButton);
    // A copy, since the reference is into the model's list and the click comes later. The button
    // runs the kit as it was when the row was made.
    const RKit shown = kit;
    connect(runButton, &QPushButton::clicked, this, [this, shown] { run(shown); });
    top->addWidget(runButton);
    column->addLayout(top);
    // An empty label would still take up the column's spacing, so a kit without a description gets
    // none.
    if (!kit.desc.isEmpty()) {
        auto* desc = secondaryText(ShownText::forParagraph(kit.desc), 0.92, row);
        desc->setObjectName(QStringLiteral("kitDescription"));
        desc->setWordWrap(true);
        column->addWidget(desc);
    }
    return row;
}
