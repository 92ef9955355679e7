// SPDX-License-Identifier: GPL-3.0-or-later
// Which player controls show, by layout, floating window and media kind.
#include "playerwin/PlayerControlRules.h"

#include <gtest/gtest.h>

namespace {

using Item = PlayerControlRules::VideoMenuItem;

// All members are bool and are filled by position, both in shownFor and in the table below. A
// change of order must be made in all three places, since a mix-up would still compile.
struct Shown {
    bool menu, fullScreen, collapse, floating, boxUnderVideo;
};

Shown shownFor(const PlayerControlContext& c) {
    return {PlayerControlRules::showsOptionsMenu(c), PlayerControlRules::showsFullScreenButton(c),
            PlayerControlRules::showsCollapseButton(c), PlayerControlRules::showsFloatingButton(c),
            PlayerControlRules::showsBoxUnderVideo(c)};
}

} // namespace

// Eight rows with three cover types each check 24 contexts. For example, vstack outside a floating
// window shows the options menu for a movie, but not for audio or an unknown cover.
TEST(PlayerControlRulesTest, ItemsByLayoutFloatingWindowAndCover) {
    struct Case {
        EditorLayout layout;
        bool floating;
        Shown movie;    // what shows for a movie
        bool menuAudio; // the options menu for audio-only media (never) and while loading
    };
    // In these rows floating takes away the collapse button of both hstack layouts and the options
    // menu of vstack and largeSizePreview, and it puts the box under the video in vstack. Only
    // largeSizePreview has the full screen button, and it alone lacks the floating one.
    const Case cases[] = {
        //                               menu   full   coll   float  under
        {EditorLayout::hstack, false, {false, false, true, true, true}, false},
        {EditorLayout::hstack, true, {false, false, false, true, true}, false},
        {EditorLayout::hstackLeft, false, {false, false, true, true, true}, false},
        {EditorLayout::hstackLeft, true, {false, false, false, true, true}, false},
        {EditorLayout::vstack, false, {true, false, false, true, false}, false},
        {EditorLayout::vstack, true, {false, false, false, true, true}, false},
        {EditorLayout::largeSizePreview, false, {true, true, false, false, false}, false},
        {EditorLayout::largeSizePreview, true, {false, true, false, false, false}, false},
    };
    for (const Case& c : cases) {
        // Names the row in each failure below, as the expectations do not say which layout they
        // belong to.
        SCOPED_TRACE(testing::Message() << "layout " << int(c.layout) << " floating " << c.floating);
        for (const CoverType cover : {CoverType::unknow, CoverType::audio, CoverType::movie}) {
            const Shown s = shownFor({c.layout, c.floating, cover});
            // An unknown cover counts as no movie, so it shares the menuAudio column with audio.
            const bool isMovie = cover == CoverType::movie;
            EXPECT_EQ(s.menu, isMovie ? c.movie.menu : c.menuAudio) << "cover " << int(cover);
            // Only the options menu depends on the media.
            EXPECT_EQ(s.fullScreen, c.movie.fullScreen);
            EXPECT_EQ(s.collapse, c.movie.collapse);
            EXPECT_EQ(s.floating, c.movie.floating);
            EXPECT_EQ(s.boxUnderVideo, c.movie.boxUnderVideo);
        }
    }
}

// The first argument is the floating window, the second full screen. Lists compare by order too,
// so moving an entry fails the test as well as dropping one.
TEST(PlayerControlRulesTest, VideoContextMenuByFloatingWindowAndFullScreen) {
    EXPECT_EQ(PlayerControlRules::videoMenu(true, false),
              (QList<Item>{Item::maxWindowSize, Item::miniPreview, Item::divider, Item::exitFloating}));
    EXPECT_EQ(PlayerControlRules::videoMenu(true, true), PlayerControlRules::videoMenu(true, false))
        << "the floating window's menu ignores the editor's full screen";
    // In full screen the entry for the floating preview is gone and only the full screen one is
    // left.
    EXPECT_EQ(PlayerControlRules::videoMenu(false, true), QList<Item>{Item::fullScreen});
    EXPECT_EQ(PlayerControlRules::videoMenu(false, false), (QList<Item>{Item::floatingPreview, Item::fullScreen}));
}

TEST(PlayerControlRulesTest, RowPaddingAndSizes) {
    // QMargins takes left, top, right, bottom: the sides stay at 18 in the padded rows while top
    // and bottom change from 8 to 0 or 12.
    EXPECT_EQ(PlayerControlRules::rowPadding({EditorLayout::hstack, false, CoverType::movie}), QMargins(18, 8, 18, 8));
    EXPECT_EQ(PlayerControlRules::rowPadding({EditorLayout::hstackLeft, true, CoverType::movie}),
              QMargins(18, 0, 18, 0));
    EXPECT_EQ(PlayerControlRules::rowPadding({EditorLayout::vstack, true, CoverType::movie}), QMargins(18, 12, 18, 12));
    // Default QMargins are all zero, so vstack has padding only when floating.
    EXPECT_EQ(PlayerControlRules::rowPadding({EditorLayout::vstack, false, CoverType::movie}), QMargins());
    EXPECT_EQ(PlayerControlRules::rowPadding({EditorLayout::largeSizePreview, false, CoverType::movie}), QMargins());
    EXPECT_EQ(PlayerControlRules::timelineHeight(EditorLayout::vstack), 28);
    EXPECT_EQ(PlayerControlRules::timelineHeight(EditorLayout::largeSizePreview), 46);
    EXPECT_EQ(PlayerControlRules::playIconWidth(EditorLayout::hstack), 24);
    EXPECT_EQ(PlayerControlRules::playIconWidth(EditorLayout::vstack), 20);
    EXPECT_EQ(PlayerControlRules::playIconWidth(EditorLayout::largeSizePreview), 20);
}
