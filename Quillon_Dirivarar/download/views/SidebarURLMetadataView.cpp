// SPDX-License-Identifier: GPL-3.0-or-later
#include "download/views/SidebarURLMetadataView.h"

#include "download/ExistingDownloads.h"
#include "download/UniTexts.h"
#include "download/UniYT.h"
#include "download/views/ClickableText.h"
#include "download/views/ProjectStreamSelectorView.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "settings/SettingsKeys_Download.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shared/ui/ConfigurationSection.h"
#include "shared/ui/MultiPickerMenuView.h"
#include "shared/ui/QuickPreviewKFImage.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/URLExt.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The collapsed state is kept under one key in the user defaults, so it is shared by the views of
// all projects and is not part of a project.
const QString collapsedKey = QStringLiteral("config.urlInfoCollapsed");

ValueBinding<bool> collapsedBinding() {
    return ValueBinding<bool>(
        [] {
            const auto v = UserDefaults::standard().object(collapsedKey);
            // With nothing stored yet the section starts expanded.
            return v ? v->toBool() : false;
        },
        [](const bool& value) { UserDefaults::standard().setObject(collapsedKey, value); }, {});
}

// An absent text and an empty one are treated alike, so neither gets a row of its own.
bool isSet(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

// The downloaded file's path: the record keeps it as a file address.
QString localPath(const QString& fileUrl) {
    if (fileUrl.startsWith(QLatin1String("file:")))
        return QUrl(fileUrl).toLocalFile();
    return fileUrl;
}

// urlTitle1 wins whenever it is present, even when empty. With neither title the result is empty,
// and refresh() hides the label.
QString shownTitle(const RProject& p) {
    return p.urlTitle1 ? *p.urlTitle1 : p.urlTitle.value_or(QString());
}

std::optional<QUrl> webAddress(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    // Strict parsing makes a malformed address invalid instead of repairing it.
    const QUrl url(*text, QUrl::StrictMode);
    if (!RemoteImageCache::isFetchable(url))
        return std::nullopt;
    return url;
}

QPushButton* actionButton(const QString& icon, const QString& text, QWidget* parent, const char* name) {
    auto* button = new QPushButton(MIcons::symbolIcon(icon), text, parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(24, 20);
    return button;
}

} // namespace

// Shows one project from the store and offers the actions its state allows. Buttons call a hook or
// write to the record; the store then reports the change and refresh() redraws everything from it.
// build() must run first because refresh() uses the widgets without testing them, and the last
// call fills them for the first time.
SidebarURLMetadataView::SidebarURLMetadataView(const QString& projectId, Hooks hooks, QWidget* parent)
    : QWidget(parent), m_projectId(projectId), m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("SidebarURLMetadataView"));
    build();
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        if (change.modifications.contains(m_projectId) || change.insertions.contains(m_projectId))
            refresh();
    });
    refresh();
}

// Read from the store on each call. When the project is gone a default-constructed one is
// returned, so callers need no test, but a hook may then be handed that empty project.
RProject SidebarURLMetadataView::project() const {
    return ObjectStore::object<RProject>(m_projectId).value_or(RProject());
}

// Only a collapsed section gets a badge, because the expanded one shows the state in its body.
// States without a case of their own give an empty text.
QString SidebarURLMetadataView::headerBadge(URLProjectState state, bool collapsed) {
    if (!collapsed)
        return QString();
    switch (state) {
    case URLProjectState::downloaded:
        return QStringLiteral("\u25CE");
    case URLProjectState::downloading:
        // U+FE0E asks for the plain text form of the symbol instead of the coloured emoji.
        return QStringLiteral("\u23F3\uFE0E");
    case URLProjectState::pause:
        return QStringLiteral("\u23F8\uFE0E");
    default:
        return QString();
    }
}

// Joins title, description and addresses with blank lines, preferring urlTitle1 and
// urlDescription1 where present. Title "A" and description "B" give "A", three line breaks, "B",
// four line breaks, then the address and the thumbnail address on lines of their own. Missing
// titles and descriptions are left out, while a missing thumbnail leaves its line empty.
QString SidebarURLMetadataView::metadataText(const RProject& p) {
    QStringList parts;
    const std::optional<QString> title = p.urlTitle1 ? p.urlTitle1 : p.urlTitle;
    if (title)
        parts.append(*title + QStringLiteral("\n"));
    const std::optional<QString> description = p.urlDescription1 ? p.urlDescription1 : p.urlDescription;
    if (description)
        parts.append(*description);
    parts.append(QStringLiteral("\n\n") + p.url + QStringLiteral("\n") + p.urlThumbnail.value_or(QString()));
    return parts.join(QStringLiteral("\n\n"));
}

