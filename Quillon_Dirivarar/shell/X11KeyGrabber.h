// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QKeyCombination>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

// Where the application's global shortcuts come from: something that takes a
// key combination for the whole desktop under a name and reports its presses.
class KeyGrabber {
public:
    enum class Result {
        grabbed,     // the combination now reaches the application wherever the focus is
        taken,       // another application holds the combination already
        unsupported, // the combination has no key on this keyboard, or grabbing failed
    };

    virtual ~KeyGrabber() = default;
    // Takes the combination under the name, instead of what the name held.
    virtual Result grab(const QString& name, QKeyCombination key) = 0;
    // Gives the name's combination back to the desktop.
    virtual void release(const QString& name) = 0;

    // Called with the name on each press, on the main thread.
    std::function<void(const QString&)> pressed;
};

// Key grabs on the X server's root windows: each combination is grabbed four
// times (with and without Caps Lock and Num Lock), so that the lock keys do
// not hide a press. The presses arrive as native events of the application's
// own X connection and are taken out before Qt sees them. Main thread.
class X11KeyGrabber : public KeyGrabber, public QAbstractNativeEventFilter {
public:
    // Null when the application does not run on an X server.
    static std::unique_ptr<X11KeyGrabber> create();
    ~X11KeyGrabber() override;

    Result grab(const QString& name, QKeyCombination key) override;
    void release(const QString& name) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Connection;
    struct Grab {
        quint8 keycode = 0;
        quint16 modifiers = 0;
    };

    explicit X11KeyGrabber(std::unique_ptr<Connection> connection);
    // Grabs every lock variant on every root; undoes them all when one fails.
    Result grabAll(const Grab& grab);
    void ungrabAll(const Grab& grab);

    std::unique_ptr<Connection> m_connection;
    QHash<QString, Grab> m_grabs;
};
