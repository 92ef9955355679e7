// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RDict.h"
#include "data/RSubtitle.h"
#include "platform/objectstore/Query.h"
#include "shared/TypedSave.h"

#include <QCollator>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <optional>

// What the dictionary editor asks of the desktop: its file dialogs, alerts,
// confirmations and usage events. The application implements it over its
// dialogs; tests record it.
class DictConfPort {
public:
    virtual ~DictConfPort() = default;
    // The kit's delete confirmation; true for yes.
    virtual bool confirmDelete() = 0;
    // An informational alert with an empty title.
    virtual void showAlert(const QString& message) = 0;
    // A critical alert with one OK button.
    virtual void showError(const QString& message) = 0;
    // A one-line text prompt, prefilled; none when cancelled.
    virtual std::optional<QString> promptText(const QString& title, const QString& message, const QString& text) = 0;
    // A save dialog proposing the file name; none when cancelled.
    virtual std::optional<QString> chooseExportPath(const QString& proposedName) = 0;
    // An open dialog for one dictionary file ("*.tsv"); none when cancelled.
    virtual std::optional<QString> chooseImportPath() = 0;
    // A usage event without properties, sent only while usage analytics are on.
    virtual void track(const QString& event) = 0;
};

// One sort key of the dictionary table: a column's value and its direction.
struct DictSortKey {
    enum class Column { effectivePriority, createTime, sortRank, keyword, replace, group };
    Column column = Column::keyword;
    bool ascending = true;
    bool operator==(const DictSortKey&) const = default;
};

// The one model behind every view that edits the dictionary: the group shown
// (0 to 6, or -1 for all groups), its live entries narrowed by the search
// text, the table's sort order and selection, and every edit made to several
// entries at once. Made once by the launch code and lent to the views; main
// thread only.
//
// The entries are live: any commit that changes dictionary records updates
// them (and announces which entries changed), whoever wrote it. The count of
// matched entries, by contrast, is refreshed only by the operations here.
class DictConfViewModel : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kAllGroups = -1;
    // How long the search text must stay unchanged before it is applied.
    static constexpr int kSearchDebounceMs = 300;

    explicit DictConfViewModel(DictConfPort& port, QObject* parent = nullptr);
    ~DictConfViewModel() override;

    DictConfPort& port() const { return m_port; }

    // The display name of a group: "Default" for 0, the name setting of 1 to
    // 6, "All" for -1, "Default" for anything else.
    static QString groupName(qint64 group);

    // ---- State ----
    qint64 activeGroup() const { return m_activeGroup; }
    // Shows another group (or all of them) at once; the search text is kept
    // but not applied again until it changes, and the selection stays.
    void setActiveGroup(qint64 group);
    const QString& activeGroupName() const { return m_activeGroupName; }

    bool isShowTips() const { return m_showTips; }
    void setShowTips(bool on);

    qint64 matchedRecords() const { return m_matchedRecords; }

    const QString& searchKeyword() const { return m_searchKeyword; }
    // Applied 0.3 s after the last change.
    void setSearchKeyword(const QString& text);
    // Applies a pending search text at once (the debounce timer's work).
    void applySearch();

    const QSet<QString>& selection() const { return m_selection; }
    void setSelection(const QSet<QString>& ids);
    const std::optional<QString>& selectionScrollTo() const { return m_scrollTo; }

    const QList<DictSortKey>& sortOrder() const { return m_sortOrder; }
    void setSortOrder(const QList<DictSortKey>& order);
    // Effective priority descending, then older first, rank descending, keyword, replacement.
    static QList<DictSortKey> defaultSortOrder();

    // The entries shown, in no particular order.
    const QList<RDict>& dicts() const { return m_dicts; }
    // The entries shown, in the sort order (cached until the entries or the order change).
    const QList<RDict>& sortedDicts() const;
    // The selected entries among those shown, in the sort order.
    QList<RDict> selectedDicts() const;
    // Exactly one entry selected, and it is this one.
    bool isOnlySelected(const QString& id) const;
    // The shown entry with this id.
    std::optional<RDict> dict(const QString& id) const;

    // -1, 0 or 1: how two entries compare under the sort order.
    int compare(const RDict& a, const RDict& b) const;

    // ---- Operations ----
    // A new empty entry in the shown group (0 while all groups are shown), selected and scrolled to.
    void addDict();
    // After the delete confirmation, marks the selected entries deleted.
    void deleteSelected();
    // Copies of the selected entries with fresh ids; the copies become the selection.
    void duplicateSelected();
    // Priority + step, never below 0, with its decimal text.
    void changePriorityOfSelected(qint64 step);
    // Priority 0 and no priority text.
    void resetPriorityOfSelected();
    void moveSelected(qint64 toGroup);
    void toggleFavOfSelected();
    void toggleDisabledOfSelected();
    void toggleAsTranslateOfSelected();
    void toggleWordOfSelected();
    // Asks for the shown group's name (groups 1 to 6 only) and stores it.
    void renameActiveGroup();
    // Selects the entry alone and, 0.1 s later, names it as the scroll target.
    void selectAndScroll(const QString& id);
    // One entry per row (keyword from its text, replacement from its
    // translation, a whole-row entry when it has one), all selected, one of
    // them the scroll target 0.3 s later.
    void addDictsToActiveGroup(const QList<RSubtitle>& rows);

    // The dictionary file: the shown entries (or the selected ones) written
    // to a chosen file, and a chosen file read into the shown group.
    void exportDicts(bool onlySelected);
    void importDicts();
    // The same without the dialogs, for the callers that already have a path.
    // Export: false after a write error (shown). Import: the number of entries added.
    bool exportDictsTo(const QString& path, bool onlySelected);
    qsizetype importDictsFrom(const QString& path);

    // The writes of the entries' fields typed in the window: a refused one
    // is said in the window, the typed text kept in its cell.
    TypedSave& typedSave() { return m_typedSave; }

signals:
    // The shown entries changed. changedIds names the entries that were
    // added, changed or removed; membership tells whether the set of shown
    // entries changed (an entry came or went) or only their fields.
    void dictsChanged(const QSet<QString>& changedIds, bool membership);
    void activeGroupChanged(qint64 group);
    void showTipsChanged(bool on);
    void matchedRecordsChanged(qint64 count);
    void searchKeywordChanged(const QString& text);
    void selectionChanged();
    void sortOrderChanged();
    // The table should centre this entry.
    void selectionScrollToChanged(const QString& id);
    // Asks the dictionary window to close.
    void winCloseMarkChanged();

private:
    TypedSave m_typedSave;
    void loadGroup(qint64 group);
    void requery();
    // Reads these entries back through the shown query: a commit's changes,
    // or an operation's own write at once, as the live entries would show it.
    void onRecordsChanged(const QStringList& ids);
    void recount();
    // The shown query: the group's live entries, narrowed by the applied search.
    Query currentQuery() const;
    template <class F> void editSelected(F&& change, bool keepSelection);
    void invalidateSort();
    void scrollLater(const QString& id, int delayMs);

    DictConfPort& m_port;
    qint64 m_activeGroup = 0;
    QString m_activeGroupName;
    bool m_showTips = false;
    qint64 m_matchedRecords = 0;
    QString m_searchKeyword;
    QString m_appliedSearch;
    QSet<QString> m_selection;
    std::optional<QString> m_scrollTo;
    QList<DictSortKey> m_sortOrder;
    QList<RDict> m_dicts;
    QHash<QString, qsizetype> m_indexOfId;
    QTimer m_searchTimer;

    QCollator m_collator;
    mutable QList<RDict> m_sorted;
    mutable bool m_sortedValid = false;
};
