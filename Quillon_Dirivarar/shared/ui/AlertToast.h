// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QString>

class QPushButton;

#include <functional>
#include <optional>

// A short message shown over a window's content: how it is laid out, which
// icon and colour it carries, its texts and optional colour and font overrides.
// makeView() draws it in the layout of its display mode.
class AlertToast {
public:
    enum class BannerAnimation { slide, pop };

    struct DisplayMode {
        enum class Kind { banner, alert, hud };
        Kind kind = Kind::alert;
        BannerAnimation animation = BannerAnimation::slide; // banners only

        static DisplayMode alert() { return {Kind::alert}; }
        static DisplayMode hud() { return {Kind::hud}; }
        static DisplayMode banner(BannerAnimation animation) { return {Kind::banner, animation}; }
        bool operator==(const DisplayMode& other) const {
            return kind == other.kind && (kind != Kind::banner || animation == other.animation);
        }
    };

    struct AlertType {
        enum class Kind { complete, error, systemImage, image, loading, regular };
        Kind kind = Kind::regular;
        QColor color;
        QString name; // symbol or image name

        static AlertType complete(const QColor& color) { return {Kind::complete, color, {}}; }
        static AlertType error(const QColor& color) { return {Kind::error, color, {}}; }
        static AlertType systemImage(const QString& name, const QColor& color) {
            return {Kind::systemImage, color, name};
        }
        static AlertType image(const QString& name, const QColor& color) { return {Kind::image, color, name}; }
        static AlertType loading() { return {Kind::loading, {}, {}}; }
        static AlertType regular() { return {Kind::regular, {}, {}}; }
        bool operator==(const AlertType& other) const {
            return kind == other.kind && color == other.color && name == other.name;
        }
    };

    // A missing value means the layout's default.
    struct AlertStyle {
        std::optional<QColor> backgroundColor;
        std::optional<QColor> titleColor;
        std::optional<QColor> subTitleColor;
        std::optional<QFont> titleFont;
        std::optional<QFont> subTitleFont;
        bool operator==(const AlertStyle& other) const = default;
    };

    // A button under the texts; a click runs it and dismisses the toast.
    struct Action {
        QString title;
        std::function<void()> run;
    };

    AlertToast(DisplayMode displayMode, AlertType type, std::optional<QString> title = std::nullopt,
               std::optional<QString> subTitle = std::nullopt, std::optional<AlertStyle> style = std::nullopt);

    DisplayMode displayMode;
    AlertType type;
    std::optional<QString> title;
    std::optional<QString> subTitle;
    std::optional<AlertStyle> style;
    std::optional<Action> action;

    // The toast as a widget in the layout of its display mode.
    QFrame* makeView(QWidget* parent = nullptr) const;

    // The text a layout shows: the HUD and the banner look their texts up as
    // localisation keys; the alert shows them as written.
    static QString shownText(const QString& text, DisplayMode mode);
};

// The drawn toast: paints its backing shape and outline behind its content.
class AlertToastView : public QFrame {
    Q_OBJECT
public:
    enum class Shape { roundedBox, capsule };
    AlertToastView(const AlertToast& toast, QWidget* parent = nullptr);
    const AlertToast& toast() const { return m_toast; }
    // The action's button; null when the toast has none.
    QPushButton* actionButton() const { return m_actionButton; }

signals:
    // The action's button was clicked (the action has run).
    void actionTriggered();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildAlert();
    void buildHud();
    void buildBanner();
    QWidget* makeIcon(bool forHud);
    QPushButton* makeActionButton();

    AlertToast m_toast;
    Shape m_shape = Shape::roundedBox;
    QPushButton* m_actionButton = nullptr;
};
