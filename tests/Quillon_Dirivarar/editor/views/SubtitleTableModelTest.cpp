// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberedRows.h"

#include "editor/views/SubtitleTableModel.h"
#include "editor/views/SubtitleTableView.h"

#include <QSignalSpy>

namespace {

// Checks the table model that sits between the editor and the subtitle table, mostly by the
// signals it sends. Rows are stored first, open() loads the editor, and a model is built on vm. A
// change to the store or to vm must then reach the model as the smallest fitting signal: a
// repaint, an insertion, a removal, a layout change or, for a search, a reset. The last test puts
// a real table view on top and follows the selection both ways.
class SubtitleTableModelTest : public EditorTest {
protected:
    QList<RSubtitle> addNumberedRows(int count) { return addRows(numberedRows(count)); }
    // Runs to totalRows() rather than rowCount(), so the order is compared over the whole result
    // and not just the pages fetched so far.
    QList<qint64> modelIds(const SubtitleTableModel& model) const {
        QList<qint64> out;
        for (int i = 0; i < model.totalRows(); ++i)
            out << model.rowAt(i)->id;
        return out;
    }
};

// Counts start when the spies are built, so a test makes them after the model and right before the
// change it watches. Building them earlier would count signals from the set-up too.
struct Spies {
    explicit Spies(SubtitleTableModel& model)
        : changed(&model, &QAbstractItemModel::dataChanged), inserted(&model, &QAbstractItemModel::rowsInserted),
          removed(&model, &QAbstractItemModel::rowsRemoved), reset(&model, &QAbstractItemModel::modelReset),
          layout(&model, &QAbstractItemModel::layoutChanged) {}
    QSignalSpy changed, inserted, removed, reset, layout;
};

TEST_F(SubtitleTableModelTest, RowsOfTheTaskAppearInCueOrderAndPageByPage) {
    addNumberedRows(20000);
    open();
    SubtitleTableModel model(*vm);
    // totalRows() counts the whole result at once, while rowCount() tells the view only about
    // fetched rows and grows a page at a time.
    EXPECT_EQ(model.totalRows(), 20000);
    EXPECT_EQ(model.rowCount(), SubtitleTableModel::kPageSize);
    EXPECT_TRUE(model.canFetchMore({}));
    model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 2 * SubtitleTableModel::kPageSize);
    EXPECT_EQ(model.rowAt(0)->text, "row 1");
    EXPECT_EQ(model.index(1, model.sectionOf(TableColumn::subtitle)).data().toString(), "row 2");
    // Fetches as many pages as it takes to reach the given row, which a jump to a distant row
    // needs.
    model.fetchUpTo(19999);
    EXPECT_EQ(model.rowCount(), 20000);
    EXPECT_FALSE(model.canFetchMore({}));
    EXPECT_EQ(model.rowAt(19999)->text, "row 20000");
}

// One edit repaints the one row it changed: no reset, no layout change, no
// rows in or out, whether or not the edit changes the text's length.
TEST_F(SubtitleTableModelTest, AnEditRepaintsOnlyItsRow) {
    const QList<RSubtitle> rows = addNumberedRows(50);
    open();
    SubtitleTableModel model(*vm);
    for (const QString& text : {QStringLiteral("row X"), QStringLiteral("a much longer text than before")}) {
        // Made anew on each pass, so the second edit is counted from zero.
        Spies spies(model);
        writeRow(rows.at(9).id, [&](RSubtitle& r) { r.text = text; });
        settle();
        ASSERT_EQ(spies.changed.count(), 1) << text.toStdString();
        // dataChanged carries the top left and bottom right index. Both must be row 9, or the
        // signal would cover neighbouring rows as well.
        EXPECT_EQ(spies.changed.at(0).at(0).value<QModelIndex>().row(), 9);
        EXPECT_EQ(spies.changed.at(0).at(1).value<QModelIndex>().row(), 9);
        EXPECT_EQ(spies.reset.count() + spies.layout.count() + spies.inserted.count() + spies.removed.count(), 0);
        EXPECT_EQ(model.rowAt(9)->text, text);
    }
}

TEST_F(SubtitleTableModelTest, RowsEnterAndLeaveAtTheirPlace) {
    const QList<RSubtitle> rows = addNumberedRows(5);
    open();
    SubtitleTableModel model(*vm);
    Spies spies(model);
    // Order 2.5 falls between cues 2 and 3, so the row lands at index 2. The second argument of
    // rowsInserted and rowsRemoved is the first row concerned.
    addRows({{2.5, 1500, 1800, QStringLiteral("between")}});
    ASSERT_EQ(spies.inserted.count(), 1);
    EXPECT_EQ(spies.inserted.at(0).at(1).toInt(), 2);
    EXPECT_EQ(model.rowAt(2)->text, "between");
    ObjectStore::write([&](WriteTxn& txn) { txn.remove<RSubtitle>(rows.at(0).id); });
    settle();
    ASSERT_EQ(spies.removed.count(), 1);
    EXPECT_EQ(spies.removed.at(0).at(1).toInt(), 0);
    // Five rows, one added and one removed.
    EXPECT_EQ(model.totalRows(), 5);
    EXPECT_EQ(spies.reset.count(), 0);
}

