// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/views/PrefDownload.h"

#include "download/PrefDownloadViewModel.h"
#include "download/UniYT.h"
#include "platform/settings/SettingsStore.h"
#include "prefs/PrefDownloadState.h"
#include "settings/SettingsKeys_Download.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/MenuChoices.h"
#include "shared/ui/QuickPreviewKFImage.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"
#include "velkkit/URLExt.h"
#include "velkkit/VelkApp.h"

#include <QActionGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Builds the downloader's settings form and its test panel, and keeps both in step with the
// settings store and a PrefDownloadState. Edits are written to the store and clicks go to the
// state; their change notices lead back to refresh(), which works out texts, visibility and
// enabled states anew from the current values. The format and subtitle menus are rebuilt
// separately in refreshFormats(), when the video information is replaced. The state must exist
// before the widgets are built, because their buttons connect to it, and all widgets must exist
// before the first refresh.
const QString bestFormat = QStringLiteral("bestvideo*+bestaudio/best");
constexpr int logWidth = 300;
constexpr int maxLogHeight = 300;
// The thumbnail fills the information pane less its margins.
constexpr int thumbnailWidth = logWidth - 24;

QToolButton* plateButton(const QString& text, bool isDefaultAction, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    MenuBarButton2DModifier{isDefaultAction, 24, 20}.apply(button);
    return button;
}

// An "ⓘ" that shows its text on click.
QToolButton* infoButton(const QString& text, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(QStringLiteral("ⓘ"));
    button->setAutoRaise(true);
    button->setToolTip(MText::sysClickToViewDetails());
    // The text is otherwise reachable only by a click, so it is also given to assistive tools.
    button->setAccessibleDescription(text);
    QObject::connect(button, &QToolButton::clicked, button, [button, text] {
        // Opens at the button's lower left corner; tool tips are placed in global coordinates.
        QToolTip::showText(button->mapToGlobal(QPoint(0, button->height())), text, button);
    });
    return button;
}

// Puts the items side by side in a new widget. The layout makes that widget their parent, whatever
// parent they were created with, so hiding the line hides them all. The stretch at the end keeps
// them to the left.
QWidget* line(QWidget* parent, std::initializer_list<QWidget*> items, int spacing = 8) {
    auto* widget = new QWidget(parent);
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* item : items)
        layout->addWidget(item);
    layout->addStretch();
    return widget;
}

// Ties a field to a text setting in both directions. The setting is captured by reference, so it
// must outlive the field, as the SettingsKey entries passed here do.
void bindText(QLineEdit* field, const Setting<QString>& key, QObject* context) {
    field->setText(SettingsStore::read(key));
    // textEdited is emitted for typing only, not for setText(), so a value arriving from the store
    // is not written back to it.
    QObject::connect(field, &QLineEdit::textEdited, field,
                     [&key](const QString& text) { SettingsStore::write(key, text); });
    SettingsViewBinding(key).onChange(context, [field, &key] {
        const QString stored = SettingsStore::read(key);
        // Setting the text moves the cursor to the end. Without the comparison, a notice caused by
        // the user's own typing would make the cursor jump while editing in the middle.
        if (field->text() != stored)
            field->setText(stored);
    });
}

} // namespace

