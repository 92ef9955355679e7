// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/views/ModelEngineAudioView.h"

#include "data/EnumDisplayTexts.h"
#include "pipeline/CutPointList.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectAudioReextraction.h"
#include "shared/MIcons.h"
#include "shared/ui/ConfigurationSection.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/TipPopover.h"
#include "velkkit/URLExt.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Draws a project's audio row and, in chunk mode, its chunks row, and writes the user's choices
// back to the project. refresh() joins the shown values into a key and calls build() only when
// that key has changed, while extraction progress just updates a label. build() replaces the whole
// body and leaves the track menu to buildMenu() and the cut row to buildChunks(). A new track or
// cleaning mode is stored first and then starts a new extraction; the other switches only store
// their value.
QString timeText(double seconds) {
    // This test has to come before the conversion below, since turning NaN or an infinity into an
    // integer is undefined.
    if (!std::isfinite(seconds) || seconds < 0)
        return QStringLiteral("--:--:--.---");
    // Cut to whole milliseconds, not rounded, then split. 3725.5 seconds become 3725500 ms: 1
    // hour, 62 % 60 = 2 minutes, 3725 % 60 = 5 seconds and 500 ms, so "01:02:05.500". The hours
    // are not wrapped and may grow past two digits.
    const qint64 ms = qint64(std::trunc(seconds * 1000));
    return QString::asprintf("%02lld:%02lld:%02lld.%03lld", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
}

// Extracted length as a share of the whole: 30 of 120 gives "25.0%". Until both lengths are known
// the text is a single space, which also avoids dividing by zero.
QString extractionProgressText(const RProject& p) {
    if (p.audioLen <= 0 || p.audioAssetLen <= 0)
        return QStringLiteral(" ");
    return QString::number(100.0 * double(p.audioLen) / double(p.audioAssetLen), 'f', 1) + u'%';
}

// Asks the disk, because a project can hold a path whose file is not there. The answer is part of
// the key in refresh(), so a file that appears or vanishes shows at the next refresh.
bool hasWav(const RProject& p) {
    const auto path = p.audioWavPath();
    return path && QFileInfo(*path).isFile();
}

QLabel* symbol(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(MIcons::symbolIcon(name).pixmap(13, 13));
    return label;
}

// A track's name; the stand-in for media whose tracks are not known yet reads
// as the default in the interface language, also where it stands for the
// chosen first track (it then carries that track's index).
QString trackName(const AudioTrack& track, bool withLayout) {
    const bool standIn = track.idx == AudioTrack::kPlaceholderIndex ||
                         (!track.codec && !track.title && track.lang == QLatin1String("Default"));
    return standIn ? MText::sysDefault() : track.displayName(withLayout);
}

} // namespace

ModelEngineAudioView::ModelEngineAudioView(const QString& projectId, GlobalViewModel& global, Hooks hooks,
                                           QWidget* parent)
    : ProjectPanel(projectId, parent), m_global(global), m_hooks(std::move(hooks)) {
    // build() adds the body through layout(), so this column must exist before the first
    // refresh().
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 0);
    startFollowing();
}

// No cleaning and dialogue enhancement are always offered. The centre channel needs a selected
// track with more than two channels, and merging needs at least two tracks. A single six-channel
// track gives three modes without merge; two stereo tracks give three modes without the centre
// channel.
QList<RDenoise> ModelEngineAudioView::offeredDenoise(const RProject& project) {
    const QList<AudioTrack> tracks = AudioTrack::parseList(project.audioChannelsMeta, int(project.audioSelected));
    QList<RDenoise> offered{RDenoise::none, RDenoise::dialoguenhance};
    if (project.selectedAudioTrack().channels > 2)
        offered.append(RDenoise::denoiseChannelCenter);
    if (tracks.size() > 1)
        offered.append(RDenoise::merge);
    return offered;
}

