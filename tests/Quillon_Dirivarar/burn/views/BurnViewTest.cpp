// SPDX-License-Identifier: GPL-3.0-or-later
// The burn settings form, its frame size, volume, track language and style
// rows, and the quick export panel, over the editor's test database on the
// offscreen platform.
#include "Quillon_Dirivarar/editor/EditorFixture.h"

#include "burn/views/BurnControls.h"
#include "burn/views/BurnFrameSizeRow.h"
#include "burn/views/BurnStyleForm.h"
#include "burn/views/BurnTrackLanguageRows.h"
#include "burn/views/BurnView.h"
#include "burn/views/BurnVolumeRow.h"
#include "burn/views/QuickExportView.h"

#include "data/RModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "shared/ui/UiColors.h"
#include "support/TestWork.h"
#include "support/WindowWait.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <sqlite3.h>

namespace {

using namespace SettingsKey;

// Drives the burn widgets from both ends: a test writes a setting or works a widget, then reads
// the other side, be it the store, the project row or the widget's own text. Most checks follow
// the write directly with no wait between, so the widgets have to react to a setting change
// synchronously. The editor and the project row come from the base fixture, and the helpers here
// build views on them. Settings and project changes carry over from step to step within a test, so
// the order of its steps matters.
class BurnViewTest : public EditorTest {
protected:
    // Supplies the job runner handed to the views. As a fixture member it outlives them, since
    // they are locals of the test bodies.
    TestWork work;

    // Each call fills a new view model from the editor, so two views made in one test share the
    // editor and the stored settings but not their model. With quick set, the form leaves out the
    // header and the method rows.
    std::unique_ptr<BurnView> makeView(TaskEditorViewModel& editor, bool quick) {
        auto vm = std::make_shared<BurnViewModel>();
        vm->fillFromEditor(editor, false);
        auto view = std::make_unique<BurnView>(vm, editor, quick, BurnJobs::Environment{work.runner(), {}, {}, {}});
        view->resize(500, 800);
        view->show();
        return view;
    }

    // Asks the store on each call and returns a copy, so checks see what was really written and
    // not what a widget remembers. The project row must exist, because the result is dereferenced
    // unchecked.
    RProject storedProject() const { return *ObjectStore::object<RProject>(project.projectId); }

