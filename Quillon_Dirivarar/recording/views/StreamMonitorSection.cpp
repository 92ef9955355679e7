// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/StreamMonitorSection.h"

#include "platform/objectstore/ObjectStore.h"
#include "recording/RecordPort.h"
#include "recording/RecordSessionRegistry.h"
#include "recording/RecordViewModel.h"
#include "recording/views/StreamControlServices.h"
#include "shared/MErr.h"
#include "shared/MIcons.h"
#include "shared/ui/ConfigurationSection.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/MenuChoices.h"
#include "shared/ui/ToastParts.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/StringExt.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <exception>

namespace {

// The symbols side by side in one icon of the button's height.
QIcon symbolRow(const QStringList& symbols, int side) {
    // With no symbols the width below would come out as -3, so an empty icon is returned first.
    if (symbols.isEmpty())
        return {};
    const int gap = 3;
    // There is one gap fewer than there are symbols: three symbols of side 14 take 3 * 17 - 3 = 48
    // pixels.
    QPixmap row(int(symbols.size()) * (side + gap) - gap, side);
    // A new pixmap starts with undefined content; without the fill the gaps could show leftovers.
    row.fill(Qt::transparent);
    QPainter painter(&row);
    int x = 0;
    for (const QString& symbol : symbols) {
        painter.drawPixmap(x, 0, MIcons::symbolIcon(symbol).pixmap(side, side));
        x += side + gap;
    }
    return QIcon(row);
}

// The combined name is built after the switch from the same two texts as the single targets, so
// the three menu entries stay consistent in wording.
QString targetName(RRecordMonitorTarget target) {
    switch (target) {
    case RRecordMonitorTarget::transcribe:
        return Texts::textTranscription();
    case RRecordMonitorTarget::translate:
        return Texts::textTranslation();
    case RRecordMonitorTarget::both:
        break;
    }
    return Texts::textTranscription() + QStringLiteral(" + ") + Texts::textTranslation();
}

} // namespace

// Watching both texts gives a symbol and no text, the other targets a text. System and sound
// alerts share one bell, so switching on both still adds just one. For example, both texts with
// sound and mail on gives an empty text and three symbols: magnifying glass, bell, envelope.
StreamMonitorSection::TargetLabel StreamMonitorSection::targetLabel(const RProject& project) {
    TargetLabel label;
    if (project.recordMonitorTarget == RRecordMonitorTarget::both)
        label.symbols << QStringLiteral("mail.and.text.magnifyingglass");
    else
        label.text = targetName(project.recordMonitorTarget);
    if (project.recordMonitorSys || project.recordMonitorSound)
        label.symbols << QStringLiteral("bell");
    if (project.recordMonitorMail)
        label.symbols << QStringLiteral("envelope");
    if (project.recordMonitorSlack)
        label.symbols << QStringLiteral("s.circle");
    return label;
}

QString StreamMonitorSection::headerDetail(const RProject& project, bool collapsed) {
    if (!collapsed || !project.recordMonitor)
        return {};
    return String::truncated(project.recordMonitorKeys, 20, QStringLiteral("…"));
}

