// SPDX-License-Identifier: GPL-3.0-or-later
// The language list: its categories, its order, the boxes that decide which
// languages the application offers, and the project language menu that
// follows them.
#include "../pipeline/PipelineFixture.h"

#include "data/RModel.h"
#include "models/views/ModelLangSelectorNewView.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "prefpanes/LanguageList.h"
#include "prefpanes/PrefLangTableModel.h"
#include "prefpanes/views/PrefLangView.h"
#include "settings/SettingsKeys_LanguageList.h"
#include "texts/InterfaceLanguage.h"
#include "texts/LanguageNames.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QTest>

namespace {

// Runs the language list's table model, its pane and the project language menu over one set of
// eight seeded records in the object store. The constructor stores the category and the records
// before a test builds its model or view. A test then changes a flag, the category or a record,
// and checks both the stored record and what the table shows. Settings and records are what the
// widgets share, so changes made outside a widget reach it later and are waited for, while a tick
// is expected in the store as soon as the call returns.
class PrefLangViewTest : public PipelineTest {
protected:
    PrefLangViewTest() {
        // The wide category is stored first, so a model starts with all the seeded languages but
        // auto unless the test picks another category.
        SettingsStore::write(SettingsKey::lang_listing_category, LanguageListCategory::all);
        // Stored order: auto, en, tr, ar, pt-BR, zh-TW, fa, ja.
        struct Seed {
            const char* code;
            const char* desc;
            qint64 order;
            bool whisper, translate;
        };
        // The values are picked so that each sort rule decides something. At order 2 the
        // transcription flag puts zh-TW before pt-BR. At order 3 ar and ja both have it and go
        // before tr, and ar precedes ja because its translation flag is unset.
        const Seed seeds[] = {
            {"auto", "Auto", 0, true, false},         {"en", "English", 1, true, true},
            {"tr", "Turkish", 3, false, true},        {"ar", "Arabic", 3, true, false},
            {"pt-BR", "Portuguese", 2, false, false}, {"zh-TW", "Chinese", 2, true, true},
            {"fa", "Persian", 4, false, false},       {"ja", "Japanese", 3, true, true},
        };
        // All records go in through one write transaction, so a model built later finds the whole
        // catalogue.
        ObjectStore::write([&](WriteTxn& t) {
            for (const Seed& s : seeds) {
                RLang lang;
                lang.code = s.code;
                lang.desc = s.desc;
                lang.mOrder = s.order;
                lang.whisper = s.whisper;
                lang.translate = s.translate;
                t.put(lang);
            }
        });
    }

    // Reads the codes row by row, so the result shows the model's current order as well as its
    // content.
    static QStringList codes(const PrefLangTableModel& model) {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out << model.code(row);
        return out;
    }
    // Reads the record from the store, past any model, to prove that a change was really saved.
    // The record must exist, because value() has no fallback.
    static RLang lang(const QString& code) { return ObjectStore::object<RLang>(code).value(); }
};

} // namespace

// Codes are matched as whole, case-sensitive strings: zh-Hant belongs to Asia while zh-TW has no
// region, and en is European while EN is not. The region and the most used list are independent,
// which tr shows by being most used without a region.
TEST(LanguageList, CategoriesOfCodesAreExactAndTurkishIsOnlyMostUsed) {
    struct Case {
        const char* code;
        LanguageListCategory region;
        bool mostUsed;
    };
    const Case cases[] = {
        {"tr", LanguageListCategory::all, true},         {"ar", LanguageListCategory::africa, true},
        {"pt-BR", LanguageListCategory::all, false},     {"zh-TW", LanguageListCategory::all, false},
        {"zh-Hant", LanguageListCategory::asia, true},   {"en", LanguageListCategory::europe, true},
        {"fa", LanguageListCategory::middleEast, false}, {"EN", LanguageListCategory::all, false},
    };
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(LanguageList::category(code), c.region) << c.code;
        EXPECT_EQ(LanguageList::isShown(code, LanguageListCategory::most), c.mostUsed) << c.code;
        EXPECT_TRUE(LanguageList::isShown(code, LanguageListCategory::all)) << c.code;
        // A code whose category is "all" must appear under none of the four regions. For tr the
        // comparison is false in each round, so isShown has to be false four times.
        for (LanguageListCategory region : {LanguageListCategory::asia, LanguageListCategory::europe,
                                            LanguageListCategory::africa, LanguageListCategory::middleEast})
            EXPECT_EQ(LanguageList::isShown(code, region), region == c.region) << c.code;
    }
    // Pins the size of the list, so adding or dropping a most used language has to be done here as
    // well.
    EXPECT_EQ(LanguageList::mostUsedCodes().size(), 19);
}

