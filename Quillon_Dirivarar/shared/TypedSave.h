// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <exception>
#include <functional>

// The save of a text a person typed (a script, a template, a role's prompt, a
// kit, a preset, a dictionary entry): the write lands, or the refusal is said
// in words in the window that holds the text, which keeps it as typed; the
// next save that lands, by the person or the automatic one, takes the notice
// away. Nothing is asked and no alert stands in the way of the typing: the
// notice stays beside the text for as long as it is not stored.
class TypedSave : public QObject {
    Q_OBJECT
public:
    explicit TypedSave(QObject* parent = nullptr) : QObject(parent) {}

    // Runs the write; true when it landed. A failure is logged under what
    // and becomes the notice.
    bool save(const QString& what, const std::function<void()>& write);
    bool refused() const { return !m_notice.isEmpty(); }
    // "Not saved: the disk holding Quillon's data is full. …"; empty while
    // the last save landed.
    const QString& notice() const { return m_notice; }
    static QString noticeFor(const std::exception& error);

signals:
    void noticeChanged(const QString& notice);

private:
    void setNotice(const QString& notice);

    QString m_notice;
};
