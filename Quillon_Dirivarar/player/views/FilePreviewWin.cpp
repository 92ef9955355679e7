// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/views/FilePreviewWin.h"

#include "player/MPlayerViewModel.h"
#include "player/PlayerCore.h"
#include "player/views/MPlayerView.h"
#include "shared/ui/AbsoluteClickStyle.h"

#include "shared/MIcons.h"
#include "shared/Utility.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"
#include "velkkit/URLExt.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QStringDecoder>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Shows the first item of a preview source in a window of its own: as text, a picture, a small
// media player or a plain file card. reloadData tears down the old page, then showItem makes a new
// m_page and fillPage checks access, asks kindOf and hands over to one show function; text and
// pictures that cannot be read fall back to showOther. The widget pointers belong to the current
// page and are nulled together by clearPage. The page's widgets use the view model, so
// releasePlayer stops playback and deletes the page before it.
enum class MediaKind { none, audio, video };

// Either the MIME type or the extension is enough. Video is tested first, so a file that matches
// both kinds counts as video. The extension is lowered before the lookup: A.MP4 is looked up as
// mp4.
MediaKind mediaKind(const QMimeType& type, const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QString name = type.name();
    if (name.startsWith(u"video/") || Utility::fileExtensions(MediaTrackKind::video).contains(suffix))
        return MediaKind::video;
    if (name.startsWith(u"audio/") || Utility::fileExtensions(MediaTrackKind::audio).contains(suffix))
        return MediaKind::audio;
    return MediaKind::none;
}

// An empty file has the type application/x-zerosize and is taken as text, which gives an empty
// text page. Subtitle files count by extension, whatever type the database gives them.
bool isTextType(const QMimeType& type, const QString& path) {
    return type.inherits(QStringLiteral("text/plain")) || type.name() == u"application/x-zerosize" ||
           Utility::fileExtensions(MediaTrackKind::sub).contains(QFileInfo(path).suffix().toLower());
}

// An image type that Qt has no reader plugin for is refused here, so kindOf does not send it to
// the picture page.
bool isShownImageType(const QMimeType& type) {
    return type.name().startsWith(u"image/") && QImageReader::supportedMimeTypes().contains(type.name().toLatin1());
}

// Text in a known encoding (a byte-order mark) or without NUL bytes; a file
// that cannot be read is not text.
bool looksLikeText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(FilePreviewWin::kSniffBytes);
    // UTF-16 and UTF-32 text is full of zero bytes, so their byte-order marks are accepted before
    // the NUL test. A UTF-8 mark proves less, and such a file must still pass that test.
    if (const auto encoding = QStringConverter::encodingForData(head); encoding && *encoding != QStringConverter::Utf8)
        return true;
    return !head.contains('\0');
}

// The text of the bytes: in the encoding their byte-order mark names, else
// UTF-8, else Latin-1 (which reads any bytes). A character cut off at the end
// of the bytes is dropped, not an error.
QString decodedText(const QByteArray& data) {
    QStringDecoder decoder(QStringConverter::encodingForData(data).value_or(QStringConverter::Utf8));
    // The decoder does its work when the result is turned into a QString, so hasError has to be
    // asked after this line.
    const QString text = decoder(data);
    if (!decoder.hasError())
        return text;
    QStringDecoder latin1(QStringConverter::Latin1);
    return latin1(data);
}

// Line breaks are not counted and a line of exactly the limit passes. With a limit of 3,
// "ab\nabcd" gives a first line of 2, then start 3 and end 7, a length of 4, so the answer is
// true. The last line needs no line break.
bool hasLineLongerThan(const QString& text, qsizetype limit) {
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        if (end - start > limit)
            return true;
        start = end + 1;
    }
    return false;
}

QIcon fileIcon(const QFileInfo& info, const QMimeType& type) {
    // The theme is asked for the exact type, then for its generic icon; the file icon provider is
    // the last resort when the theme has neither.
    QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    return icon.isNull() ? QFileIconProvider().icon(info) : icon;
}

