// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "access/FixFileItem.h"

#include <QList>
#include <QObject>

class MFileBook;

// The list of a repair window and what the user does with it: point an item
// to its new place, unlink a folder, continue to the affected projects, or skip.
class FilePermissionFixViewModel : public QObject {
    Q_OBJECT
public:
    // Asks the user for the new place of an item: files only or folders only,
    // starting in the given folder; calls done with the choice, or none.
    using Chooser = std::function<void(const FixFileItem& item, bool filesOnly, const QString& startFolder,
                                       std::function<void(std::optional<QUrl>)> done)>;

    // The services and the book are the launch's and outlive the view model.
    FilePermissionFixViewModel(QList<FixFileItem> items, const FilePermissionServices& services, const MFileBook& book,
                               QObject* parent = nullptr);

    bool winCloseMark() const { return m_winCloseMark; }
    bool isAllFixed() const { return m_isAllFixed; }
    const QList<FixFileItem>& fixItems() const { return m_fixItems; }

    void setChooser(Chooser chooser) { m_chooser = std::move(chooser); }

    void removeLink(const FixFileItem& item);
    // Returns at once; the item changes when the user has chosen.
    void fixItem(const FixFileItem& item);
    void continueFix();
    void skip();

signals:
    void winCloseMarkChanged();
    void isAllFixedChanged();
    void fixItemsChanged();

private:
    void applyChoice(const FixFileItem& item, const QUrl& chosen);
    void setAllFixed(bool value);
    void toggleWinCloseMark();

    bool m_winCloseMark = false;
    bool m_isAllFixed = false;
    QList<FixFileItem> m_fixItems;
    const FilePermissionServices& m_services;
    const MFileBook& m_book;
    Chooser m_chooser;
};
