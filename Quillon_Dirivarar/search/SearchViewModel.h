// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

#include "data/RProjectGroup.h"
#include "data/RSubtitle.h"
#include "platform/objectstore/ObjectStore.h"
#include "search/SearchHitList.h"
#include "search/SearchQuery.h"
#include "search/SearchSortOrder.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <optional>

class SearchPort;

// The model behind the global search over the rows of every project's latest
// task: the keyword and the marked-only switch, the hits with the tables'
// selection and sort order, whether the result panel shows, the focus
// requests to the search bar's field, and the operations on hits (flip
// their marks, save their clips, open a hit's editor at its row). Made once by
// the launch code and lent to every search view; main thread only.
//
// The hits stay live while the result panel shows them: after commits that
// change rows, those rows are looked at again under the search that made the
// hits; after a change of projects (deleted, regrouped, transcribed again),
// or of very many rows, the whole search runs again. Either happens a few
// times a second at most; changes made while the panel is closed are caught
// up when it opens.
class SearchViewModel : public QObject {
    Q_OBJECT
public:
    // The shortest pause between two runs of the live search; a slow search
    // waits twice its own time.
    static constexpr int kRefreshIntervalMs = 300;
    // Above this many changed rows the whole search runs again rather than
    // looking at each.
    static constexpr qsizetype kRowsLookedAtAlone = 5000;

    explicit SearchViewModel(SearchPort& port, QObject* parent = nullptr);
    ~SearchViewModel() override;

    SearchPort& port() const { return m_port; }

    // ---- Published state ----
    const QString& textKeyword() const { return m_textKeyword; }
    void setTextKeyword(const QString& keyword);
    // The keyword of the last search, which the hit cells highlight.
    const QString& matching() const { return m_matching; }
    bool isSearchMarkOnly() const { return m_isSearchMarkOnly; }
    void setSearchMarkOnly(bool on);
    // While true the search bar's field is disabled; the bar and the menu
    // command clear it.
    bool isKeywordBoxDisable() const { return m_isKeywordBoxDisable; }
    void setKeywordBoxDisable(bool disable);
    // The search command asks the bar's field to take the keyboard focus as
    // the bar next shows. Only then: the bar shown again with its window or
    // its tab leaves the focus where the person had it.
    void askFocusWhenShown() { m_focusWhenShown = true; }
    bool takeFocusWhenShown() { return std::exchange(m_focusWhenShown, false); }
    void dropFocusWhenShown() { m_focusWhenShown = false; }
    // The result panel lies over the project table while this is true.
    bool isShowSearchResult() const { return m_isShowSearchResult; }
    void setShowSearchResult(bool show);
    // The last focus request: searchFocusRequested carries it.
    bool searchFocusMark() const { return m_searchFocusMark; }
    bool searchFocusValue() const { return m_searchFocusValue; }

    // The hits, newest first, and the ids chosen in a hit table (kept across
    // searches; ids that are no hits now are passed over).
    const QList<SearchHit>& subtitles() const { return m_hits.hits(); }
    qsizetype hitCount() const { return m_hits.size(); }
    const QSet<qint64>& stSelection() const { return m_stSelection; }
    void setStSelection(const QSet<qint64>& ids);
    const QList<SearchSortKey>& stSortOrder() const { return m_hits.order(); }
    void setStSortOrder(const QList<SearchSortKey>& order);
    // A click on the header of a column that sorts by the field.
    void sortByColumn(SearchSortKey::Field field) { setStSortOrder(SearchSortOrder::clicked(stSortOrder(), field)); }

    // ---- The hits in table order ----
    QList<qint64> sortedIds() const { return m_hits.sortedIds(); }
    qint64 sortedId(qsizetype position) const { return m_hits.sortedHit(position).id; }
    qsizetype sortedPositionOf(qint64 id) const { return m_hits.sortedPositionOf(id); }
    // The row at a table position, read with its page when not at hand.
    std::optional<RSubtitle> sortedRow(qsizetype position) { return m_hits.sortedRow(position); }
    // Every hit row in table order, read at once.
    QList<RSubtitle> sortedSubtitles();
    // The selected hit rows, newest first (not in table order).
    QList<RSubtitle> selectedSubtitles() const;

    // ---- Operations ----
    // Runs the search of the keyword, the marked-only switch and the scope
    // setting; keepFocus false asks the bar's field for the focus at the end.
    void search(bool keepFocus);
    // Turns the mark of each selected hit on or off, in one write.
    void toggleMarkOfSelected();
    // Opens the hit's project in its editor at the row.
    void jump(const RSubtitle& row);
    // The selected hits' audio clips, where the user chooses.
    void saveSelectedAudioClips();
    // Forgets every saved key.
    void clearKeyHistory();
    // The group the scope setting narrows to; none when no group is chosen.
    std::optional<RProjectGroup> selectedGroup() const;
    // The application tells that the chosen group changed.
    void notifyScopeChanged() { emit scopeChanged(); }

signals:
    void keywordChanged();
    void matchingChanged();
    void markOnlyChanged();
    void keywordBoxDisableChanged();
    void showSearchResultChanged(bool shown);
    // The bar's field takes (true) or gives up the focus.
    void searchFocusRequested(bool focus);
    // New hits; sameIds when they are the hits before in the same order
    // (rows may have changed, they are read again).
    void hitsChanged(bool sameIds);
    void selectionChanged();
    void sortOrderChanged();
    void scopeChanged();

private:
    // What a search asks for; the group's projects and the searchable tasks
    // are read again at every run.
    struct Request {
        bool markedOnly = false;
        std::optional<QString> groupId;
        QStringList alternatives;
    };
    void requestFocus(bool focus);
    // Runs the request and publishes its hits; a failing database is
    // reported and leaves no hits.
    void run(const Request& request);
    // The filter of a request, its group's projects read now.
    static SearchQuery::Filter filterOf(const Request& request);
    // The rows of the last search that changed, looked at again.
    void runChangedRows();
    void noteChangedRows(const RecordChange& change);
    void noteChangedProjects();
    void scheduleRefresh();
    void refresh();

    SearchPort& m_port;
    SearchHitList m_hits;
    QSet<qint64> m_stSelection;
    QString m_textKeyword;
    QString m_matching;
    bool m_isKeywordBoxDisable = true;
    bool m_focusWhenShown = false;
    bool m_isSearchMarkOnly = false;
    bool m_isShowSearchResult = false;
    bool m_searchFocusMark = false;
    bool m_searchFocusValue = false;
    // The last search, and what changed since it ran: rows to look at
    // again, or enough to run it again as a whole.
    std::optional<Request> m_live;
    QSet<qint64> m_changedRows;
    bool m_rerunWhole = false;
    QTimer m_refreshTimer;
    qint64 m_lastRunMs = 0;
};