// Creates the widgets once; refresh() later changes only texts, visibility and the parts that
// depend on lists. What needs fetched information sits in m_parsed. The action row lies outside
// it, so the fetch button can be seen while m_parsed is still hidden.
void SidebarURLMetadataView::build() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget(this);
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(8, 12, 8, 0);
    stack->setSpacing(12);

    m_parsed = new QWidget(content);
    auto* parsed = new QVBoxLayout(m_parsed);
    parsed->setContentsMargins(0, 0, 0, 0);
    parsed->setSpacing(12);
    auto* thumbnailHolder = new QWidget(m_parsed);
    m_thumbnailBox = new QGridLayout(thumbnailHolder);
    m_thumbnailBox->setContentsMargins(0, 0, 0, 0);
    m_imagePlay = new ClickableText(QStringLiteral("▶"), thumbnailHolder);
    m_imagePlay->setObjectName(QStringLiteral("thumbnailPlay"));
    m_imagePlay->setColors(QColor(255, 255, 255, 128), QColor(255, 255, 255, 200));
    m_imagePlay->setPointSize(18);
    m_imagePlay->setContentsMargins(8, 8, 8, 8);
    // The state is read again at the click, so playback starts only if the project is still
    // downloaded then.
    connect(m_imagePlay, &ClickableText::clicked, this, [this] {
        const RProject p = project();
        if (p.urlState == URLProjectState::downloaded && m_hooks.quickPlay)
            m_hooks.quickPlay(p);
    });
    // Shares cell 0,0 with the picture added later by refreshThumbnail(), which puts the button on
    // top of the picture.
    m_thumbnailBox->addWidget(m_imagePlay, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    parsed->addWidget(thumbnailHolder);

    auto* titleRow = new QHBoxLayout;
    m_title = new QLabel(m_parsed);
    m_title->setObjectName(QStringLiteral("urlTitle"));
    m_title->setWordWrap(true);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    titleRow->addWidget(m_title, 1);
    m_titlePlay = new ClickableText(QStringLiteral("▶"), m_parsed);
    m_titlePlay->setObjectName(QStringLiteral("titlePlay"));
    m_titlePlay->setColors(palette().color(QPalette::PlaceholderText), QColor(QStringLiteral("#0a84ff")));
    m_titlePlay->setPointSize(16);
    connect(m_titlePlay, &ClickableText::clicked, this, [this] {
        if (m_hooks.quickPlay)
            m_hooks.quickPlay(project());
    });
    titleRow->addWidget(m_titlePlay);
    parsed->addLayout(titleRow);

    m_doneRow = new QWidget(m_parsed);
    auto* done = new QHBoxLayout(m_doneRow);
    done->setContentsMargins(0, 0, 0, 0);
    auto* check = new QLabel(QStringLiteral("✔"), m_doneRow);
    check->setStyleSheet(QStringLiteral("color: #30d158;"));
    done->addWidget(check);
    m_formatLink = new ClickableText(QString(), m_doneRow);
    m_formatLink->setObjectName(QStringLiteral("downloadedFormat"));
    m_formatLink->setColors(QColor(QStringLiteral("#0a84ff")), QColor());
    m_formatLink->setUnderlineOnHover(true);
    // Goes through revealDownloadedFile(), which falls back to the save folder when the file is no
    // longer there.
    connect(m_formatLink, &ClickableText::clicked, this,
            [this] { revealDownloadedFile(localPath(project().fileUrl)); });
    done->addWidget(m_formatLink);
    m_sizeText = new QLabel(m_doneRow);
    m_sizeText->setObjectName(QStringLiteral("downloadedSize"));
    m_sizeText->setForegroundRole(QPalette::PlaceholderText);
    done->addWidget(m_sizeText);
    m_sizeLink = new ClickableText(QString(), m_doneRow);
    m_sizeLink->setObjectName(QStringLiteral("downloadedSizeLink"));
    m_sizeLink->setColors(QColor(QStringLiteral("#0a84ff")), QColor());
    m_sizeLink->setUnderlineOnHover(true);
    connect(m_sizeLink, &ClickableText::clicked, this, [this] {
        if (m_hooks.revealInFinder)
            m_hooks.revealInFinder(localPath(project().fileUrl));
    });
    done->addWidget(m_sizeLink);
    done->addStretch(1);
    parsed->addWidget(m_doneRow);

    m_description = new ClickableText(QString(), m_parsed);
    m_description->setObjectName(QStringLiteral("urlDescription"));
    m_description->setWordWrap(true);
    m_description->setColors(palette().color(QPalette::PlaceholderText), QColor());
    connect(m_description, &ClickableText::clicked, this, [this] {
        m_descExpand = !m_descExpand;
        refresh();
    });
    parsed->addWidget(m_description);

    // The options that apply before the download.
    m_options = new QFrame(m_parsed);
    m_options->setObjectName(QStringLiteral("urlOptionsBlock"));
    static_cast<QFrame*>(m_options)->setFrameShape(QFrame::StyledPanel);
    auto* options = new QVBoxLayout(m_options);
    options->setContentsMargins(16, 16, 16, 16);
    options->setSpacing(12);
    // Without a download view model there is no format menu; the other options are still built.
    if (m_hooks.downVM) {
        m_formatSelector = new ProjectStreamSelectorView(m_projectId, *m_hooks.downVM, m_options);
        options->addWidget(m_formatSelector);
    }
    // The language picker is missing here: refreshSubtitleLanguages() inserts it between the icon
    // and the stretch once the languages are known.
    m_subRow = new QWidget(m_options);
    m_subRow->setToolTip(Texts::textSubtitle());
    auto* sub = new QHBoxLayout(m_subRow);
    sub->setContentsMargins(0, 0, 0, 0);
    auto* subIcon = new QLabel(m_subRow);
    subIcon->setPixmap(MIcons::symbolIcon(QStringLiteral("list.dash.header.rectangle")).pixmap(16, 16));
    sub->addWidget(subIcon);
    sub->addStretch(1);
    auto* subTip = new QLabel(QStringLiteral("(i)"), m_subRow);
    subTip->setToolTip(UniTexts::textWhenLoginInformationIsNotProvidedViaCookiesS());
    sub->addWidget(subTip);
    options->addWidget(m_subRow);

    auto* folderRow = new QHBoxLayout;
    auto* folderIcon = new ClickableText(QStringLiteral("📁"), m_options);
    folderIcon->setObjectName(QStringLiteral("urlSaveFolderIcon"));
    folderIcon->setColors(QColor(QStringLiteral("#0a84ff")), QColor(QStringLiteral("#30d158")));
    folderIcon->setToolTip(MText::sysOpenFolderInFinderApp());
    connect(folderIcon, &ClickableText::clicked, this, &SidebarURLMetadataView::showSaveFolder);
    folderRow->addWidget(folderIcon);
    m_folderText = new ClickableText(QString(), m_options);
    m_folderText->setObjectName(QStringLiteral("urlSaveFolder"));
    m_folderText->setWordWrap(true);
    m_folderText->setColors(palette().color(QPalette::PlaceholderText), QColor());
    m_folderText->setUnderlineOnHover(true);
    m_folderText->setToolTip(UniTexts::textClickToChangeDownloadFolder() + QStringLiteral("\n\n") +
                             UniTexts::textThisActionOnlyChangesTheSaveLocationForTheCu());
    connect(m_folderText, &ClickableText::clicked, this, &SidebarURLMetadataView::chooseSaveFolder);
    folderRow->addWidget(m_folderText, 1);
    options->addLayout(folderRow);

    m_existBlock = new QWidget(m_options);
    auto* exist = new QVBoxLayout(m_existBlock);
    exist->setContentsMargins(0, 12, 0, 0);
    exist->setSpacing(16);
    auto* warnRow = new QHBoxLayout;
    m_existWarning = new QLabel(QStringLiteral("⚠️ ") + UniTexts::textFileSeemsToAlreadyExist(), m_existBlock);
    m_existWarning->setObjectName(QStringLiteral("existFilesWarning"));
    m_existWarning->setWordWrap(true);
    m_existWarning->setStyleSheet(QStringLiteral("color: #ff453a;"));
    warnRow->addWidget(m_existWarning, 1);
    auto* again = new QPushButton(MIcons::symbolIcon(QStringLiteral("arrow.clockwise")), QString(), m_existBlock);
    again->setObjectName(QStringLiteral("existFilesRefresh"));
    again->setFlat(true);
    // Lets the user repeat the search after moving or deleting files, since refresh() does not
    // repeat it while the options stay visible.
    connect(again, &QPushButton::clicked, this, &SidebarURLMetadataView::refreshExistFiles);
    warnRow->addWidget(again);
    exist->addLayout(warnRow);
    m_existList = new QVBoxLayout;
    exist->addLayout(m_existList);
    options->addWidget(m_existBlock);
    parsed->addWidget(m_options);
    stack->addWidget(m_parsed);

    m_debugLine = new QLabel(content);
    m_debugLine->setStyleSheet(QStringLiteral("color: orange;"));
    stack->addWidget(m_debugLine);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    m_download = actionButton(QStringLiteral("square.and.arrow.down"), MText::sysDownload(), content, "urlDownload");
    m_download->setDefault(true);
    connect(m_download, &QPushButton::clicked, this, &SidebarURLMetadataView::pressDownload);
    actions->addWidget(m_download);
    m_liveNow = new QLabel(QStringLiteral("🔴 ") + UniTexts::textLiveNow(), content);
    m_liveNow->setObjectName(QStringLiteral("urlLiveNow"));
    m_liveNow->setToolTip(UniTexts::textThisContentIsCurrentlyLiveAndCannotBeDownloa());
    actions->addWidget(m_liveNow);
    m_fetch = actionButton(QStringLiteral("mail.and.text.magnifyingglass"), Texts::textFetch(), content, "urlFetch");
    m_fetch->setDefault(true);
    connect(m_fetch, &QPushButton::clicked, this, [this] {
        if (m_hooks.startOrQueue)
            m_hooks.startOrQueue(project());
    });
    actions->addWidget(m_fetch);
    m_extract = actionButton(QStringLiteral("waveform"), Texts::textExtractAudio(), content, "urlExtractAudio");
    connect(m_extract, &QPushButton::clicked, this, [this] {
        if (m_hooks.extractAudio)
            m_hooks.extractAudio(project());
    });
    actions->addWidget(m_extract);
    m_pause = actionButton(QStringLiteral("pause.fill"), MText::sysPause(), content, "urlPause");
    m_pause->setToolTip(Texts::textPauseDownloadFile());
    connect(m_pause, &QPushButton::clicked, this, &SidebarURLMetadataView::pressPause);
    actions->addWidget(m_pause);
    m_stopping = new QLabel(QStringLiteral("⏳ ") + MText::sysStopping(), content);
    m_stopping->setObjectName(QStringLiteral("urlStopping"));
    actions->addWidget(m_stopping);
    m_removeQueue =
        actionButton(QStringLiteral("pause.fill"), Texts::textRemoveFromDownloadQueue(), content, "urlRemoveQueue");
    m_removeQueue->setToolTip(Texts::textRemoveFromDownloadQueue());
    connect(m_removeQueue, &QPushButton::clicked, this, &SidebarURLMetadataView::pressRemoveFromQueue);
    actions->addWidget(m_removeQueue);
    actions->addStretch(1);
    stack->addLayout(actions);

    m_badge = new QLabel(this);
    m_badge->setObjectName(QStringLiteral("urlHeaderBadge"));
    ConfigurationSectionOptions sectionOptions;
    // The content widget already sets its own margins above.
    sectionOptions.disableDefaultPadding = true;
    m_section = new ConfigurationSection(
        collapsedBinding(),
        configurationHeader(QStringLiteral("video.square"), Texts::textMetadata(), std::nullopt, m_badge), content,
        sectionOptions, this);
    // The badge depends on the collapsed state, which is not in the project record, so no store
    // change would update it.
    connect(m_section, &ConfigurationSection::collapsedChanged, this, [this] { refresh(); });
    outer->addWidget(m_section);
}

