// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

// The privacy and rating view: a title with a shield (orange while anything
// is collected, green when nothing is), the texts that explain the switches,
// switches for usage analytics, crash reports and the local log, and a row
// asking for a rating whose button Return presses.
// The switches are bound to their settings: a switch writes its key at once,
// and a change of a key made anywhere else shows here at once, so two views
// alive together always agree. The rating row is left out for good when the
// view is made with hideRateButton (the feedback form does).
class RateView : public QWidget {
    Q_OBJECT
public:
    explicit RateView(QWidget* parent = nullptr) : RateView(false, parent) {}
    explicit RateView(bool hideRateButton, QWidget* parent = nullptr);

    bool isHideRateButton() const { return m_isHideRateButton; }
    // The fixed width of the explanatory texts.
    double infoWidth() const { return m_infoWidth; }

    QCheckBox* analyticsSwitch() const { return m_analytics; }
    QCheckBox* crashReportSwitch() const { return m_crashReport; }
    QCheckBox* localLoggerSwitch() const { return m_localLogger; }
    // Shows a new view in a popover at a global position; the popover goes
    // away when closed. Returns the view it holds.
    static RateView* popUp(QWidget* owner, const QPoint& at, bool hideRateButton = false);

    // None when the rating row is left out.
    QPushButton* rateButton() const { return m_rate; }
    // The shield's colour now.
    QColor shieldColor() const;

signals:
    // The user asked to rate the application; the popover opens the review
    // page, a view placed elsewhere decides where that leads.
    void rateRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();

    const bool m_isHideRateButton;
    const double m_infoWidth = 400.0;
    QCheckBox* m_analytics;
    QCheckBox* m_crashReport;
    QCheckBox* m_localLogger;
    QPushButton* m_rate = nullptr;
    QLabel* m_shield;
};
