// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quickcutwin/views/QuickCutIntroView.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class MPlayerViewModel;
class QScrollArea;
class QStackedLayout;
class QuickCutBottomView;
class QuickCutInspectorView;
class QuickCutPlayer;
class QuickCutPreviewView;
class QuickCutTopBarView;
class QuickCutViewModel;

// The root view of the QuickCut window: the introduction while the session
// asks for it or has no media, else the top bar, the preview and (once the
// player has started) the bottom bar. Under them lies the key catcher, which
// takes the keyboard back whenever the session asks, and over them the
// session's toasts.
class QuickCutView : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        QuickCutIntroView::Actions intro;
        std::function<void(const QString& path)> reveal;
    };
    QuickCutView(QuickCutViewModel& session, MPlayerViewModel& playerViewModel, QuickCutPlayer& player, Actions actions,
                 QWidget* parent = nullptr);

    // The editing layout is shown (media loaded, no introduction).
    bool isEditing() const;
    QuickCutIntroView* introView() const { return m_intro; }
    QuickCutTopBarView* topBar() const { return m_topBar; }
    QuickCutPreviewView* preview() const { return m_preview; }
    QuickCutBottomView* bottomBar() const { return m_bottom; }
    QuickCutInspectorView* inspector() const { return m_inspector; }
    QWidget* keyCatcher() const { return m_keyCatcher; }
    bool isToastShown() const { return m_toastShown; }
    const QString& toastText() const { return m_toastText; }

    void focusKeyCatcher();

signals:
    void toastChanged();

private:
    void refresh();
    void buildEditing();
    void showToast(const QString& text);

    QuickCutViewModel& m_session;
    MPlayerViewModel& m_playerViewModel;
    QuickCutPlayer& m_player;
    Actions m_actions;
    QStackedLayout* m_pages = nullptr;
    QScrollArea* m_introScroll = nullptr;
    QuickCutIntroView* m_intro = nullptr;
    QWidget* m_editing = nullptr;
    QuickCutTopBarView* m_topBar = nullptr;
    QuickCutPreviewView* m_preview = nullptr;
    QuickCutBottomView* m_bottom = nullptr;
    QuickCutInspectorView* m_inspector = nullptr;
    QWidget* m_keyCatcher = nullptr;
    bool m_toastShown = false;
    QString m_toastText;
};