// Swaps the picture label when the thumbnail address changes. refresh() calls this on each change
// of the record, so the early return keeps an unchanged picture from being loaded again.
void SidebarURLMetadataView::refreshThumbnail(const RProject& p) {
    const auto address = webAddress(p.urlThumbnail);
    const std::optional<QString> key = address ? std::optional<QString>(address->toString()) : std::nullopt;
    // Unchanged is enough only if the label exists or none is wanted. An address whose label could
    // not be made goes on to try again.
    if (key == m_shownThumbnail && (m_image || !key))
        return;
    m_shownThumbnail = key;
    delete m_image;
    m_image = nullptr;
    m_picture = QImage();
    // Only http(s) pictures are fetched: a file or data address shows none.
    if (!address || !m_hooks.images)
        return;
    m_image = new QLabel(m_thumbnailBox->parentWidget());
    m_image->setObjectName(QStringLiteral("urlThumbnail"));
    m_image->setAlignment(Qt::AlignCenter);
    m_image->setMinimumSize(20, 20);
    m_image->setText(QStringLiteral("🖼"));
    // Ignored lets the label become narrower than its pixmap. Otherwise a wide picture would hold
    // the view at that width and it could not shrink.
    m_image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_thumbnailBox->addWidget(m_image, 0, 0);
    // A newly added widget is stacked above its older siblings and would cover the play button.
    m_imagePlay->raise();
    // Goes null when the label is deleted. If the address changes from A to B while A is loading,
    // the late answer for A finds a null pointer and is dropped instead of replacing B. The test
    // also comes before m_picture is touched, so an answer after the view is gone does no harm.
    QPointer<QLabel> label = m_image;
    m_hooks.images->load(*address, m_image, [this, label](std::optional<QImage> picture) {
        if (!label || !picture)
            return; // a broken address keeps the placeholder box
        m_picture = *picture;
        showPicture();
    });
}