// The name also serves as the object name of the mark in build(). The mode none has no icon here,
// and buildMenu() picks one for its menu entry itself.
QString ModelEngineAudioView::denoiseIcon(RDenoise denoise) {
    switch (denoise) {
    case RDenoise::none:
        return {};
    case RDenoise::dialoguenhance:
        return QStringLiteral("bubble.left.and.bubble.right");
    case RDenoise::denoiseV2:
        return QStringLiteral("bubble.right");
    case RDenoise::denoiseV3:
        return QStringLiteral("captions.bubble");
    case RDenoise::test:
        return QStringLiteral("message.and.waveform");
    case RDenoise::denoiseChannelCenter:
        return QStringLiteral("film");
    case RDenoise::merge:
        return QStringLiteral("1.circle");
    }
    return {};
}

QString ModelEngineAudioView::denoiseHelp(RDenoise denoise) {
    // The mode's display name; the retired modes have none.
    return label(denoise);
}

// Each end is formatted by itself, so an invalid end shows as dashes while the other stays
// readable.
QString ModelEngineAudioView::chunkText(double t0, double t1) {
    return timeText(t0) + QStringLiteral(" - ") + timeText(t1);
}

// Rebuilding replaces every control and would close an open menu, so it is kept for changes the
// user can see. The audio lengths are left out of the key because they move during an extraction,
// and only the label at the end follows them.
void ModelEngineAudioView::refresh() {
    const RProject p = project();
    const bool extracting = p.state == ProjectState::audioExtracting;
    // A value that build() starts to show must be added here, or a change to it would not redraw
    // the row. The separator keeps neighbours apart: "1" and "23" must not look like "12" and "3".
    // A missing qcConf gets a mark of its own because buildChunks() treats it differently from an
    // empty one.
    const QString shape =
        QStringList{
            QString::number(extracting),  QString::number(int(p.engine)),   p.channelsMeta,
            p.audioChannelsMeta,          QString::number(p.audioSelected), QString::number(p.vad),
            QString::number(p.chunkMode), QString::number(int(p.denoise)),  p.qcConf.value_or(QStringLiteral("\x01")),
            QString::number(hasWav(p))}
            .join(u'\x02');
    if (shape != m_shape || !m_body) {
        m_shape = shape;
        build();
    }
    // Null unless an extraction is being shown.
    if (m_progress)
        m_progress->setText(extractionProgressText(p));
}