// The Subtitle column's header sorts by the text as a person reads it, not
// by its length: in the order of letters, upper and lower case alike. A row that moves under the sort order keeps its persistent
// index (and so its selection) through a layout change, not a reset.
TEST_F(SubtitleTableModelTest, HeaderSortOrdersByTextAsReadAndFollowsEdits) {
    const QList<RSubtitle> rows = addRows({{1, 0, 900, QStringLiteral("Zoë")},
                                           {2, 1000, 1900, QStringLiteral("apfel")},
                                           {3, 2000, 2900, QStringLiteral("Birne am See")},
                                           {4, 3000, 3900, QStringLiteral("birne")}});
    open();
    SubtitleTableModel model(*vm);
    model.sort(model.sectionOf(TableColumn::subtitle), Qt::AscendingOrder);
    // The header click is stored in the editor's own sort order, where false goes with ascending.
    EXPECT_EQ(vm->stSortOrder.first(), (RowComparator{RowSortKey::text, false}));
    // Expected order: apfel, birne, Birne am See, Zoë. Comparing raw character codes would put
    // both capitalised texts first.
    EXPECT_EQ(modelIds(model), (QList<qint64>{rows.at(1).id, rows.at(3).id, rows.at(2).id, rows.at(0).id}));

    // A persistent index follows its row, unlike a plain one. The edit to "zzz" moves this row
    // from place 0 to 3, and the index has to report 3 afterwards.
    const QPersistentModelIndex followed = model.index(0, 0); // "apfel"
    Spies spies(model);
    writeRow(rows.at(1).id, [](RSubtitle& r) { r.text = QStringLiteral("zzz"); });
    settle();
    EXPECT_EQ(modelIds(model), (QList<qint64>{rows.at(3).id, rows.at(2).id, rows.at(0).id, rows.at(1).id}));
    EXPECT_EQ(followed.row(), 3);
    EXPECT_EQ(spies.reset.count(), 0);
    EXPECT_EQ(spies.layout.count(), 1);
}

TEST_F(SubtitleTableModelTest, ASearchResetsTheRows) {
    addNumberedRows(10);
    open();
    SubtitleTableModel model(*vm);
    Spies spies(model);
    // The condition is equality, so exactly one of the ten texts matches. A search replaces the
    // row set, which is why a reset is expected here and not single removals.
    vm->narrowRows({Query::cond(QStringLiteral("text"), Query::Op::eq, QStringLiteral("row 3"))});
    settle();
    EXPECT_EQ(spies.reset.count(), 1);
    EXPECT_EQ(model.totalRows(), 1);
}

TEST_F(SubtitleTableModelTest, LiveProjectsEndInPlaceholderRows) {
    MDBHelper::initVirtualSubtitles();
    addNumberedRows(3);
    // Project and task are both made streams before open(), so the editor starts out live.
    updateProject([](RProject& p) { p.fileKind = ProjectFileKind::stream; });
    updateTask([](RTask& t) { t.fileKind = TaskFileKind::stream; });
    open();
    SubtitleTableModel model(*vm);
    EXPECT_EQ(model.realRowCount(), 3);
    // Placeholders count in totalRows() but not in realRowCount(). With three real rows, index 3
    // is the first placeholder and carries the mark role, while index 4 is a plain one.
    ASSERT_GT(model.totalRows(), 3);
    EXPECT_TRUE(model.index(3, 0).data(SubtitleTableModel::MarkRowRole).toBool());
    EXPECT_FALSE(model.index(4, 0).data(SubtitleTableModel::MarkRowRole).toBool());
    EXPECT_TRUE(model.index(4, 0).data(SubtitleTableModel::PlaceholderRole).toBool());
    // Placeholders can't be selected, which keeps them out of the editor's selection.
    EXPECT_FALSE(model.flags(model.index(3, 0)).testFlag(Qt::ItemIsSelectable));
    // Whatever the order, the placeholders stay last.
    model.sort(model.sectionOf(TableColumn::timestamp), Qt::DescendingOrder);
    EXPECT_EQ(model.rowAt(0)->text, "row 3");
    EXPECT_TRUE(model.rowAt(3)->virtual_);
    // A new live row enters before them.
    addRows({{0.5, 0, 100, QStringLiteral("newest")}});
    // The border between real rows and placeholders moves from index 3 to 4.
    EXPECT_EQ(model.realRowCount(), 4);
    EXPECT_TRUE(model.rowAt(4)->virtual_);
}

TEST_F(SubtitleTableModelTest, SelectionRoundTripsBetweenTableAndEditor) {
    const QList<RSubtitle> rows = addNumberedRows(1000);
    open();
    SubtitleTableView table(*vm);
    // From the editor: a row past the fetched page is fetched and selected.
    vm->setStSelection({rows.at(2).id, rows.at(900).id});
    // Gathered in a set, because the order of selectedRows() doesn't matter here.
    QSet<int> selected;
    for (const QModelIndex& index : table.selectionModel()->selectedRows())
        selected.insert(index.row());
    EXPECT_EQ(selected, (QSet<int>{2, 900}));
    // From the table.
    table.selectionModel()->select(table.model()->index(5, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The table selects by position and the editor by row id, so the two are compared through the
    // rows' ids.
    EXPECT_EQ(vm->stSelection(), (QSet<qint64>{rows.at(5).id}));
    // An edit of a selected row keeps it selected.
    writeRow(rows.at(5).id, [](RSubtitle& r) { r.text = QStringLiteral("edited"); });
    settle();
    EXPECT_EQ(vm->stSelection(), (QSet<qint64>{rows.at(5).id}));
    EXPECT_TRUE(table.selectionModel()->isRowSelected(5, {}));
}

} // namespace