QLabel* wrappedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A picture kept whole and shown as large as the label allows, in its
// proportions and never beyond its own size; drawn again on every resize.
class FittedImage : public QLabel {
public:
    FittedImage(QPixmap picture, QWidget* parent) : QLabel(parent), m_picture(std::move(picture)) {
        setAlignment(Qt::AlignCenter);
        // A label normally asks for the size of its pixmap, which would keep the window from
        // shrinking below the picture. Ignored policies and the tiny minimum let the layout
        // decide, and fit follows.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        setMinimumSize(1, 1);
        fit();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        fit();
    }

private:
    void fit() {
        QSize target = m_picture.size();
        // A picture of 800 x 400 in a label of 400 x 300 becomes 400 x 200; one of 100 x 50 fits
        // already and keeps its size.
        if (target.width() > width() || target.height() > height())
            target = target.scaled(size(), Qt::KeepAspectRatio);
        // Skips the costly smooth scaling when a resize does not change the result, for instance
        // while a small picture sits in a growing window.
        if (!pixmap().isNull() && pixmap().size() == target)
            return;
        // Scaled from the kept original each time, so repeated resizes do not add blur. A very
        // flat picture can round to a height of 0, hence the lower bound of one pixel.
        setPixmap(target == m_picture.size() ? m_picture
                                             : m_picture.scaled(target.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio,
                                                                Qt::SmoothTransformation));
    }

    QPixmap m_picture;
};

// Holds the video host at the largest size of the video's proportions that
// fits, centred on black: the player core draws the picture over its whole
// view without keeping the proportions itself. Until the core reports the
// video's size the host fills the box.
class AspectBox : public QWidget {
public:
    explicit AspectBox(QWidget* parent) : QWidget(parent) {
        setAutoFillBackground(true);
        QPalette black = palette();
        black.setColor(QPalette::Window, Qt::black);
        setPalette(black);
    }

    // The content is placed by hand in this box's coordinates, not by a layout, so it has to be a
    // child of the box.
    void setContent(QWidget* content) {
        m_content = content;
        place();
    }
    // Height over width of the picture; 0 or less: not known.
    void setAspect(double aspect) {
        m_aspect = aspect;
        place();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        place();
    }

private:
    void place() {
        // A resize can come before setContent.
        if (!m_content)
            return;
        if (m_aspect <= 0 || !std::isfinite(m_aspect)) {
            m_content->setGeometry(rect());
            return;
        }
        // The ratio becomes a whole-number size with 10000 as its width. An aspect of 0.5625 gives
        // 10000 x 5625, which in a box of 800 x 600 scales to 800 x 450; centring then puts its
        // top edge at 75.
        const QSize fitted = QSize(10000, int(std::lround(10000 * m_aspect))).scaled(size(), Qt::KeepAspectRatio);
        QRect area(QPoint(0, 0), fitted.expandedTo(QSize(1, 1)));
        area.moveCenter(rect().center());
        m_content->setGeometry(area);
    }

    QWidget* m_content = nullptr;
    double m_aspect = 0;
};

} // namespace

// Qt::Window makes this a top-level window even with a parent. The pool may be null: kindOf then
// does not answer media, so showMedia, which dereferences the pool, is not reached.
FilePreviewWin::FilePreviewWin(PlayerPool* pool, QWidget* parent) : QWidget(parent, Qt::Window), m_pool(pool) {
    setObjectName(QStringLiteral("filePreviewWindow"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Like a preview panel: the key that opened it closes it again.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_Space)}) {
        auto* shortcut = new QShortcut(key, this);
        // Window-wide, so the keys also close the preview while a child such as the text view has
        // the focus.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
}

FilePreviewWin::~FilePreviewWin() {
    // Needed here because the QWidget base deletes child widgets after the members of this class
    // are gone; the page would then outlive the view model it refers to.
    releasePlayer();
}

void FilePreviewWin::setDataSource(const QuickLookPreviewController* source) {
    m_source = source;
    reloadData();
}

void FilePreviewWin::reloadData() {
    // The player goes first, while its page still exists. For a page without a player this does
    // nothing and clearPage does the work; after a media page clearPage finds null, which delete
    // accepts.
    releasePlayer();
    clearPage();
    if (!m_source || m_source->numberOfPreviewItems() < 1) {
        m_fileURL = QUrl();
        return;
    }
    showItem(m_source->previewItem(0));
}