// Scales from the kept original, not from the pixmap on show, so repeated resizing does not blur
// the picture step by step.
void SidebarURLMetadataView::showPicture() {
    if (!m_image || m_picture.isNull())
        return;
    // Before the first layout the holder may have hardly any width; 40 keeps the target size
    // usable.
    const int width = std::max(40, m_thumbnailBox->parentWidget()->width());
    // Fits the picture into the width by 400 pixels. At width 320 a 1280×720 picture becomes
    // 320×180, while a 400×1000 one is limited by its height and becomes 160×400.
    const QImage scaled = m_picture.scaled(QSize(width, 400), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_image->setPixmap(QPixmap::fromImage(scaled));
}

void SidebarURLMetadataView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    showPicture();
}

// Rebuilds the picker when the list of offered languages changes, and removes it when there is
// none.
void SidebarURLMetadataView::refreshSubtitleLanguages(const RProject& p) {
    // This guard matters for more than speed. Ticking a language writes the project, which leads
    // back here through refresh(); without the early return the picker would be deleted while it
    // is in use.
    if (p.urlSubLangs == m_shownSubLangs && (m_subPicker || !isSet(p.urlSubLangs)))
        return;
    m_shownSubLangs = p.urlSubLangs;
    delete m_subPicker;
    m_subPicker = nullptr;
    if (!isSet(p.urlSubLangs))
        return;
    QList<MPOption> choices;
    // "en,fr" gives two choices, and each code serves as both value and label.
    for (const QString& code : p.urlSubLangs->split(QLatin1Char(',')))
        choices.append({code, code});
    const QString id = m_projectId;
    // The getter reads the stored project each time, so the picker shows the saved choice and
    // keeps no second copy. The setter writes through setDownSubLang().
    ValueBinding<QString> binding(
        [id] { return ObjectStore::object<RProject>(id).value_or(RProject()).urlDownSubLang; },
        [this](const QString& value) { setDownSubLang(value); }, {});
    auto* picker = new MultiPickerMenuView(binding, choices, QStringLiteral(","), std::nullopt, m_subRow);
    picker->setObjectName(QStringLiteral("urlSubLangs"));
    // Index 1 is just after the icon and before the stretch, which keeps the info mark at the
    // right edge.
    static_cast<QHBoxLayout*>(m_subRow->layout())->insertWidget(1, picker);
    m_subPicker = picker;
}

