// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/MPVNode.h"
#include "player/MPVTrack.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The node only points to the text. The caller's buffer has to live until the node has been
// parsed, which is why the tests use local char arrays.
mpv_node stringNode(char* text) {
    mpv_node node{};
    node.format = MPV_FORMAT_STRING;
    node.u.string = text;
    return node;
}

mpv_node intNode(int64_t value) {
    mpv_node node{};
    node.format = MPV_FORMAT_INT64;
    node.u.int64 = value;
    return node;
}

// A list node over the given entries (and keys, for a map).
struct ListNode {
    // These vectors hold what list points to, and node points to list in turn. All four must stay
    // in place together.
    std::vector<mpv_node> values;
    std::vector<char*> keys;
    mpv_node_list list{};
    mpv_node node{};

    // The pointers are taken from the object's own members, so a ListNode must not be copied or
    // moved, or the copy's node would still point into the first one. Copying only its node into
    // another list is fine while the ListNode lives.
    ListNode(mpv_format format, std::vector<mpv_node> entries, std::vector<char*> names = {})
        : values(std::move(entries)), keys(std::move(names)) {
        list.num = int(values.size());
        list.values = values.data();
        // An array has no keys, and mpv leaves the pointer null in that case.
        list.keys = keys.empty() ? nullptr : keys.data();
        node.format = format;
        node.u.list = &list;
    }
};

} // namespace

TEST(MPVNodeTest, ScalarsBecomePlainValues) {
    char text[] = "héllo";
    mpv_node flag{};
    flag.format = MPV_FORMAT_FLAG;
    // A flag of 2 must also become true: what is not zero counts, not only 1.
    flag.u.flag = 2;
    mpv_node number{};
    number.format = MPV_FORMAT_DOUBLE;
    number.u.double_ = 0.1;
    mpv_node none{};
    none.format = MPV_FORMAT_NONE;

    EXPECT_EQ(MPVNode::parse(stringNode(text)), QVariant(QStringLiteral("héllo")));
    EXPECT_EQ(MPVNode::parse(flag), QVariant(true));
    EXPECT_EQ(MPVNode::parse(intNode(-5)), QVariant(qint64(-5)));
    EXPECT_EQ(MPVNode::parse(number), QVariant(0.1));
    // A node without a value gives an invalid QVariant, which differs from an empty string or a
    // zero.
    EXPECT_FALSE(MPVNode::parse(none).isValid());
}

TEST(MPVNodeTest, ListsAndMaps) {
    ListNode emptyArray(MPV_FORMAT_NODE_ARRAY, {});
    // An empty array stays an empty list, while the empty map below becomes no value at all.
    EXPECT_EQ(MPVNode::parse(emptyArray.node), QVariant(QVariantList()));

    ListNode emptyMap(MPV_FORMAT_NODE_MAP, {});
    EXPECT_FALSE(MPVNode::parse(emptyMap.node).isValid()) << "an empty map is none, not an empty dictionary";

    char key[] = "name";
    // The same key twice: the later entry replaces the earlier one, so "name" ends as 2.
    ListNode twice(MPV_FORMAT_NODE_MAP, {intNode(1), intNode(2)}, {key, key});
    EXPECT_EQ(MPVNode::parse(twice.node).toMap().value(QStringLiteral("name")), QVariant(qint64(2)));

    char value[] = "pulse";
    ListNode device(MPV_FORMAT_NODE_MAP, {stringNode(value)}, {key});
    // Both entries point to the same device list, which shows that parsing reads the tree without
    // changing it.
    ListNode devices(MPV_FORMAT_NODE_ARRAY, {device.node, device.node});
    const QVariantList parsed = MPVNode::parse(devices.node).toList();
    ASSERT_EQ(parsed.size(), 2);
    EXPECT_EQ(parsed.at(1).toMap().value(QStringLiteral("name")), QVariant(QStringLiteral("pulse")));
}

