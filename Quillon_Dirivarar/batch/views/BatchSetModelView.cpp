// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/views/BatchSetModelView.h"

#include "batch/BatchExportKit.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/MIcons.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/SysContainerViews.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

// A row of buttons that turns into a column when the panel is narrower than
// the row would be, so that no button is cut off at the column's edge.
class WrappingButtonRow : public QWidget {
public:
    // Passing this to the layout installs it on the widget, which then owns it. The row starts
    // horizontally and each resize lets follow() choose the direction again.
    explicit WrappingButtonRow(QWidget* parent)
        : QWidget(parent), m_row(new QBoxLayout(QBoxLayout::LeftToRight, this)) {
        // The row's own width sets no minimum: resizeEvent() decides the direction.
        m_row->setSizeConstraint(QLayout::SetNoConstraint);
    }
    QBoxLayout* row() const { return m_row; }

    // The width all shown buttons need side by side.
    int rowWidth() const {
        // Takes the buttons' size hints, not their present sizes, so the result is the same
        // whether they now stand in a row or a column. With side margins of 28, a spacing of 12
        // and buttons of 100, 120 and 90, it is 56 + 310 + 24 = 390.
        const QMargins m = m_row->contentsMargins();
        int width = m.left() + m.right();
        int shown = 0;
        for (int i = 0; i < m_row->count(); ++i)
            if (QWidget* w = m_row->itemAt(i)->widget(); w && w->isVisibleTo(this)) {
                // Stretches have no widget and are skipped. isVisibleTo() asks whether a button
                // would show along with the row, so the sum is also right before the panel is on
                // screen.
                width += w->sizeHint().width();
                ++shown;
            }
        return width + std::max(0, shown - 1) * m_row->spacing();
    }

    // Reports the width of the column form, even while the buttons stand in a row. A minimum as
    // wide as the full row would keep the parent layout from ever making the widget narrow enough
    // to wrap.
    QSize minimumSizeHint() const override {
        // As a column: the widest button.
        const QMargins m = m_row->contentsMargins();
        int widest = 0;
        for (int i = 0; i < m_row->count(); ++i)
            if (QWidget* w = m_row->itemAt(i)->widget(); w && w->isVisibleTo(this))
                widest = std::max(widest, w->minimumSizeHint().width());
        return {m.left() + m.right() + widest, QWidget::minimumSizeHint().height()};
    }

    // Must be called after a button is added, shown or hidden, since that changes rowWidth()
    // without a resize. A width exactly equal to the need keeps the row: at 390 needed, 390 stays
    // horizontal and 389 becomes a column.
    void follow() {
        const auto direction = rowWidth() > width() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
        // Acting on a real change only keeps a resize that updateGeometry() brings about from
        // starting another round.
        if (m_row->direction() != direction) {
            m_row->setDirection(direction);
            updateGeometry();
        }
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        follow();
    }

private:
    QBoxLayout* m_row;
};

// A symbol and a text field bound to a text setting, stored on every change.
QWidget* keywordLine(const QString& symbol, const QColor& tint, const Setting<QString>& key, const QString& name,
                     QWidget* parent) {
    auto* line = new QWidget(parent);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(line);
    icon->setPixmap(MIcons::symbolPixmap(symbol, 14, tint));
    auto* field = new QLineEdit(line);
    field->setObjectName(name);
    field->setPlaceholderText(MText::sysKeywords());
    // The options column is narrow: the field gives way before the column scrolls.
    field->setMinimumWidth(48);
    // Set before the connection below, so that loading the stored text does not write it straight
    // back.
    field->setText(SettingsStore::read(key));
    // The setting is captured by reference and used as long as the field lives, so callers must
    // pass one that outlives it, not a temporary. The field as context object ends the connection
    // with it.
    QObject::connect(field, &QLineEdit::textChanged, field,
                     [&key](const QString& text) { SettingsStore::write(key, text); });
    row->addWidget(icon);
    row->addWidget(field, 1);
    return line;
}

} // namespace

