// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/views/BurnView.h"

#include "burn/views/BurnActionBar.h"
#include "burn/views/BurnControls.h"
#include "burn/views/BurnFrameSizeRow.h"
#include "burn/views/BurnStyleForm.h"
#include "burn/views/BurnTrackLanguageRows.h"
#include "burn/views/BurnVolumeRow.h"
#include "data/RProject.h"
#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "shared/MFileBook.h"
#include "shared/MIcons.h"
#include "shared/ui/ConfigurationSection.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/NumberText.h"
#include "velkkit/URLExt.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

using namespace SettingsKey;

// Lays out the burn panel: a scrolling form of named rows above an action bar that starts the
// export. The builders collect the rows and some parts inside them in m_ruled, and refresh() looks
// them up by name to show or hide them by the stored settings. Controls write settings, the
// watches set up in the constructor answer with refresh(), and so the panel follows changes made
// elsewhere too. Duration has a lighter path of its own for row selection and project changes. The
// actions hand over to BurnJobs, which gets its target file through the environment.
QString mediaFolder(const RProject& project) {
    const QString text = project.videoUrl && !project.videoUrl->isEmpty() ? *project.videoUrl : project.fileUrl;
    const QUrl url(text);
    const QString path = url.isLocalFile() ? url.toLocalFile() : text;
    const QFileInfo info(path);
    return info.isAbsolute() && info.dir().exists() ? info.absolutePath() : QDir::homePath();
}

// Plain text is forced because a label otherwise guesses the format, and a file name holding
// something like a tag would be drawn as markup.
QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// The project id and the start folder are read once from the editor. Widgets come next, then the
// watches, and refresh() last, because it uses widgets that buildRows() creates.
BurnView::BurnView(std::shared_ptr<BurnViewModel> viewModel, TaskEditorViewModel& editor, bool isInQuick,
                   BurnJobs::Environment env, BurnViewHooks hooks, QWidget* parent)
    : QWidget(parent), m_viewModel(std::move(viewModel)), m_editor(&editor), m_isInQuick(isInQuick),
      m_env(std::move(env)), m_hooks(std::move(hooks)), m_projectId(editor.project().projectId),
      m_startFolder(mediaFolder(editor.project())) {
    setObjectName(QStringLiteral("BurnView"));
    // A save question supplied by the creator is kept; otherwise the view asks with its own file
    // dialog in askForFile().
    if (!m_env.chooseSave)
        m_env.chooseSave = [this](const QString& name, const QStringList& extensions) {
            return askForFile(name, extensions);
        };

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The bar stays on whether or not the rows fit, so the form does not change width when
    // refresh() shows or hides rows.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setSpacing(16);
    column->setAlignment(Qt::AlignTop);
    if (!m_isInQuick)
        buildHeader(column);
    buildRows(column);
    column->addStretch(1);
    scroll->setWidget(content);
    // The form scrolls up and down only: the panel widens to its rows (a long
    // layout name among them) rather than scrolling sideways.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keepAsWideAsItsContent(scroll);
    outer->addWidget(scroll, 1);

    // The callbacks hold a plain pointer to this view. The bar is created as its child, so it does
    // not outlive the view.
    BurnActionBar::Actions actions;
    actions.exportSoftTracks = [this] { exportSoftTracks(); };
    actions.startHardBurn = [this] { startHardBurn(); };
    m_actionBar = new BurnActionBar(m_viewModel, std::move(actions), this);
    m_actionBar->setContentsMargins(0, 0, 0, 16);
    outer->addWidget(m_actionBar);

    // The three switches share one type and can be watched in a loop; the choices below have types
    // of their own and are watched one by one.
    for (const Setting<bool>* key : {&burn_without_subtitles, &cjk_options_enable, &inspector_tab_chapters})
        SettingsViewBinding(*key).onChange(this, [this] { refresh(); });
    SettingsViewBinding(eburn_type).onChange(this, [this] { refresh(); });
    SettingsViewBinding(eburn_target).onChange(this, [this] { refresh(); });
    SettingsViewBinding(previewer_subtitle_style).onChange(this, [this] { refresh(); });
    SettingsViewBinding(burn_hard_file_format).onChange(this, [this] { refresh(); });
    SettingsViewBinding(export_hard_st_file_format).onChange(this, [this] { refresh(); });
    // The selection affects nothing but the duration line, so the rules of the rows are not run
    // again.
    connect(m_viewModel.get(), &BurnViewModel::selectedRowsChanged, this, [this] { refreshDuration(); });
    connect(&editor, &TaskEditorViewModel::chaptersChanged, this, [this] { refresh(); });
    // Changes of other projects are passed over. For this one the duration is read again, as the
    // length comes from the stored record.
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        if (change.modifications.contains(m_projectId))
            refreshDuration();
    });
    refresh();
}