void ModelEngineAudioView::build() {
    const RProject p = project();
    // Deleted later because the rebuild may have been started by a control in this very body, such
    // as the V button, whose click handler is then still running.
    if (m_body)
        m_body->deleteLater();
    m_body = new QWidget(this);
    layout()->addWidget(m_body);
    auto* rows = new QVBoxLayout(m_body);
    rows->setContentsMargins(0, 0, 0, 0);
    // Each branch below sets only the parts it shows. Clearing all of them first lets the
    // accessors return null for the rest, and keeps refresh() from writing to a label of the old
    // body.
    m_progress = nullptr;
    m_menu = nullptr;
    m_notDecoded = nullptr;
    m_vad = m_play = nullptr;
    m_denoise = nullptr;
    m_chunks = nullptr;
    m_cut = nullptr;

    auto* audio = new QWidget(m_body);
    auto* line = new QHBoxLayout(audio);
    line->setContentsMargins(0, 0, 0, 0);
    if (p.state == ProjectState::audioExtracting) {
        line->setContentsMargins(6, 3, 6, 3);
        line->setSpacing(6);
        auto* spinner = new QProgressBar(audio);
        // An empty range turns the bar into a busy indicator; the figures are in the label beside
        // it.
        spinner->setRange(0, 0);
        spinner->setFixedSize(16, 16);
        spinner->setTextVisible(false);
        line->addWidget(spinner);
        m_progress = new QLabel(extractionProgressText(p), audio);
        QFont mono(QStringLiteral("monospace"));
        mono.setStyleHint(QFont::Monospace);
        mono.setPointSize(9);
        m_progress->setFont(mono);
        m_progress->setStyleSheet(QStringLiteral("color: orange;"));
        line->addWidget(m_progress);
    } else {
        const QList<AudioTrack> tracks = AudioTrack::parseList(p.audioChannelsMeta, int(p.audioSelected));
        if (p.isSubtitleFile()) {
            // Its rows were read from a file: there is no audio to decode.
        } else if (p.channelsMeta.isEmpty()) {
            // Without track data there is nothing to choose from, so this label takes the menu's
            // place. The controls after it are still added.
            m_notDecoded = new QLabel(Texts::textNotDecoded(), audio);
            m_notDecoded->setStyleSheet(QStringLiteral("color: orange;"));
            line->addWidget(m_notDecoded);
            line->addSpacing(8);
        } else {
            m_menu = buildMenu(p, tracks, audio);
            line->addWidget(m_menu);
            line->addSpacing(4);
        }
        auto* controls = new QHBoxLayout;
        controls->setSpacing(8);
        // Voice detection is offered for these two engines only, as in buildMenu(). The stored
        // flag is left alone for the others.
        if (p.engine == TranscribeEngine::localWhisper || p.engine == TranscribeEngine::whisperkit) {
            m_vad = new QToolButton(audio);
            m_vad->setAutoRaise(true);
            m_vad->setText(QStringLiteral("V"));
            m_vad->setIcon(MIcons::symbolIcon(QStringLiteral("v.square")));
            m_vad->setStyleSheet(p.vad ? QStringLiteral("color: orange;") : QString());
            m_vad->setCheckable(true);
            m_vad->setChecked(p.vad);
            m_vad->setToolTip(
                (p.engine == TranscribeEngine::localWhisper ? QStringLiteral("Silero-VAD") : QStringLiteral("VAD")) +
                QStringLiteral(" - ") + Texts::textEnablingVadToReduceModelHallucinationsInMost());
            // Flips the stored flag and doesn't read the button's own state. The record stays in
            // charge: vad is part of the key in refresh(), so the next refresh draws the button
            // from it.
            connect(m_vad, &QToolButton::clicked, this, [this] { write([](RProject& r) { r.vad = !r.vad; }); });
            controls->addWidget(m_vad);
        }
        if (hasWav(p)) {
            m_play = new QToolButton(audio);
            m_play->setAutoRaise(true);
            m_play->setIcon(MIcons::symbolIcon(QStringLiteral("play.circle")));
            m_play->setToolTip(Texts::textPlayAudioFilesThatHaveAlreadyBeenPreprocesse());
            connect(m_play, &QToolButton::clicked, this, &ModelEngineAudioView::playAudio);
            // The button's right-click menu consists of the actions added to it. Without an export
            // hook none are added and there is no such menu.
            m_play->setContextMenuPolicy(Qt::ActionsContextMenu);
            if (m_hooks.exportAudio)
                for (const QString& format :
                     {QStringLiteral("wav"), QStringLiteral("flac"), QStringLiteral("mp3"), QStringLiteral("m4a")}) {
                    // Owned by the play button, so the export entries go away with the body they
                    // belong to.
                    auto* action = new QAction(format, m_play);
                    connect(action, &QAction::triggered, this,
                            [this, format] { m_hooks.exportAudio(projectId(), format); });
                    m_play->addAction(action);
                }
            controls->addWidget(m_play);
        }
        // The mark follows the stored mode, not the offered ones. A project that still holds
        // denoiseV2 shows "bubble.right" here although the menu has no entry for it.
        if (p.denoise != RDenoise::none) {
            m_denoise = symbol(denoiseIcon(p.denoise), audio);
            m_denoise->setObjectName(denoiseIcon(p.denoise));
            m_denoise->setToolTip(denoiseHelp(p.denoise));
            controls->addWidget(m_denoise);
        }
        line->addLayout(controls);
    }
    line->addStretch();
    rows->addWidget(new MFormLabel(MText::sysAudio(), audio, m_body));
    // Depends on chunkMode alone, so the row also appears during an extraction and whatever the
    // engine is.
    if (p.chunkMode) {
        m_chunks = buildChunks(p);
        rows->addWidget(new MFormLabel(Texts::textChunks(), m_chunks, m_body));
    }
}