PrefDownload::PrefDownload(Hooks hooks, QWidget* parent) : QWidget(parent), m_hooks(std::move(hooks)) {
    PrefDownloadState::Hooks stateHooks;
    stateHooks.showAlert = m_hooks.showAlert;
    stateHooks.copyToClipboard = m_hooks.copyToClipboard;
    stateHooks.showToast = m_hooks.showToast;
    stateHooks.outputDir = m_hooks.outputDir;
    // The state is a child of this widget and must be made before buildForm() and
    // buildLowerPanel(), which connect their buttons to it.
    m_state = new PrefDownloadState(std::move(stateHooks), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildForm());
    layout->addWidget(buildLowerPanel());
    layout->addStretch();

    connect(m_state, &PrefDownloadState::changed, this, &PrefDownload::refresh);
    connect(m_state, &PrefDownloadState::videoInfoChanged, this, &PrefDownload::refreshFormats);
    PrefDownloadViewModel& shared = PrefDownloadViewModel::shared();
    // The shared model is not owned by this view; with this widget as the receiver, the connection
    // ends when the view is destroyed.
    connect(&shared, &PrefDownloadViewModel::fireDebugGetInfoChanged, this, [this, &shared] {
        m_state->triggered(shared.fireDebugGetInfoLatestConvertToMp4(), shared.fireDebugGetInfoLatestDownSubLang());
    });
    connect(&shared, &PrefDownloadViewModel::ffmpegStateChanged, this, &PrefDownload::refresh);
    SettingsViewBinding(SettingsKey::plugin_downloader_custom_ffmpeg).onChange(this, [this] { refresh(); });
    SettingsViewBinding(SettingsKey::plugin_downloader_cookie_file_path).onChange(this, [this] { refresh(); });
    SettingsViewBinding(SettingsKey::plugin_downloader_mode).onChange(this, [this] { refresh(); });
    SettingsViewBinding(SettingsKey::plugin_downloader_cookie_mode).onChange(this, [this] { refresh(); });
    // Typing in the address field only writes the setting. The state learns of a new address here,
    // so typed text and a change made elsewhere take the same path.
    SettingsViewBinding(SettingsKey::plugin_downloader_test_url).onChange(this, [this] {
        const QString stored = SettingsStore::read(SettingsKey::plugin_downloader_test_url);
        if (m_testUrl->text() != stored)
            m_testUrl->setText(stored);
        m_state->testUrlChanged();
    });
    refreshFormats();
    refresh();
}