BurnView::~BurnView() = default;

// Builds the source file's line with its reveal button. The name is read once here and is not
// updated by refresh().
void BurnView::buildHeader(QVBoxLayout* column) {
    auto* holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("header"));
    auto* stack = new QVBoxLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->addWidget(MIcons::smallIcon(QStringLiteral("airplayvideo"), holder));
    QLabel* name = plainLabel(m_editor->project().fileName, holder);
    UiColors::setThemedTextColor(name, &UiColors::secondaryLabel);
    row->addWidget(name, 1);
    auto* reveal = new QToolButton(holder);
    reveal->setObjectName(QStringLiteral("revealSource"));
    reveal->setToolTip(Texts::textShowInFileManager());
    reveal->setAutoRaise(true);
    reveal->setIcon(MIcons::symbolIcon(QStringLiteral("folder")));
    reveal->setIconSize(QSize(12, 12));
    connect(reveal, &QToolButton::clicked, this, &BurnView::revealSourceFile);
    row->addWidget(reveal);
    stack->addLayout(row);
    auto* divider = new QFrame(holder);
    divider->setFrameShape(QFrame::HLine);
    stack->addWidget(divider);
    column->addWidget(holder);
    m_ruled << holder;
}

// Creates the rows in the order they appear, whatever the settings say at that moment; refresh()
// then hides those that do not apply. Rows without a rule there, such as target, duration and
// resolution, stay shown.
void BurnView::buildRows(QVBoxLayout* column) {
    using BurnControls::choicePicker;
    using BurnControls::formRow;
    using BurnControls::strip;
    // Puts a row in the column and in m_ruled at once. A row missing from m_ruled could not be
    // found by named() and would never be hidden.
    const auto add = [this, column](QWidget* row) {
        column->addWidget(row);
        m_ruled << row;
        return row;
    };

    // 1. Method, with the players' note while embedding.
    if (!m_isInQuick) {
        // In the quick view neither this row nor its note is built, and m_method keeps the value
        // it had before.
        m_method = choicePicker(
            eburn_type, {{Texts::textEmbedFile(), EBurnType::pack}, {Texts::textHardcode(), EBurnType::hard}}, nullptr);
        QLabel* methodInfo = BurnControls::infoTip(Texts::textForEmbeddedSubtitleFilesYouNeedToUseAMediaPl(), nullptr);
        methodInfo->setObjectName(QStringLiteral("methodInfo"));
        add(formRow(QStringLiteral("methodRow"), MText::sysMethod(), strip({m_method, methodInfo}, nullptr), this));
        // Listed next to its row because the note has a rule of its own: it goes away while
        // burning, but the method row stays.
        m_ruled << methodInfo;
    }

    // 2. Target and 3. its duration.
    m_target = choicePicker(eburn_target,
                            {{Texts::textFullDuration(), ExportTargetRange::full},
                             {Texts::textSelectedRows(), ExportTargetRange::selectedSubtitle}},
                            nullptr);
    add(formRow(QStringLiteral("targetRow"), MText::sysTarget(), strip({m_target}, nullptr), this));
    // Left empty here; refreshDuration() fills in the text and the colour.
    m_duration = plainLabel(QString(), nullptr);
    m_duration->setObjectName(QStringLiteral("duration"));
    add(formRow(QStringLiteral("durationRow"), Texts::textDuration(), strip({m_duration}, nullptr), this));

    // 4. Subtitle, 5. CJK line length, 6. layout.
    add(subtitleRow());
    add(new BurnCjkRow(this));
    add(layoutRow());

    // 7. Tracks and their languages.
    m_tracks = choicePicker(eburn_embed_track,
                            {{MText::sysOriginal(), ExportEmbedTrack::original},
                             {Texts::textTranslation(), ExportEmbedTrack::translation},
                             {Texts::textOriginalTranslation(), ExportEmbedTrack::originalAndTranslation}},
                            nullptr);
    auto* tracks = new QWidget;
    auto* tracksColumn = new QVBoxLayout(tracks);
    tracksColumn->setContentsMargins(0, 0, 0, 0);
    tracksColumn->addWidget(strip({m_tracks}, tracks));
    m_languages = new BurnTrackLanguageRows(tracks);
    tracksColumn->addWidget(m_languages);
    add(formRow(QStringLiteral("tracksRow"), Texts::textTracks(), tracks, this));

    // 8. The format group: burning, then embedding (one of them shows).
    m_hardFormat = choicePicker(
        burn_hard_file_format,
        {{QStringLiteral(".mp4"), BurnHardFileFormat::mp4}, {QStringLiteral(".gif"), BurnHardFileFormat::gif}},
        nullptr);
    // The chapters control is built twice, here and in the embedding row. Both copies work on one
    // setting but carry different names, so each can have its own rule.
    add(formRow(QStringLiteral("hardFormatRow"), MText::sysFormat(),
                strip({m_hardFormat, chaptersControl(QStringLiteral("hardChapters"))}, nullptr), this));
    m_packFormat = choicePicker(
        export_hard_st_file_format,
        {{QStringLiteral(".mkv"), ExportHardFileFormat::mkv}, {QStringLiteral(".mp4"), ExportHardFileFormat::mp4}},
        nullptr);
    add(formRow(
        QStringLiteral("packFormatRow"), MText::sysFormat(),
        strip({m_packFormat, BurnControls::infoTip(Texts::textForEmbeddedSubtitleFilesYouNeedToUseAMediaPl(), nullptr),
               chaptersControl(QStringLiteral("packChapters"))},
              nullptr),
        this));
    m_frameSize = new BurnFrameSizeRow(m_projectId);
    add(formRow(QStringLiteral("resolutionRow"), Texts::textResolution(), m_frameSize, this));
    m_volume = new BurnVolumeRow;
    add(formRow(QStringLiteral("volumeRow"), MText::sysVolume(), m_volume, this));
    m_quality = choicePicker(
        export_st_mp4_quality,
        {{MText::sysLow(), 1}, {Texts::textBase(), 2}, {Texts::textMedium(), 3}, {MText::sysBest(), 4}}, nullptr);
    add(formRow(QStringLiteral("qualityRow"), MText::sysQuality(), strip({m_quality}, nullptr), this));
    // The number is stored as the width, and 0 is the entry for the original size.
    m_gifWidth = choicePicker(export_gif_scale_width,
                              {{QStringLiteral("240"), 240},
                               {QStringLiteral("320"), 320},
                               {QStringLiteral("480"), 480},
                               {QStringLiteral("720"), 720},
                               {Texts::textOriginalSize(), 0}},
                              nullptr);
    QList<QPair<QString, qint64>> rates;
    // A rate serves as both label and value: 8 becomes the entry "8" that stores 8.
    for (qint64 fps : {4, 6, 8, 10, 12})
        rates.append({QString::number(fps), fps});
    m_gifFps = choicePicker(export_gif_fps, rates, nullptr);
    add(formRow(QStringLiteral("gifRow"), QStringLiteral("GIF"),
                strip({plainLabel(MText::sysWidth(), nullptr), m_gifWidth, plainLabel(QStringLiteral("FPS"), nullptr),
                       m_gifFps},
                      nullptr),
                this));
    // This button and the one in the subtitle row open the same inspector. Their rules exclude
    // each other: this row shows while burning with ASS, the other button while embedding with
    // ASS.
    QToolButton* styles = BurnControls::editStyleButton(nullptr);
    styles->setObjectName(QStringLiteral("stylesEditButton"));
    connect(styles, &QToolButton::clicked, this, &BurnView::openSubtitleStyleInspector);
    add(formRow(
        QStringLiteral("stylesRow"), MText::sysStyles(),
        strip({styles, BurnControls::infoTip(Texts::textWhenUsingTheAssFormatForSubtitleBurningTheFi(), nullptr)},
              nullptr),
        this));
    // The form stands in for the styles row while burning with SRT, and it is named by itself, not
    // by formRow().
    m_styleForm = new BurnStyleForm(this);
    add(m_styleForm);
}

