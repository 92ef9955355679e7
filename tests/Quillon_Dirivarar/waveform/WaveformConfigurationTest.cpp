// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/WaveformConfiguration.h"

#include <gtest/gtest.h>

namespace {

using Waveform::Configuration;
using Waveform::Damping;

// Pins down how a configuration and its damping are copied with some fields changed, compared, and
// kept within range. The tests start from base() or a similar damping, replace fields through
// with(), and compare the copy with the source, which stays as it was. Equality is therefore
// checked along with copying: with() is trusted to build the unequal variants only after the first
// test has shown what it replaces. The last test runs refused values as death tests, because a bad
// value ends the process instead of returning an error.
Configuration base() {
    return Configuration(QSizeF(100, 50), Qt::white, Waveform::Filled{Qt::red}, Damping(0.25f, Damping::Sides::left), 2,
                         0.95, true);
}

} // namespace

TEST(WaveformConfiguration, WithReplacesOnlyTheGivenFields) {
    const Configuration c = base();
    EXPECT_EQ(c.with({}), c);
    const Configuration sized = c.with({.size = QSizeF(300, 20)});
    EXPECT_EQ(sized.size(), QSizeF(300, 20));
    // Putting the old size back must give c again, which shows that the first copy kept the other
    // fields.
    EXPECT_EQ(sized.with({.size = QSizeF(100, 50)}), c);

    // Each value here differs from the one in base(), so a field that with() ignored would fail
    // its own check below.
    const Configuration all = c.with({.size = QSizeF(1, 2),
                                      .backgroundColor = QColor(Qt::black),
                                      .style = Waveform::Outlined{Qt::blue, 3},
                                      .damping = Damping(0.5f, Damping::Sides::right),
                                      .scale = 3,
                                      .verticalScalingFactor = 0.5,
                                      .shouldAntialias = false});
    EXPECT_EQ(all.size(), QSizeF(1, 2));
    EXPECT_EQ(all.backgroundColor(), QColor(Qt::black));
    EXPECT_EQ(all.style(), Waveform::Style(Waveform::Outlined{Qt::blue, 3}));
    // An assertion, because the next two checks dereference the optional.
    ASSERT_TRUE(all.damping());
    EXPECT_FLOAT_EQ(all.damping()->percentage(), 0.5f);
    EXPECT_EQ(all.damping()->sides(), Damping::Sides::right);
    EXPECT_EQ(all.scale(), 3);
    EXPECT_EQ(all.verticalScalingFactor(), 0.5);
    EXPECT_FALSE(all.shouldAntialias());

    // A damping that is not given keeps the old one, also when it is none.
    const Configuration undamped(QSizeF(), Qt::white, Waveform::Filled{Qt::red}, std::nullopt, 1, 1, false);
    EXPECT_FALSE(undamped.with({.scale = 2}).damping());
    EXPECT_EQ(c.with({.scale = 4}).damping(), c.damping());
}

TEST(WaveformConfiguration, EqualityComparesEveryFieldAndTheEasingsResults) {
    const Configuration c = base();
    // Each entry differs from c in one field. Style appears twice, as another colour of the same
    // kind and as another kind, and damping three times, for its sides, percentage and easing. The
    // linear easing gives 0.5 at 0.5 where the default gives 0.25.
    const Configuration different[] = {
        c.with({.size = QSizeF(101, 50)}),
        c.with({.backgroundColor = QColor(Qt::gray)}),
        c.with({.style = Waveform::Filled{Qt::green}}),
        c.with({.style = Waveform::Gradient{{Qt::red}}}),
        c.with({.damping = Damping(0.25f, Damping::Sides::both)}),
        c.with({.damping = Damping(0.125f, Damping::Sides::left)}),
        c.with({.damping = Damping(0.25f, Damping::Sides::left, [](float x) { return x; })}),
        c.with({.scale = 1}),
        c.with({.verticalScalingFactor = 0.9}),
        c.with({.shouldAntialias = false}),
    };
    for (const Configuration& other : different)
        EXPECT_NE(other, c);
    // Another easing of the same results is equal.
    EXPECT_EQ(c.with({.damping = Damping(0.25f, Damping::Sides::left, [](float x) { return x * x; })}), c);

    const Waveform::StripeConfig stripe{Qt::black, 2, 2, Qt::RoundCap};
    EXPECT_EQ(Waveform::Style(Waveform::Striped{stripe}), Waveform::Style(Waveform::Striped{stripe}));
    // Each changed stripe differs from the first in one member: colour, width, spacing or cap.
    for (Waveform::StripeConfig changed :
         {Waveform::StripeConfig{Qt::white, 2, 2, Qt::RoundCap}, Waveform::StripeConfig{Qt::black, 3, 2, Qt::RoundCap},
          Waveform::StripeConfig{Qt::black, 2, 1, Qt::RoundCap}, Waveform::StripeConfig{Qt::black, 2, 2, Qt::FlatCap}})
        EXPECT_NE(Waveform::Style(Waveform::Striped{changed}), Waveform::Style(Waveform::Striped{stripe}));
    // The order of the colours counts, not just the set of them.
    EXPECT_NE(Waveform::Style(Waveform::Gradient{{Qt::red, Qt::blue}}),
              Waveform::Style(Waveform::Gradient{{Qt::blue, Qt::red}}));
}

TEST(WaveformConfiguration, DampingCopiesWithTheGivenFields) {
    const Damping d(0.25f, Damping::Sides::left);
    EXPECT_EQ(d.with(), d);
    EXPECT_EQ(d.with(0.5f).percentage(), 0.5f);
    // Empty braces fill the earlier parameters so that a later one can be given.
    EXPECT_EQ(d.with({}, Damping::Sides::both).sides(), Damping::Sides::both);
    // The default easing would give 0.25 here, so 1 can only come from the new function.
    EXPECT_EQ(d.with({}, {}, [](float) { return 1.0f; }).easing()(0.5f), 1.0f);
    EXPECT_EQ(Damping().easing()(0.5f), 0.25f); // x x x by default
}

TEST(WaveformConfiguration, OutOfRangeValuesStopTheProgram) {
    // Zero is refused as well as negative factors. The statement runs in a child process, and the
    // text must match what that process writes to stderr.
    EXPECT_DEATH(Configuration(QSizeF(), Qt::white, Waveform::Filled{Qt::red}, std::nullopt, 1, 0, false),
                 "vertical scaling factor");
    EXPECT_DEATH(base().with({.verticalScalingFactor = -1}), "vertical scaling factor");
    EXPECT_DEATH(Damping(0.6f), "percentage");
    EXPECT_DEATH(Damping(-0.1f), "percentage");
    // A copy passes the same range check as a new damping.
    EXPECT_DEATH(Damping().with(0.51f), "percentage");
    // Both ends of the range, 0 and 0.5, are allowed.
    EXPECT_EQ(Damping(0.5f).percentage(), 0.5f);
    EXPECT_EQ(Damping(0.0f).percentage(), 0.0f);
}
