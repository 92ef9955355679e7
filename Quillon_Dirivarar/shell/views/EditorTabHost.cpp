// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/views/EditorTabHost.h"

#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// A page in a window of its own; closing the window closes the page, unless
// the page was taken back into the tabs first.
class DetachedPageWindow : public QWidget {
public:
    // Adding the page to the layout makes it a child of this window, so it is deleted along with
    // the window unless it moves out first.
    DetachedPageWindow(QWidget* page, const QString& title, std::function<void()> moveBack)
        : QWidget(nullptr, Qt::Window), m_page(page) {
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(QStringLiteral("DetachedPageWindow"));
        setWindowTitle(title);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* bar = new QToolBar(this);
        QAction* back = bar->addAction(Texts::textMoveToMainWindow(), this, std::move(moveBack));
        back->setObjectName(QStringLiteral("moveToMainWindow"));
        back->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
        // The window holds the action as well, so the shortcut does not depend on the toolbar
        // being visible.
        addAction(back);
        layout->addWidget(bar);
        layout->addWidget(page);
        // A page that comes out of a tab stack may still be hidden.
        page->show();
        resize(900, 600);
    }

protected:
    // A close() made by the program is not spontaneous and skips the question, which closePage
    // relies on. Ignoring the event keeps both window and page.
    void closeEvent(QCloseEvent* event) override {
        // The frame's close is the person's; the page still in here may ask.
        if (event->spontaneous() && m_page && m_page->parentWidget() == this && !EditorTabHost::pageMayClose(m_page)) {
            event->ignore();
            return;
        }
        QWidget::closeEvent(event);
    }

private:
    QPointer<QWidget> m_page;
};

} // namespace

EditorTabHost::EditorTabHost(QWidget* home, const QString& homeTitle, QWidget* parent)
    : QTabWidget(parent), m_home(home) {
    setObjectName(QStringLiteral("EditorTabHost"));
    setDocumentMode(true);
    setTabsClosable(true);
    setMovable(true);
    addTab(home, homeTitle);
    // The project list stays: its tab has no close button.
    tabBar()->setTabButton(0, QTabBar::RightSide, nullptr);
    tabBar()->setTabButton(0, QTabBar::LeftSide, nullptr);
    // With the project list alone there is nothing to choose between.
    tabBar()->setVisible(false);
    tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QTabWidget::tabCloseRequested, this, &EditorTabHost::closeTab);
    connect(tabBar(), &QWidget::customContextMenuRequested, this, &EditorTabHost::showTabMenu);
    // A double click beside the tabs gives index -1 and so a null widget; that and the project
    // list both have an empty key and are passed over.
    connect(tabBar(), &QTabBar::tabBarDoubleClicked, this, [this](int index) {
        if (const QString key = keyOf(widget(index)); !key.isEmpty())
            detachPage(key);
    });
    // The count includes the project list, so the bar appears from the first page in a tab
    // onwards.
    connect(this, &EditorTabHost::pagesChanged, this, [this] { tabBar()->setVisible(count() > 1); });
}

EditorTabHost::~EditorTabHost() {
    // The pages in tabs go with the widget tree, after this object's members:
    // they must not report back here.
    for (const QPointer<QWidget>& open : std::as_const(m_pages))
        if (open)
            disconnect(open, nullptr, this, nullptr);
    // These windows have no parent that would delete them, and each takes its page along. The
    // pages had to be disconnected first, or their destroyed handler would change m_windows during
    // this loop.
    for (const QPointer<QWidget>& window : std::as_const(m_windows))
        delete window.data();
}