// Builds the menu of formats and switches. The entries just write settings; their check marks and
// the button's text are set by refreshSubtitleMenu() when the settings report the change.
QWidget* BurnView::subtitleRow() {
    m_subtitleButton = new QToolButton;
    m_subtitleButton->setObjectName(QStringLiteral("subtitleMenu"));
    m_subtitleButton->setAutoRaise(true);
    m_subtitleButton->setPopupMode(QToolButton::InstantPopup);
    m_subtitleButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_subtitleMenu = new QMenu(m_subtitleButton);
    m_subtitleMenu->setToolTipsVisible(true);
    m_subtitleMenu->addSection(Texts::textSubtitleStyleFormat());
    // The group makes the two formats exclude each other; the two switches further down stay
    // outside it.
    auto* formats = new QActionGroup(m_subtitleMenu);
    m_styleAss = m_subtitleMenu->addAction(QStringLiteral("ASS"));
    m_styleSrt = m_subtitleMenu->addAction(QStringLiteral("SRT"));
    for (auto [action, style] :
         {std::pair{m_styleAss, PreviewerSubtitleStyle::ass}, std::pair{m_styleSrt, PreviewerSubtitleStyle::srt}}) {
        action->setCheckable(true);
        formats->addAction(action);
        // triggered is sent for the user's choice and not for setChecked(), so
        // refreshSubtitleMenu() can set the marks without writing the settings again.
        connect(action, &QAction::triggered, this,
                [style = style] { SettingsStore::write(previewer_subtitle_style, style); });
    }
    m_subtitleMenu->addSeparator();
    m_withoutSubtitles = m_subtitleMenu->addAction(Texts::textWithoutSubtitles());
    m_withoutSubtitles->setCheckable(true);
    connect(m_withoutSubtitles, &QAction::triggered, this,
            [](bool on) { SettingsStore::write(burn_without_subtitles, on); });
    m_subtitleMenu->addSeparator();
    m_cjkOptions = m_subtitleMenu->addAction(Texts::textCjkLanguagesOptions());
    m_cjkOptions->setCheckable(true);
    m_cjkOptions->setToolTip(Texts::textIfYourOriginalTextOrTranslatedScriptContains());
    connect(m_cjkOptions, &QAction::triggered, this, [](bool on) { SettingsStore::write(cjk_options_enable, on); });
    m_subtitleButton->setMenu(m_subtitleMenu);

    QToolButton* edit = BurnControls::editStyleButton(nullptr);
    edit->setObjectName(QStringLiteral("subtitleEditButton"));
    connect(edit, &QToolButton::clicked, this, &BurnView::openSubtitleStyleInspector);
    // Listed on its own so that it can be hidden while the rest of the row stays. It enters
    // m_ruled before its row does, and shownRows() reports it in that order.
    m_ruled << edit;
    return BurnControls::formRow(
        QStringLiteral("subtitleRow"), Texts::textSubtitle(),
        BurnControls::strip({m_subtitleButton,
                             BurnControls::infoTip(Texts::textSrtSubtitlesRelyOnThePlayerToControlTheStyli(), nullptr),
                             edit},
                            nullptr),
        this);
}

