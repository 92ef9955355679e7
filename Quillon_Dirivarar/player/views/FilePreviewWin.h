// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <QWidget>

#include <memory>

class MPlayerView;
class MPlayerViewModel;
class PlayerPool;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QToolButton;
class QuickLookPreviewController;

// The file preview window: shows the one item of its data source the way its
// type asks for. Text (subtitles, plain text, JSON...) as read-only text, at
// most the first kTextLimit bytes; pictures scaled to fit; audio and video
// through a core of the player pool with play/pause and a position slider;
// anything else, or a binary or unreadable file, by its icon, name, size and
// kind with a button that opens it in the desktop's application. A missing
// file says so. Escape or Space closes the window, which stops its player.
//
// The window does not own its data source: whoever sets it keeps it alive
// until it sets the next one (or none). The window is made once and reused for
// every file. Main thread only.
class FilePreviewWin : public QWidget {
    Q_OBJECT
public:
    enum class Kind { text, image, media, other, missing };

    // Text files are read this far; a longer one is shown cut, and says so.
    static constexpr qint64 kTextLimit = 4'000'000;
    // Text with a line longer than this many characters is not wrapped.
    static constexpr qsizetype kWrapLimit = 5000;
    // Pictures wider or higher than this are decoded scaled down to it.
    static constexpr int kImageSideLimit = 4096;
    // The first bytes looked at to tell a text file from a binary one.
    static constexpr qint64 kSniffBytes = 8192;

    // Without a pool, audio and video are shown as other files.
    explicit FilePreviewWin(PlayerPool* pool, QWidget* parent = nullptr);
    ~FilePreviewWin() override;

    // The source to ask for the item; the shown item is read again from it.
    void setDataSource(const QuickLookPreviewController* source);
    const QuickLookPreviewController* dataSource() const { return m_source; }
    // Shows the source's first item anew (nothing without a source).
    void reloadData();

    // How a file is shown: by its type from its name and content, a text type
    // holding NUL bytes counting as binary. Media only when it can be played.
    static Kind kindOf(const QString& path, bool canPlayMedia);

    Kind kind() const { return m_kind; }
    const QUrl& fileURL() const { return m_fileURL; }
    // Bytes of the file's content held for showing it (read text, decoded
    // picture); 0 for a file shown only by its name.
    qint64 heldBytes() const { return m_heldBytes; }
    bool isTextCut() const { return m_textCut; }

    // Parts of the shown page, for tests; absent where the kind has none.
    QPlainTextEdit* textView() const { return m_text; }
    QLabel* imageView() const { return m_image; }
    QLabel* messageText() const { return m_message; }
    QLabel* nameText() const { return m_name; }
    QLabel* detailText() const { return m_detail; }
    QPushButton* openButton() const { return m_open; }
    MPlayerViewModel* player() const { return m_player.get(); }
    MPlayerView* videoHost() const { return m_video; }
    QToolButton* playButton() const { return m_play; }
    QSlider* positionSlider() const { return m_slider; }

    static constexpr int kSliderSteps = 10000;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void clearPage();
    void releasePlayer();
    void showItem(const QUrl& url);
    void fillPage(const QUrl& url);
    void showMissing(const QUrl& url, const QString& message);
    void showText(const QString& path);
    void showImage(const QString& path);
    void showMedia(const QUrl& url, bool video);
    void showOther(const QString& path, const QString& message = {});
    QWidget* fileHeader(const QString& path, QWidget* parent);
    QWidget* mediaControls(QWidget* parent);
    void refreshTime();
    void refreshPlayState();

    PlayerPool* m_pool;
    const QuickLookPreviewController* m_source = nullptr;
    QUrl m_fileURL;
    Kind m_kind = Kind::missing;
    qint64 m_heldBytes = 0;
    bool m_textCut = false;
    bool m_sized = false;
    bool m_dragging = false;

    QWidget* m_page = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QLabel* m_image = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_detail = nullptr;
    QPushButton* m_open = nullptr;
    MPlayerView* m_video = nullptr;
    QToolButton* m_play = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_time = nullptr;
    std::unique_ptr<MPlayerViewModel> m_player;
};
