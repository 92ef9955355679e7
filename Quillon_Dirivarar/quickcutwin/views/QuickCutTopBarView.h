// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "media/views/MediaProbeInfoView.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;
class QuickCutViewModel;

// The bar above the preview: the media's file name (a click shows the file in
// the file manager), the media information button with its pop-up and the
// session folder button ("audio.wav" shown selected, or the folder itself
// while the file is missing).
class QuickCutTopBarView : public QWidget {
    Q_OBJECT
public:
    // reveal shows a file or folder selected in the file manager.
    QuickCutTopBarView(QuickCutViewModel& session, std::function<void(const QString& path)> reveal,
                       QWidget* parent = nullptr);

    bool isHover() const { return m_hover; }
    // The information pop-up is open (the session's isFoldProbeInfo).
    bool isInfoShown() const { return m_popup && m_popup->isVisible(); }
    QWidget* mediaName() const { return m_name; }
    QToolButton* infoButton() const { return m_info; }
    QToolButton* folderButton() const { return m_folder; }
    MediaProbeInfoView* infoView() const { return m_infoView; }

    void toggleInfo();
    void revealMedia();
    void revealSessionFolder();
    void setHover(bool hover);

private:
    void refreshName();
    void refreshInfo();

    QuickCutViewModel& m_session;
    std::function<void(const QString&)> m_reveal;
    QWidget* m_name = nullptr;
    QLabel* m_symbol = nullptr;
    QLabel* m_fileName = nullptr;
    QToolButton* m_info = nullptr;
    QToolButton* m_folder = nullptr;
    QPointer<QWidget> m_popup;
    QPointer<MediaProbeInfoView> m_infoView;
    bool m_hover = false;
};