// The name must be different for each copy, since named() stops at the first match and a second
// widget of the same name would never get its rule.
QWidget* BurnView::chaptersControl(const QString& name) {
    auto* control = BurnControls::strip(
        {plainLabel(Texts::textChapters(), nullptr), BurnControls::toggle(export_with_chapters, QString(), nullptr),
         BurnControls::infoTip(Texts::textEmbedChapterInformationIntoTheOutputVideoIfA(), nullptr)},
        nullptr);
    control->setObjectName(name);
    m_ruled << control;
    return control;
}

// Gives the layout choice as a row in either form, lent or plain.
QWidget* BurnView::layoutRow() {
    // A hook that is not set and a hook that returns null lead to the same fallback, the plain
    // menu.
    QWidget* picker = m_hooks.makeLayoutPicker ? m_hooks.makeLayoutPicker(*m_editor, nullptr) : nullptr;
    if (picker) {
        // The shared picker is its own titled row.
        auto* row = new QWidget(this);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        picker->setParent(row);
        layout->addWidget(picker);
        picker = row;
    } else {
        // The same choice as a plain menu, while the shared picker is not lent.
        QComboBox* box =
            BurnControls::choicePicker(player_subtitle_layout,
                                       {{Texts::textOriginalTranslation(), PlayerSubtitleLayout::bottomSrcTrans},
                                        {Texts::textTranslation() + QStringLiteral(" + ") + MText::sysOriginal(),
                                         PlayerSubtitleLayout::bottomTransSrc},
                                        {MText::sysOriginal(), PlayerSubtitleLayout::bottomSrc},
                                        {Texts::textTranslation(), PlayerSubtitleLayout::bottomTrans}},
                                       nullptr);
        picker = BurnControls::formRow(QStringLiteral("layoutRow"), MText::sysLayout(),
                                       BurnControls::strip({box}, nullptr), this);
    }
    // Both forms end up with this name, which the layout rule in refresh() looks for. Without it
    // the lent picker would stay visible while embedding.
    picker->setObjectName(QStringLiteral("layoutRow"));
    return picker;
}

