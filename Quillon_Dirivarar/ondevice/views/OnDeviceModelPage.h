// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QTableWidget;

// A model settings page of an on-device engine: two lines of notes, a table of
// the offered models (name, language, actions) and a status line. Downloaded
// models offer deletion, the one downloading shows its progress, the others a
// download. The page asks its catalogue for everything.
class OnDeviceModelPage : public QWidget {
    Q_OBJECT
public:
    QTableWidget* table() const { return m_table; }
    QLabel* status() const { return m_status; }

protected:
    OnDeviceModelPage(const QString& note, QWidget* parent);

    virtual QStringList offered() const = 0;
    virtual bool isLocal(const QString& name) const = 0;
    virtual bool isDownloading(const QString& name) const = 0;
    // What a downloading row shows.
    virtual QString downloadingText() const = 0;
    virtual double downloadingFraction() const { return -1; }
    virtual QString languageOf(const QString& name) const = 0;
    virtual void download(const QString& name) = 0;
    virtual void remove(const QString& name) = 0;
    virtual QString statusText() const = 0;

    // Redraws from the catalogue; call when it changes.
    void rebuild();

private:
    QWidget* actionCell(const QString& name);

    QTableWidget* m_table;
    QLabel* m_status;
};
