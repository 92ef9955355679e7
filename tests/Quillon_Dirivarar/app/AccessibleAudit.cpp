// SPDX-License-Identifier: GPL-3.0-or-later
#include "Quillon_Dirivarar/app/AccessibleAudit.h"

#include "shared/ui/ButtonNames.h"
#include "shared/ui/Notices.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The roles a person operates; their name is what a screen reader says.
bool isOperatedControl(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::EditableText:
    case QAccessible::PageTab:
        return true;
    default:
        return false;
    }
}

// Rows and cells of a table or list are its data, read by their own texts.
bool holdsItsData(QAccessible::Role role) {
    return role == QAccessible::Table || role == QAccessible::List || role == QAccessible::Tree ||
           role == QAccessible::TreeItem || role == QAccessible::ListItem || role == QAccessible::Cell ||
           role == QAccessible::Row || role == QAccessible::ColumnHeader || role == QAccessible::RowHeader ||
           role == QAccessible::Document || role == QAccessible::MenuBar || role == QAccessible::PopupMenu;
}

bool isSpokenAsButton(QAccessible::Role role) {
    return role == QAccessible::PushButton || role == QAccessible::CheckBox || role == QAccessible::RadioButton ||
           role == QAccessible::ButtonMenu || role == QAccessible::ButtonDropDown ||
           role == QAccessible::ButtonDropGrid;
}

// Where a control sits: its window's class and the object names above it.
QString controlPlace(const QObject* object, const QString& window) {
    QStringList path;
    for (const QObject* at = object; at; at = at->parent()) {
        if (at->isWidgetType() && static_cast<const QWidget*>(at)->isWindow())
            break;
        if (!at->objectName().isEmpty() && !at->objectName().startsWith(QLatin1String("qt_")))
            path.prepend(at->objectName());
        if (path.size() >= 3)
            break;
    }
    const QString cls = object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("?");
    return window + QStringLiteral(": ") + cls + QStringLiteral(" [") + path.join(u'/') + u']';
}

// A button drawn by the program itself: a widget whose class says it is one.
bool isDrawnAsButton(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) ||
           QString::fromLatin1(widget->metaObject()->className()).endsWith(QLatin1String("Button"));
}

// A popup of the program's own, a window of the application's tree; a menu,
// a choice's list, a completer's list or a tip is part of its control.
bool isOwnPopup(const QWidget* window) {
    return window->windowType() == Qt::Popup && !qobject_cast<const QMenu*>(window) &&
           !qobject_cast<const QAbstractScrollArea*>(window) && !qobject_cast<const QLabel*>(window) &&
           !window->inherits("QComboBoxPrivateContainer");
}

// The words of the label a form shows before the field, without its colon.
QString formLabelOf(const QWidget* field) {
    QWidget* parent = field->parentWidget();
    if (!parent)
        return QString();
    for (QFormLayout* form : parent->findChildren<QFormLayout*>())
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(const_cast<QWidget*>(field)))) {
            QString words = label->text().simplified();
            words.remove(u'&');
            while (words.endsWith(u':') || words.endsWith(u'：'))
                words.chop(1);
            return words.trimmed();
        }
    return QString();
}

// A control set in a cell of a table or list: read with its row.
bool isInACell(const QObject* object) {
    for (const QObject* at = object; at && at->isWidgetType(); at = at->parent()) {
        const auto* widget = static_cast<const QWidget*>(at);
        if (widget->isWindow())
            return false;
        if (auto* view = qobject_cast<const QAbstractItemView*>(widget->parentWidget()); view && view->viewport() == widget)
            return true;
    }
    return false;
}

// A button's shown words, without its accelerator marks.
QString shownWords(const QAbstractButton* button) {
    QString words = button->text();
    words.remove(u'&');
    return words.simplified();
}

QStringList s_announced;

// Said unasked only as a notification.
void keepNotice(QAccessibleInterface* notice) {
    if (notice->role() == QAccessible::Notification)
        s_announced << notice->text(QAccessible::Name);
}

} // namespace

AccessibleAudit::~AccessibleAudit() {
    if (m_listening)
        Notices::setListener(nullptr);
}

void AccessibleAudit::listenForNotices() {
    s_announced.clear();
    m_listening = true;
    Notices::setListener(keepNotice);
}

const QStringList& AccessibleAudit::announced() {
    return s_announced;
}

QStringList AccessibleAudit::textsIn(QWidget* window) const {
    QStringList texts;
    std::function<void(QAccessibleInterface*, int)> gather = [&](QAccessibleInterface* node, int depth) {
        if (!node || !node->isValid() || depth > 60 || node->state().invisible)
            return;
        if (node->role() == QAccessible::StaticText)
            texts << node->text(QAccessible::Name);
        for (int i = 0, n = node->childCount(); i < n; ++i)
            gather(node->child(i), depth + 1);
    };
    gather(QAccessible::queryAccessibleInterface(window), 0);
    return texts;
}

