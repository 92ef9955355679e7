// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/MacOSKit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

namespace MacOSKit {
namespace {

bool isModalWindow(const QWidget* widget) {
    return widget && widget->isWindow() && widget->windowModality() != Qt::NonModal &&
           widget->windowType() != Qt::Popup && widget->windowType() != Qt::ToolTip;
}

// Whether the modal window keeps the person from the window: the whole
// application's, or the window it belongs to.
bool blocks(const QWidget* modal, const QWidget* window) {
    if (!modal || modal == window)
        return false;
    if (modal->windowModality() == Qt::ApplicationModal)
        return true;
    for (const QWidget* up = modal->parentWidget(); up; up = up->parentWidget())
        if (up->window() == window)
            return true;
    return false;
}

// Whether the widget is a field an item view opened in a cell (or a part of
// one): the view's delegate closes it when it hears that it lost the keys.
bool inItemViewEditor(const QWidget* widget) {
    for (const QWidget* up = widget; up && !up->isWindow(); up = up->parentWidget()) {
        const QWidget* parent = up->parentWidget();
        const auto* view = parent ? qobject_cast<const QAbstractItemView*>(parent->parentWidget()) : nullptr;
        if (view && view->viewport() == parent)
            return true;
    }
    return false;
}

class KeyboardReturn : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            if (auto* window = qobject_cast<QWidget*>(watched); isModalWindow(window))
                noteShown(window);
            break;
        case QEvent::Hide:
            if (auto* window = qobject_cast<QWidget*>(watched); window && m_left.contains(window))
                giveBackAfter(window);
            break;
        case QEvent::FocusOut: {
            // The keys went to a modal window over the field's window: the
            // field stays as it is, open, for the keys to come back to it.
            auto* widget = qobject_cast<QWidget*>(watched);
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason && widget &&
                inItemViewEditor(widget) && blocks(QApplication::activeModalWidget(), widget->window()))
                return true;
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    struct Left {
        QPointer<QWidget> widget;
        // The windows shown as the modal window opened: a window its answer
        // opens keeps the keyboard it takes.
        QList<QPointer<QWidget>> windowsThen;
    };

    static bool holdsKeys(const QWidget* widget) {
        return widget && widget->isVisible() && widget->isEnabled();
    }

    void noteShown(QWidget* modal) {
        QWidget* from = QApplication::focusWidget();
        // Between a question and the one that follows it the keyboard is
        // nowhere yet (or still in the one that went): the place is the
        // first one's.
        if (!holdsKeys(from) || from->window() == modal || !from->window()->isVisible())
            from = m_pending;
        if (!holdsKeys(from) || from->window() == modal)
            return;
        Left left{from, {}};
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != modal)
                left.windowsThen.append(top);
        if (!m_left.contains(modal))
            connect(modal, &QObject::destroyed, this, [this, modal] { m_left.remove(modal); });
        m_left.insert(modal, left);
        m_pending = nullptr;
    }

    void giveBackAfter(QWidget* modal) {
        const Left left = m_left.take(modal);
        disconnect(modal, &QObject::destroyed, this, nullptr);
        m_pending = left.widget;
        // Once the answer has run: it may open a window, move the keyboard
        // itself or ask the next question.
        QTimer::singleShot(0, this, [this, left] {
            if (m_pending != left.widget)
                return;
            m_pending = nullptr;
            giveBack(left);
        });
    }

    void giveBack(const Left& left) {
        QWidget* to = left.widget;
        if (!holdsKeys(to))
            return;
        QWidget* window = to->window();
        if (QWidget* modal = QApplication::activeModalWidget(); modal && blocks(modal, window)) {
            // A question still open over it gives it back when it goes.
            if (!m_left.contains(modal)) {
                connect(modal, &QObject::destroyed, this, [this, modal] { m_left.remove(modal); });
                m_left.insert(modal, left);
            }
            return;
        }
        if (QWidget* now = QApplication::focusWidget(); holdsKeys(now) && now != to) {
            if (now->window() == window)
                return; // moved within the window by the answer
            bool shownThen = false;
            for (const QPointer<QWidget>& top : left.windowsThen)
                shownThen = shownThen || top == now->window();
            if (!shownThen)
                return; // in a window the answer opened
        }
        // A field takes the keys back as from a window switch: its caret and
        // selection stay as they were.
        to->setFocus(Qt::ActiveWindowFocusReason);
        window->activateWindow();
    }

