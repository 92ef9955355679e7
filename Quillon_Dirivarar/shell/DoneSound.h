// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QProcess;

// The sound played when work is done: the desktop's "complete" event sound of
// the freedesktop sound theme, played by canberra-gtk-play. Without that
// program there is no sound and no error. One sound at a time: a new one stops
// the one still playing. Main thread.
class DoneSound : public QObject {
    Q_OBJECT
public:
    explicit DoneSound(QString program = QStringLiteral("canberra-gtk-play"), QObject* parent = nullptr);
    ~DoneSound() override;

    // True when the sound was started.
    bool play();
    // The program's arguments for the sound.
    static QStringList arguments();

private:
    QString m_program;
    QPointer<QProcess> m_process;
    bool m_missingLogged = false;
};