FilePreviewWin::Kind FilePreviewWin::kindOf(const QString& path, bool canPlayMedia) {
    const QFileInfo info(path);
    if (!info.exists())
        return Kind::missing;
    if (!info.isFile())
        return Kind::other;
    // By name and by the first bytes: the database never reads a whole file.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    // Text is tested first, so a type that counts as both text and image is shown as text. A text
    // type whose first bytes look binary ends as other and is not tried as a picture or as media.
    if (isTextType(type, path))
        return looksLikeText(path) ? Kind::text : Kind::other;
    if (isShownImageType(type))
        return Kind::image;
    if (canPlayMedia && mediaKind(type, path) != MediaKind::none)
        return Kind::media;
    return Kind::other;
}

// Only a media page is dropped on closing; a text or picture page stays in the hidden window.
void FilePreviewWin::closeEvent(QCloseEvent* event) {
    // Nothing plays on in a closed preview; the page is made again when the
    // window shows its next file.
    if (m_player) {
        releasePlayer();
        clearPage();
    }
    QWidget::closeEvent(event);
}

void FilePreviewWin::clearPage() {
    // Deleted at once: a video host must give the core's view back before the
    // player's view model goes.
    delete m_page;
    // These widgets were children of the page and went with it. The null pointers are what
    // refreshTime and refreshPlayState test before they touch a label or button.
    m_page = nullptr;
    m_text = nullptr;
    m_image = nullptr;
    m_message = m_name = m_detail = m_time = nullptr;
    m_open = nullptr;
    m_video = nullptr;
    m_play = nullptr;
    m_slider = nullptr;
    // The slider may have gone in the middle of a drag, and its release would then not arrive to
    // reset this.
    m_dragging = false;
}

void FilePreviewWin::releasePlayer() {
    if (!m_player)
        return;
    // The order matters: playback stops while the view is still in place, then the page goes, then
    // the view model its widgets and handlers use. The null test above makes repeated calls
    // harmless.
    m_player->player().stop();
    clearPage();
    m_player.reset();
}

// Expects the old page to be gone already, since it adds a new one to the window's layout without
// removing anything.
void FilePreviewWin::showItem(const QUrl& url) {
    m_fileURL = url;
    // Reset here because only the text and picture pages set them; otherwise a later page would
    // report the values of an earlier file.
    m_heldBytes = 0;
    m_textCut = false;
    // An address that ends in a slash has no file name; the title is then the whole address.
    setWindowTitle(url.fileName().isEmpty() ? url.toDisplayString(QUrl::PreferLocalFile) : url.fileName());
    m_page = new QWidget(this);
    layout()->addWidget(m_page);
    fillPage(url);
    // Shown once it is filled, so a video host opens its file after showMedia has connected the
    // failure and time handlers.
    m_page->show();
}

void FilePreviewWin::fillPage(const QUrl& url) {
    if (!url.isLocalFile()) {
        showMissing(url, MText::sysCantAccessFile());
        return;
    }
    const QString path = url.toLocalFile();
    const QFileInfo info(path);
    if (!info.exists()) {
        showMissing(url, MText::sysFileNotExist());
        return;
    }
    // Opened, not asked: permission bits do not tell what this process may read.
    if (QFile file(path); info.isFile() && !file.open(QIODevice::ReadOnly)) {
        showOther(path, MText::sysCantReadContentOfFile());
        return;
    }
    // Folders and other things that are not regular files skip the open test above and arrive here
    // as other.
    switch (kindOf(path, m_pool != nullptr)) {
    case Kind::text:
        showText(path);
        break;
    case Kind::image:
        showImage(path);
        break;
    case Kind::media:
        // kindOf does not say which kind of media it found, so the type is looked up again; video
        // decides whether a picture area is built.
        showMedia(url, mediaKind(QMimeDatabase().mimeTypeForFile(info), path) == MediaKind::video);
        break;
    // kindOf checks existence again, so a file that vanished since the test above ends here.
    case Kind::missing:
        showMissing(url, MText::sysFileNotExist());
        break;
    case Kind::other:
        showOther(path);
        break;
    }
}