void SidebarURLMetadataView::setDownSubLang(const QString& codes) {
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RProject>(m_projectId, [&](RProject& p) { p.urlDownSubLang = codes; }); });
}

// Derives the whole view from one read of the project, so the parts agree with each other. It may
// run often, so the costly steps, loading the picture, rebuilding the picker and searching the
// folder, each have a guard.
void SidebarURLMetadataView::refresh() {
    const RProject p = project();
    const URLProjectState state = p.urlState;
    m_badge->setText(headerBadge(state, m_section->isCollapsed()));
    m_section->setSectionLoading(state == URLProjectState::fetchingInfo);
    const bool downloaded = state == URLProjectState::downloaded;

    m_parsed->setVisible(p.urlInfoParsed);
    // Must come before the next line, which needs to know whether a picture label exists.
    refreshThumbnail(p);
    m_imagePlay->setVisible(m_image && downloaded && m_hooks.quickPlay);
    m_title->setText(shownTitle(p));
    m_title->setVisible(!m_title->text().isEmpty());
    // Takes the place of the play button on the picture for a project that has no thumbnail
    // address.
    m_titlePlay->setVisible(!p.urlThumbnail && downloaded && m_hooks.quickPlay);

    const bool hasFile = downloaded && !p.fileUrl.isEmpty();
    m_doneRow->setVisible(hasFile);
    if (hasFile) {
        const QString file = localPath(p.fileUrl);
        const QString size = URL::fileSizeText(file);
        const QString sizeShown = URL::fileSize(file) == 0 ? QStringLiteral("⚠️ ") + size : size;
        // With a known format its name is the link and the size is plain text. Without one the
        // size becomes the link, so there is still something to click.
        m_formatLink->setVisible(p.urlStreamDownFormat.has_value());
        m_formatLink->setText(p.urlStreamDownFormat.value_or(QString()));
        m_sizeText->setVisible(p.urlStreamDownFormat.has_value());
        m_sizeText->setText(sizeShown);
        m_sizeLink->setVisible(!p.urlStreamDownFormat.has_value());
        m_sizeLink->setText(size);
    }

    // The row depends on urlDescription, though urlDescription1 is the text shown when it is
    // present.
    const bool hasDescription = isSet(p.urlDescription);
    m_description->setVisible(hasDescription);
    if (hasDescription) {
        QString text = p.urlDescription1 ? *p.urlDescription1 : *p.urlDescription;
        // The collapsed form drops blank lines between paragraphs and keeps three lines. "a",
        // blank, "b", "c", "d" becomes "a", "b", "c…". Exactly three lines are shown without the
        // ellipsis.
        if (!m_descExpand) {
            text.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
            const QStringList lines = text.split(QLatin1Char('\n'));
            if (lines.size() > 3)
                text = lines.mid(0, 3).join(QLatin1Char('\n')) + QStringLiteral("…");
        }
        m_description->setText(text);
    }

    const bool optionsShown = p.urlInfoParsed && !downloaded;
    m_options->setVisible(optionsShown);
    // The options can be edited only in the normal state; a paused or stopping download shows them
    // greyed out.
    m_options->setEnabled(p.urlStateDownloading == URLProjectStateDownloading::normal);
    // Searches the folder only when the options go from hidden to shown, not on every update of
    // the record. m_optionsShown must therefore be updated after this test.
    if (optionsShown && !m_optionsShown)
        refreshExistFiles();
    m_optionsShown = optionsShown;
    refreshSubtitleLanguages(p);
    m_subRow->setVisible(isSet(p.urlSubLangs));
    m_folderText->setText(p.urlSaveFolder);

    m_debugLine->setVisible(m_showDebugState);
    m_debugLine->setText(
        QStringLiteral("URL: %1    PRJ: %2").arg(QLatin1String(caseName(state)), QLatin1String(caseName(p.state))));

    // The action row by download state.
    const bool parsed = p.urlInfoParsed;
    // Download needs parsed information and Fetch needs its absence, so the two buttons do not
    // appear together. A project in the error state, for example, offers Fetch before parsing
    // succeeded and Download after it.
    const bool startable =
        state == URLProjectState::inited || state == URLProjectState::error || state == URLProjectState::pause;
    m_download->setVisible(parsed && startable);
    // Read from urlStateDownloading and not from urlState; it changes only the button's icon and
    // text, while startable decides whether it is shown.
    const bool paused = p.urlStateDownloading == URLProjectStateDownloading::paused;
    m_download->setIcon(MIcons::symbolIcon(paused ? QStringLiteral("square.and.arrow.down.fill")
                                                  : QStringLiteral("square.and.arrow.down")));
    m_download->setText(paused ? UniTexts::textResumeDownload() : MText::sysDownload());
    const bool fetchable = !parsed && (state == URLProjectState::inited || state == URLProjectState::error ||
                                       state == URLProjectState::ytLive);
    // A live project keeps the fetch button beside this label, so its information can be requested
    // again.
    m_liveNow->setVisible(fetchable && state == URLProjectState::ytLive);
    m_fetch->setVisible(fetchable);
    m_extract->setVisible(downloaded && p.state != ProjectState::audioExtracting && p.channelsMeta.isEmpty());
    // While downloading, either the stopping text or the pause button is shown, not both.
    const bool downloading = state == URLProjectState::downloading;
    const bool stopping = p.urlStateDownloading == URLProjectStateDownloading::stopping;
    m_stopping->setVisible(downloading && stopping);
    m_pause->setVisible(downloading && !stopping);
    // Until the first progress text arrives the button is disabled and shows "…".
    m_pause->setEnabled(p.urlPercentStr.has_value());
    m_pause->setText(p.urlPercentStr ? MText::sysPause() : QStringLiteral("…"));
    m_removeQueue->setVisible(state == URLProjectState::queued);
}

