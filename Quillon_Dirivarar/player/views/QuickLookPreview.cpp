// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/views/QuickLookPreview.h"

#include "player/views/FilePreviewWin.h"

#include "shared/Utility.h"

// Makes the preview window on the first request and afterwards only hands it a new source, so one
// window, with the size the user gave it, serves later files.
QuickLookPreview::QuickLookPreview(PlayerPool* pool) : m_pool(pool) {}

// Defined here because unique_ptr needs the complete types to delete them.
QuickLookPreview::~QuickLookPreview() = default;

void QuickLookPreview::showQuickLookPreview(const QUrl& fileURL) {
    auto source = std::make_unique<QuickLookPreviewController>(fileURL);
    if (!m_window) {
        m_window = std::make_unique<FilePreviewWin>(m_pool);
        m_window->resize(kWidth, kHeight);
    }
    // The window takes the new source before the old one goes.
    m_window->setDataSource(source.get());
    m_controller = std::move(source);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