QWidget* PrefDownload::buildForm() {
    auto* form = new QWidget(this);
    auto* rows = new QFormLayout(form);

    // Mode and the tool check.
    m_mode = new QComboBox(form);
    m_mode->addItem(MText::sysEmbed(), QVariant::fromValue(qint64(YTDLPMode::embed)));
    m_mode->addItem(MText::sysCustom(), QVariant::fromValue(qint64(YTDLPMode::custom)));
    // Index 0 is the embedded tool, 1 the custom one; the handler below and refresh() rely on the
    // same order.
    m_mode->setCurrentIndex(SettingsStore::read(SettingsKey::plugin_downloader_mode) == YTDLPMode::custom ? 1 : 0);
    // activated comes from a choice by the user only, so refresh() can set the index without
    // writing the setting again.
    connect(m_mode, &QComboBox::activated, this, [this](int index) {
        SettingsStore::write(SettingsKey::plugin_downloader_mode, index == 1 ? YTDLPMode::custom : YTDLPMode::embed);
        // The result of an earlier check was for the other mode's tool and must not stay on the
        // button.
        m_state->resetCheckState();
    });
    m_check = plateButton(Texts::textCheckEnvironment(), false, form);
    m_check->setToolTip(Texts::textGetYtDlpDebugInfo());
    connect(m_check, &QAbstractButton::clicked, m_state, &PrefDownloadState::checkEnvironment);
    rows->addRow(Texts::textMode(), line(form, {m_mode, m_check}));

    // The packaged FFmpeg is missing: the package manager installs it.
    auto* packText = new QLabel(QStringLiteral("🚀 ") + Texts::textForMostVideosTheFullVersionRequiresFfmpegToC(), form);
    packText->setWordWrap(true);
    packText->setForegroundRole(QPalette::PlaceholderText);
    const QString command = QStringLiteral("sudo apt install ffmpeg yt-dlp");
    auto* commandLabel = new QLabel(command, form);
    commandLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* copyCommand = plateButton(Texts::textCopyTheInstallCommand(), true, form);
    connect(copyCommand, &QAbstractButton::clicked, this, [this, command] {
        if (m_hooks.copyToClipboard)
            m_hooks.copyToClipboard(command);
        if (m_hooks.showToast)
            m_hooks.showToast(QStringLiteral("✅ ") + Texts::textDone());
        // Looks for FFmpeg again. The shared model's ffmpegStateChanged leads to refresh(), which
        // hides this row as soon as a packaged path is known.
        PrefDownloadViewModel::shared().refreshFFmpegState();
    });
    m_packRow = new QWidget(form);
    auto* pack = new QVBoxLayout(m_packRow);
    pack->setContentsMargins(0, 12, 0, 12);
    pack->setSpacing(12);
    pack->addWidget(packText);
    pack->addWidget(line(m_packRow, {copyCommand, commandLabel}));
    rows->addRow(QString(), m_packRow);

    // Paths of the user's own tools.
    m_customPath = new QLineEdit(form);
    m_customPath->setFixedWidth(300);
    bindText(m_customPath, SettingsKey::plugin_downloader_custom_path, this);
    // The form layout finds a row by its field widget. Here that is the bare line edit, which
    // refresh() also uses to reach the layout itself.
    m_customPathRow = m_customPath;
    rows->addRow(MText::sysPath(), m_customPath);
    m_customFFmpeg = new QLineEdit(form);
    m_customFFmpeg->setFixedWidth(300);
    bindText(m_customFFmpeg, SettingsKey::plugin_downloader_custom_ffmpeg, this);
    // Here the row's field is the whole line and not the edit inside it, so the line is what
    // refresh() must pass to show or hide the row.
    m_customFFmpegRow =
        line(form, {m_customFFmpeg, infoButton(Texts::textTheFfmpegFfprobeAndDenoBinariesMustBeLocated(), form)});
    rows->addRow(QStringLiteral("ffmpeg"), m_customFFmpegRow);

    // Cookies.
    m_cookie = new QComboBox(form);
    const QList<std::pair<QString, YTDLCookieMode>> sources{
        {MText::sysDisable(), YTDLCookieMode::disable},
        {MText::sysFile(), YTDLCookieMode::cookie_file},
        {QStringLiteral("Chrome"), YTDLCookieMode::browser_chrome},
        {QStringLiteral("Firefox"), YTDLCookieMode::browser_firefox}};
    for (const auto& [text, mode] : sources) {
        // A separator takes up an index of its own: the four modes end up at 0, 2, 4 and 5. That
        // is why the mode is read from the item's data and looked up with findData(), never taken
        // from the index.
        if (mode == YTDLCookieMode::cookie_file || mode == YTDLCookieMode::browser_chrome)
            m_cookie->insertSeparator(m_cookie->count());
        m_cookie->addItem(text, QVariant::fromValue(qint64(mode)));
    }
    connect(m_cookie, &QComboBox::activated, this, [this](int index) {
        SettingsStore::write(SettingsKey::plugin_downloader_cookie_mode,
                             YTDLCookieMode(m_cookie->itemData(index).toLongLong()));
    });
    m_cookieFile = new QLineEdit(form);
    m_cookieFile->setFixedWidth(300);
    // Besides this binding, the constructor watches the same setting, because the stored path also
    // decides in refresh() whether the field is enabled.
    bindText(m_cookieFile, SettingsKey::plugin_downloader_cookie_file_path, this);
    auto* select = plateButton(MText::sysSelect(), false, form);
    connect(select, &QAbstractButton::clicked, this, &PrefDownload::chooseCookieFile);
    m_cookieFileLine = line(
        form, {m_cookieFile, select,
               infoButton(MText::sysFormat() +
                              QStringLiteral(
                                  ": Netscape .txt file\n\n"
                                  "https://github.com/yt-dlp/yt-dlp/wiki/Extractors#exporting-youtube-cookies\n\n") +
                              Texts::textYoutubeRotatesAccountCookiesFrequentlyOnOpen(),
                          form)});
    auto* hint = infoButton(Texts::textItIsRecommendedToSetCookiesUsingACookieFileA(), form);
    // Up to a start count of 9 the hint has a worded label; from 10 on only the small symbol is
    // left. The text it opens is the same.
    if (VelkApp::startupCountAtLaunch() <= 9) {
        hint->setText(QStringLiteral("⚠️ ") + Texts::textLearnMore());
        hint->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    m_browserHint = hint;
    // All cookie controls share one row; refresh() shows the file line or the browser hint to
    // match the chosen mode.
    rows->addRow(MText::sysCookies(), line(form, {m_cookie, m_cookieFileLine, m_browserHint}));

    // The test address.
    m_testUrl = new QLineEdit(form);
    m_testUrl->setFixedWidth(405);
    // Not done with bindText(), because a change of this setting must also reach the state; the
    // constructor's binding does both.
    m_testUrl->setText(SettingsStore::read(SettingsKey::plugin_downloader_test_url));
    connect(m_testUrl, &QLineEdit::textEdited, this,
            [](const QString& text) { SettingsStore::write(SettingsKey::plugin_downloader_test_url, text); });
    m_getInfo = plateButton(Texts::textGetVideoInfo(), false, form);
    // No address is passed: the state reads the stored one, which is current because each edit is
    // written at once.
    connect(m_getInfo, &QAbstractButton::clicked, this, [this] { m_state->getInfo(false); });
    m_traffic = new QToolButton(form);
    m_traffic->setText(QStringLiteral("🔨"));
    m_traffic->setToolTip(Texts::textDisplaysHttpInteractionDebugInformationPrima());
    MenuBarButtonModifier{}.apply(m_traffic);
    connect(m_traffic, &QAbstractButton::clicked, this, [this] { m_state->getInfo(true); });
    rows->addRow(Texts::textTestUrl(), line(form, {m_testUrl, m_getInfo, m_traffic}, 6));
    return form;
}

QWidget* PrefDownload::buildLowerPanel() {
    m_lower = new QWidget(this);
    auto* column = new QVBoxLayout(m_lower);
    column->setContentsMargins(10, 0, 0, 14);
    column->setSpacing(16);

    // Information and log.
    auto* block = new QWidget(m_lower);
    // Keeps the row at its height when the log is empty or the information pane is hidden.
    block->setMinimumHeight(maxLogHeight);
    auto* blockRow = new QHBoxLayout(block);
    blockRow->setContentsMargins(0, 0, 0, 0);
    blockRow->setSpacing(4);
    auto* infoScroll = new QScrollArea(block);
    infoScroll->setFixedWidth(logWidth);
    // Lets the content follow the pane's fixed width, so that the title and description wrap
    // instead of running out sideways.
    infoScroll->setWidgetResizable(true);
    auto* info = new QWidget(infoScroll);
    auto* infoColumn = new QVBoxLayout(info);
    // Kept for showThumbnail(), which puts the picture in at the top of this column later.
    m_infoColumn = infoColumn;
    infoColumn->setContentsMargins(4, 0, 4, 0);
    infoColumn->setSpacing(8);
    m_title = new QLabel(info);
    m_title->setWordWrap(true);
    m_title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15pt; color: #0a84ff;"));
    m_duration = new QLabel(info);
    m_duration->setForegroundRole(QPalette::PlaceholderText);
    m_description = new QLabel(info);
    m_description->setWordWrap(true);
    m_description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_description->setForegroundRole(QPalette::PlaceholderText);
    infoColumn->addWidget(m_title);
    infoColumn->addWidget(m_duration);
    infoColumn->addWidget(m_description);
    infoColumn->addStretch();
    infoScroll->setWidget(info);
    m_infoPane = infoScroll;
    // As high as the row: the picture, title and description scroll inside.
    blockRow->addWidget(infoScroll);

    auto* logBox = new QWidget(block);
    auto* logStack = new QVBoxLayout(logBox);
    logStack->setContentsMargins(0, 0, 0, 0);
    m_log = new QPlainTextEdit(logBox);
    m_log->setReadOnly(true);
    m_log->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Mouse events of a scrolling text view arrive at its viewport, so a filter on the edit itself
    // would not see the clicks that eventFilter() looks for.
    m_log->viewport()->installEventFilter(this);
    m_copyLog = new QToolButton(logBox);
    m_copyLog->setText(QStringLiteral("📋"));
    m_copyLog->setToolTip(MText::sysCopy());
    MenuBarButtonModifier{}.apply(m_copyLog);
    connect(m_copyLog, &QAbstractButton::clicked, m_state, &PrefDownloadState::copyLog);
    m_clearLog = new QToolButton(logBox);
    m_clearLog->setText(QStringLiteral("🖌"));
    m_clearLog->setToolTip(Texts::textClear());
    MenuBarButtonModifier{}.apply(m_clearLog);
    connect(m_clearLog, &QAbstractButton::clicked, m_state, &PrefDownloadState::clearLog);
    auto* logButtons = new QHBoxLayout;
    logButtons->addStretch();
    logButtons->addWidget(m_copyLog);
    logButtons->addWidget(m_clearLog);
    logButtons->addSpacing(24);
    logStack->addLayout(logButtons);
    logStack->addWidget(m_log);
    blockRow->addWidget(logBox, 1);
    column->addWidget(block);

    // The test download.
    m_downloadRow = new QWidget(m_lower);
    auto* row = new QHBoxLayout(m_downloadRow);
    row->setContentsMargins(0, 0, 0, 0);
    auto* videoMark = new QLabel(QStringLiteral("🎞"), m_downloadRow);
    m_formatMenu = new QToolButton(m_downloadRow);
    m_formatMenu->setPopupMode(QToolButton::InstantPopup);
    m_formatMenu->setMenu(new QMenu(m_formatMenu));
    auto* subMark = new QLabel(QStringLiteral("💬"), m_downloadRow);
    // refresh() finds this label by its name and uses the result without a null test, so the name
    // must be the same in both places.
    subMark->setObjectName(QStringLiteral("subtitleMark"));
    m_subLangs = new QToolButton(m_downloadRow);
    m_subLangs->setPopupMode(QToolButton::InstantPopup);
    // Starts empty; refreshFormats() fills it with the subtitle languages of the fetched video.
    m_subLangs->setMenu(new QMenu(m_subLangs));
    m_download = plateButton(MText::sysDownload(), true, m_downloadRow);
    connect(m_download, &QAbstractButton::clicked, m_state, &PrefDownloadState::startTestDownload);
    m_cancel = new QToolButton(m_downloadRow);
    m_cancel->setText(QStringLiteral("✕"));
    m_cancel->setToolTip(MText::sysCancel());
    connect(m_cancel, &QAbstractButton::clicked, m_state, &PrefDownloadState::cancelDownload);
    m_progress = new QLabel(m_downloadRow);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(10);
    m_progress->setFont(mono);
    m_progress->setForegroundRole(QPalette::PlaceholderText);
    m_ffmpegWarning =
        new QLabel(QStringLiteral("❗") + Texts::textFfmpegIsNotInstalledInstallingItWillEnableAd(), m_downloadRow);
    m_ffmpegWarning->setStyleSheet(QStringLiteral("color: #ff9500;"));
    m_ffmpegWarning->setWordWrap(true);
    // The casts give the braced list one element type; with different pointer types the loop would
    // not compile.
    for (QWidget* item :
         {static_cast<QWidget*>(videoMark), static_cast<QWidget*>(m_formatMenu), static_cast<QWidget*>(subMark),
          static_cast<QWidget*>(m_subLangs), static_cast<QWidget*>(m_download), static_cast<QWidget*>(m_cancel),
          static_cast<QWidget*>(m_progress), static_cast<QWidget*>(m_ffmpegWarning)})
        row->addWidget(item);
    row->addStretch();
    column->addWidget(m_downloadRow);

    // The downloaded file: a click reveals it.
    m_downloadedFile = new QToolButton(m_lower);
    m_downloadedFile->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_downloadedFile->setStyleSheet(QStringLiteral(
        "QToolButton { border: 1px solid rgba(10,132,255,77); background: rgba(10,132,255,38); border-radius: 6px;"
        " padding: 4px 6px; } QToolButton:hover { border-color: rgba(10,132,255,128);"
        " background: rgba(10,132,255,89); }"));
    connect(m_downloadedFile, &QAbstractButton::clicked, this, [this] {
        // The path is read at the time of the click, so the button reveals the file the state
        // names then.
        if (m_state->downloadedFile() && m_hooks.revealFile)
            m_hooks.revealFile(*m_state->downloadedFile());
    });
    column->addWidget(m_downloadedFile, 0, Qt::AlignLeft);
    return m_lower;
}

// Called from each refresh(), also while a download reports progress, so it must leave an
// unchanged picture alone. Without an address, or without an image source in the hooks, it removes
// the picture.
void PrefDownload::showThumbnail(const std::optional<QString>& address) {
    // Only a valid web address is fetched; anything else shows no picture.
    std::optional<QUrl> url;
    if (address && m_hooks.images) {
        const QUrl candidate(*address, QUrl::StrictMode);
        if (candidate.isValid() && RemoteImageCache::isFetchable(candidate))
            url = candidate;
    }
    // The same address keeps its widget; making a new one would start the picture over and make it
    // flicker.
    if (m_thumbnail && url && m_thumbnail->url() == url)
        return;
    // A deleted widget leaves its layout by itself. The pointer is cleared at once, because the
    // function may return before a new picture is made.
    delete m_thumbnail;
    m_thumbnail = nullptr;
    if (!url)
        return;
    m_thumbnail = new QuickPreviewKFImage(*m_hooks.images, url);
    // The lambda holds a plain pointer, which is sound because the connection has the thumbnail as
    // its context and ends together with it.
    auto fit = [thumbnail = m_thumbnail] {
        if (!thumbnail->isLoaded())
            return;
        QSize size = thumbnail->sizeHint();
        // Only wider pictures are shrunk, smaller ones are not enlarged. At a limit of 276, a
        // picture of 552 by 310 becomes 276 by 155; the height passed to scaled() never limits the
        // result.
        if (size.width() > thumbnailWidth)
            size = size.scaled(thumbnailWidth, size.height(), Qt::KeepAspectRatio);
        thumbnail->setFixedSize(size);
    };
    connect(m_thumbnail, &QuickPreviewKFImage::loaded, m_thumbnail, fit);
    // Covers a picture that was loaded before the connection was made.
    fit();
    // The thumbnail was created without a parent; inserting it makes the pane's content widget its
    // owner. Index 0 puts it above the title.
    m_infoColumn->insertWidget(0, m_thumbnail, 0, Qt::AlignLeft);
}

// Rebuilds both menus from the current video information; without any, only the MP4 switch and the
// best format remain. The refresh at the end is part of the work, since it sets the check marks of
// the new language entries.
void PrefDownload::refreshFormats() {
    QMenu* menu = m_formatMenu->menu();
    MenuChoices::clear(menu);
    QAction* mp4 = menu->addAction(Texts::textConvertToMp4());
    mp4->setCheckable(true);
    mp4->setChecked(m_state->isConvertToMP4());
    // Connected after the initial check mark is set, so that building the menu does not call the
    // setter.
    connect(mp4, &QAction::toggled, m_state, &PrefDownloadState::setConvertToMP4);
    menu->addSection(Texts::textAvailableFormats());
    // The group makes the best format and the listed ones exclude each other; the MP4 switch stays
    // outside it and is independent.
    auto* group = new QActionGroup(menu);
    QAction* best = menu->addAction(bestFormat);
    best->setCheckable(true);
    // No chosen format means the best one, so this entry is checked exactly when the state holds
    // none.
    best->setChecked(!m_state->downloadFormat());
    group->addAction(best);
    connect(best, &QAction::triggered, m_state, [this] { m_state->setDownloadFormat(std::nullopt); });
    const QList<YTVideoFormat> choices =
        m_state->videoInfo() ? m_state->videoInfo()->formatChoices() : QList<YTVideoFormat>();
    for (const YTVideoFormat& format : choices) {
        QAction* action = menu->addAction(fontMetrics().elidedText(format.displayText(), Qt::ElideRight, 200));
        action->setData(format.formatId);
        action->setCheckable(true);
        // Formats are matched by their identifier, as the state holds a value of its own and not a
        // reference into this list.
        action->setChecked(m_state->downloadFormat() && m_state->downloadFormat()->formatId == format.formatId);
        group->addAction(action);
        // The format is captured by value because the list of choices ends with this function,
        // while the action lives on in the menu.
        connect(action, &QAction::triggered, m_state, [this, format] { m_state->setDownloadFormat(format); });
    }

    QMenu* languages = m_subLangs->menu();
    languages->clear();
    const QStringList codes = m_state->videoInfo() ? m_state->videoInfo()->allSubtitleLanguages() : QStringList();
    for (const QString& code : codes) {
        QAction* action = languages->addAction(code);
        action->setCheckable(true);
        connect(action, &QAction::toggled, m_state, [this, code](bool on) {
            // The choice is kept as one comma-separated text in the order of choosing. From
            // "en,de", switching en off gives "de" and switching it on again gives "de,en".
            // Skipping empty parts makes an empty text an empty list.
            QStringList chosen = m_state->downSubLang().split(QLatin1Char(','), Qt::SkipEmptyParts);
            // Removed in both cases, so switching a language on can't enter it twice.
            chosen.removeAll(code);
            if (on)
                chosen << code;
            m_state->setDownSubLang(chosen.join(QLatin1Char(',')));
        });
    }
    refresh();
}

// Brings every widget in line with the settings and the state. It runs on each change of either,
// so it must be cheap to repeat and must not set off the handlers that write settings or change
// the state.
void PrefDownload::refresh() {
    const PrefDownloadState& s = *m_state;
    const bool custom = SettingsStore::read(SettingsKey::plugin_downloader_mode) == YTDLPMode::custom;
    {
        const QSignalBlocker blocker(m_mode);
        m_mode->setCurrentIndex(custom ? 1 : 0);
    }
    m_check->setEnabled(!s.isCheckingEnv());
    // A running check comes first, then a successful one; a failed check and one not yet made look
    // the same on the button.
    m_check->setText(s.isCheckingEnv()       ? QStringLiteral("…")
                     : s.isEnvCheckSuccess() ? QStringLiteral("✅ ") + Texts::textCheckEnvironment()
                                             : Texts::textCheckEnvironment());
    m_packRow->setVisible(!custom && PrefDownloadViewModel::shared().embedFFmpegPath().isEmpty());
    // The cast holds only while the path edit sits directly in the form. Wrapped with line(), its
    // parent's layout would be a horizontal box and the calls below would work on the wrong type.
    auto* form = static_cast<QFormLayout*>(m_customPathRow->parentWidget()->layout());
    // Hiding the row through the form also hides its label, which hiding the field alone would not
    // do.
    form->setRowVisible(m_customPathRow, custom);
    form->setRowVisible(m_customFFmpegRow, custom);
    form->setRowVisible(m_packRow, !custom && PrefDownloadViewModel::shared().embedFFmpegPath().isEmpty());

    const YTDLCookieMode cookie = SettingsStore::read(SettingsKey::plugin_downloader_cookie_mode);
    {
        const QSignalBlocker blocker(m_cookie);
        // Looked up by data because the separators shift the indices. The value must be wrapped as
        // qint64, as it was when the items were added.
        m_cookie->setCurrentIndex(m_cookie->findData(QVariant::fromValue(qint64(cookie))));
    }
    m_cookieFileLine->setVisible(cookie == YTDLCookieMode::cookie_file);
    // With no stored path the field can't be typed in; the button next to it picks the file.
    m_cookieFile->setEnabled(!SettingsStore::read(SettingsKey::plugin_downloader_cookie_file_path).isEmpty());
    m_browserHint->setVisible(cookie == YTDLCookieMode::browser_chrome || cookie == YTDLCookieMode::browser_firefox);

    const YTTestState test = s.testState();
    m_getInfo->setVisible(test != YTTestState::downloading);
    m_getInfo->setEnabled(test != YTTestState::gettingInfo);
    m_getInfo->setText(test == YTTestState::gettingInfo  ? QStringLiteral("…")
                       : test == YTTestState::infoGetted ? QStringLiteral("⟳")
                                                         : Texts::textGetVideoInfo());
    // Offered only when cookies are in use and neither a request nor a download is running.
    m_traffic->setVisible(cookie != YTDLCookieMode::disable &&
                          (test == YTTestState::idle || test == YTTestState::infoGetted));

    // Lower panel.
    m_lower->setVisible(s.isLowerPanelShown());
    // Once shown, the panel stays: the flag keeps it visible after the log is cleared. The setter
    // emits nothing, so calling it here does not start another refresh.
    if (s.isLowerPanelShown())
        m_state->setLoggerShowed();
    const bool hasInfo = s.videoInfo().has_value();
    m_infoPane->setVisible(hasInfo);
    if (hasInfo) {
        const YTVideoInfo& info = *s.videoInfo();
        showThumbnail(info.thumbnail);
        m_title->setText(info.title.trimmed());
        m_duration->setVisible(info.duration.has_value());
        if (info.duration)
            m_duration->setText(Double::positionalTimeText(*info.duration));
        m_description->setVisible(info.description.has_value());
        m_description->setText(info.description.value_or(QString()));
    } else {
        showThumbnail(std::nullopt);
    }
    // Compares line counts, not texts. With 3 lines shown and 5 in the log, the lines at 3 and 4
    // are appended; a shorter log, or a negative count when nothing was shown yet, rewrites the
    // whole text.
    if (s.logMessages().size() != m_shownLogLines) {
        const bool appended = m_shownLogLines >= 0 && s.logMessages().size() > m_shownLogLines;
        if (appended) {
            for (qsizetype i = m_shownLogLines; i < s.logMessages().size(); ++i)
                m_log->appendPlainText(s.logMessages().at(i));
        } else {
            m_log->setPlainText(s.logMessages().join(QLatin1Char('\n')));
        }
        m_shownLogLines = int(s.logMessages().size());
        // The delay gives the view time to lay out the new lines, as the scroll bar's maximum is
        // out of date before that. With the log as context, the call is dropped if the view is
        // gone by then.
        QTimer::singleShot(100, m_log,
                           [log = m_log] { log->verticalScrollBar()->setValue(log->verticalScrollBar()->maximum()); });
    }
    m_copyLog->setVisible(!s.logMessages().isEmpty());
    m_clearLog->setVisible(!s.logMessages().isEmpty());

    m_downloadRow->setVisible(hasInfo);
    m_formatMenu->setText(s.formatSummary());
    // The order of the test matters: without information there is no value to ask for languages.
    const bool hasLanguages = hasInfo && !s.videoInfo()->allSubtitleLanguages().isEmpty();
    m_subLangs->setVisible(hasLanguages);
    m_downloadRow->findChild<QLabel*>(QStringLiteral("subtitleMark"))->setVisible(hasLanguages);
    m_subLangs->setText(s.downSubLang().isEmpty() ? QStringLiteral("—") : s.downSubLang());
    const QStringList chosen = s.downSubLang().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QAction* action : m_subLangs->menu()->actions()) {
        // Setting a mark would otherwise emit toggled, and its handler would change the state from
        // within this refresh.
        const QSignalBlocker blocker(action);
        action->setChecked(chosen.contains(action->text()));
    }
    const bool busy = test == YTTestState::gettingInfo || test == YTTestState::downloading;
    // A task that still exists keeps the button disabled even after the test state has left
    // downloading, which fits the rule of one download at a time.
    m_download->setEnabled(!busy && !s.downloadTask());
    m_download->setText(busy ? QStringLiteral("…") : MText::sysDownload());
    const bool showProgress = s.downloadProgress() && test == YTTestState::downloading;
    m_cancel->setVisible(s.downloadTask() && showProgress);
    m_progress->setVisible(showProgress);
    if (showProgress) {
        QString text = s.downloadProgress()->displayText();
        // A single part needs no counter. The current part is capped at the total, so part 3 of 2
        // is shown as 2/2.
        if (s.partsCount() >= 2)
            text += QStringLiteral(" %1/%2").arg(std::min(s.currentPart(), s.partsCount())).arg(s.partsCount());
        m_progress->setText(text);
    }
    m_ffmpegWarning->setVisible(!OnlineMedia::UniYT::isFFmpegAvailable());
    m_downloadedFile->setVisible(s.downloadedFile().has_value());
    // Only the file name is shown; the click handler uses the full path.
    if (s.downloadedFile())
        m_downloadedFile->setText(QStringLiteral("✔ ") + QFileInfo(*s.downloadedFile()).fileName());
}