// Makes the button and its menu: tracks, switches of the engine, then cleaning modes. Check marks
// are set before the signals are connected, so drawing the stored state never writes it back or
// starts an extraction. The button shows the short track name, the entries the one with the
// channel layout.
QToolButton* ModelEngineAudioView::buildMenu(const RProject& p, const QList<AudioTrack>& tracks, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setText(trackName(p.selectedAudioTrack(), false));
    // The icon and the highlight colour appear only when there is more than one track to choose
    // from.
    if (tracks.size() >= 2) {
        button->setIcon(MIcons::symbolIcon(QStringLiteral("airpods.gen3")));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setStyleSheet(QStringLiteral("color: palette(highlight);"));
    }
    // Given the button as parent because QToolButton::setMenu() does not take ownership.
    auto* menu = new QMenu(button);
    auto* trackGroup = new QActionGroup(menu);
    for (const AudioTrack& track : tracks) {
        QAction* action = menu->addAction(trackName(track, true));
        action->setCheckable(true);
        action->setChecked(track.idx == p.selectedAudioTrack().idx);
        action->setData(track.idx);
        trackGroup->addAction(action);
        // The index is copied, since the loop's track is gone when the entry is chosen. Choosing
        // the checked track again also arrives here, and chooseTrack() ignores it.
        connect(action, &QAction::triggered, this, [this, idx = track.idx] { chooseTrack(idx); });
    }
    menu->addSeparator();
    if (p.engine == TranscribeEngine::localWhisper) {
        QAction* vad =
            menu->addAction(MIcons::symbolIcon(QStringLiteral("ear.and.waveform")), QStringLiteral("Silero-VAD"));
        vad->setCheckable(true);
        vad->setChecked(p.vad);
        vad->setToolTip(Texts::textTheWayThisWorksIsThatFirstTheAudioSamplesAre());
        // Stores the action's new state instead of flipping the record, so the entry and the
        // record can't end up opposite to each other.
        connect(vad, &QAction::toggled, this, [this](bool on) { write([on](RProject& r) { r.vad = on; }); });
        QAction* chunks = menu->addAction(MIcons::symbolIcon(QStringLiteral("scissors")), Texts::textQuickCut());
        chunks->setCheckable(true);
        chunks->setChecked(p.chunkMode);
        connect(chunks, &QAction::toggled, this, [this](bool on) { write([on](RProject& r) { r.chunkMode = on; }); });
    } else if (p.engine == TranscribeEngine::whisperkit) {
        QAction* vad = menu->addAction(QStringLiteral("VAD"));
        vad->setCheckable(true);
        vad->setChecked(p.vad);
        connect(vad, &QAction::toggled, this, [this](bool on) { write([on](RProject& r) { r.vad = on; }); });
    }
    menu->addSection(MIcons::symbolIcon(QStringLiteral("minus.circle")), Texts::textPreProcessing());
    auto* denoiseGroup = new QActionGroup(menu);
    for (const RDenoise d : offeredDenoise(p)) {
        // The last branch stands for merge, the only other mode offeredDenoise() can return. A
        // mode added there needs a branch here too, or it would carry the merge label.
        const QString text = d == RDenoise::none                   ? MText::sysDisable()
                             : d == RDenoise::dialoguenhance       ? Texts::textDialogueEnhance()
                             : d == RDenoise::denoiseChannelCenter ? Texts::textMovieAnime()
                                                                   : Texts::textMergeTracks();
        const QString icon = d == RDenoise::none ? QStringLiteral("moon.zzz") : denoiseIcon(d);
        QAction* action = menu->addAction(MIcons::symbolIcon(icon), text);
        action->setCheckable(true);
        // A stored mode that is not offered (an old cleaning mode) checks nothing.
        action->setChecked(d == p.denoise);
        action->setData(int(d));
        denoiseGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, d] { chooseDenoise(d); });
    }
    menu->addSeparator();
    QAction* about =
        menu->addAction(MIcons::symbolIcon(QStringLiteral("questionmark")), Texts::textAboutPreProcessing());
    connect(about, &QAction::triggered, this,
            [] { MacOSKit::showAlert(QString(), Texts::textBeforeTranscriptionTheAudioWillBeConverted()); });
    button->setMenu(menu);
    return button;
}