TEST(MPVNodeTest, AFormatWithoutAPlainValueFailsTheWholeTree) {
    char text[] = "osd";
    mpv_node osd = stringNode(text);
    osd.format = MPV_FORMAT_OSD_STRING;
    // The first entry could be parsed by itself. The error must still come out of the whole call,
    // so that no caller gets a list with an entry missing.
    ListNode array(MPV_FORMAT_NODE_ARRAY, {intNode(1), osd});
    try {
        MPVNode::parse(array.node);
        FAIL() << "expected MMPVError";
    } catch (const MMPVError& error) {
        EXPECT_EQ(error.format(), quint32(MPV_FORMAT_OSD_STRING));
    }
}

TEST(MPVNodeTest, ReadableForm) {
    // Each byte is written in hexadecimal without a leading zero: 0x0A gives "A" and 0xFF gives
    // "FF", together "AFF".
    unsigned char bytes[] = {0x0A, 0xFF};
    mpv_byte_array ba{bytes, sizeof bytes};
    mpv_node byteNode{};
    byteNode.format = MPV_FORMAT_BYTE_ARRAY;
    byteNode.u.ba = &ba;
    EXPECT_EQ(MPVNode::description(byteNode), QStringLiteral("MPV_FORMAT_BYTE_ARRAY 2 bytes AFF"));

    char key[] = "id";
    ListNode map(MPV_FORMAT_NODE_MAP, {intNode(3)}, {key});
    ListNode array(MPV_FORMAT_NODE_ARRAY, {map.node});
    // Each level is indented by two more spaces. Array entries are shown by their index and map
    // entries by their key, so the map's "id" stands four spaces in.
    EXPECT_EQ(MPVNode::description(array.node),
              QStringLiteral("MPV_FORMAT_NODE_ARRAY 1 entries\n  [0] MPV_FORMAT_NODE_MAP 1 entries\n    id = "
                             "MPV_FORMAT_INT64 3"));

    mpv_node number{};
    number.format = MPV_FORMAT_DOUBLE;
    number.u.double_ = 0.1;
    // The number is written in its short form, not with the long tail of digits that 0.1 has as a
    // double.
    EXPECT_EQ(MPVNode::description(number), QStringLiteral("MPV_FORMAT_DOUBLE 0.1"));
}

TEST(MPVTrackTest, TypesByTheirText) {
    // The text must match exactly. "Audio" with a capital and the empty text give no type, not a
    // default one.
    const std::vector<std::pair<QString, std::optional<MPVTrack::TrackType>>> cases = {
        {"audio", MPVTrack::TrackType::audio},
        {"video", MPVTrack::TrackType::video},
        {"sub", MPVTrack::TrackType::sub},
        {"secondSub", MPVTrack::TrackType::secondSub},
        {"Audio", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, type] : cases)
        EXPECT_EQ(MPVTrack::trackType(text), type) << text.toStdString();
}

TEST(MPVTrackTest, ReadableTitle) {
    // The title joins the language and the track's title with one space. A part that is unset or
    // empty adds neither text nor space, as in the "Commentary" case.
    struct Case {
        std::optional<QString> lang, title;
        QString expected;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("eng"), std::nullopt, QStringLiteral("eng")},
        {QString(), QStringLiteral("Commentary"), QStringLiteral("Commentary")},
        {QStringLiteral("fre"), QStringLiteral("Stereo"), QStringLiteral("fre Stereo")},
        {std::nullopt, std::nullopt, QString()},
    };
    for (const Case& c : cases) {
        MPVTrack track(1, MPVTrack::TrackType::audio, false, false, false, false);
        track.lang = c.lang;
        track.title = c.title;
        EXPECT_EQ(track.readableTitle(), c.expected);
    }
    // The entry for no track has the id 0, apart from the real tracks, whose ids in these tests
    // begin at 1.
    EXPECT_EQ(MPVTrack::noneTrack()->id, 0);
    EXPECT_EQ(MPVTrack::noneTrack()->title, QStringLiteral("<None>"));
}