// Returns null for a name that is not listed, which is normal for parts the quick view leaves out.
QWidget* BurnView::named(const QString& name) const {
    for (QWidget* widget : m_ruled)
        if (widget->objectName() == name)
            return widget;
    return nullptr;
}

// Works out the state of the panel from the settings each time and keeps none of its own, so it
// can be called at any time after the widgets are built.
void BurnView::refresh() {
    const bool hard = SettingsStore::read(eburn_type) == EBurnType::hard;
    const bool without = SettingsStore::read(burn_without_subtitles);
    const bool ass = SettingsStore::read(previewer_subtitle_style) == PreviewerSubtitleStyle::ass;
    const bool gif = SettingsStore::read(burn_hard_file_format) == BurnHardFileFormat::gif;
    // Chapters count only when the project has some and the chapters tab setting is on. A missing
    // editor counts as having none.
    const bool chapters = m_editor && !m_editor->chapters().isEmpty() && SettingsStore::read(inspector_tab_chapters);
    // For burning to .gif with SRT, for example, volume, the GIF row and the style form show,
    // while quality, the styles row and the chapters control hide. packChapters needs no test for
    // embedding, because it sits inside packFormatRow and disappears with it.
    const QList<std::pair<const char*, bool>> rules = {
        {"header", !m_isInQuick},
        {"methodRow", !m_isInQuick},
        {"methodInfo", !hard},
        {"subtitleEditButton", !hard && ass},
        {"cjkRow", SettingsStore::read(cjk_options_enable) && !without},
        {"layoutRow", hard && !without},
        {"tracksRow", !hard},
        {"hardFormatRow", hard},
        {"hardChapters", hard && !gif && chapters},
        {"packFormatRow", !hard},
        {"packChapters", chapters},
        {"volumeRow", hard},
        {"qualityRow", hard && !gif},
        {"gifRow", hard && gif},
        {"stylesRow", hard && ass},
        {"styleForm", hard && !ass},
    };
    // Names without a widget are skipped, so one table serves both the full and the quick view.
    for (const auto& [name, shown] : rules)
        if (QWidget* widget = named(QLatin1String(name)))
            widget->setVisible(shown);
    refreshSubtitleMenu();
    refreshDuration();
}