// Has two forms. Without a stored cut the button carries a text and an info icon explains the
// feature. With one, the button shrinks to its icon and a count opens the list of chunks.
QWidget* ModelEngineAudioView::buildChunks(const RProject& p) {
    auto* row = new QWidget(m_body);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    auto* cut = new QToolButton(row);
    cut->setIcon(MIcons::symbolIcon(QStringLiteral("scissors")));
    if (!p.qcConf) {
        cut->setText(MText::sysCut());
        cut->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    cut->setMinimumSize(24, 20);
    cut->setObjectName(QStringLiteral("quickCutButton"));
    m_cut = cut;
    if (m_hooks.openQuickCut)
        connect(cut, &QToolButton::clicked, this, [this] {
            // Reads the project again at the click, since the one this row was drawn from may be
            // outdated by then. A project without an id is not passed on.
            const RProject stored = project();
            if (!stored.projectId.isEmpty())
                m_hooks.openQuickCut(stored);
        });
    else
        cut->hide();
    line->addWidget(cut);
    if (p.qcConf) {
        // Counts the chunks made from the cut points, not the cut points themselves.
        const QList<QCChunk> chunks = QCChunk::makeChunks(QCCutPoint::parseList(*p.qcConf));
        auto* count = new QLabel(Texts::counted("textNItems", chunks.size()), row);
        count->setObjectName(QStringLiteral("chunkCount"));
        count->setCursor(Qt::PointingHandCursor);
        // The list is built when the popover asks for it, after this function has returned, so the
        // chunks are captured by value. The new widget has no parent and is handed to the caller.
        tooltipOnClick(count, MText::sysClickToViewDetails(), [chunks](std::function<void()>) {
            auto* list = new QWidget;
            auto* column = new QVBoxLayout(list);
            column->setSpacing(10);
            QFont mono(QStringLiteral("monospace"));
            mono.setStyleHint(QFont::Monospace);
            mono.setPointSize(8);
            for (const QCChunk& chunk : chunks) {
                const QString text = chunkText(chunk.t0, chunk.t1);
                auto* label = new QLabel(text, list);
                label->setFont(mono);
                // Chunks left out of the transcription are greyed, and their tooltip says that
                // they are ignored.
                if (!chunk.isProcess())
                    label->setForegroundRole(QPalette::PlaceholderText);
                tooltipOnClick(label,
                               text + QStringLiteral(" -> ") +
                                   (chunk.isProcess() ? Texts::textTranscribe() : MText::sysIgnore()),
                               300);
                column->addWidget(label);
            }
            return list;
        });
        line->addWidget(count);
    } else {
        auto* info = MIcons::infoIcon(row);
        tooltipOnClick(info, Texts::textThisIsALegacyFeatureStartingFromV11WhisperCp(), 300);
        line->addWidget(info);
    }
    line->addStretch();
    return row;
}

// Returning early on the same track saves a needless extraction.
void ModelEngineAudioView::chooseTrack(qint64 index) {
    if (project().audioSelected == index)
        return;
    // Stored before the start, because the extraction is given only the project's id and not the
    // track.
    write([index](RProject& r) { r.audioSelected = index; });
    ProjectAudioReextraction::start(m_global.services(), projectId());
}

// Works like chooseTrack(): the same mode does nothing, and a new one must be in the record before
// the extraction starts.
void ModelEngineAudioView::chooseDenoise(RDenoise denoise) {
    if (project().denoise == denoise)
        return;
    write([denoise](RProject& r) { r.denoise = denoise; });
    ProjectAudioReextraction::start(m_global.services(), projectId());
}

void ModelEngineAudioView::playAudio() {
    const auto path = project().audioWavPath();
    // Checked again although the button appears only when the file exists: the file may have been
    // removed since the row was drawn, and this method can also be called from outside.
    if (!path || !QFileInfo(*path).isFile()) {
        MacOSKit::showFailure(QString(), Texts::textAudioFileNotExtract());
        return;
    }
    if (m_hooks.play)
        m_hooks.play(*path);
    else
        URL::open(*path);
}
