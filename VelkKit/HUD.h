// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>

class QLabel;
class HUDSpinner;

// The kit's HUD: a small transient status panel at the top of a view, with a
// message and, optionally, a spinning progress indicator. Main thread only.
//
//   HUDManager hud;
//   uses(window->centralWidget(), hud, HUDOptions::standard());
//   hud.show(tr("Saving…"));      // panel with spinner, stays
//   hud.hide(tr("Saved"));        // final text without spinner, gone after 1.5 s
//
// Any later show(), update() or hide() withdraws a pending timed hide, so a
// panel shown again is not taken away by an earlier final message.
class HUDManager : public QObject {
    Q_OBJECT
public:
    // Runs the action once after the delay unless the context is gone. The
    // default uses a single-shot timer; tests hand in a clock they move by hand.
    using Scheduler = std::function<void(std::chrono::milliseconds, QObject* context, std::function<void()>)>;

    // How long a final message of hide(text) stays.
    static constexpr std::chrono::milliseconds finalMessageDuration{1500};

    explicit HUDManager(Scheduler scheduler = {}, QObject* parent = nullptr);

    QString message() const { return m_message; }
    bool isPresented() const { return m_isPresented; }
    bool showsProgress() const { return m_showsProgress; }

    // Presents the panel with the message and the spinner.
    void show(const QString& message);
    // The same as show(): replaces the message of a shown panel.
    void update(const QString& message);
    // Hides the panel; message and spinner choice are kept.
    void hide();
    // Shows a final message without the spinner and hides the panel
    // finalMessageDuration later.
    void hide(const QString& message);

signals:
    // Sent on every write of the presented flag (also when it stays the same).
    void presentedChanged(bool isPresented);

private:
    void setPresented(bool presented);
    void withdrawPendingHide() { ++m_hideGeneration; }

    Scheduler m_scheduler;
    QString m_message;
    bool m_isPresented = false;
    bool m_showsProgress = true;
    quint64 m_hideGeneration = 0;
};

// The look of a HUD; every caller states it in full, or starts from standard().
struct HUDOptions {
    bool showsProgressView = true; // the spinner may show at all
    QFont font;
    QColor foregroundColor;
    QColor backgroundColor;
    qreal verticalPadding = 0;      // inset above and below the content
    qreal horizontalPadding = 0;    // inset left and right of the content
    qreal hudHorizontalPadding = 0; // margin of the panel inside its host
    qreal cornerRadius = 0;
    QColor shadowColor;
    qreal shadowRadius = 0;
    QSizeF shadowOffset;
    qreal slideDownOffset = 0; // distance of the panel from the host's top
    bool hidesOnTap = false;
    bool animated = false;
    bool isVertical = false;      // spinner above (true) or beside the message
    bool disablesContent = false; // the host's content is disabled while shown
    QColor contentCoverColor;     // laid over the host while shown; clear for none

    // A dark rounded panel with white text, 12 points below the host's top,
    // hidden by a tap, animated, horizontal, host left enabled and uncovered.
    static HUDOptions standard();
};

// The panel itself. Placed by uses(); it can also stand alone, and then sits
// 100 points above its place while hidden.
class HUD : public QWidget {
    Q_OBJECT
public:
    HUD(HUDManager& manager, const HUDOptions& options, QWidget* parent = nullptr);

    const HUDOptions& options() const { return m_options; }
    QLabel* messageLabel() const { return m_message; }
    // Whether the spinner is part of the panel now.
    bool showsSpinner() const;
    // The spinner's colour as it is drawn now.
    QColor spinnerColor() const;
    // Reads the manager again (message, spinner, offset).
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class HUDViewModifier;
    bool isLightScheme() const;

    QPointer<HUDManager> m_manager;
    bool m_placedByModifier = false;
    HUDOptions m_options;
    HUDSpinner* m_spinner;
    QLabel* m_message;
};

// What uses() puts on a host: the panel at the top of the host and, while the
// panel is presented, the cover colour over the host and the host's content
// disabled (when the options ask for it). Owned by the host.
class HUDViewModifier : public QObject {
    Q_OBJECT
public:
    HUDViewModifier(QWidget* host, HUDManager& manager, const HUDOptions& options);

    HUD* hud() const { return m_hud; }
    QWidget* cover() const { return m_cover; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    void place();

    QWidget* m_host;
    QPointer<HUDManager> m_manager;
    HUDOptions m_options;
    QWidget* m_cover;
    HUD* m_hud;
    QList<QPointer<QWidget>> m_disabledByUs;
};

// Lays a HUD driven by the manager over the host.
HUDViewModifier* uses(QWidget* host, HUDManager& manager, const HUDOptions& options);