// The page may be null only if the key is already open. The caller must go on with the returned
// widget, since its own page may be about to be deleted.
QWidget* EditorTabHost::openPage(const QString& key, const QString& title, QWidget* page) {
    if (QWidget* open = m_pages.value(key)) {
        if (page && page != open)
            page->deleteLater();
        if (QWidget* window = m_windows.value(key)) {
            window->show();
            window->raise();
            window->activateWindow();
        } else {
            setCurrentWidget(open);
        }
        return open;
    }
    // The key is stored on the page and in the map before the tab is added, because changing the
    // current tab emits a signal whose listeners may ask for currentKey().
    page->setProperty("pageKey", key);
    page->setWindowTitle(title);
    m_pages.insert(key, page);
    setCurrentIndex(addTab(page, title));
    // A page that renames itself (the media it now holds) renames its tab
    // and its window.
    connect(page, &QWidget::windowTitleChanged, this, [this, key](const QString& now) {
        QWidget* open = m_pages.value(key);
        if (!open)
            return;
        // A page in a window of its own has no tab, and indexOf gives -1.
        if (const int index = indexOf(open); index >= 0)
            setTabText(index, now);
        if (QWidget* window = m_windows.value(key))
            window->setWindowTitle(now);
    });
    // This also covers a page that dies with its window when the frame is closed, a path that does
    // not go through closePage. Only the key is used, as the page is already being destroyed.
    connect(page, &QObject::destroyed, this, [this, key] {
        m_pages.remove(key);
        m_windows.remove(key);
        emit pagesChanged();
    });
    emit pagesChanged();
    return page;
}

QWidget* EditorTabHost::page(const QString& key) const {
    return m_pages.value(key);
}

QWidget* EditorTabHost::windowOf(const QString& key) const {
    return m_windows.value(key);
}

QStringList EditorTabHost::pageKeys() const {
    QStringList keys;
    for (auto it = m_pages.cbegin(); it != m_pages.cend(); ++it)
        if (it.value())
            keys << it.key();
    // QHash has no fixed order; sorting makes the result repeatable.
    keys.sort();
    return keys;
}

void EditorTabHost::detachPage(const QString& key) {
    QWidget* open = m_pages.value(key);
    if (!open || m_windows.value(key))
        return;
    // removeTab does not delete the page; the new window then adopts it.
    removeTab(indexOf(open));
    // Capturing this is sound because the host deletes its windows in its destructor.
    auto* window = new DetachedPageWindow(open, open->windowTitle(), [this, key] { attachPage(key); });
    m_windows.insert(key, window);
    window->show();
    window->raise();
    emit pagesChanged();
}

void EditorTabHost::attachPage(const QString& key) {
    QWidget* open = m_pages.value(key);
    // Taking the entry out first makes windowOf report the page as a tab from here on.
    QPointer<QWidget> window = m_windows.take(key);
    if (!open || !window)
        return;
    // addTab moves the page out of the window, and this must happen before the close, which
    // deletes the window and whatever it still contains.
    setCurrentIndex(addTab(open, open->windowTitle()));
    // The page has left the window: closing it now closes an empty window.
    window->close();
    // The local variable hides QWidget::window(), hence the explicit this.
    if (QWidget* top = this->window()) {
        top->raise();
        top->activateWindow();
    }
    emit pagesChanged();
}

// Closes without asking; closePageAsked is the way that asks. A detached page goes with its
// window. pagesChanged is emitted even for an unknown key.
void EditorTabHost::closePage(const QString& key) {
    if (QWidget* window = m_windows.value(key))
        window->close();
    else if (QWidget* open = m_pages.value(key)) {
        // Forgotten here at once: a host that goes before the page is
        // deleted (a quit in the same turn) must not hear of it.
        disconnect(open, &QObject::destroyed, this, nullptr);
        removeTab(indexOf(open));
        open->deleteLater();
    }
    m_pages.remove(key);
    m_windows.remove(key);
    emit pagesChanged();
}

// The slot is found by name, so pages need no common base class, but it must be invokable, take no
// arguments and return bool. The direct call is what allows a return value. A null page may close.
bool EditorTabHost::pageMayClose(QWidget* page) {
    bool may = true;
    if (page && page->metaObject()->indexOfMethod("mayClose()") >= 0)
        QMetaObject::invokeMethod(page, "mayClose", Qt::DirectConnection, Q_RETURN_ARG(bool, may));
    return may;
}

