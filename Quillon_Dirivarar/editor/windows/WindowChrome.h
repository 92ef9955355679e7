// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QPushButton;
class QToolBar;
class QVBoxLayout;
class TaskEditorViewModel;

// The frame of the editor's small windows: a top-level window with its title,
// a slim toolbar above the content, the frame remembered under its name (the
// title plus " Window " and a number, so per interface language), the
// application's light or dark look, and an optional stay-on-top state. The
// window is made afresh for every opening; once presented it is deleted when
// closed, and the opener keeps no reference.
class EditorSideWindow : public QWidget {
    Q_OBJECT
public:
    EditorSideWindow(const QString& title, QString frameName, QSize size, QString deinitLog);
    ~EditorSideWindow() override;

    const QString& frameName() const { return m_frameName; }
    QToolBar* toolBar() const { return m_toolBar; }
    // Floats the window above normal windows while on.
    void setStayOnTop(bool on);
    bool stayOnTop() const { return m_stayOnTop; }
    // Shows the window, brings it to the front and gives it the focus; from
    // then on closing the window deletes it.
    void present();

protected:
    // The content under the toolbar; the window owns it.
    void setContent(QWidget* content);
    // A toolbar button for the stay-on-top state, with its symbol.
    QAction* addStayTopAction(const QString& symbol);
    static void setStayTopSymbol(QAction* action, bool on);

    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_frameName;
    QString m_deinitLog;
    QVBoxLayout* m_layout;
    QToolBar* m_toolBar;
    bool m_stayOnTop = false;
};

// Command (Ctrl here) with Return or keypad Enter: the save key of the split
// and fine-tune windows, which a text editor would otherwise take as a line
// break.
bool isSaveKey(int key, Qt::KeyboardModifiers modifiers);

// The foot of the split and fine-tune contents, added to their column: a
// hidden error line for a text that cannot be written, then Cancel and Done
// (the default button, Ctrl+Return as its hint), centred.
struct EditFoot {
    QLabel* error;
    QPushButton* cancel;
    QPushButton* done;
};
EditFoot addEditFoot(QVBoxLayout* column, QWidget* parent);
// Shows an error on the foot's line.
void showEditError(const EditFoot& foot, const QString& message);
// A label in the secondary text colour.
QLabel* secondaryLabel(const QString& text, QWidget* parent);

// Runs a database step of an editor or window. A write that fails is logged
// and shown in the editor's toast, and false comes back: the row keeps what
// was stored before, and the field or window stays as it is.
bool storeOrReport(TaskEditorViewModel* editor, const std::function<void()>& step);