bool AccessibleAudit::isGlyphOnly(const QString& name) {
    for (QChar c : name)
        if (c.isLetterOrNumber())
            return false;
    return true;
}

bool AccessibleAudit::isNumberOnly(const QString& name) {
    bool digit = false;
    for (QChar c : name.trimmed()) {
        if (c.isDigit())
            digit = true;
        else if (!c.isSpace() && !c.isPunct())
            return false;
    }
    return digit;
}

bool AccessibleAudit::isMarkup(const QString& text) {
    static const QRegularExpression tag(QStringLiteral(R"(<\s*/?\s*(p|br|b|i|u|a|img|span|div|font|table|tr|td|ul|ol|li|h[1-6]|qt|html|body|nobr|pre|code|small|big|em|strong)\b[^>]*>|&(nbsp|amp|lt|gt|quot|#\d+);)"),
                                          QRegularExpression::CaseInsensitiveOption);
    return tag.match(text).hasMatch();
}

bool AccessibleAudit::isCodeOnly(const QString& name) {
    static const QRegularExpression colour(QStringLiteral("^#[0-9A-Fa-f]{3,8}$"));
    // One word at most before a chord of modifiers and a key.
    static const QRegularExpression key(
        QStringLiteral("^(\\S+\\s+)?((Ctrl|Meta|Alt|Shift|Cmd|Super|⌘|⌥|⇧|⌃)\\+)+\\S+$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString trimmed = name.trimmed();
    // One letter of an alphabet; a syllable of Korean ("팁") is a word.
    const bool letter = trimmed.size() == 1 && (trimmed.at(0).isUpper() || trimmed.at(0).isLower());
    return letter || colour.match(trimmed).hasMatch() || key.match(trimmed).hasMatch();
}

void AccessibleAudit::walk(QAccessibleInterface* node, const QString& window, QSet<QObject*>& reached, int depth) {
    if (!node || !node->isValid() || depth > 60)
        return;
    if (node->state().invisible)
        return;
    if (QObject* object = node->object()) {
        if (object->isWidgetType() && !static_cast<QWidget*>(object)->isVisible()) {
            // What a hidden widget paints is hidden with it.
            walkHidden(node, controlPlace(object, window), depth);
            return;
        }
        reached.insert(object);
    }
    const QAccessible::Role role = node->role();
    const QString here = controlPlace(node->object(), window);
    // Markup is read out as it is: its tags and entities. A text's own words
    // are what it shows (an example of a template's code among them).
    for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description})
        if (const QString said = node->text(kind);
            isMarkup(said) && (kind == QAccessible::Description || isOperatedControl(role)))
            m_markup.insert(here + QStringLiteral(" \"") + said.left(80) + u'"');
    // A text that says nothing, reported as showing where its window never
    // shows it (laid out past the window's end).
    if (QObject* object = node->object(); object && object->isWidgetType() && role == QAccessible::StaticText &&
                                          node->text(QAccessible::Name).trimmed().isEmpty() &&
                                          node->text(QAccessible::Description).trimmed().isEmpty() &&
                                          !node->state().offscreen) {
        const auto* text = static_cast<QWidget*>(object);
        // A notice keeps its place for the words it will say.
        bool notice = false;
        for (const QWidget* at = text; at && !at->isWindow() && !notice; at = at->parentWidget())
            notice = Notices::isNotice(at);
        const QRect inWindow(text->mapTo(text->window(), QPoint(0, 0)), text->size());
        if (!notice && !inWindow.isEmpty() && !text->window()->rect().intersects(inWindow))
            m_showingHidden.insert(here + QStringLiteral(" (an empty text past its window's end)"));
    }
    // A line of a list the program builds of widgets (a caption of the
    // floating panel) is read by its words.
    if ((role == QAccessible::ListItem || role == QAccessible::Row) && node->object() &&
        node->object()->isWidgetType() && node->text(QAccessible::Name).trimmed().isEmpty())
        m_unnamed.insert(controlPlace(node->object(), window) + QStringLiteral(" (a line of a list)"));
    // A button of a form's row that opens its choices says the row's label.
    if (QObject* object = node->object(); object && object->isWidgetType() && qobject_cast<QAbstractButton*>(object) &&
                                          ButtonNames::opensChoices(static_cast<QAbstractButton*>(object))) {
        const QString label = formLabelOf(static_cast<QWidget*>(object));
        const QString name = node->text(QAccessible::Name).simplified();
        if (!label.isEmpty() && !name.contains(label))
            m_byValue.insert(controlPlace(object, window) + QStringLiteral(" \"") + name +
                             QStringLiteral("\" (row \"") + label + QStringLiteral("\")"));
        // Read by its row, it says the choice it shows after its name.
        const auto* button = static_cast<QAbstractButton*>(object);
        const QString choice = shownWords(button);
        if (ButtonNames::isWorded(choice) && !name.contains(choice) &&
            !node->text(QAccessible::Description).simplified().contains(choice) &&
            !node->text(QAccessible::Value).simplified().contains(choice))
            m_choiceUnsaid.insert(here + QStringLiteral(" \"") + name + QStringLiteral("\" shows \"") + choice + u'"');
        // Of symbols alone, it opens commands: it says what it does.
        const QString tip = ButtonNames::tipWords(button->toolTip());
        bool choices = false;
        QMenu* menu = nullptr;
        if (const auto* tool = qobject_cast<const QToolButton*>(button))
            menu = tool->menu();
        else if (const auto* push = qobject_cast<const QPushButton*>(button))
            menu = push->menu();
        if (menu)
            for (const QAction* entry : menu->actions())
                choices = choices || entry->isCheckable();
        if (!choices && !ButtonNames::isWorded(choice) && ButtonNames::isWorded(tip) && !name.contains(tip))
            m_byNeighbour.insert(here + QStringLiteral(" \"") + name + QStringLiteral("\" (does \"") + tip +
                                 QStringLiteral("\")"));
    }
    if (isOperatedControl(role)) {
        const QString name = node->text(QAccessible::Name).trimmed();
        const QString place = controlPlace(node->object(), window);
        if (name.isEmpty())
            m_unnamed.insert(place);
        else if (isGlyphOnly(name) || isCodeOnly(name))
            m_glyphOnly.insert(place + QStringLiteral(" \"") + name + u'"');
        else if (isNumberOnly(name))
            m_numberOnly.insert(place + QStringLiteral(" \"") + name + u'"');
        // A tab has no object of its own: its place is its bar's and its number.
        QString at = place;
        if (!node->object() && node->parent())
            at = controlPlace(node->parent()->object(), window) + QStringLiteral(" tab ") +
                 QString::number(node->parent()->indexOfChild(node) + 1);
        // Said with its role ("tab", "button"), a name is told apart from
        // another role's.
        // Its description is heard after it: two of one name and different
        // descriptions read apart.
        if (!name.isEmpty() && !m_readingTabPages && !isInACell(node->object()))
            m_namesMet.insert(QString::number(int(role), 16) + u'|' + name.simplified() + u'|' +
                                  node->text(QAccessible::Description).simplified(),
                              at);
    }
    // A view's cells are its data, read by row and column; the controls its
    // cells show come after them as widgets of their own, and are walked.
    if (holdsItsData(role)) {
        for (int i = node->childCount() - 1; i >= 0; --i) {
            QAccessibleInterface* child = node->child(i);
            if (!child || !child->object() || !child->object()->isWidgetType())
                break;
            walk(child, window, reached, depth + 1);
        }
        return;
    }
    for (int i = 0, n = node->childCount(); i < n; ++i)
        walk(node->child(i), window, reached, depth + 1);
}