// Starts from the stored project and falls back to the session's copy when the store has none. The
// id is declared before the project in the class, so it is already set when the lookup uses it.
// The widgets must all exist before the first refresh at the end, which uses them without null
// checks.
StreamMonitorSection::StreamMonitorSection(RecordViewModel& recordViewModel, TaskEditorViewModel* editor,
                                           bool isInMainSidebar, std::function<void(SettingsWindow)> openSettings,
                                           QWidget* parent)
    : QWidget(parent), m_vm(&recordViewModel), m_editor(editor), m_projectId(recordViewModel.project.projectId),
      m_isInMainSidebar(isInMainSidebar), m_openSettings(std::move(openSettings)),
      m_project(ObjectStore::object<RProject>(m_projectId).value_or(recordViewModel.project)) {
    setObjectName(QStringLiteral("streamMonitorSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    m_target = new QToolButton;
    m_target->setObjectName(QStringLiteral("streamMonitorTargetMenu"));
    m_target->setPopupMode(QToolButton::InstantPopup);
    m_target->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_target->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    MenuBarButtonModifier{.isMenu = true}.apply(m_target);
    m_menu = new QMenu(m_target);
    m_target->setMenu(m_menu);
    // Built as it opens: an entry may change the project while it is chosen.
    connect(m_menu, &QMenu::aboutToShow, this, &StreamMonitorSection::rebuildMenu);
    m_testing = new ActivityIndicator(ActivityIndicator::ControlSize::small);
    auto* targetRow = new QWidget;
    auto* targetLayout = new QHBoxLayout(targetRow);
    targetLayout->setContentsMargins(0, 0, 0, 0);
    targetLayout->addWidget(m_target);
    targetLayout->addStretch(1);
    targetLayout->addWidget(m_testing);
    column->addWidget(new MFormLabel(MText::sysTarget(), targetRow));

    m_keys = new QLineEdit;
    m_keys->setObjectName(QStringLiteral("streamMonitorKeywords"));
    // textEdited fires for the user's typing but not for setText, so refresh can fill the field
    // without causing another write.
    connect(m_keys, &QLineEdit::textEdited, this,
            [this](const QString& text) { write([&](RProject& p) { p.recordMonitorKeys = text; }); });
    column->addWidget(new MFormLabel(MText::sysKeywords(), m_keys));

    m_mailTo = new QLineEdit;
    m_mailTo->setObjectName(QStringLiteral("streamMonitorMailTo"));
    m_mailTo->setPlaceholderText(MText::sysMailTo());
    m_mailTo->setMaximumWidth(200);
    connect(m_mailTo, &QLineEdit::textEdited, this,
            [this](const QString& text) { write([&](RProject& p) { p.recordMonitorMailTo = text; }); });
    auto* mailSettings = new QToolButton;
    mailSettings->setObjectName(QStringLiteral("streamMonitorMailSettings"));
    mailSettings->setIcon(MIcons::symbolIcon(QStringLiteral("gearshape")));
    MenuBarButtonModifier{}.apply(mailSettings);
    connect(mailSettings, &QToolButton::clicked, this, [this] {
        // The callback may be empty; the button then does nothing.
        if (m_openSettings)
            m_openSettings(SettingsWindow::email);
    });
    auto* mailFields = new QWidget;
    auto* mailLayout = new QHBoxLayout(mailFields);
    mailLayout->setContentsMargins(0, 0, 0, 0);
    mailLayout->setSpacing(6);
    mailLayout->addWidget(m_mailTo);
    mailLayout->addWidget(mailSettings);
    mailLayout->addStretch(1);
    m_mailRow = new MFormLabel(MText::sysMailTo(), mailFields);
    column->addWidget(m_mailRow);

    // The session's signal matters for the testing indicator, while the project's options arrive
    // through the store's observer below. Both end in the same refresh.
    connect(&recordViewModel, &RecordViewModel::changed, this, &StreamMonitorSection::refresh);
    // The observer doesn't look at which project changed but reads its own again by id. If that
    // project is no longer stored, the last known copy stays on show.
    ObjectStore::observe<RProject>(this, [this](const RecordChange&) {
        if (const auto stored = ObjectStore::object<RProject>(m_projectId)) {
            m_project = *stored;
            refresh();
        }
    });
    refresh();
    // Fills the menu once in advance, so its actions exist before it is first opened.
    rebuildMenu();
}

// Brings the widgets in line with m_project and the session without writing anything. It runs
// after a store change, a session change and a failed write, so it has to stay harmless when
// repeated.
void StreamMonitorSection::refresh() {
    const TargetLabel label = targetLabel(m_project);
    m_target->setText(label.text);
    // Drawn in the palette's text colour: a theme change draws it again.
    MIcons::setIconFor(m_target,
                       label.symbols.join(u',') + u' ' + m_target->palette().color(QPalette::WindowText).name(),
                       [&label] { return symbolRow(label.symbols, 14); });
    // The 17 is the symbol side of 14 plus the gap of 3 used in symbolRow, so this must change
    // together with them. Two symbols give 2 * 17 - 3 = 31 pixels. A smaller size here would scale
    // the strip down.
    m_target->setIconSize(QSize(label.symbols.isEmpty() ? 0 : int(label.symbols.size()) * 17 - 3, 14));
    // The text is empty just when both texts are watched, and that case always has a symbol, so
    // the button isn't left blank.
    m_target->setToolButtonStyle(label.text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    // The session is held weakly; once it is gone the indicator is hidden.
    m_testing->setVisible(m_vm && m_vm->isMonitorTesting);
    // A field being typed in keeps its cursor: it is what was written.
    if (m_keys->text() != m_project.recordMonitorKeys)
        m_keys->setText(m_project.recordMonitorKeys);
    if (m_mailTo->text() != m_project.recordMonitorMailTo)
        m_mailTo->setText(m_project.recordMonitorMailTo);
    // Switching e-mail off hides the recipients but leaves them stored, so they are back when it
    // is switched on again.
    m_mailRow->setVisible(m_project.recordMonitorMail);
}

// Runs at each opening, so the check marks come from m_project as it is at that moment and nothing
// has to keep a closed menu up to date. The old entries are cleared first, or they would pile up
// with each opening.
void StreamMonitorSection::rebuildMenu() {
    MenuChoices::clear(m_menu);
    connect(m_menu->addAction(MText::sysTips()), &QAction::triggered, this, &StreamMonitorSection::showTips);
    connect(m_menu->addAction(Texts::textTestMonitor()), &QAction::triggered, this, &StreamMonitorSection::testMonitor);
    // The picker's title as a caption: not every style shows a section's text.
    m_menu->addSeparator();
    m_menu->addAction(Texts::textTextSourceToMonitor())->setEnabled(false);
    // An action group is exclusive by default, which makes the three targets behave as radio
    // items.
    auto* targets = new QActionGroup(m_menu);
    for (const RRecordMonitorTarget target :
         {RRecordMonitorTarget::transcribe, RRecordMonitorTarget::translate, RRecordMonitorTarget::both}) {
        QAction* item = m_menu->addAction(targetName(target));
        item->setCheckable(true);
        item->setChecked(m_project.recordMonitorTarget == target);
        targets->addAction(item);
        // Connected to triggered, not toggled: choosing another target also unchecks the previous
        // one, and toggled would then write twice for one choice.
        connect(item, &QAction::triggered, this,
                [this, target] { write([target](RProject& p) { p.recordMonitorTarget = target; }); });
    }
    m_menu->addSeparator();
    QAction* caption = m_menu->addAction(MText::sysNotification());
    QFont bold = caption->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 0.85);
    caption->setFont(bold);
    caption->setEnabled(false);
    // One helper serves the four notification switches, with the member pointer saying which field
    // of the project to set. The check mark is set before the connection is made; the other way
    // round, building the menu with an option on would already write to the project.
    const auto toggle = [this](const QString& title, bool on, bool RProject::*field) {
        QAction* item = m_menu->addAction(title);
        item->setCheckable(true);
        item->setChecked(on);
        connect(item, &QAction::toggled, this,
                [this, field](bool checked) { write([&](RProject& p) { p.*field = checked; }); });
    };
    toggle(MText::sysSystem(), m_project.recordMonitorSys, &RProject::recordMonitorSys);
    toggle(MText::sysSound(), m_project.recordMonitorSound, &RProject::recordMonitorSound);
    toggle(MText::sysEMail(), m_project.recordMonitorMail, &RProject::recordMonitorMail);
    toggle(QStringLiteral("Slack"), m_project.recordMonitorSlack, &RProject::recordMonitorSlack);
    m_menu->addSeparator();
    connect(m_menu->addAction(QStringLiteral("Slack ") + MText::sysSettings()), &QAction::triggered, this, [this] {
        if (m_openSettings)
            m_openSettings(SettingsWindow::slack);
    });
    connect(m_menu->addAction(MText::sysEMail() + u' ' + MText::sysSettings()), &QAction::triggered, this, [this] {
        if (m_openSettings)
            m_openSettings(SettingsWindow::email);
    });
}

// The change is applied by id to the stored project inside a transaction, not to m_project, so an
// older local copy can't overwrite fields changed elsewhere. On success nothing is updated here:
// the store's observer brings the new values into m_project and refreshes.
void StreamMonitorSection::write(const std::function<void(RProject&)>& change) {
    try {
        ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(m_projectId, change); });
    } catch (const std::exception& e) {
        // The field shows the stored value again; the user is told why.
        MErr::report(e, QStringLiteral("keyword monitor option"), true);
        if (const auto stored = ObjectStore::object<RProject>(m_projectId))
            m_project = *stored;
        // m_project doesn't hold the rejected text, so the comparison in refresh sees a difference
        // and puts the former value back into the field.
        refresh();
    }
}

