// SPDX-License-Identifier: GPL-3.0-or-later
#include "download/views/ProjectStreamSelectorView.h"

#include "data/RProject.h"
#include "download/UniTexts.h"
#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "download/PrefDownloadViewModel.h"
#include "settings/SettingsKeys_Download.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/ValueBinding.h"
#include "velkkit/MText.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace {

// Read again on each use instead of being kept in a member, so a decision rests on the project as
// now stored. It is empty when the project is gone, and the callers test for that.
std::optional<RProject> stored(const QString& projectId) {
    return ObjectStore::object<RProject>(projectId);
}

} // namespace

// A yt-dlp format expression: the best format with video merged with the best audio, or else the
// best single file holding both. In this view it is only shown as text; the default choice itself
// is stored as an empty urlStreamDownId.
QString ProjectStreamSelectorView::defaultFormatExpression() {
    return QStringLiteral("bestvideo*+bestaudio/best");
}

// Sets up the button, its empty menu and the hint, then follows the store. Choices from the menu
// are written to the project, and refresh() turns the stored state back into the label. The menu
// rows are made by loadFormats() whenever the menu is about to open.
ProjectStreamSelectorView::ProjectStreamSelectorView(const QString& projectId, PrefDownloadViewModel& downVM,
                                                     QWidget* parent)
    : QWidget(parent), m_projectId(projectId), m_downVM(downVM), m_button(new QToolButton(this)),
      m_hint(new QLabel(this)) {
    setObjectName(QStringLiteral("ProjectStreamSelectorView"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(this);
    icon->setPixmap(MIcons::symbolIcon(QStringLiteral("video.badge.ellipsis")).pixmap(16, 16));
    icon->setStyleSheet(QStringLiteral("color: orange;"));
    row->addWidget(icon);
    m_button->setObjectName(QStringLiteral("formatMenu"));
    m_button->setPopupMode(QToolButton::InstantPopup);
    // The button is the menu's parent because setMenu() leaves ownership with the caller.
    m_button->setMenu(new QMenu(m_button));
    m_button->menu()->setToolTipsVisible(true);
    m_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    MenuBarButtonModifier{.isMenu = true}.apply(m_button);
    connect(m_button->menu(), &QMenu::aboutToShow, this, &ProjectStreamSelectorView::loadFormats);
    row->addWidget(m_button);
    // The first-time hint points at the menu until a format is first chosen.
    m_hint->setObjectName(QStringLiteral("formatFirstTimeHint"));
    m_hint->setText(QStringLiteral("◀ ") + UniTexts::textAvailableFormats());
    m_hint->setStyleSheet(QStringLiteral("QLabel { color: white; background: #0a84ff; border-radius: 6px; "
                                         "padding: 2px 6px; }"));
    row->addWidget(m_hint);
    row->addStretch(1);
    // The flag can also be cleared elsewhere, for instance by the sidebar's download button, and
    // the hint must then vanish here too.
    ValueBinding<bool>::setting(SettingsKey::plugin_downloader_format_firsttime).observe(this, [this] { refresh(); });
    // Insertions count as well as modifications, so the label is also right for a project stored
    // after this view was made.
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        if (change.modifications.contains(m_projectId) || change.insertions.contains(m_projectId))
            refresh();
    });
    // The change is not matched against this project, so a change to another project's formats
    // causes a re-read as well.
    ObjectStore::observe<RMediaFormat>(this, [this](const RecordChange&) { refresh(); });
    m_formats = stored(m_projectId) ? ProjectKit::mediaFormats(*stored(m_projectId)) : QList<RMediaFormat>();
    refresh();
}

// Looks up the chosen id in m_formats, so that list has to be loaded first. An id not in the list
// keeps the default expression. With a chosen format named "720p" and conversion on, the result is
// "720p → .mp4"; without a stored project it is the bare default.
QString ProjectStreamSelectorView::labelText() const {
    const auto project = stored(m_projectId);
    if (!project)
        return defaultFormatExpression();
    QString format = defaultFormatExpression();
    if (!project->urlStreamDownId.isEmpty())
        for (const RMediaFormat& f : m_formats)
            if (f.downId == project->urlStreamDownId) {
                format = f.displayName();
                break;
            }
    return project->urlConvertToMP4 ? format + QStringLiteral(" → .mp4") : format;
}