void FilePreviewWin::showMissing(const QUrl& url, const QString& message) {
    m_kind = Kind::missing;
    auto* column = new QVBoxLayout(m_page);
    column->setContentsMargins(24, 24, 24, 24);
    column->addStretch(1);
    auto* icon = new QLabel(m_page);
    icon->setPixmap(MIcons::symbolPixmap(QStringLiteral("exclamationmark.triangle"), 48));
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    m_message = wrappedLabel(message, m_page);
    m_message->setObjectName(QStringLiteral("previewMessage"));
    QFont bold = m_message->font();
    bold.setBold(true);
    m_message->setFont(bold);
    column->addWidget(m_message);
    column->addWidget(wrappedLabel(url.toDisplayString(QUrl::PreferLocalFile), m_page));
    column->addStretch(1);
}

void FilePreviewWin::showText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Falls back before a layout is set on m_page: a widget takes one layout, and showOther
        // installs its own. showImage keeps the same order.
        showOther(path, MText::sysCantReadContentOfFile());
        return;
    }
    // Set after the file has opened; on the way out above, showOther records its own kind.
    m_kind = Kind::text;
    const QByteArray data = file.read(kTextLimit);
    m_heldBytes = data.size();
    // A file of exactly kTextLimit bytes is read whole and gets no notice; one byte more sets the
    // flag.
    m_textCut = file.size() > data.size();
    auto* column = new QVBoxLayout(m_page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (m_textCut) {
        m_message =
            new QLabel(Texts::textOnlyTheFirst1OfTheFileAreShown().arg(Int64::fileSizeText(kTextLimit)), m_page);
        m_message->setObjectName(QStringLiteral("previewMessage"));
        m_message->setContentsMargins(10, 6, 10, 6);
        column->addWidget(m_message);
    }
    m_text = new QPlainTextEdit(m_page);
    m_text->setObjectName(QStringLiteral("previewText"));
    m_text->setReadOnly(true);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QString text = decodedText(data);
    // Wrapping one very long line takes the layout minutes; such text scrolls sideways.
    m_text->setLineWrapMode(hasLineLongerThan(text, kWrapLimit) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    // Set after the wrap mode, so the text is not first laid out in a mode that would be slow for
    // it.
    m_text->setPlainText(text);
    column->addWidget(m_text, 1);
}

void FilePreviewWin::showImage(const QString& path) {
    QImageReader reader(path);
    // Turns the picture as its metadata asks, during read. The size asked below is the one before
    // turning, which makes no difference to the test because the limit is the same for both sides.
    reader.setAutoTransform(true);
    // A huge picture is decoded at a size a window can show.
    const QSize size = reader.size();
    // A picture twice the limit wide and as high as the limit is decoded at the limit by half of
    // it. A format that does not tell its size in advance is decoded in full.
    if (size.isValid() && (size.width() > kImageSideLimit || size.height() > kImageSideLimit))
        reader.setScaledSize(size.scaled(kImageSideLimit, kImageSideLimit, Qt::KeepAspectRatio));
    const QImage picture = reader.read();
    if (picture.isNull()) {
        showOther(path, MText::sysCantReadContentOfFile());
        return;
    }
    m_kind = Kind::image;
    // Counts the decoded pixels in memory, not the size of the file.
    m_heldBytes = picture.sizeInBytes();
    auto* column = new QVBoxLayout(m_page);
    column->setContentsMargins(8, 8, 8, 8);
    m_image = new FittedImage(QPixmap::fromImage(picture), m_page);
    m_image->setObjectName(QStringLiteral("previewImage"));
    column->addWidget(m_image, 1);
}

void FilePreviewWin::showMedia(const QUrl& url, bool video) {
    m_kind = Kind::media;
    // Made before the widgets, since the video host, the handlers and the controls below all refer
    // to it.
    m_player =
        std::make_unique<MPlayerViewModel>(*m_pool, url, std::nullopt, nullptr, MPlayerPlace::quickPlayer, true, 0);
    auto* column = new QVBoxLayout(m_page);
    column->setContentsMargins(0, 0, 0, 0);
    if (video && MPlayerView::canShowVideo()) {
        auto* box = new AspectBox(m_page);
        // The host opens the file once it is shown.
        m_video = new MPlayerView(url, *m_player, box);
        box->setContent(m_video);
        // The box is the connection's context, so the handler ends with the page while the core
        // lives on in the pool. The core must still serve this view model, or the size belongs to
        // another player. A video of 1920 x 1080 sets 0.5625; the width test avoids a division by
        // zero.
        connect(&m_player->player(), &PlayerCore::videoSizeReady, box, [this, box](double width, double height) {
            if (m_player && m_player->player().mPlayerViewModel == m_player.get() && width > 0)
                box->setAspect(height / width);
        });
        column->addWidget(box, 1);
    } else {
        // Sound, or video without OpenGL: the file card stands in for the picture. There is no
        // video host to open the file, so openMedia is called here.
        column->addWidget(fileHeader(url.toLocalFile(), m_page), 1);
        if (video)
            column->addWidget(wrappedLabel(Texts::textVideoCannotBeShownWithoutOpengl(), m_page));
        m_player->openMedia(url);
    }
    m_message = wrappedLabel(QString(), m_page);
    m_message->setObjectName(QStringLiteral("previewMessage"));
    m_message->hide();
    column->addWidget(m_message);
    // Tied to the label, so a failure reported by the core after the page is gone does not reach
    // it.
    connect(&m_player->player(), &PlayerCore::failedToOpen, m_message, [this](const QUrl&, const QString& reason) {
        m_message->setText(reason.isEmpty() ? MText::sysCantReadContentOfFile()
                                            : MText::sysCantReadContentOfFile() + u'\n' + reason);
        m_message->show();
    });
    column->addWidget(mediaControls(m_page));
}

QWidget* FilePreviewWin::mediaControls(QWidget* parent) {
    auto* bar = new QWidget(parent);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(14, 6, 14, 8);
    row->setSpacing(10);
    m_play = new QToolButton(bar);
    m_play->setObjectName(QStringLiteral("previewPlay"));
    m_play->setAutoRaise(true);
    m_play->setFocusPolicy(Qt::NoFocus);
    m_play->setIconSize(QSize(22, 22));
    // Uses m_player without a test: the button is part of the page, which releasePlayer deletes
    // before the view model. The slider's handlers rely on the same order.
    connect(m_play, &QToolButton::clicked, this, [this] { m_player->togglePlayPause(); });
    row->addWidget(m_play);
    m_slider = new QSlider(Qt::Horizontal, bar);
    m_slider->setObjectName(QStringLiteral("previewPosition"));
    m_slider->setAccessibleName(MText::sysPosition());
    m_slider->setRange(0, kSliderSteps);
    // Without the focus, arrow keys do not move the slider and so cannot cause a seek.
    m_slider->setFocusPolicy(Qt::NoFocus);
    // A click seeks where it was made, as on the other players' bars (the
    // base style would step by a page, a hundredth of a percent).
    auto* absolute = new AbsoluteClickStyle(m_slider->style());
    // setStyle does not take ownership, so the slider is made the parent that deletes the style.
    absolute->setParent(m_slider);
    m_slider->setStyle(absolute);
    // While a file is loading the change is still marked as manual, but no seek is sent to the
    // core.
    const auto seek = [this](double percent) {
        m_player->isManualSeek = true;
        if (!m_player->player().info().fileLoading)
            m_player->player().seekToPercent(percent, true);
    };
    // From here until the release refreshTime leaves the handle alone, so playback does not pull
    // it from under the mouse.
    connect(m_slider, &QSlider::sliderPressed, this, [this] { m_dragging = true; });
    connect(m_slider, &QSlider::valueChanged, this, [this, seek](int value) {
        // The player's own time updates move the slider quietly: a change here is a person's.
        const double percent = double(value) * 100.0 / kSliderSteps;
        // A value of half kSliderSteps gives 50 percent. This runs for each value passed during a
        // drag, so the player seeks along with the handle.
        m_player->setPercentage(percent);
        seek(percent);
    });
    connect(m_slider, &QSlider::sliderReleased, this, [this, seek] {
        m_dragging = false;
        // Where the handle was dropped, not the place a report of an earlier
        // seek of the drag wrote meanwhile.
        const double percent = double(m_slider->value()) * 100.0 / kSliderSteps;
        m_player->setPercentage(percent);
        seek(percent);
    });
    row->addWidget(m_slider, 1);
    m_time = new QLabel(bar);
    m_time->setObjectName(QStringLiteral("previewTime"));
    m_time->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    row->addWidget(m_time);
    connect(m_player.get(), &MPlayerViewModel::timeChanged, this, &FilePreviewWin::refreshTime);
    connect(m_player.get(), &MPlayerViewModel::playStateChanged, this, &FilePreviewWin::refreshPlayState);
    // Both are called once by hand, after the label, slider and button exist, so the bar is filled
    // before the first signal comes.
    refreshTime();
    refreshPlayState();
    return bar;
}

void FilePreviewWin::refreshTime() {
    // A signal can still come while releasePlayer is at work, when the page is gone but the view
    // model is not.
    if (!m_player || !m_time)
        return;
    m_time->setText(m_player->currentText() + QStringLiteral(" / ") + m_player->durationText());
    if (!m_dragging) {
        // Without the blocker setValue would emit valueChanged, whose handler would take
        // playback's own progress for a person's move and seek.
        const QSignalBlocker quiet(m_slider);
        // The reverse of the slider's formula, rounded to the nearest step: 50 percent gives half
        // of kSliderSteps.
        m_slider->setValue(int(std::lround(m_player->percentage() * kSliderSteps / 100.0)));
    }
}

void FilePreviewWin::refreshPlayState() {
    if (!m_player || !m_play)
        return;
    // The button shows what a click will do, not the present state. Any state other than paused
    // gets the pause icon.
    const bool paused = m_player->playState() == MPlayState::paused;
    m_play->setIcon(MIcons::symbolIcon(paused ? QStringLiteral("play.fill") : QStringLiteral("pause.fill")));
    m_play->setToolTip(paused ? MText::sysPlay() : MText::sysPause());
}

// Shared by showOther and the media page without a picture. It sets m_name and m_detail, so the
// parent must belong to m_page for clearPage to null them along with their widgets.
QWidget* FilePreviewWin::fileHeader(const QString& path, QWidget* parent) {
    const QFileInfo info(path);
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(24, 24, 24, 12);
    column->setSpacing(8);
    column->addStretch(1);
    auto* icon = new QLabel(box);
    icon->setPixmap(fileIcon(info, type).pixmap(96, 96));
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    m_name = wrappedLabel(info.fileName(), box);
    m_name->setObjectName(QStringLiteral("previewName"));
    QFont big = m_name->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() + 3);
    m_name->setFont(big);
    column->addWidget(m_name);
    QStringList details;
    // A folder also gets this card, and it is listed without a size.
    if (info.isFile())
        details << MText::sysSize() + QStringLiteral(": ") + Int64::fileSizeText(info.size());
    details << MText::sysType() + QStringLiteral(": ") + type.comment();
    m_detail = wrappedLabel(details.join(u'\n'), box);
    m_detail->setObjectName(QStringLiteral("previewDetail"));
    column->addWidget(m_detail);
    column->addStretch(1);
    return box;
}

void FilePreviewWin::showOther(const QString& path, const QString& message) {
    m_kind = Kind::other;
    auto* column = new QVBoxLayout(m_page);
    column->setContentsMargins(0, 0, 0, 24);
    column->addWidget(fileHeader(path, m_page), 1);
    if (!message.isEmpty()) {
        m_message = wrappedLabel(message, m_page);
        m_message->setObjectName(QStringLiteral("previewMessage"));
        column->addWidget(m_message);
    }
    m_open = new QPushButton(Texts::textOpenWithDefaultApplication(), m_page);
    m_open->setObjectName(QStringLiteral("previewOpenWithDefault"));
    // The path is captured by value, because the click comes long after the reference passed in
    // has ended.
    connect(m_open, &QPushButton::clicked, this, [path] { URL::open(path); });
    column->addWidget(m_open, 0, Qt::AlignHCenter);
}