// Looks for earlier downloads by urlTitle, even if urlTitle1 is the title on show. Without a title
// there is nothing to search for and the list is emptied. It runs when the options appear, on the
// warning's refresh button and after a new folder is chosen.
void SidebarURLMetadataView::refreshExistFiles() {
    const RProject p = project();
    if (!p.urlTitle)
        m_existFiles.clear();
    else
        m_existFiles =
            OnlineMedia::findExistingDownloads(*p.urlTitle, OnlineMedia::UniYT::expandTilde(p.urlSaveFolder));
    refreshExistList();
}

void SidebarURLMetadataView::refreshExistList() {
    // takeAt() hands the item over but does not delete its widget, so both are deleted here. It
    // returns null on an empty layout, which ends the loop.
    while (QLayoutItem* item = m_existList->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QString& path : std::as_const(m_existFiles)) {
        auto* entry =
            new ClickableText(URL::fileName(path) + QStringLiteral("  ") + URL::fileSizeText(path), m_existBlock);
        entry->setUnderlineOnHover(true);
        entry->setToolTip(path);
        // The path is captured by value, because m_existFiles may be replaced by a later search.
        connect(entry, &ClickableText::clicked, this, [this, path] {
            if (m_hooks.revealInFinder)
                m_hooks.revealInFinder(path);
        });
        m_existList->addWidget(entry);
    }
    m_existBlock->setVisible(!m_existFiles.isEmpty());
}