// The raw number is written through UserDefaults because the typed setting can only be given a
// case of the enum. Reading has to turn an unknown number into the most used category instead of
// passing it on.
TEST_F(PrefLangViewTest, AStoredCategoryThatNamesNoCaseReadsAsMostUsed) {
    for (const qint64 stored : {5, 99, -1}) {
        UserDefaults::standard().setObject(SettingsKey::lang_listing_category.name(), QVariant::fromValue(stored));
        EXPECT_EQ(SettingsStore::read(SettingsKey::lang_listing_category), LanguageListCategory::most) << stored;
    }
    // The last unknown number, -1, is still stored here, so the model too must fall back. Of the
    // seeds, en, ar, ja and tr are most used.
    PrefLangTableModel model(QStringLiteral("en"));
    EXPECT_EQ(codes(model), (QStringList{"en", "ar", "ja", "tr"}));
    // The raw values have a gap: 5 names no case but 6 does, so a plain upper bound check would
    // not be enough.
    UserDefaults::standard().setObject(SettingsKey::lang_listing_category.name(), QVariant::fromValue(qint64(6)));
    EXPECT_EQ(SettingsStore::read(SettingsKey::lang_listing_category), LanguageListCategory::middleEast);
}

// One model lives through all the categories, so this also shows that it follows the setting
// without being built again.
TEST_F(PrefLangViewTest, EachCategoryListsItsLanguagesInTheInitialOrderAndNeverAuto) {
    PrefLangTableModel model(QStringLiteral("en"));
    const QList<QPair<LanguageListCategory, QStringList>> expected{
        // mOrder, then transcription first, then translation unset first.
        {LanguageListCategory::all, {"en", "zh-TW", "pt-BR", "ar", "ja", "tr", "fa"}},
        {LanguageListCategory::most, {"en", "ar", "ja", "tr"}},
        {LanguageListCategory::asia, {"ja"}},
        {LanguageListCategory::europe, {"en"}},
        {LanguageListCategory::africa, {"ar"}},
        {LanguageListCategory::middleEast, {"fa"}},
    };
    for (const auto& [category, list] : expected) {
        SettingsStore::write(SettingsKey::lang_listing_category, category);
        ASSERT_TRUE(waitFor([&] { return codes(model) == list; }))
            << caseName(category) << ": " << codes(model).join(' ').toStdString();
    }
    // The last category left one row, fa, so an empty table can only come from the removal. The
    // columns must remain without any rows.
    ObjectStore::write([](WriteTxn& t) { t.removeAll<RLang>(); });
    ASSERT_TRUE(waitFor([&] { return model.rowCount() == 0; })) << "an empty catalogue is an empty table";
    EXPECT_EQ(model.columnCount(), 3);
}

// Follows fa, which starts with both flags unset, through a tick and an untick. Its row is looked
// up by code each time, because a change can move it and an older row number may then belong to
// another language.
TEST_F(PrefLangViewTest, ABoxWritesItsRecordAtOnceAndTheRowMovesWhenSortedByIt) {
    PrefLangView view(nullptr, QStringLiteral("en"));
    PrefLangTableModel& model = *view.model();
    const int fa = model.rowOf("fa");
    const QModelIndex faName = model.index(fa, PrefLangTableModel::languageColumn);
    EXPECT_FALSE(model.data(faName, PrefLangTableModel::isOfferedRole).toBool());
    EXPECT_FALSE(model.data(faName, Qt::ForegroundRole).isValid()) << "plain while offered for nothing";

    EXPECT_TRUE(
        model.setData(model.index(fa, PrefLangTableModel::transcriptionColumn), Qt::Checked, Qt::CheckStateRole));
    // Read without waiting, since the tick must be saved before setData returns. The translation
    // flag has to keep its value.
    EXPECT_TRUE(lang("fa").whisper);
    EXPECT_FALSE(lang("fa").translate);
    EXPECT_TRUE(model.data(model.index(model.rowOf("fa"), 0), PrefLangTableModel::isOfferedRole).toBool());
    EXPECT_TRUE(model.data(model.index(model.rowOf("fa"), 0), Qt::ForegroundRole).isValid()) << "accent at once";

    // Sorted by the transcription column, descending: ticked languages first.
    view.table()->sortByColumn(PrefLangTableModel::transcriptionColumn, Qt::DescendingOrder);
    // fa is ticked and tr is not, so fa must come first although its stored order, 4, is behind
    // tr's 3.
    EXPECT_LT(model.rowOf("fa"), model.rowOf("tr"));
    // ja stays ticked, so once fa is unticked it belongs below ja. The move is waited for, unlike
    // the saved flag.
    EXPECT_TRUE(model.setOffered(model.rowOf("fa"), PrefLangTableModel::transcriptionColumn, false));
    ASSERT_TRUE(waitFor([&] { return model.rowOf("fa") > model.rowOf("ja"); })) << "unticked, it moves down";
    EXPECT_FALSE(model.data(model.index(model.rowOf("fa"), 0), Qt::ForegroundRole).isValid());

    // A change made elsewhere shows too.
    ObjectStore::write([](WriteTxn& t) { t.modify<RLang>(QStringLiteral("tr"), [](RLang& l) { l.whisper = true; }); });
    // That write went straight to the store, so the model learns of it only by watching the
    // records.
    ASSERT_TRUE(waitFor([&] {
        return model.data(model.index(model.rowOf("tr"), PrefLangTableModel::transcriptionColumn), Qt::CheckStateRole)
                   .toInt() == Qt::Checked;
    }));
}