BatchSetModelView::BatchSetModelView(const QList<RProject>& projects, Hooks hooks, QWidget* parent)
    : QWidget(parent), m_hooks(std::move(hooks)), m_vm(projects),
      // The records as stored now: the list the panel is given may be older copies.
      m_kind(BatchSelectionKind::of(m_vm.projects())) {
    setObjectName(QStringLiteral("BatchSetModelView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    // Counts the list as it was passed in, whereas the rest of the panel works from the projects
    // held by m_vm.
    column->addWidget(buildHeader(int(projects.size())));
    // The first project's settings sit as far in from the column's edges as a
    // single project's do, so their boxes are not cut at the window's edge.
    if (QWidget* settings = buildSettingsSection()) {
        auto* inset = new QVBoxLayout;
        inset->setContentsMargins(20, 0, 20, 0);
        inset->addWidget(settings);
        column->addLayout(inset);
    }
    column->addWidget(buildButtonRow());
    // Both must hold: one project in the selection that is not online media, or all of them
    // downloaded, leaves the section out.
    if (m_kind.isAllUrls && m_kind.isAllUrlsHasUnDownladed)
        column->addWidget(buildURLSection());
    column->addStretch(1);
    // Has to come after buildButtonRow(), which creates the button whose visibility is set here.
    refreshRunQueue();
}

void BatchSetModelView::refreshRunQueue() {
    if (!m_leaveQueue)
        return;
    // A run that ended may have given a selected project its first rows.
    auto* buttons = dynamic_cast<WrappingButtonRow*>(m_leaveQueue->parentWidget());
    // Asks the records anew, because m_kind is fixed when the panel is made. Testing m_translate
    // first offers the button once and spares later calls the look at the projects.
    if (!m_translate && buttons && BatchSelectionKind::of(m_vm.projects()).anyHasRows)
        offerTranslate(buttons);
    // Without the hook the answer is false and the button stays hidden.
    const bool inQueue = m_hooks.isInRunQueue && m_hooks.isInRunQueue(m_vm.projectIds());
    m_leaveQueue->setVisible(inQueue);
    // Showing or hiding a button changes the width the row needs but sends it no resize event, so
    // the direction is checked by hand. The row class has no Q_OBJECT, hence dynamic_cast rather
    // than qobject_cast.
    if (auto* row = dynamic_cast<WrappingButtonRow*>(m_leaveQueue->parentWidget()))
        row->follow();
}

QWidget* BatchSetModelView::buildHeader(int count) {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(20, 24, 20, 0);
    auto* header = new QLabel(Texts::textBatchChangeSelectedProjects() + QStringLiteral(" [") +
                                  Texts::counted("textNProjects", count) + QLatin1Char(']'),
                              box);
    header->setObjectName(QStringLiteral("batchSetModelHeader"));
    header->setAlignment(Qt::AlignCenter);
    sysLineSpacing(header, 3, 6);
    UiColors::setThemedTextColor(header, [] { return UiColors::accent(); });
    row->addWidget(header, 1);
    return box;
}

// The first project alone decides which section is built, whatever kinds the others are. Gives
// null when there is no project, the hook is not set or the hook makes nothing; the constructor
// then adds no inset for it.
QWidget* BatchSetModelView::buildSettingsSection() {
    const auto first = m_vm.projectFirst();
    if (!first)
        return nullptr;
    const bool live = first->fileKind == ProjectFileKind::stream;
    const auto& make = live ? m_hooks.liveSection : m_hooks.settingsSection;
    QWidget* section = make ? make(first->projectId, this) : nullptr;
    if (section)
        section->setObjectName(live ? QStringLiteral("batchLiveSection") : QStringLiteral("batchSettingsSection"));
    return section;
}

void BatchSetModelView::offerTranslate(QWidget* buttonRow) {
    // Unchecked cast: callers must pass the WrappingButtonRow made by buildButtonRow().
    auto* box = static_cast<WrappingButtonRow*>(buttonRow);
    m_translate = new QPushButton(MIcons::symbolIcon(MIcons::translateSymbolName()), Texts::textBatchTranslate(), box);
    m_translate->setObjectName(QStringLiteral("batchTranslateButton"));
    // The projects are read at the click, not when the button is made, so the hook gets what m_vm
    // holds by then.
    connect(m_translate, &QPushButton::clicked, this, [this] {
        if (m_hooks.batchTranslate)
            m_hooks.batchTranslate(m_vm.projects());
    });
    // Before the queue's button when that exists, else after the others.
    QBoxLayout* row = box->row();
    // While the row is being built m_leaveQueue is still null, so the button is appended and the
    // queue's button follows it. Later, in a row of stretch, start, setup, leave, stretch, the
    // index found is 3: the new button takes it and leave moves to 4.
    const int at = m_leaveQueue ? row->indexOf(m_leaveQueue) : -1;
    if (at >= 0)
        row->insertWidget(at, m_translate);
    else
        row->addWidget(m_translate);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly,
    // as happens when refreshRunQueue() calls this.
    m_translate->show();
    box->follow();
}

QWidget* BatchSetModelView::buildButtonRow() {
    auto* box = new WrappingButtonRow(this);
    box->setObjectName(QStringLiteral("batchButtonRow"));
    QBoxLayout* row = box->row();
    row->setContentsMargins(28, 44, 28, 28);
    row->setSpacing(12);
    // Together with the stretch at the end this centres the buttons, in the row as in the column.
    row->addStretch(1);

    // Left out when the selection is live projects alone; a mixed selection still gets it.
    if (!m_kind.isAllStreamProject) {
        auto* start = new QPushButton(Texts::textBatchStart(), box);
        start->setObjectName(QStringLiteral("batchStartButton"));
        MenuBarButton2DModifier{false, 24, 20}.apply(start);
        connect(start, &QPushButton::clicked, this, [this] {
            if (m_hooks.batchStart)
                m_hooks.batchStart();
        });
        row->addWidget(start);
    }

    auto* setup = new QPushButton(Texts::textBatchSetup(), box);
    setup->setObjectName(QStringLiteral("batchSetupButton"));
    MenuBarButton2DModifier{true, 24, 20}.apply(setup);
    setup->setDefault(true);
    connect(setup, &QPushButton::clicked, this, &BatchSetModelView::applySettings);
    row->addWidget(setup);

    // Offered whenever one selected project has rows: imported subtitles
    // and transcribed ones alike, also rows a run gave while the projects
    // were selected (refreshRunQueue); a project without is named in the summary.
    if (m_kind.anyHasRows)
        offerTranslate(box);

    // Made in any case and shown or hidden by refreshRunQueue(), since projects can enter and
    // leave the queue while the panel stands.
    m_leaveQueue =
        new QPushButton(MIcons::symbolIcon(QStringLiteral("airplane.arrival")), Texts::textExitFromRunQueue(), box);
    m_leaveQueue->setObjectName(QStringLiteral("batchLeaveQueueButton"));
    connect(m_leaveQueue, &QPushButton::clicked, this, [this] {
        if (m_hooks.leaveRunQueue)
            m_hooks.leaveRunQueue(m_vm.projects());
        // Asked after the hook has run, so the button goes as soon as the queue no longer holds
        // the projects.
        refreshRunQueue();
    });
    row->addWidget(m_leaveQueue);
    row->addStretch(1);
    return box;
}

QWidget* BatchSetModelView::buildURLSection() {
    // Has no parent yet; it is handed to sysRoundedContainer() below, and the container is then
    // placed in the box that is returned.
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(8, 8, 8, 8);
    stack->setSpacing(16);
    auto* title = new QLabel(QStringLiteral("🔗 ") + m_hooks.urlSectionTitle, content);
    title->setObjectName(QStringLiteral("batchURLTitle"));
    title->setWordWrap(true);
    stack->addWidget(title);
    auto* note = new QLabel(Texts::textPleaseEnterThePrefixKeywordForBatchAutoSelec(), content);
    note->setWordWrap(true);
    QFont small = note->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    note->setFont(small);
    UiColors::setThemedTextColor(note, [] { return UiColors::tertiaryLabel(); });
    stack->addWidget(note);

    auto* keywords = new QHBoxLayout;
    keywords->setSpacing(16);
    auto* fields = new QVBoxLayout;
    fields->setSpacing(12);
    fields->addWidget(keywordLine(QStringLiteral("video.badge.ellipsis"), QColor(255, 149, 0),
                                  SettingsKey::url_prefix_select, QStringLiteral("batchURLKeyword"), content));
    fields->addWidget(keywordLine(QStringLiteral("list.dash.header.rectangle"), QColor(255, 45, 85),
                                  SettingsKey::sublang_prefix_select, QStringLiteral("batchSubLangKeyword"), content));
    keywords->addLayout(fields, 1);
    auto* setupNow = new QPushButton(MText::sysSetupNow(), content);
    setupNow->setObjectName(QStringLiteral("batchSetupNowButton"));
    setupNow->setAutoDefault(true);
    connect(setupNow, &QPushButton::clicked, this, &BatchSetModelView::setupURLProjects);
    keywords->addWidget(setupNow);
    stack->addLayout(keywords);

    auto* downloadRow = new QHBoxLayout;
    downloadRow->setContentsMargins(0, 16, 0, 0);
    auto* download = new QPushButton(MText::sysDownload(), content);
    download->setObjectName(QStringLiteral("batchDownloadButton"));
    connect(download, &QPushButton::clicked, this, &BatchSetModelView::downloadSelected);
    downloadRow->addStretch(1);
    downloadRow->addWidget(download);
    downloadRow->addStretch(1);
    stack->addLayout(downloadRow);

    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("batchURLSection"));
    auto* outer = new QVBoxLayout(box);
    outer->setContentsMargins(20, 20, 20, 36);
    MSysRoundedContainerView* container = sysRoundedContainer(content, 16, false);
    container->setParent(box);
    outer->addWidget(container);
    return box;
}

void BatchSetModelView::reloadProjects() {
    if (m_hooks.reloadProjects)
        m_hooks.reloadProjects();
}

// Copies the first project's settings onto the others. A refused question leaves before anything
// is written; a single project has no others to overwrite, so it is not asked about.
void BatchSetModelView::applySettings() {
    const auto first = m_vm.projectFirst();
    // The others' own settings go: asked first.
    if (first && m_vm.projects().size() > 1 && m_hooks.confirmReplace &&
        !m_hooks.confirmReplace(
            Texts::textReplaceTheSettingsOfTheOtherSelectedProjects().arg(BatchSetModelVM::nameOf(*first))))
        return;
    // The number written goes into the toast; the list is read again first, so it already shows
    // the new settings when the text appears.
    const int written = m_vm.applyToOthers();
    reloadProjects();
    if (m_hooks.showToast)
        m_hooks.showToast(QStringLiteral("✅ ") + Texts::textBatchProjectParameterConfigurationCompleted() + u'\n' +
                          Texts::counted("textNProjectsTookTheSettingsOf1", written)
                              .arg(first ? BatchSetModelVM::nameOf(*first) : QString()));
}

// Puts together one sentence for each thing that was tried, so a keyword without languages says
// nothing about languages. With both empty there is nothing to report but that no keyword is set.
QString BatchSetModelView::setupSummary(const BatchSetModelVM::URLSetup& done) {
    if (done.keyword.isEmpty() && done.languages.isEmpty())
        return QStringLiteral("⚠️ ") + Texts::textNoKeywordIsSetSoNoProjectWasChanged();
    QStringList parts;
    if (!done.keyword.isEmpty())
        parts << Texts::counted("textNProjectsTookTheDownloadFormatHolding1", done.formatsSet).arg(done.keyword);
    // The two-text form of arg() fills both places in one pass, so a percent sign and digit inside
    // the keyword is not taken for the place of the names.
    if (!done.withoutFormat.isEmpty())
        parts << Texts::counted("textNProjectsHaveNoFormatHolding1AndWereLeftAsTh", int(done.withoutFormat.size()))
                     .arg(done.keyword, BatchExport::someNames(done.withoutFormat));
    if (!done.languages.isEmpty())
        parts << Texts::counted("textNProjectsTookTheSubtitleLanguages1", done.languagesSet).arg(done.languages);
    // The mark follows what was changed, not what was tried: no formats set and two projects
    // without a match gives the warning sign, while one language set is enough for the tick and
    // the done line.
    const bool changed = done.formatsSet > 0 || done.languagesSet > 0;
    return (changed ? QStringLiteral("✅ ") + MText::sysDone() + u'\n' : QStringLiteral("⚠️ ")) + parts.join(u' ');
}

QString BatchSetModelView::downloadSummary(const BatchSetModelVM::Downloads& done) {
    // This sentence is present even for a count of 0, so the text is never empty. With 0 to
    // download and 3 downloaded already, the result is the warning sign, this sentence and the one
    // about skipped projects.
    QStringList parts{Texts::counted("textNProjectsAreToBeDownloaded", done.toDownload)};
    if (!done.alreadyDownloaded.isEmpty())
        parts << Texts::counted("textNProjectsWereDownloadedAlreadyAndWereSkipped", int(done.alreadyDownloaded.size()))
                     .arg(BatchExport::someNames(done.alreadyDownloaded));
    if (!done.refused.isEmpty())
        parts << Texts::counted("textNProjectsWereRefusedByTheDownloader1", int(done.refused.size()))
                     .arg(BatchExport::someNames(done.refused));
    return (done.toDownload > 0 ? QStringLiteral("✅ ") : QStringLiteral("⚠️ ")) + parts.join(u' ');
}

void BatchSetModelView::setupURLProjects() {
    // Runs with empty keywords too; setupSummary() then says that nothing was set.
    const BatchSetModelVM::URLSetup done = m_vm.setupURLProjects();
    reloadProjects();
    if (m_hooks.showToast)
        m_hooks.showToast(setupSummary(done));
}

void BatchSetModelView::downloadSelected() {
    // The port from the hooks is passed in with the call, and the three outcomes it yields, to be
    // downloaded, downloaded already and refused, come back in one result for the toast.
    const BatchSetModelVM::Downloads done = m_vm.downloadSelected(m_hooks.download);
    reloadProjects();
    if (m_hooks.showToast)
        m_hooks.showToast(downloadSummary(done));
}