    // Types the text into the field as a person does, one key at a time.
    static void typeInto(QLineEdit* field, const QString& text) {
        // The field passes through the empty text and every prefix on the way: typing 128 gives
        // "", "1", "12" and "128". Key events also make QLineEdit send textEdited, which setText()
        // does not.
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    // Replaces the whole text in one go and sends editingFinished by hand, standing in for Return
    // or the loss of focus. The signal goes out even for text such as "abc", so the receiver has
    // to deal with bad input itself.
    static void commit(QLineEdit* field, const QString& text) {
        field->setText(text);
        emit field->editingFinished();
    }
};

// Takes a copy, so the caller's list keeps its order. Both sides of a comparison go through it,
// which makes the checks independent of the order in which rows are reported.
QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// Which rows and buttons the form shows, for method x container x subtitle
// format x "without subtitles" x chapters present x their tab x quick panel.
TEST_F(BurnViewTest, RowsFollowTheSettingsAtOnce) {
    // The second row is where the chapter is added once the table reaches its chapter cases.
    const QList<RSubtitle> rows = addRows({{1, 0, 1000, "a"}, {2, 1000, 2000, "b"}});
    TaskEditorViewModel& editor = open();
    struct Case {
        bool hard;
        bool gifOrMp4; // hard: gif; pack: mp4
        bool ass;
        bool without;
        bool chapters;
        bool chaptersTab;
        QStringList shown; // besides targetRow, durationRow, subtitleRow, resolutionRow
    };
    // Rows that both forms show in every case of the table, joined to each case's own list below.
    const QStringList always{"durationRow", "resolutionRow", "subtitleRow", "targetRow"};
    const Case cases[] = {
        // Embedding: tracks and the container's row; the edit button only with ASS.
        {false, false, false, false, false, true, {"packFormatRow", "tracksRow"}},
        {false, true, true, false, false, true, {"packFormatRow", "subtitleEditButton", "tracksRow"}},
        // "Without subtitles" is kept but changes nothing while embedding.
        {false, false, false, true, false, true, {"packFormatRow", "tracksRow"}},
        // Burning an MP4 from SRT: layout, volume, quality and the style form.
        {true,
         false,
         false,
         false,
         false,
         true,
         {"hardFormatRow", "layoutRow", "qualityRow", "styleForm", "volumeRow"}},
        // ASS: the styles row with its edit button instead of the style form.
        {true, false, true, false, false, true, {"hardFormatRow", "layoutRow", "qualityRow", "stylesRow", "volumeRow"}},
        // Without subtitles: no layout picker.
        {true, true, true, true, false, true, {"gifRow", "hardFormatRow", "stylesRow", "volumeRow"}},
        // Chapters (from here on the project has one): for either container
        // while embedding, only while their tab is on.
        {false, true, false, false, true, true, {"packChapters", "packFormatRow", "tracksRow"}},
        {false, false, false, false, true, true, {"packChapters", "packFormatRow", "tracksRow"}},
        {false, false, false, false, true, false, {"packFormatRow", "tracksRow"}},
        {true,
         false,
         false,
         false,
         true,
         true,
         {"hardChapters", "hardFormatRow", "layoutRow", "qualityRow", "styleForm", "volumeRow"}},
        {true,
         false,
         false,
         false,
         true,
         false,
         {"hardFormatRow", "layoutRow", "qualityRow", "styleForm", "volumeRow"}},
        // A GIF: its own width and rate row, never chapters.
        {true, true, false, false, true, true, {"gifRow", "hardFormatRow", "layoutRow", "styleForm", "volumeRow"}},
    };
    // Both views are made before the loop and live through all cases, so each settings write has
    // to update a form that is already on screen.
    auto window = makeView(editor, false);
    auto quick = makeView(editor, true);
    bool chaptersMade = false;
    for (const Case& c : cases) {
        // The chapter is added once, at the first case that wants one, and stays for the rest. If
        // it could not be made, the test stops here, since the remaining expectations would mean
        // nothing.
        if (c.chapters && !chaptersMade) {
            editor.selectOnlyRow(rows[1]);
            editor.addChapterAtSelection();
            settle();
            chaptersMade = !editor.chapters().isEmpty();
            ASSERT_TRUE(chaptersMade);
        }
        ASSERT_EQ(c.chapters, chaptersMade); // the table lists the cases without chapters first
        // All settings are written for each case, including those of the method not in use. An
        // embedding case with MP4 thus also stores GIF as the burn format, and the rows must
        // ignore it.
        SettingsStore::write(eburn_type, c.hard ? EBurnType::hard : EBurnType::pack);
        SettingsStore::write(burn_hard_file_format, c.gifOrMp4 ? BurnHardFileFormat::gif : BurnHardFileFormat::mp4);
        SettingsStore::write(export_hard_st_file_format,
                             c.gifOrMp4 ? ExportHardFileFormat::mp4 : ExportHardFileFormat::mkv);
        SettingsStore::write(previewer_subtitle_style,
                             c.ass ? PreviewerSubtitleStyle::ass : PreviewerSubtitleStyle::srt);
        SettingsStore::write(burn_without_subtitles, c.without);
        SettingsStore::write(inspector_tab_chapters, c.chaptersTab);
        const QStringList expected = sorted(c.shown + always);
        // The full window has a header and a method picker on top of the quick form's rows, plus
        // an explanation of the method while embedding.
        QStringList full = expected;
        full << "header"
             << "methodRow";
        if (!c.hard)
            full << "methodInfo";
        // Failures are labelled with the expected row names, as the cases have no names of their
        // own.
        SCOPED_TRACE(expected.join(' ').toStdString());
        EXPECT_EQ(sorted(quick->shownRows()), expected);
        EXPECT_EQ(sorted(window->shownRows()), sorted(full));
        // The subtitle menu's label and what it lets be chosen.
        const bool noSubtitles = c.hard && c.without;
        EXPECT_EQ(window->subtitleMenuButton()->text(),
                  noSubtitles ? Texts::textWithoutSubtitles() : QString(c.ass ? "ASS" : "SRT"));
        // Entries are found by their text, so others in the menu are passed over. The "without
        // subtitles" entry is disabled while embedding, yet its check mark still shows the stored
        // value.
        const QList<QAction*> entries = window->subtitleMenu()->actions();
        for (QAction* entry : entries) {
            if (entry->text() == "ASS" || entry->text() == "SRT") {
                EXPECT_EQ(entry->isEnabled(), !noSubtitles);
            }
            if (entry->text() == Texts::textWithoutSubtitles()) {
                EXPECT_EQ(entry->isEnabled(), c.hard);
                EXPECT_EQ(entry->isChecked(), c.without);
            }
        }
    }
    // The CJK row: while its options are on and subtitles are drawn.
    SettingsStore::write(cjk_options_enable, true);
    // The last case left burning on with subtitles drawn, so turning the options on is enough for
    // the row to appear.
    EXPECT_TRUE(quick->shownRows().contains("cjkRow"));
    SettingsStore::write(burn_without_subtitles, false);
    EXPECT_TRUE(window->shownRows().contains("cjkRow"));
}

TEST_F(BurnViewTest, MenuEntriesWriteTheirSettings) {
    TaskEditorViewModel& editor = open();
    auto view = makeView(editor, false);
    // The "without subtitles" entry is enabled only while burning, and QAction::trigger() does
    // nothing on a disabled action, so the method has to be set before the loop.
    SettingsStore::write(eburn_type, EBurnType::hard);
    for (QAction* entry : view->subtitleMenu()->actions()) {
        if (entry->text() == "ASS")
            entry->trigger();
        else if (entry->text() == Texts::textWithoutSubtitles() || entry->text() == Texts::textCjkLanguagesOptions())
            entry->trigger();
    }
    // The format and the switch are kept apart: ASS stays stored although the button now reads
    // "without subtitles".
    EXPECT_EQ(SettingsStore::read(previewer_subtitle_style), PreviewerSubtitleStyle::ass);
    EXPECT_TRUE(SettingsStore::read(burn_without_subtitles));
    EXPECT_TRUE(SettingsStore::read(cjk_options_enable));
    EXPECT_EQ(view->subtitleMenuButton()->text(), Texts::textWithoutSubtitles());
    // Pickers store their option's value; "Original" is the source width.
    SettingsStore::write(burn_hard_file_format, BurnHardFileFormat::gif);
    // Sending activated() directly acts as a user's pick without moving the current index. The
    // form has to turn the index into the option's value: here index 4 becomes width 0, and below
    // index 3 becomes quality 4.
    view->gifWidthPicker()->activated(4);
    EXPECT_EQ(SettingsStore::read(export_gif_scale_width), 0);
    view->qualityPicker()->activated(3);
    EXPECT_EQ(SettingsStore::read(export_st_mp4_quality), 4);
    view->methodPicker()->activated(0);
    EXPECT_EQ(SettingsStore::read(eburn_type), EBurnType::pack);
    EXPECT_TRUE(view->shownRows().contains("tracksRow"));
}

TEST_F(BurnViewTest, StoredValuesTheFormDoesNotOfferSelectNothing) {
    TaskEditorViewModel& editor = open();
    // Written under the raw key because the typed write takes an EBurnType. The odd values are
    // stored before the view exists, so this checks how the pickers load them: index -1 means no
    // entry is selected, rather than a wrong one.
    UserDefaults::standard().setObject(eburn_type.name(), QVariant(qint64(7)));
    SettingsStore::write(export_gif_fps, qint64(5));
    SettingsStore::write(export_st_font_spacing, qint64(9));
    // A proper enum value, but one that the tracks picker has no entry for, so no language row
    // belongs to it either.
    SettingsStore::write(eburn_embed_track, ExportEmbedTrack::multilingualTranslation);
    auto view = makeView(editor, false);
    EXPECT_EQ(view->methodPicker()->currentIndex(), -1);
    EXPECT_EQ(view->gifFpsPicker()->currentIndex(), -1);
    EXPECT_EQ(view->styleForm()->spacingPicker()->currentIndex(), -1);
    EXPECT_EQ(view->tracksPicker()->currentIndex(), -1);
    EXPECT_EQ(view->trackLanguages()->shownRow(), QString());
    // The exports read an unknown method as embedding; so do the rows.
    EXPECT_TRUE(view->shownRows().contains("tracksRow"));
    // The view is already open, so this checks the live update, where the lines above checked the
    // first load.
    SettingsStore::write(eburn_embed_track, ExportEmbedTrack::translation);
    EXPECT_EQ(view->tracksPicker()->currentIndex(), 1);
    EXPECT_EQ(view->trackLanguages()->shownRow(), QString("translation"));
    // The first argument names the row, 1 for a single track and 2 for the pair, and the second
    // the track. This test wrote no tag, so "kor" is what the store gives by default.
    EXPECT_EQ(view->trackLanguages()->field(1, 1)->text(), QString("kor"));
}

TEST_F(BurnViewTest, DurationLineFollowsTargetAndSelection) {
    const QList<RSubtitle> rows = addRows({{1, 1000, 2000, "a"}, {2, 2000, 3500, "b"}, {3, 4000, 9000, "c"}});
    // 61999 ms is cut down, not rounded: the line must read 0:01:01, not 0:01:02.
    updateProject([](RProject& p) { p.audioLen = 61999; });
    TaskEditorViewModel& editor = open();
    auto view = makeView(editor, true);
    EXPECT_EQ(view->durationText()->text(), QString("0:01:01"));
    SettingsStore::write(eburn_target, ExportTargetRange::selectedSubtitle);
    EXPECT_EQ(view->durationText()->text(), QString("⚠️ ") + Texts::textNoSelectedRowInTable());
    // The rows go straight into the view's own model, without a selection in the editor. The time
    // is the span from the first start to the last end, 9000 - 1000 = 8000 ms. Adding up the
    // lengths, 1000 + 1500 + 5000 = 7500, would be cut down to 0:00:07.
    view->viewModel()->setSelectedRows(rows);
    EXPECT_EQ(view->durationText()->text(), QString("0:00:08  🔖 3 ") + MText::sysSelected());
}

TEST_F(BurnViewTest, EditStyleButtonsTurnTheSubtitleTabOnAndShowIt) {
    TaskEditorViewModel& editor = open();
    // Starts with the tab off, so that the click has something to turn on.
    SettingsStore::write(inspector_tab_subtitle, false);
    SettingsStore::write(eburn_type, EBurnType::hard);
    // Burning with ASS is the combination that shows the styles row, where this edit button
    // stands.
    SettingsStore::write(previewer_subtitle_style, PreviewerSubtitleStyle::ass);
    auto view = makeView(editor, false);
    int changes = 0;
    QObject::connect(&editor, &TaskEditorViewModel::changed, [&] { ++changes; });
    view->findChild<QToolButton*>("stylesEditButton")->click();
    EXPECT_TRUE(SettingsStore::read(inspector_tab_subtitle));
    EXPECT_EQ(editor.inspectorView, InspectorViewObject::subtitleStyle);
    // At least one change signal is needed for the inspector to follow; the exact number is left
    // open.
    EXPECT_GE(changes, 1);
}

TEST_F(BurnViewTest, FrameSizeKeepsTheHeightToTheAspectRatio) {
    // The source size is set before the view is made, as the row takes its caption and ratio from
    // it.
    updateProject([](RProject& p) {
        p.videoWidth = 1920;
        p.videoHeight = 1080;
    });
    TaskEditorViewModel& editor = open();
    auto view = makeView(editor, false);
    BurnFrameSizeRow* row = view->frameSize();
    EXPECT_EQ(row->sourceCaption()->text(), QString("1920 x 1080"));
    EXPECT_FALSE(row->sizeStackShown());
    // Turned on with no width: the source's size, without decimals.
    row->resizeCaption()->click();
    EXPECT_TRUE(storedProject().exportVideoIsResize);
    EXPECT_TRUE(row->resizeBox()->isChecked());
    EXPECT_TRUE(row->sizeStackShown());
    EXPECT_EQ(row->widthField()->text(), QString("1920"));
    EXPECT_EQ(row->sizeMenuButton()->text(), QString("x 1080"));

    struct Step {
        QString typed; // empty: the 1280 preset is chosen
        QString height;
        int disabledPreset; // -1: none
    };
    // The steps build on each other. At 1920 x 1080 a width of 1280 gives 1280 * 1080 / 1920 =
    // 720, 12 gives 6.75, rounded to 7, and 128 gives 72. The last three inputs are no usable
    // widths, so the 72 from the step before stays.
    const Step steps[] = {
        {"", "720", 2},    {"1280.0", "720", -1}, {"12", "7", -1},  {"128", "72", -1},
        {"abc", "72", -1}, {"0", "72", -1},       {"-5", "72", -1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed.toStdString());
        if (step.typed.isEmpty())
            row->presetActions()[2]->trigger();
        else
            typeInto(row->widthField(), step.typed);
        EXPECT_EQ(storedProject().exportVideoHeight, step.height);
        EXPECT_EQ(row->sizeMenuButton()->text(), "x " + step.height);
        // A preset is disabled while it is the current width. Typing "1280.0" gives the same
        // height as the 1280 preset but leaves it enabled, so equal numbers written differently do
        // not count as a match.
        for (int i = 0; i < row->presetActions().size(); ++i)
            EXPECT_EQ(row->presetActions()[i]->isEnabled(), i != step.disabledPreset) << i;
    }
    // Typing 12 then 128: the height follows each key.
    typeInto(row->widthField(), "12");
    EXPECT_EQ(storedProject().exportVideoHeight, QString("7"));
    QTest::keyClicks(row->widthField(), "8");
    EXPECT_EQ(storedProject().exportVideoHeight, QString("72"));

    // Off keeps the size; a GIF burn shows the source size alone.
    row->resizeBox()->click();
    EXPECT_FALSE(storedProject().exportVideoIsResize);
    EXPECT_EQ(storedProject().exportVideoWidth, QString("128"));
    SettingsStore::write(eburn_type, EBurnType::hard);
    SettingsStore::write(burn_hard_file_format, BurnHardFileFormat::gif);
    // Both settings are needed to hide the controls: once the method is embedding again they
    // return, although GIF is still the stored burn format.
    EXPECT_FALSE(row->controlsShown());
    SettingsStore::write(eburn_type, EBurnType::pack);
    EXPECT_TRUE(row->controlsShown());
}

TEST_F(BurnViewTest, FrameSizeOfPortraitAndUnknownSources) {
    updateProject([](RProject& p) {
        p.videoWidth = 1080;
        p.videoHeight = 1920;
        p.exportVideoIsResize = true;
        p.exportVideoWidth = QStringLiteral("1280");
    });
    TaskEditorViewModel& editor = open();
    {
        // The row needs just the project's id, so it is built here without a burn view around it.
        // The block ends its life before the project is changed below, and the next row starts
        // from the new values.
        BurnFrameSizeRow row(project.projectId);
        // A width already set is left alone when the row appears.
        EXPECT_EQ(storedProject().exportVideoWidth, QString("1280"));
        typeInto(row.widthField(), "1280");
        // 1280 * 1920 / 1080 = 2275.56, rounded up to 2276. The height follows the ratio even
        // where it exceeds the source's.
        EXPECT_EQ(storedProject().exportVideoHeight, QString("2276"));
    }
    updateProject([](RProject& p) {
        p.videoWidth = 0;
        p.videoHeight = 0;
        // Resizing is still on from above. With the width empty, the next row fills in the
        // source's size, which is now 0 x 0.
        p.exportVideoWidth.clear();
        p.exportVideoHeight.clear();
    });
    BurnFrameSizeRow row(project.projectId);
    EXPECT_EQ(row.sourceCaption()->text(), QString("0 x 0"));
    EXPECT_EQ(storedProject().exportVideoWidth, QString("0"));
    EXPECT_EQ(storedProject().exportVideoHeight, QString("0"));
    // With a source width of 0 there is no ratio to divide by, and the height has to come out as 0
    // whatever is typed.
    typeInto(row.widthField(), "1280");
    EXPECT_EQ(storedProject().exportVideoHeight, QString("0"));
    (void)editor;
}

// Another connection makes every write of a project fail, as a full disk would.
TEST_F(BurnViewTest, AFailedFrameSizeWriteKeepsAndShowsTheStoredValue) {
    updateProject([](RProject& p) {
        p.videoWidth = 1920;
        p.videoHeight = 1080;
        p.exportVideoIsResize = true;
        p.exportVideoWidth = QStringLiteral("1280");
        p.exportVideoHeight = QStringLiteral("720");
    });
    // Made before the trigger exists, so the row loads normally and only the later writes fail.
    BurnFrameSizeRow row(project.projectId);
    sqlite3* db = nullptr;
    // Opens the same database file that the store uses. A trigger is part of the file's schema, so
    // one created here also stops updates made through the store's connection.
    ASSERT_EQ(sqlite3_open(m_dir.filePath("default.sqlite").toUtf8().constData(), &db), SQLITE_OK);
    // RAISE(ABORT) undoes the statement and returns an error to whoever ran it. It fires on UPDATE
    // alone, so the test relies on the store changing project rows that way.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE UPDATE ON RProject BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Every key press leads to a refused write. Afterwards the field and the height must show the
    // stored 1280 and 720, not the typed text.
    typeInto(row.widthField(), "640");
    EXPECT_EQ(storedProject().exportVideoWidth, QString("1280"));
    EXPECT_EQ(row.widthField()->text(), QString("1280"));
    EXPECT_EQ(row.sizeMenuButton()->text(), QString("x 720"));
    // Choosing a preset is a second way to write the width and must fall back in the same manner.
    row.presetActions()[0]->trigger();
    EXPECT_EQ(row.widthField()->text(), QString("1280"));
    // The trigger would outlast this connection, so it is dropped before closing; otherwise
    // project updates would go on failing.
    sqlite3_exec(db, "DROP TRIGGER refuse;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

TEST_F(BurnViewTest, VolumeCaptionColourTellsTheDirection) {
    struct Case {
        double factor;
        QString caption;
        QColor colour;
        int slider;
    };
    // The slider counts in tenths and ends at 30. The colour is red above 1.0, green below it and
    // neutral at exactly 1.0. With 4.2 the slider stops at 30 while the caption still reads 4.2x,
    // so the clamped position must not be written back as 3.0.
    const Case cases[] = {
        {1.0, "1.0x", UiColors::secondaryLabel(), 10},
        {1.5, "1.5x", QColor(Qt::red), 15},
        {3.0, "3.0x", QColor(Qt::red), 30},
        {0.0, "0.0x", QColor(52, 199, 89), 0},
        {0.5, "0.5x", QColor(52, 199, 89), 5},
        {4.2, "4.2x", QColor(Qt::red), 30},
    };
    BurnVolumeRow row;
    row.show();
    // isVisibleTo() asks whether the slider would show within the row, so the answer does not
    // depend on the window itself. While the volume change is off, the info text is there and the
    // slider is hidden.
    EXPECT_FALSE(row.slider()->isVisibleTo(&row));
    EXPECT_TRUE(row.info()->isVisibleTo(&row));
    row.enableBox()->click();
    EXPECT_TRUE(SettingsStore::read(export_volume_enable));
    EXPECT_TRUE(row.slider()->isVisibleTo(&row));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        SettingsStore::write(export_volume_change, c.factor);
        EXPECT_EQ(row.caption()->text(), c.caption);
        EXPECT_EQ(row.caption()->palette().color(QPalette::WindowText), c.colour);
        EXPECT_EQ(row.slider()->value(), c.slider);
    }
    // The way back: position 25 is stored as 2.5.
    row.slider()->setValue(25);
    EXPECT_DOUBLE_EQ(SettingsStore::read(export_volume_change), 2.5);
    // Off keeps the factor.
    row.enableBox()->click();
    EXPECT_DOUBLE_EQ(SettingsStore::read(export_volume_change), 2.5);
    EXPECT_FALSE(row.slider()->isVisibleTo(&row));
}

TEST_F(BurnViewTest, LanguageMenusOfferKnownLanguagesAndKeepATypedTag) {
    ObjectStore::write([](WriteTxn& txn) {
        // Empties the language table first, so that the menu can hold nothing but the five entries
        // below.
        txn.removeAll<RLang>();
        const auto lang = [&](QString code, QString desc, bool whisper, bool translate, std::optional<QString> iso) {
            RLang r;
            r.code = code;
            r.desc = desc;
            r.whisper = whisper;
            r.translate = translate;
            r.iso6392 = iso;
            txn.put(r);
        };
        // A language is offered if either flag is set: Korean has just the one, Unnamed just the
        // other, and Nowhere has neither. Automatic is left out despite both flags. Its missing
        // tag is not the reason, as Unnamed has none either and is still listed.
        lang("auto", "Automatic", true, true, std::nullopt);
        lang("en", "English", true, true, QStringLiteral("eng"));
        lang("xx", "Nowhere", false, false, QStringLiteral("xxx"));
        lang("ko", "Korean", false, true, QStringLiteral("kor"));
        lang("yy", "Unnamed", true, false, std::nullopt);
    });
    SettingsStore::write(eburn_embed_track, ExportEmbedTrack::originalAndTranslation);
    BurnTrackLanguageRows rows;
    rows.show();
    EXPECT_EQ(rows.shownRow(), QString("pair"));
    QMenu* menu = rows.menu(2, 0);
    // QMenu sends aboutToShow before it pops up. The menu is not opened here, so the signal is
    // sent by hand to bring its entries up to date.
    emit menu->aboutToShow();
    QStringList titles;
    for (QAction* entry : menu->actions())
        titles << entry->text();
    EXPECT_EQ(titles, (QStringList{"", "English", "Korean", "Unnamed"}));

    // Prepares the menu again for each pick, as opening it would. A title that is not in the menu
    // triggers nothing, so the check after the call is what reveals a mistyped one.
    const auto pick = [&](int track, const QString& title) {
        QMenu* m = rows.menu(2, track);
        emit m->aboutToShow();
        for (QAction* entry : m->actions())
            if (entry->text() == title)
                entry->trigger();
    };
    // The empty entry right away: the choice is empty already, nothing is written.
    pick(0, "");
    // The tag stored by default is still there, which shows that the empty entry did not clear it.
    EXPECT_EQ(SettingsStore::read(mkv_lang0text), QString("eng"));
    pick(1, "English");
    EXPECT_EQ(SettingsStore::read(mkv_lang1text), QString("eng"));
    EXPECT_EQ(rows.field(2, 1)->text(), QString("eng"));
    // Typing changes the tag but not the remembered menu choice, which stays English. The next
    // pick depends on that difference.
    typeInto(rows.field(2, 1), "fra");
    EXPECT_EQ(SettingsStore::read(mkv_lang1text), QString("fra"));
    pick(1, "English"); // the same choice again: the typed tag stays
    EXPECT_EQ(SettingsStore::read(mkv_lang1text), QString("fra"));
    pick(1, "Unnamed"); // no three-letter code: the tag is emptied
    EXPECT_EQ(SettingsStore::read(mkv_lang1text), QString());
    pick(0, "Korean");
    EXPECT_EQ(SettingsStore::read(mkv_lang0text), QString("kor"));
    // The same entry as in the first pick, but now the choice was Korean, so this is a real change
    // and the tag is emptied.
    pick(0, "");
    EXPECT_EQ(SettingsStore::read(mkv_lang0text), QString());
}

// The border field writes its number as the interface language does
// ("0,5" in German and French, "0.5" in Japanese) and takes it so typed,
// or in the plain form.
TEST_F(BurnViewTest, TheBorderFieldWritesNumbersAsTheLanguageDoes) {
    const struct {
        const char* locale;
        const char* shown;
        const char* typed;
        const char* plainTyped;
    } cases[] = {{"de_DE", "0,5", "1,5", "2,5"}, {"fr_FR", "0,5", "1,5", "2,5"}, {"ja_JP", "0.5", "1.5", "2.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // A default-constructed QLocale is a copy of the current default. It is put back at the
        // end of each round, which a failed EXPECT does not skip.
        const QLocale before;
        QLocale::setDefault(QLocale(QLatin1String(c.locale)));
        SettingsStore::write(export_st_border_width, 0.5);
        {
            // Built after the default locale is set and destroyed before it is restored, so the
            // form lives wholly under the tested language.
            BurnStyleForm form;
            form.show();
            EXPECT_EQ(form.borderField()->text(), QLatin1String(c.shown));
            commit(form.borderField(), QLatin1String(c.typed));
            EXPECT_DOUBLE_EQ(SettingsStore::read(export_st_border_width), 1.5);
            // Typed in the plain form, it shows in the language's.
            commit(form.borderField(), "2.5");
            EXPECT_DOUBLE_EQ(SettingsStore::read(export_st_border_width), 2.5);
            EXPECT_EQ(form.borderField()->text(), QLatin1String(c.plainTyped));
        }
        QLocale::setDefault(before);
    }
}

TEST_F(BurnViewTest, StyleFormWritesItsSettings) {
    BurnStyleForm form;
    form.show();
    EXPECT_FALSE(form.boxOptionsShown());
    form.boxToggle()->click();
    EXPECT_TRUE(SettingsStore::read(export_st_outer_box));
    EXPECT_TRUE(form.boxOptionsShown());
    // Nothing has written these yet: black at 60 % opacity and a padding of 2 are the values the
    // form starts with.
    EXPECT_EQ(form.boxColor()->color(), QColor::fromRgbF(0, 0, 0, 0.6));
    EXPECT_EQ(form.paddingField()->text(), QString("2"));

    commit(form.borderField(), "2.5");
    EXPECT_DOUBLE_EQ(SettingsStore::read(export_st_border_width), 2.5);
    // Text that is no number changes nothing in the store, and the field goes back to the stored
    // value.
    commit(form.borderField(), "abc");
    EXPECT_DOUBLE_EQ(SettingsStore::read(export_st_border_width), 2.5);
    EXPECT_EQ(form.borderField()->text(), QString("2.5"));
    commit(form.sizeField(), "28");
    EXPECT_EQ(SettingsStore::read(export_st_font_size), 28);
    // Rejected like "abc" above, so the margin stays at 10, the value it had before this test
    // touched it.
    commit(form.bottomField(), "x1");
    EXPECT_EQ(SettingsStore::read(export_st_margin_bottom), 10);

    form.fontColor()->choose(QColor(255, 255, 0));
    EXPECT_EQ(SettingsStore::read(export_st_font_color), QColor(255, 255, 0));
    form.boxColor()->choose(QColor::fromRgbF(0, 0, 1, 0.5));
    // The opacity is compared loosely because an eight-bit channel cannot hold 0.5 exactly: 128 /
    // 255 is about 0.502.
    EXPECT_NEAR(SettingsStore::read(export_st_outer_box_bg).alphaF(), 0.5, 0.01);
    EXPECT_EQ(SettingsStore::read(export_st_outer_box_bg).blue(), 255);

    // A font: its family is kept, and shown again by the next form.
    const QString family = QFontDatabase::families().value(0);
    ASSERT_FALSE(family.isEmpty());
    form.selectFont(QFont(family));
    EXPECT_EQ(SettingsStore::read(export_font_name), family);
    BurnStyleForm again;
    again.show();
    ASSERT_TRUE(again.exportFont());
    EXPECT_EQ(again.exportFont()->family(), family);
    form.selectFont(std::nullopt);
    EXPECT_EQ(SettingsStore::read(export_font_name), QString());
    // QFont would quietly put another font in place of an unknown family. The form must report no
    // font instead.
    SettingsStore::write(export_font_name, QStringLiteral("NoSuchFamily-Bold"));
    BurnStyleForm missing;
    missing.show();
    EXPECT_FALSE(missing.exportFont());
}

TEST_F(BurnViewTest, QuickPanelTabsKeepTheBurnMethodInStep) {
    TaskEditorViewModel& editor = open();
    {
        QuickExportView panel(editor, {work.runner(), {}, {}, {}}, {}, {});
        panel.show();
        // With no action chosen yet, the panel opens on the middle tab, the one for embedding.
        EXPECT_EQ(panel.tabs()->currentIndex(), 1);
        EXPECT_EQ(panel.tabs()->count(), 3);
        EXPECT_EQ(panel.tabs()->tabText(0), MText::sysCut());
        EXPECT_EQ(panel.tabs()->tabText(2), Texts::textHardcode());
        // Choosing a burn tab writes two settings, the panel's action and the burn method. The
        // form therefore needs no method row of its own.
        panel.tabs()->setCurrentIndex(2);
        EXPECT_EQ(SettingsStore::read(burn_action_type), BurnMethod::v3Hard);
        EXPECT_EQ(SettingsStore::read(eburn_type), EBurnType::hard);
        EXPECT_TRUE(panel.form()->shownRows().contains("volumeRow"));
        EXPECT_FALSE(panel.form()->shownRows().contains("methodRow"));
        // The cut tab leaves the method alone.
        panel.tabs()->setCurrentIndex(0);
        EXPECT_EQ(SettingsStore::read(burn_action_type), BurnMethod::cutOrigin);
        EXPECT_EQ(SettingsStore::read(eburn_type), EBurnType::hard);
        EXPECT_EQ(panel.cutPaneShown(), QString("hint"));
        // Leaves the hardcode tab as the stored action, which the panel reopened below must start
        // on.
        panel.tabs()->setCurrentIndex(2);
    }
    QuickExportView reopened(editor, {work.runner(), {}, {}, {}}, {}, {});
    reopened.show();
    EXPECT_EQ(reopened.tabs()->currentIndex(), 2);
    // The panel has one form, and it sits on the page of the tab in use.
    EXPECT_EQ(reopened.form()->parentWidget(), reopened.tabs()->widget(2));
    // Another panel's choice shows here too; a burn method without a tab writes nothing.
    SettingsStore::write(burn_action_type, BurnMethod::v3Embed);
    EXPECT_EQ(reopened.tabs()->currentIndex(), 1);
    EXPECT_EQ(SettingsStore::read(eburn_type), EBurnType::pack);
    // Changes the method without the action. The tab stays at 1 through both writes, so it follows
    // the action alone, and an action without a tab must not set the method back to embedding.
    SettingsStore::write(eburn_type, EBurnType::hard);
    SettingsStore::write(burn_action_type, BurnMethod::v2);
    EXPECT_EQ(reopened.tabs()->currentIndex(), 1);
    EXPECT_EQ(SettingsStore::read(eburn_type), EBurnType::hard);
    EXPECT_EQ(SettingsStore::read(burn_action_type), BurnMethod::v2);
}

TEST_F(BurnViewTest, QuickPanelCutTabShowsTheCutterOnlyWithRuns) {
    const QList<RSubtitle> rows = addRows({{1, 0, 1000, "a"}});
    TaskEditorViewModel& editor = open();
    // Declared before the panel, so that these locals outlive it: the callbacks given to the panel
    // refer to them.
    bool runs = false;
    std::function<void()> changed;
    auto* cutter = new QLabel("cutter");
    // Stands in for a clip cutter with three parts: the widget, a question whether there are runs,
    // and a way to subscribe to changes. setParent() hands the label to the panel's widget tree,
    // which then deletes it.
    ClipCutterFactory factory = [&](TaskEditorViewModel&, QWidget* parent) {
        cutter->setParent(parent);
        return ClipCutterPane{cutter, [&] { return runs; },
                              [&](QObject*, std::function<void()> callback) { changed = std::move(callback); }};
    };
    SettingsStore::write(burn_action_type, BurnMethod::cutOrigin);
    QuickExportView panel(editor, {work.runner(), {}, {}, {}}, {}, factory);
    panel.show();
    EXPECT_EQ(panel.tabs()->currentIndex(), 0);
    EXPECT_EQ(panel.cutPaneShown(), QString("hint"));
    runs = true;
    // Setting the flag tells the panel nothing; this call makes it ask again. The panel must have
    // subscribed by now, since calling an empty std::function throws.
    changed();
    EXPECT_EQ(panel.cutPaneShown(), QString("cutter"));

    // Without a clip cutter: the hint while no row is selected, then nothing.
    QuickExportView bare(editor, {work.runner(), {}, {}, {}}, {}, {});
    bare.show();
    EXPECT_EQ(bare.cutPaneShown(), QString("hint"));
    editor.selectOnlyRow(rows[0]);
    // An empty name means that neither the hint nor a cutter is shown.
    EXPECT_EQ(bare.cutPaneShown(), QString());
}

TEST_F(BurnViewTest, QuickPanelJobModelFollowsTheSelection) {
    const QList<RSubtitle> rows = addRows({{1, 0, 1000, "a"}, {2, 1000, 2000, "b"}, {3, 2000, 4000, "c"}});
    TaskEditorViewModel& editor = open();
    // Selected before the model is first asked for, so the model has to start out with this row.
    editor.selectOnlyRow(rows[0]);
    const std::shared_ptr<BurnViewModel> model = QuickExportView::jobModelFor(editor);
    // Asking again for the same editor returns the same model, so panels opened on it share their
    // job state.
    EXPECT_EQ(QuickExportView::jobModelFor(editor), model);
    ASSERT_EQ(model->selectedRows().size(), 1);
    int assigned = 0;
    QObject::connect(model.get(), &BurnViewModel::selectedRowsChanged, [&] { ++assigned; });
    // Five changes of the editor's selected rows in a burst.
    for (const RSubtitle& row : {rows[1], rows[2], rows[0], rows[1], rows[2]}) {
        editor.selectOnlyRow(row);
        clock.advance(300);
    }
    EXPECT_EQ(assigned, 1);
    // The held-back assignment needs the event loop, which qWaitFor() runs until the count reaches
    // 2 or the time is up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return assigned == 2; }, kWindowWaitMs)) << assigned;
    ASSERT_EQ(model->selectedRows().size(), 1);
    // The late assignment must carry the burst's last choice, the third row, and not one that was
    // passed over.
    EXPECT_EQ(model->selectedRows()[0].id, rows[2].id);
}

} // namespace