void AccessibleAudit::walkHidden(QAccessibleInterface* node, const QString& place, int depth) {
    if (!node || !node->isValid() || depth > 60)
        return;
    for (int i = 0, n = node->childCount(); i < n; ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child || !child->isValid())
            continue;
        if (!child->object() && !child->state().invisible)
            m_showingHidden.insert(place + QStringLiteral(" \"") + child->text(QAccessible::Name) + u'"');
        walkHidden(child, place, depth + 1);
    }
}

void AccessibleAudit::audit(QWidget* window) {
    if (!window || !window->isVisible() || qobject_cast<QMenu*>(window))
        return;
    // A combo box's list, a tip: parts of the control that opened them. A
    // popup of the program's own (a sheet, a panel of options) and a dialog
    // that pops up are windows of their own, said as ones.
    if ((window->windowType() == Qt::Popup && !isOwnPopup(window)) || window->windowType() == Qt::ToolTip)
        return;
    const QString name = QString::fromLatin1(window->metaObject()->className());
    m_windows.insert(name);
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(window);
    // A screen reader meets the windows the application lists.
    if (QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
        own && application && application->indexOfChild(own) < 0)
        m_absentWindows.insert(name + QStringLiteral(" \"") + window->windowTitle() + u'"');
    // A screen reader says a window's role and name as it comes to the front:
    // "frame" or "dialog" and its title; "filler" is a panel of a window.
    if (own) {
        const QAccessible::Role role = own->role();
        if (role != QAccessible::Window && role != QAccessible::Dialog && role != QAccessible::AlertMessage)
            m_roleless.insert(name + QStringLiteral(" (role ") + QString::number(int(role), 16) + u')');
        const QString spoken = own->text(QAccessible::Name).trimmed();
        if (spoken.isEmpty() || isGlyphOnly(spoken))
            m_unnamedWindows.insert(name + QStringLiteral(" \"") + spoken + u'"' +
                                    (window->parentWidget()
                                         ? QStringLiteral(" opened from ") + controlPlace(window->parentWidget(), name)
                                         : QString()));
    }
    QSet<QObject*> reached;
    m_namesMet.clear();
    walk(own, name, reached, 0);
    for (const QString& said : m_namesMet.uniqueKeys()) {
        QStringList places = m_namesMet.values(said);
        if (places.size() < 2)
            continue;
        places.sort();
        m_shared.insert(name + QStringLiteral(": \"") + said.section(u'|', 1, 1) + QStringLiteral("\" at ") +
                        places.join(QStringLiteral(" | ")));
    }
    m_namesMet.clear();
    walkTabPages(window, name, reached);
    // A button a screen reader never meets, or meets as something else.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != window || !isDrawnAsButton(widget))
            continue;
        // A tab's close button is Qt's own, part of the tab in the tree (the
        // tab closes with the window's Close, Ctrl+W).
        if (qobject_cast<QTabBar*>(widget->parentWidget()))
            continue;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
        const bool operable = spoken && (isSpokenAsButton(spoken->role()) || spoken->role() == QAccessible::ComboBox);
        if (!operable || !reached.contains(widget)) {
            const auto* button = qobject_cast<const QAbstractButton*>(widget);
            const QString words = button ? button->text() + u'|' + button->toolTip() : widget->toolTip();
            m_outside.insert(controlPlace(widget, name) + QStringLiteral(" \"") + words + u'"');
        }
    }
}