// The switch for no subtitles takes effect here only while burning. When embedding, the button
// names the format even if that switch is still on in the settings.
void BurnView::refreshSubtitleMenu() {
    const bool hard = SettingsStore::read(eburn_type) == EBurnType::hard;
    const bool without = SettingsStore::read(burn_without_subtitles);
    // This reading can be none, and then neither format gets a check mark. The button's text uses
    // the ordinary reading below, so it still names a format.
    const std::optional<PreviewerSubtitleStyle> style = BurnControls::storedChoice(previewer_subtitle_style);
    const bool ass = SettingsStore::read(previewer_subtitle_style) == PreviewerSubtitleStyle::ass;
    m_subtitleButton->setText(hard && without ? Texts::textWithoutSubtitles()
                                              : (ass ? QStringLiteral("ASS") : QStringLiteral("SRT")));
    // Named by its row, it says the choice it shows.
    m_subtitleButton->setAccessibleDescription(m_subtitleButton->text());
    m_styleAss->setChecked(style == PreviewerSubtitleStyle::ass);
    m_styleSrt->setChecked(style == PreviewerSubtitleStyle::srt);
    // While burning without subtitles the format has no use, so both entries are greyed but keep
    // their marks.
    m_styleAss->setEnabled(!(hard && without));
    m_styleSrt->setEnabled(!(hard && without));
    m_withoutSubtitles->setChecked(without);
    // Greyed while embedding, yet the mark still shows the stored value that counts again once
    // burning is chosen.
    m_withoutSubtitles->setEnabled(hard);
    m_cjkOptions->setChecked(SettingsStore::read(cjk_options_enable));
}

// Shows one of three texts: the full length, the length and number of the selected rows, or a
// warning when rows are the target but none is selected.
void BurnView::refreshDuration() {
    const bool range = SettingsStore::read(eburn_target) == ExportTargetRange::selectedSubtitle;
    // The stored record comes first, since it may be newer than the editor's copy. That copy is
    // used if the record is not found, and 0 if the editor is gone too.
    const std::optional<RProject> project = ObjectStore::object<RProject>(m_projectId);
    const qint64 audioLen = project ? project->audioLen : (m_editor ? m_editor->project().audioLen : 0);
    const int rows = int(m_viewModel->selectedRows().size());
    QColor colour = UiColors::secondaryLabel();
    QString text;
    if (!range) {
        // The division is done in whole numbers before the conversion, so a remainder is dropped:
        // 61999 becomes 61, not 62.
        text = Double::positionalTimeText(double(audioLen / 1000));
    } else if (rows > 0) {
        text = Double::positionalTimeText(double(m_viewModel->audioLenSelectedRows() / 1000)) + QStringLiteral("  🔖 ") +
               QString::number(rows) + u' ' + MText::sysSelected();
    } else {
        // The warning takes the primary colour to stand out from the two ordinary texts, which use
        // the secondary one.
        text = QStringLiteral("⚠️ ") + Texts::textNoSelectedRowInTable();
        colour = UiColors::primaryLabel();
    }
    m_duration->setText(text);
    // Starts from the label's own palette and changes just the text colour, so its other colours
    // stay.
    QPalette palette = m_duration->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_duration->setPalette(palette);
}

