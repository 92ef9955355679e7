// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

#include <memory>

class FilePreviewWin;
class PlayerPool;
class QuickLookPreviewController;

// The application's file preview: one preview window, made on the first
// preview and reused for every file after it. The window does not own its
// data source, so the source of the file it shows is kept here until the next
// preview replaces it. The launch makes one and lends showQuickLookPreview to
// whoever shows a file. Main thread only.
class QuickLookPreview {
public:
    // Audio and video play through cores of the pool; without one they are
    // shown like any other file, with the button that opens them in the
    // desktop's application.
    explicit QuickLookPreview(PlayerPool* pool = nullptr);
    ~QuickLookPreview();
    QuickLookPreview(const QuickLookPreview&) = delete;
    QuickLookPreview& operator=(const QuickLookPreview&) = delete;

    // Shows the file in the preview window and brings the window to the front.
    void showQuickLookPreview(const QUrl& fileURL);

    // None before the first preview.
    FilePreviewWin* window() const { return m_window.get(); }
    const QuickLookPreviewController* controller() const { return m_controller.get(); }

    // The size the window opens with the first time.
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 520;

private:
    PlayerPool* m_pool;
    // Declared before the window, which asks it for the file: it goes last.
    std::unique_ptr<QuickLookPreviewController> m_controller;
    std::unique_ptr<FilePreviewWin> m_window;
};
