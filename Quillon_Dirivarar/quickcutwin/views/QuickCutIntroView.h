// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QuickCutViewModel;

namespace SettingsKey {
// Where the introduction's contact line writes to.
SETTINGS_KEY(QString, quickcut_contact_email, QStringLiteral("support@quillon.app"))
} // namespace SettingsKey

// The introduction page of the QuickCut window: the steps of a cut, the cache
// folder (where the extracted audio, the cut list and the exports go) with
// its choice, whether the page shows each time the window opens, and the
// button that picks the media. Shown for a cache folder that failed, it has
// no media button and the folder button is the default one.
class QuickCutIntroView : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        // The folder dialog; the choice goes to the session.
        std::function<void()> chooseCacheFolder;
        // The media picker (the window's open command).
        std::function<void()> chooseMedia;
        // Hands an address ("mailto:...") to the desktop.
        std::function<void(const QString& address)> openAddress;
    };
    QuickCutIntroView(QuickCutViewModel& session, Actions actions, QWidget* parent = nullptr);

    QPushButton* folderButton() const { return m_folderButton; }
    QPushButton* mediaButton() const { return m_mediaButton; }
    QCheckBox* showPageCheck() const { return m_showPage; }
    QLabel* folderText() const { return m_folderText; }
    QLabel* contactLine() const { return m_contact; }
    bool isHoverEmail() const { return m_hoverEmail; }
    void setHoverEmail(bool hover);

    // The buttons Return presses, in order; the first one shown acts.
    QList<QPushButton*> defaultButtons() const;
    // Presses the default button; false when none is shown.
    bool pressDefault();

private:
    void refresh();

    QuickCutViewModel& m_session;
    Actions m_actions;
    QLabel* m_folderText = nullptr;
    QPushButton* m_folderButton = nullptr;
    QCheckBox* m_showPage = nullptr;
    QLabel* m_contact = nullptr;
    QPushButton* m_mediaButton = nullptr;
    bool m_hoverEmail = false;
};