    QHash<QWidget*, Left> m_left;
    QPointer<QWidget> m_pending;
};

constexpr const char* heldBackProperty = "velkKeysHeldBack";

// The buttons of a question nobody asked for take no key until its window
// is the active one by the person's doing.
class HeldBackButtons : public QObject {
public:
    HeldBackButtons(QDialog* question, QPushButton* defaultButton)
        : QObject(question), m_question(question), m_default(defaultButton) {
        question->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_question && event->type() == QEvent::WindowActivate)
            release();
        return false;
    }

private:
    void release() {
        m_question->removeEventFilter(this);
        m_question->setProperty(heldBackProperty, false);
        for (QPushButton* button : m_question->findChildren<QPushButton*>()) {
            button->setFocusPolicy(Qt::StrongFocus);
            button->setAutoDefault(true);
        }
        if (m_default) {
            m_default->setDefault(true);
            m_default->setFocus(Qt::ActiveWindowFocusReason);
        }
        deleteLater();
    }

    QDialog* m_question;
    QPointer<QPushButton> m_default;
};

constexpr const char* listOnlyProperty = "velkChosenInTheListOnly";

// The closed box of a choice that asks: a stepping key opens the list, the
// wheel goes to the page around it.
class ListOnlyChoice : public QObject {
public:
    explicit ListOnlyChoice(QComboBox* box) : QObject(box), m_box(box) { box->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_box || m_box->view()->isVisible())
            return false;
        if (event->type() == QEvent::Wheel) {
            // Not taken: it goes on up to the page's scroll area.
            event->ignore();
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            m_box->showPopup();
            return true;
        default:
            break;
        }
        const QString text = key->text();
        if (text.isEmpty() || !text.at(0).isPrint() || text.at(0).isSpace())
            return false;
        m_box->showPopup();
        m_box->view()->keyboardSearch(text);
        return true;
    }

private:
    QComboBox* m_box;
};

} // namespace

void chooseOnlyInTheList(QComboBox* box) {
    if (!box || box->property(listOnlyProperty).toBool())
        return;
    box->setProperty(listOnlyProperty, true);
    box->setFocusPolicy(Qt::StrongFocus);
    new ListOnlyChoice(box);
}

void followKeyboard() {
    static QPointer<KeyboardReturn> follower;
    if (follower || !QCoreApplication::instance())
        return;
    follower = new KeyboardReturn(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(follower);
}

void showWithoutTakingKeyboard(QWidget* window) {
    if (!window || window->isVisible())
        return;
    // A user time of zero, which some window managers let pass for a new
    // window of the program that has the keyboard, and a window that takes
    // no focus while it is mapped. It takes the keyboard again once it
    // shows, for the person's click.
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->winId();
    QWindow* handle = window->windowHandle();
    if (handle)
        handle->setFlag(Qt::WindowDoesNotAcceptFocus, true);
    window->show();
    window->setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (handle)
        QTimer::singleShot(1000, handle, [handle] { handle->setFlag(Qt::WindowDoesNotAcceptFocus, false); });
}

void askUnasked(QDialog* question) {
    if (!question)
        return;
    question->setWindowModality(Qt::NonModal);
    question->setAttribute(Qt::WA_DeleteOnClose);
    question->setProperty(heldBackProperty, true);
    const QList<QPushButton*> buttons = question->findChildren<QPushButton*>();
    for (QPushButton* button : buttons)
        button->setFocusPolicy(Qt::NoFocus);
    showWithoutTakingKeyboard(question);
    // A box makes its first accepting button the default as it shows: the
    // default is read once it has shown, and held back.
    QPushButton* defaultButton = nullptr;
    for (QPushButton* button : question->findChildren<QPushButton*>()) {
        if (button->isDefault())
            defaultButton = button;
        button->setFocusPolicy(Qt::NoFocus);
        button->setDefault(false);
        button->setAutoDefault(false);
        if (button->hasFocus() || question->focusWidget() == button)
            button->clearFocus();
    }
    new HeldBackButtons(question, defaultButton);
}

} // namespace MacOSKit