// Changes the folder of this project alone; the downloader setting and the group keep theirs. A
// missing hook or a cancelled panel changes nothing.
void SidebarURLMetadataView::chooseSaveFolder() {
    if (!m_hooks.chooseFolder)
        return;
    const auto chosen = m_hooks.chooseFolder();
    if (!chosen)
        return;
    const QString path = URL::tildePath(*chosen);
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RProject>(m_projectId, [&](RProject& p) { p.urlSaveFolder = path; }); });
    // The options are already visible, so refresh() would not search again by itself, and the
    // warning would still describe the old folder.
    refreshExistFiles();
}

void SidebarURLMetadataView::showSaveFolder() {
    if (m_hooks.selectInFinder)
        m_hooks.selectInFinder(OnlineMedia::UniYT::expandTilde(project().urlSaveFolder));
}

// Selects the file if it still exists; otherwise shows the project's save folder, so a moved or
// deleted file still leads somewhere useful.
void SidebarURLMetadataView::revealDownloadedFile(const QString& path) {
    if (URL::fileExists(path)) {
        if (m_hooks.revealInFinder)
            m_hooks.revealInFinder(path);
        return;
    }
    showSaveFolder();
}

void SidebarURLMetadataView::copyMetadata() {
    if (m_hooks.copyToClipboard)
        m_hooks.copyToClipboard(metadataText(project()));
}