void AccessibleAudit::walkTabPages(QWidget* window, const QString& name, QSet<QObject*>& reached) {
    // The project list's and the editors' tabs are windows' contents of their
    // own, each walked where it is opened.
    QList<QTabWidget*> sets;
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
        if (tabs->isVisible() && tabs->window() == window && !tabs->documentMode())
            sets << tabs;
    m_readingTabPages = true;
    for (QTabWidget* tabs : sets) {
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown || !tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                continue;
            {
                // Shown for the reading only: the choice of tab stays the person's.
                const QSignalBlocker quiet(tabs);
                tabs->setCurrentIndex(i);
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            if (QWidget* page = tabs->widget(i))
                walk(QAccessible::queryAccessibleInterface(page), name, reached, 1);
        }
        const QSignalBlocker quiet(tabs);
        tabs->setCurrentIndex(shown);
    }
    m_readingTabPages = false;
}

void AccessibleAudit::auditOpenWindows() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        audit(widget);
}

void AccessibleAudit::expectEveryControlNamed(int least) const {
    const auto listed = [](QStringList faults) {
        faults.sort();
        return faults.join(QStringLiteral("\n  ")).toStdString();
    };
    EXPECT_GE(m_windows.size(), least) << "windows read: " << listed(m_windows.values());
    EXPECT_TRUE(m_unnamed.isEmpty()) << "controls without a name:\n  " << listed(unnamed());
    EXPECT_TRUE(m_glyphOnly.isEmpty()) << "controls named only by a symbol, a colour code or a key:\n  "
                                       << listed(glyphOnly());
    EXPECT_TRUE(m_roleless.isEmpty()) << "windows that are neither a frame nor a dialog:\n  "
                                      << listed(windowsWithoutRole());
    EXPECT_TRUE(m_unnamedWindows.isEmpty()) << "windows and alerts without a name:\n  " << listed(windowsUnnamed());
    EXPECT_TRUE(m_outside.isEmpty()) << "buttons missing from the accessibility tree:\n  " << listed(outsideTheTree());
    EXPECT_TRUE(m_absentWindows.isEmpty())
        << "windows the application's tree does not list:\n  " << listed(windowsOutsideTheTree());
    EXPECT_TRUE(m_showingHidden.isEmpty())
        << "parts reported as showing while their widget is hidden:\n  " << listed(showingWhileHidden());
    EXPECT_TRUE(m_byValue.isEmpty()) << "choices read by their value, not their row's label:\n  "
                                     << listed(readByTheirValue());
    EXPECT_TRUE(m_choiceUnsaid.isEmpty()) << "choices that do not say the choice they show:\n  "
                                          << listed(choiceUnsaid());
    EXPECT_TRUE(m_numberOnly.isEmpty()) << "controls named by a number alone:\n  " << listed(numberOnly());
    EXPECT_TRUE(m_markup.isEmpty()) << "names or descriptions said as markup:\n  " << listed(markup());
    EXPECT_TRUE(m_shared.isEmpty()) << "names two controls of one window share:\n  " << listed(shared());
    EXPECT_TRUE(m_byNeighbour.isEmpty()) << "buttons of commands read by a title beside them:\n  "
                                         << listed(readByTheirNeighbour());
}