void PrefDownload::chooseCookieFile() {
    if (!m_hooks.chooseTextFile)
        return;
    // The stored path may begin with a tilde, which the shell would expand but a file dialog may
    // not, so it is expanded first and shortened again before storing.
    const QString current =
        OnlineMedia::UniYT::expandTilde(SettingsStore::read(SettingsKey::plugin_downloader_cookie_file_path));
    // A cancelled choice writes nothing. After a write the field follows through its binding, so
    // it is not set here.
    if (const auto chosen = m_hooks.chooseTextFile(current))
        SettingsStore::write(SettingsKey::plugin_downloader_cookie_file_path, URL::tildePath(*chosen));
}

// Tells whether the text was a web address, and opens it if so. The result is true even when no
// opening hook is set, so the click counts as handled.
bool PrefDownload::openLogAddress(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    // Takes https addresses with a host only; plain words from the log, http and file addresses
    // are refused.
    if (!url.isValid() || url.scheme().toLower() != QLatin1String("https") || url.host().isEmpty())
        return false;
    if (m_hooks.openUrl)
        m_hooks.openUrl(url.toString());
    return true;
}

// Turns a click with Ctrl on an address in the log into opening it. It acts on the release of the
// button, and everything it does not handle goes on to the text view, so selecting text still
// works.
bool PrefDownload::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_log->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->modifiers() & Qt::ControlModifier) {
            // The whitespace-delimited word under the pointer.
            const QTextCursor cursor = m_log->cursorForPosition(mouse->position().toPoint());
            const QString block = cursor.block().text();
            const int at = cursor.positionInBlock();
            // Widens from the pointer in both directions up to white space or the line's ends. In
            // "got abc ok" at position 5, start becomes 4 and end 7, which gives "abc". Between
            // two spaces or on an empty line the word is empty and is refused as an address.
            qsizetype start = at;
            while (start > 0 && !block.at(start - 1).isSpace())
                --start;
            qsizetype end = at;
            while (end < block.size() && !block.at(end).isSpace())
                ++end;
            // Returning true keeps the release from the text view; a word that is no address falls
            // through to the normal handling.
            if (openLogAddress(block.mid(start, end - start)))
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