void StreamMonitorSection::showTips() {
    if (m_vm)
        m_vm->port().showAlert(Texts::textMultipleKeywordsAreSeparate() + QStringLiteral("\n\n") +
                               Texts::textAfterSettingTheKeywordsSelectALineInTheCurre());
}

// Outside the main sidebar the test runs directly, on the editor this section was given or,
// without one, on the session's. In the sidebar an alert comes first, and its handler opens the
// project's editor instead of running the test.
void StreamMonitorSection::testMonitor() {
    if (!m_vm)
        return;
    if (!m_isInMainSidebar) {
        m_vm->testRowMonitor(m_editor ? m_editor.data() : m_vm->taskEditorViewModel.data());
        return;
    }
    // The sidebar has no editor rows to test on: the live editor has.
    const QString projectId = m_projectId;
    m_vm->port().sheetAlert(Texts::textBeforeTestingThisFeaturePleaseEnterTheFullRe(), [projectId] {
        StreamControlServices* services = streamControlServices();
        // Read when the alert is answered, so the editor opens with the project as stored then. If
        // it has been deleted meanwhile, nothing opens.
        const auto project = ObjectStore::object<RProject>(projectId);
        if (!services || !project || !services->openStreamProjectEditor)
            return;
        StreamEditorOpening opening;
        opening.project = *project;
        opening.recordViewModel = services->registry.find(projectId);
        services->openStreamProjectEditor(opening);
    });
}