void ProjectStreamSelectorView::refresh() {
    // Must come before labelText(), which searches this list for the chosen format's name.
    if (const auto project = stored(m_projectId))
        m_formats = ProjectKit::mediaFormats(*project);
    m_button->setText(labelText());
    m_hint->setVisible(SettingsStore::read(SettingsKey::plugin_downloader_format_firsttime));
}

// Builds the menu anew: the test, the MP4 switch, then the formats. For a project no longer stored
// the list is empty, but the default row is still there.
void ProjectStreamSelectorView::loadFormats() {
    const auto project = stored(m_projectId);
    m_formats = project ? ProjectKit::mediaFormats(*project) : QList<RMediaFormat>();
    m_downVM.refreshFFmpegState();
    QMenu* menu = m_button->menu();
    menu->clear();
    QAction* debug = menu->addAction(MIcons::symbolIcon(QStringLiteral("hammer")), MText::sysDebug(), this,
                                     &ProjectStreamSelectorView::startDownloaderTest);
    debug->setObjectName(QStringLiteral("formatDebug"));
    debug->setToolTip(UniTexts::textUseTheDebuggingToolToTestThisLinkAndIdentify());
    menu->addSeparator();
    QAction* mp4 = menu->addAction(MIcons::symbolIcon(QStringLiteral("arrow.forward")), UniTexts::textConvertToMp4());
    mp4->setObjectName(QStringLiteral("formatConvertToMp4"));
    mp4->setCheckable(true);
    // Set before the signal is connected; the other way round, filling the menu would already call
    // setConvertToMP4().
    mp4->setChecked(project && project->urlConvertToMP4);
    connect(mp4, &QAction::toggled, this, &ProjectStreamSelectorView::setConvertToMP4);
    menu->addSection(UniTexts::textAvailableFormats());
    // Exclusive, so one format row at most is checked.
    auto* choices = new QActionGroup(menu);
    const QString chosen = project ? project->urlStreamDownId : QString();
    auto addRow = [&](const QString& label, const QString& downId) {
        QAction* row = menu->addAction(label);
        row->setCheckable(true);
        row->setChecked(downId == chosen);
        row->setData(downId);
        choices->addAction(row);
        // downId is captured by value because the parameter refers to data that may be replaced by
        // the next reload, while the row lives on.
        connect(row, &QAction::triggered, this, [this, downId] { chooseFormat(downId); });
    };
    // The empty id stands for the default. It equals chosen when nothing was picked, so this row
    // is then the checked one.
    addRow(defaultFormatExpression(), QString());
    for (qsizetype i = 0; i < m_formats.size(); ++i) {
        // Audio formats stand apart from the video formats before them.
        if (i > 0 && m_formats.at(i).formatType == YTFormatType::audio &&
            m_formats.at(i - 1).formatType != YTFormatType::audio)
            menu->addSeparator();
        addRow(m_formats.at(i).displayName(), m_formats.at(i).downId);
    }
}

// Picking the format already stored ends here, without a write. An empty downId returns the
// project to the default expression.
void ProjectStreamSelectorView::chooseFormat(const QString& downId) {
    const auto project = stored(m_projectId);
    if (!project || project->urlStreamDownId == downId)
        return;
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RProject>(m_projectId, [&](RProject& p) { p.urlStreamDownId = downId; }); });
    // Tested first so that later choices do not write the setting again.
    if (SettingsStore::read(SettingsKey::plugin_downloader_format_firsttime))
        SettingsStore::write(SettingsKey::plugin_downloader_format_firsttime, false);
    refresh();
}

// Stores the switch for this project and returns early when it already has that value, which also
// stops a repeated signal from writing twice.
void ProjectStreamSelectorView::setConvertToMP4(bool on) {
    const auto project = stored(m_projectId);
    if (!project || project->urlConvertToMP4 == on)
        return;
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RProject>(m_projectId, [&](RProject& p) { p.urlConvertToMP4 = on; }); });
    // The last choice is where projects read afterwards start.
    SettingsStore::write(SettingsKey::plugin_downloader_convert_to_mp4, on);
    refresh();
}

// Takes the address, the MP4 switch and the subtitle languages from the store at the moment of the
// click, so the test uses the latest choices.
void ProjectStreamSelectorView::startDownloaderTest() {
    const auto project = stored(m_projectId);
    if (!project)
        return;
    m_downVM.startDownloaderTest(project->url, project->urlConvertToMP4, project->urlDownSubLang);
}
