// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/ui/ValueBinding.h"

#include <QFontMetrics>
#include <QFrame>
#include <QString>
#include <QWidget>

class QScrollArea;

#include <functional>
#include <optional>

class QLabel;
class QVariantAnimation;
class ActivityIndicator;
class SectionChevron;

// The options of a section, the same for both forms.
struct ConfigurationSectionOptions {
    bool isUseAnimate = false;
    bool disableDefaultPadding = false;
    std::function<void()> headerClickHandler;
    QString headerClickHandlerIcon = QStringLiteral("arrow.forward");
    std::optional<QString> headerClickHandlerText;
    bool isSectionLoading = false;
};

// A collapsible block of settings under a rounded header bar. Clicking the bar
// folds or unfolds the block, or runs the header action instead when one is
// given. Whether it is folded belongs to the caller (usually a "config." key)
// and is kept equal to the section's own state in both directions.
class ConfigurationSection : public QWidget {
    Q_OBJECT
public:
    using Options = ConfigurationSectionOptions;

    enum class Indicator { none, chevronRight, chevronDown, progress };

    // A section that folds, bound to the caller's folded flag.
    ConfigurationSection(ValueBinding<bool> collapsedState, QWidget* header, QWidget* content, Options options = {},
                         QWidget* parent = nullptr);
    // A section that never folds.
    ConfigurationSection(QWidget* header, QWidget* content, Options options = {}, QWidget* parent = nullptr);

    bool isCollapsed() const { return m_isCollapsed; }
    bool collapsingDisabled() const { return m_collapsingDisabled; }
    // A click on the header runs the section's own action instead of folding.
    bool hasHeaderAction() const { return bool(m_options.headerClickHandler); }
    bool isHoveredHeader() const { return m_isHoveredHeader; }
    // Callers may pass a live condition, such as whether data is still being fetched.
    void setSectionLoading(bool loading);
    Indicator indicator() const;

    QWidget* headerBar() const { return m_headerBar; }
    QWidget* block() const { return m_block; }
    QLabel* headerAction() const { return m_action; }

    // A single click on the header bar.
    void headerTapped();

signals:
    void collapsedChanged(bool collapsed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(QWidget* header, QWidget* content);
    void setCollapsed(bool collapsed, bool animated);
    void refreshHeader();

    ValueBinding<bool> m_collapsedState;
    bool m_isCollapsed;
    bool m_collapsingDisabled;
    Options m_options;
    bool m_isHoveredHeader = false;
    QFrame* m_headerBar = nullptr;
    QWidget* m_block = nullptr;
    SectionChevron* m_chevron = nullptr;
    ActivityIndicator* m_progress = nullptr;
    QLabel* m_action = nullptr;
    QLabel* m_actionIcon = nullptr;
    QVariantAnimation* m_fade = nullptr;
};

// A column of sections in a scroll area that scrolls only up and down: the area
// keeps at least the width its content needs, so the column widens rather than
// cutting the sections at its right edge. Follows the content as it changes.
void keepAsWideAsItsContent(QScrollArea* scroll);

// A name for a narrow column's button, whole: broken at its blanks and before
// an opening bracket into lines no wider than `width` where it is wider (a
// longer piece keeps a line of its own), in place of one cut short with an
// ellipsis.
QString linesToFit(const QFontMetrics& metrics, const QString& text, int width);

// The standard header label: a symbol in a 12-point column, the title, an
// optional accessory, and an optional trailing detail. Texts are shown verbatim.
QWidget* configurationHeader(const QString& icon, const QString& title, const std::optional<QString>& detail = {},
                             QWidget* accessory = nullptr);

// A form row: a title beside a control.
class MFormLabel : public QWidget {
    Q_OBJECT
public:
    MFormLabel(const QString& title, QWidget* content, QWidget* parent = nullptr);
    QString title() const { return m_title; }
    QWidget* content() const { return m_content; }

private:
    QString m_title;
    QWidget* m_content;
};