// Starting a download also ends the first-time hint. The format selector observes that setting and
// hides its hint.
void SidebarURLMetadataView::pressDownload() {
    if (SettingsStore::read(SettingsKey::plugin_downloader_format_firsttime))
        SettingsStore::write(SettingsKey::plugin_downloader_format_firsttime, false);
    if (m_hooks.startOrQueue)
        m_hooks.startOrQueue(project());
}

void SidebarURLMetadataView::pressPause() {
    if (m_hooks.pause)
        m_hooks.pause(project());
}

// Only the stored state changes here. The refresh that follows hides this button and, depending on
// urlInfoParsed, brings back Download or Fetch.
void SidebarURLMetadataView::pressRemoveFromQueue() {
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(m_projectId, [](RProject& p) { p.urlState = URLProjectState::inited; });
    });
}

// Builds a new menu for each request. The rows read the project when clicked and not when the menu
// is made, so they act on current data. The menu is a child of this view; a caller that wants it
// gone earlier must arrange that, as contextMenuEvent() does.
QMenu* SidebarURLMetadataView::makeContextMenu() {
    auto* menu = new QMenu(this);
    menu->setToolTipsVisible(true);
    const RProject p = project();
    const QString label = m_hooks.translationLabel ? m_hooks.translationLabel() : QString();
    QAction* translate = menu->addAction(MIcons::symbolIcon(QStringLiteral("character.book.closed")),
                                         Texts::textTranslate() + QLatin1Char(' ') + label);
    connect(translate, &QAction::triggered, this, [this] {
        if (m_hooks.translate)
            m_hooks.translate(project());
    });
    menu->addAction(MIcons::symbolIcon(QStringLiteral("doc.on.doc")), Texts::textCopyUrl(), this, [this] {
        if (m_hooks.copyToClipboard)
            m_hooks.copyToClipboard(project().url);
    });
    if (m_hooks.isTesterMode)
        menu->addAction(MIcons::symbolIcon(QStringLiteral("hammer")), MText::sysDebug(), this, [this] {
            // The flag is not stored in the project, so refresh() has to be called directly.
            m_showDebugState = !m_showDebugState;
            refresh();
        });
    menu->addSeparator();
    menu->addAction(MIcons::symbolIcon(QStringLiteral("doc.on.clipboard")), Texts::textCopyTitle(), this, [this] {
        if (m_hooks.copyToClipboard)
            m_hooks.copyToClipboard(shownTitle(project()));
    });
    menu->addAction(MIcons::symbolIcon(QStringLiteral("doc.on.doc.fill")), Texts::textCopyMetadata(), this,
                    &SidebarURLMetadataView::copyMetadata);
    QAction* expand = menu->addAction(MIcons::symbolIcon(QStringLiteral("rectangle.expand.vertical")),
                                      Texts::textExpandCollapse(), this, [this] {
                                          m_descExpand = !m_descExpand;
                                          refresh();
                                      });
    expand->setToolTip(Texts::textTheVideoDescriptionIsDisplayedWithAMaximumOf());
    menu->addSeparator();
    QAction* open =
        menu->addAction(MIcons::symbolIcon(QStringLiteral("arrow.up.forward")), Texts::textOpenUrl(), this, [this] {
            const QUrl url(project().url, QUrl::StrictMode);
            const QString scheme = url.scheme().toLower();
            if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
                m_hooks.openUrl)
                m_hooks.openUrl(url);
        });
    open->setToolTip(p.url);
    menu->addSeparator();
    // Whether the row exists is decided when the menu is built, so its handler calls the hook
    // without testing it again.
    if (m_hooks.showQuickTranslationSettings)
        connect(menu->addAction(MIcons::symbolIcon(QStringLiteral("gearshape")), Texts::textQuickTranslationSettings()),
                &QAction::triggered, this, [this] { m_hooks.showQuickTranslationSettings(); });
    return menu;
}

void SidebarURLMetadataView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = makeContextMenu();
    // popup() returns at once, so the menu cannot be deleted here. Without this attribute each
    // right click would leave another menu behind until the view is destroyed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