// A key that is not open counts as closed and gives true.
bool EditorTabHost::closePageAsked(const QString& key) {
    if (!pageMayClose(m_pages.value(key)))
        return false;
    closePage(key);
    return true;
}

QWidget* EditorTabHost::takePage(const QString& key) {
    QWidget* open = m_pages.value(key);
    if (!open || m_windows.value(key))
        return nullptr;
    // Without this, the later deletion of the page by its new owner would remove whatever page
    // then holds the same key.
    disconnect(open, &QObject::destroyed, this, nullptr);
    m_pages.remove(key);
    removeTab(indexOf(open));
    // After removeTab the page is still a child inside the tab widget and would be deleted with
    // it.
    open->setParent(nullptr);
    emit pagesChanged();
    return open;
}

QString EditorTabHost::currentKey() const {
    return keyOf(currentWidget());
}

void EditorTabHost::closeTab(int index) {
    if (const QString key = keyOf(widget(index)); !key.isEmpty())
        closePageAsked(key);
}

// A click beside the tabs or on the project list yields an empty key and no menu.
void EditorTabHost::showTabMenu(const QPoint& position) {
    const int index = tabBar()->tabAt(position);
    const QString key = keyOf(widget(index));
    if (key.isEmpty())
        return;
    QMenu menu(this);
    menu.addAction(Texts::textMoveToNewWindow(), this, [this, key] { detachPage(key); });
    menu.addSeparator();
    menu.addAction(MText::sysClose(), this, [this, key] { closePageAsked(key); });
    QAction* others = menu.addAction(Texts::textCloseOtherTabs(), this, [this, key] { closeTabsAsked(key); });
    // With three tabs there are the project list, this page and one other to close; with two there
    // is no other.
    others->setEnabled(count() > 2);
    menu.addAction(Texts::textCloseAllTabs(), this, [this] { closeTabsAsked(QString()); });
    menu.exec(tabBar()->mapToGlobal(position));
}

void EditorTabHost::closeTabsAsked(const QString& kept) {
    // The pages in tabs, the project list's aside; pages in windows of
    // their own are no tabs. Each may ask, and a No keeps that one.
    QStringList keys;
    // The keys are gathered first because each close removes a tab and shifts the indexes after
    // it.
    for (int index = 0; index < count(); ++index)
        if (const QString key = keyOf(widget(index)); !key.isEmpty() && key != kept)
            keys << key;
    // A page's question may let other events run, so a page may have closed or moved to a window
    // since the keys were gathered.
    for (const QString& key : keys)
        if (m_pages.value(key) && !m_windows.value(key))
            closePageAsked(key);
}

// Empty for null, for the project list and for a widget that openPage has not marked.
QString EditorTabHost::keyOf(const QWidget* page) const {
    if (!page || page == m_home)
        return {};
    return page->property("pageKey").toString();
}

PlaceholderPage::PlaceholderPage(const QString& title, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PlaceholderPage"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(title, this);
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    heading->setFont(font);
    // The stretches above and below the two labels centre them vertically; this centres the text
    // across.
    heading->setAlignment(Qt::AlignCenter);
    auto* note = new QLabel(Texts::textTheEditorOfThisProjectOpensHere(), this);
    note->setAlignment(Qt::AlignCenter);
    // Disabling the label only greys its text.
    note->setEnabled(false);
    layout->addStretch();
    layout->addWidget(heading);
    layout->addWidget(note);
    layout->addStretch();
}

// The mark is a property of the page itself, so it stays when the page moves between tab and
// window.
void EditorTabHost::markPastingForTheList(QWidget* page) {
    page->setProperty("quillonPastesForTheList", true);
}

// A page without the mark gives an invalid variant, which reads as false.
bool EditorTabHost::pastesForTheList(const QWidget* page) {
    return page && page->property("quillonPastesForTheList").toBool();
}
