// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/SharedViewModifiers.h"

#include "shared/ui/UiColors.h"
#include "shared/ui/ViewOverlay.h"
#include "velkkit/Colours.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

void strokeRoundedRect(QPainter& painter, const QRectF& bounds, double radius, const QColor& color, double width) {
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double inset = width / 2;
    const QRectF rect = bounds.adjusted(inset, inset, -inset, -inset);
    if (radius <= 0)
        painter.drawRect(rect);
    else
        painter.drawRoundedRect(rect, radius, radius);
}

class TapToUnfocus : public QObject {
public:
    explicit TapToUnfocus(QWidget* content) : QObject(content) {
        setObjectName(QStringLiteral("unfocusOnTap"));
        content->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressed = true;
        } else if (event->type() == QEvent::MouseButtonRelease && m_pressed) {
            m_pressed = false;
            if (auto* widget = qobject_cast<QWidget*>(watched))
                unfocusActiveField(widget)->send(UnfocusFieldAction::commit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_pressed = false;
};

// Lays a tab view's tabs out as one group centred above its pages.
class CenteredTabsStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_TabBar_Alignment)
            return Qt::AlignCenter;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    static CenteredTabsStyle* shared() {
        static QPointer<CenteredTabsStyle> style;
        if (!style)
            style = new CenteredTabsStyle;
        return style;
    }
};

const char* const unfocusProperty = "quillonUnfocusActiveField";
const char* const themedProperty = "quillonLightDarkApplied";

} // namespace

ViewOverlay* RoundedBorderModifier::apply(QWidget* content) const {
    const double radius = cornerRadius;
    return ViewOverlay::install(content, QStringLiteral("roundedBorder"), [radius](QPainter& painter, const QRectF& r) {
        strokeRoundedRect(painter, r, radius, UiColors::themed(QColor(0, 0, 0, 26), QColor(255, 255, 255, 26)), 1);
    });
}

void ShortKeyWordModifier::apply(QLabel* content) const {
    content->setContentsMargins(4, 2, 4, 2);
    UiColors::setThemedTextColor(content, &UiColors::primaryLabel);
    content->setBackgroundRole(QPalette::Window);
    content->setAutoFillBackground(true);
    RoundedBorderModifier{0}.apply(content);
}

void ShortKeyWordDescModifier::apply(QLabel* content) const {
    UiColors::setThemedTextColor(content, &UiColors::secondaryLabel);
    if (isInHelpPopup) {
        content->setMaximumHeight(QWIDGETSIZE_MAX);
        return;
    }
    content->setWordWrap(true);
    content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    const QMargins margins = content->contentsMargins();
    content->setMaximumHeight(2 * content->fontMetrics().lineSpacing() + margins.top() + margins.bottom());
}

ViewOverlay* ParameterWarningBorderModifier::apply(QWidget* content) const {
    const QString name = QStringLiteral("parameterWarning");
    if (!isActive) {
        ViewOverlay::remove(content, name);
        return nullptr;
    }
    const double radius = cornerRadius;
    const double width = lineWidth;
    return ViewOverlay::install(content, name, [radius, width](QPainter& painter, const QRectF& r) {
        strokeRoundedRect(painter, r, radius, NSColor::withAlpha(Qt::red, 0.9), width);
    });
}

ViewOverlay* TopBorderModifier::apply(QWidget* content) const {
    const double alpha = opacity;
    return ViewOverlay::install(content, QStringLiteral("topBorder"), [alpha](QPainter& painter, const QRectF& r) {
        const QColor color = NSColor::withAlpha(UiColors::themed(QColor(0xaa, 0xaa, 0xaa), Qt::black), alpha);
        painter.fillRect(QRectF(r.left(), r.top(), r.width(), 1), color);
    });
}

void TabViewStyleModifier::apply(QTabWidget* content) const {
    content->setDocumentMode(false);
    content->tabBar()->setExpanding(false);
    content->setStyle(CenteredTabsStyle::shared());
}

void LightDarkViewModifier::apply(QWidget* window) const {
    auto restyle = [target = QPointer<QWidget>(window)] {
        if (target)
            target->setPalette(UiColors::palette(isLightColorScheme()));
    };
    restyle();
    if (window->property(themedProperty).toBool())
        return;
    window->setProperty(themedProperty, true);
    UiColors::onThemeChanged(window, restyle);
}

UnfocusSubject* UnfocusSubject::shared() {
    static QPointer<UnfocusSubject> subject;
    if (!subject)
        subject = new UnfocusSubject(qApp);
    return subject;
}

UnfocusSubject* unfocusActiveField(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* subject = qvariant_cast<QObject*>(w->property(unfocusProperty)))
            return static_cast<UnfocusSubject*>(subject);
    }
    return UnfocusSubject::shared();
}

void setUnfocusActiveField(QWidget* widget, UnfocusSubject* subject) {
    widget->setProperty(unfocusProperty, QVariant::fromValue(static_cast<QObject*>(subject)));
}

void UnfocusOnTap::apply(QWidget* content) const {
    if (!content->findChild<QObject*>(QStringLiteral("unfocusOnTap"), Qt::FindDirectChildrenOnly))
        new TapToUnfocus(content);
}

void unfocusOnTap(QWidget* content) {
    UnfocusOnTap{}.apply(content);
}