TEST_F(PrefLangViewTest, AClickOnTheBoxInTheMiddleOfItsCellTicksIt) {
    PrefLangView view(nullptr, QStringLiteral("en"));
    view.resize(700, 500);
    // The view needs a size and has to be shown before the cell rectangles below are worth
    // clicking on.
    view.show();
    QTableView* table = view.table();
    // Works out the point for each click anew, since an earlier tick may have moved the rows.
    const auto centreOf = [&](const QString& code, int column) {
        return table->visualRect(view.model()->index(view.model()->rowOf(code), column)).center();
    };
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centreOf("fa", PrefLangTableModel::translationColumn));
    EXPECT_TRUE(lang("fa").translate);
    EXPECT_FALSE(lang("fa").whisper);
    // en was seeded with transcription on, so the same kind of click has to clear a flag as well
    // as set one.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centreOf("en", PrefLangTableModel::transcriptionColumn));
    EXPECT_FALSE(lang("en").whisper);
    // Beside the box, the click only selects the row.
    const QRect cell =
        table->visualRect(view.model()->index(view.model()->rowOf("tr"), PrefLangTableModel::transcriptionColumn));
    // Two pixels from the cell's left edge is outside the centred box, so tr keeps its unset flag
    // and merely becomes the selected row.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 2, cell.center().y()));
    EXPECT_FALSE(lang("tr").whisper);
    EXPECT_EQ(view.selectedCode(), "tr");
}

// Two models with different interface languages read the same records, so the differences come
// from the language given to the constructor.
TEST_F(PrefLangViewTest, TheLanguageCellShowsTheLocalisedNameOutsideEnglish) {
    PrefLangTableModel english(QStringLiteral("en"));
    PrefLangTableModel german(QStringLiteral("de"));
    const QModelIndex en = english.index(english.rowOf("ja"), 0);
    const QModelIndex de = german.index(german.rowOf("ja"), 0);
    // Splitting at the space gives two parts, the flag and the name, so no second name follows in
    // English.
    EXPECT_EQ(english.data(en, Qt::DisplayRole).toString().split(' ').size(), 2);
    EXPECT_FALSE(english.data(en, PrefLangTableModel::localizedNameRole).isValid());
    EXPECT_TRUE(german.data(de, PrefLangTableModel::localizedNameRole).isValid());
    // The description role gives the stored text, whatever the interface language.
    EXPECT_EQ(german.data(de, PrefLangTableModel::descRole).toString(), "Japanese");
}