// Lists names in the order the widgets were registered, where a part inside a row can come before
// the row itself.
QStringList BurnView::shownRows() const {
    QStringList shown;
    // Visibility is asked relative to this view, so it works before the window is shown, and a
    // part inside a hidden row counts as hidden.
    for (QWidget* widget : m_ruled)
        if (widget->isVisibleTo(this))
            shown << widget->objectName();
    return shown;
}

// Opens the subtitle style page of the inspector for both edit buttons.
void BurnView::openSubtitleStyleInspector() {
    // The tab is switched on before the page is chosen, so the page has a tab to appear in. A
    // setting that is already on is not written again.
    if (!SettingsStore::read(inspector_tab_subtitle))
        SettingsStore::write(inspector_tab_subtitle, true);
    if (!m_editor)
        return;
    // Setting the field tells nobody by itself; the signal after it makes the listeners read the
    // new page.
    m_editor->inspectorView = InspectorViewObject::subtitleStyle;
    emit m_editor->changed();
}

// Does nothing when the file book was not lent, the editor is gone or the stored address cannot be
// restored.
void BurnView::revealSourceFile() {
    if (!m_hooks.fileBook || !m_editor)
        return;
    const std::optional<QUrl> url = m_hooks.fileBook->restoreURL(m_editor->project().fileUrl);
    if (!url)
        return;
    // A local file is passed on as a path, and other addresses as their full text.
    const QString path = url->isLocalFile() ? url->toLocalFile() : url->toString();
    if (m_env.reveal)
        m_env.reveal(path);
    else
        URL::revealAsked(path);
}

// The environment passed on carries the save question, which is askForFile() unless the creator
// supplied another. The project goes along as its id, not as a copy of the record.
void BurnView::exportSoftTracks() {
    BurnJobs::exportSoftTracks(m_env, m_viewModel, m_projectId);
}

// Works on the same environment and view model as the soft export, so both report to one place.
void BurnView::startHardBurn() {
    BurnJobs::startHardBurn(m_env, m_viewModel, m_projectId);
}

// Asks for the target and returns an absolute path with a fitting extension, or none when the user
// cancels.
std::optional<QString> BurnView::askForFile(const QString& proposedName, const QStringList& extensions) {
    // Builds the dialog's filter: mp4 and mkv become "*.mp4 *.mkv" between the brackets.
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns << QStringLiteral("*.") + extension;
    // The dialog's own overwrite question is turned off, because the name may still get an
    // extension below and the user would have been asked about a different file.
    const QString chosen = QFileDialog::getSaveFileName(
        window(), Texts::textVideoExport(), MacOSKit::saveDialogPath(proposedName, m_startFolder),
        QStringLiteral("%1 (%2)").arg(Texts::textVideoExport(), patterns.join(u' ')), nullptr,
        QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return std::nullopt;
    // Remembered only after a real choice, so cancelling leaves the last folder as it was.
    MacOSKit::rememberSaveFolder(chosen);
    // With "film.mp4" proposed and mp4 allowed, "trip" becomes "trip.mp4" and "trip.v2" becomes
    // "trip.v2.mp4", while "trip.MP4" stays because its suffix is compared in lower case. The
    // allowed extensions must therefore be in lower case themselves.
    QString path = QFileInfo(chosen).absoluteFilePath();
    // The one target check asks about the name with its extension (BurnJobs).
    if (!extensions.contains(QFileInfo(path).suffix().toLower()))
        path += u'.' + QFileInfo(proposedName).suffix();
    return path;
}