// The pane as the preferences make it, in the interface language put in
// force at the launch: each language named as that language names it.
TEST_F(PrefLangViewTest, TheTableNamesTheLanguagesInTheInterfaceLanguage) {
    const struct {
        MLang interface;
        const char* code;
        const char* japanese;
        const char* english;
    } cases[] = {{MLang::german, "de", "Japanisch", "Englisch"},
                 {MLang::french, "fr", "Japonais", "Anglais"},
                 {MLang::japan, "ja", "日本語", "英語"},
                 {MLang::english, "en", "Japanese", "English"}};
    for (const auto& c : cases) {
        InterfaceLanguage::install(c.interface, {});
        // No language is passed here, so the view has to take it from the installed interface
        // language. That is why install comes first in each round.
        PrefLangView view;
        EXPECT_EQ(view.model()->usingLang(), c.code);
        const auto cell = [&](const char* code) {
            return view.model()->index(view.model()->rowOf(code), 0).data().toString();
        };
        // The expected text is put together as flag, space and name. The names are decoded as
        // UTF-8 because the Japanese ones are not ASCII.
        EXPECT_EQ(cell("ja"), languageFlagEmoji(QStringLiteral("ja"), false) + u' ' + QString::fromUtf8(c.japanese))
            << c.code;
        EXPECT_EQ(cell("en"), languageFlagEmoji(QStringLiteral("en"), false) + u' ' + QString::fromUtf8(c.english))
            << c.code;
    }
    // The installed language outlives the views, so English is put back for whatever runs next.
    InterfaceLanguage::install(MLang::english, {});
}

TEST_F(PrefLangViewTest, TheMenuWritesTheCategoryAndASelectionHiddenByItStays) {
    PrefLangView view(nullptr, QStringLiteral("en"));
    QComboBox* picker = view.categoryPicker();
    // Six categories and the divider after "all".
    EXPECT_EQ(picker->count(), 7);
    // The entries carry the raw number of their category, and 1 stands for "all".
    EXPECT_EQ(picker->currentData().toLongLong(), 1);
    view.table()->selectRow(view.model()->rowOf("pt-BR"));
    EXPECT_EQ(view.selectedCode(), "pt-BR");

    // 3 is the raw number of Europe. The entry is found by its data, as the divider makes
    // positions differ from numbers.
    const int europe = picker->findData(QVariant::fromValue(qint64(3)));
    picker->setCurrentIndex(europe);
    // Qt emits activated only for a choice by the user, so the test has to send it after setting
    // the index itself.
    emit picker->activated(europe);
    EXPECT_EQ(SettingsStore::read(SettingsKey::lang_listing_category), LanguageListCategory::europe);
    ASSERT_TRUE(waitFor([&] { return view.model()->rowCount() == 1; }));
    // pt-BR has no row now, so the code must be kept apart from the table's own selection.
    EXPECT_EQ(view.selectedCode(), "pt-BR") << "hidden, not forgotten";

    SettingsStore::write(SettingsKey::lang_listing_category, LanguageListCategory::all);
    ASSERT_TRUE(waitFor([&] { return picker->currentData().toLongLong() == 1; }));
    // Seven rows are the eight records less auto. Once they are back, the remembered code has to
    // become the current row again.
    ASSERT_TRUE(waitFor([&] { return view.model()->rowCount() == 7; }));
    EXPECT_EQ(view.table()->currentIndex().row(), view.model()->rowOf("pt-BR"));
}

TEST_F(PrefLangViewTest, AnUntickedLanguageLeavesTheProjectsLanguageMenu) {
    // The project uses the local engine, so its menu depends on the transcription flags that the
    // test changes.
    const RProject p = addReadyProject("p", [](RProject& r) { r.engine = TranscribeEngine::localWhisper; });
    ModelLangSelectorNewView selector(p.projectId, LanguageSelection::Flags{false, false, false, false});
    // Builds the menu again on each call and collects the tags. Actions without data are not
    // languages and are skipped.
    const auto offered = [&] {
        QStringList tags;
        for (QAction* action : selector.rebuildMenu()->actions())
            if (action->data().isValid())
                tags << action->data().toString();
        return tags;
    };
    ASSERT_TRUE(offered().contains("ja"));
    EXPECT_FALSE(offered().contains("fa"));

    PrefLangView view(nullptr, QStringLiteral("en"));
    PrefLangTableModel& model = *view.model();
    ASSERT_TRUE(model.setOffered(model.rowOf("ja"), PrefLangTableModel::transcriptionColumn, false));
    ASSERT_TRUE(model.setOffered(model.rowOf("fa"), PrefLangTableModel::transcriptionColumn, true));
    // The selector is older than both changes, so a rebuilt menu has to read the current flags,
    // not a list kept from its construction.
    EXPECT_FALSE(offered().contains("ja"));
    EXPECT_TRUE(offered().contains("fa"));
    EXPECT_TRUE(lang("ja").translate) << "the other flag stays";
}
