// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveformImageFixtures.h"

#include "waveform/WaveformImageDrawer.h"
#include "waveform/WaveformRenderer.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using Waveform::Configuration;
using Waveform::Damping;

// Keeps what it was asked to draw.
class RecordingRenderer : public WaveformRenderer {
public:
    // Paints nothing and leaves the painter alone, so the tests see the samples after padding,
    // cutting and damping, and the phase handed over with them.
    void render(const QList<float>& samples, QPainter&, const Configuration&, int lastOffset) const override {
        drawn << samples;
        offsets << lastOffset;
    }
    // Mutable because render() is const. Both lists grow by one entry per call, so equal indexes
    // belong to the same call, also when several drawers share the renderer.
    mutable QList<QList<float>> drawn;
    mutable QList<int> offsets;
};

Configuration striped(std::optional<Damping> damping = std::nullopt) {
    // 100 points at scale 2: 200 samples shown; stripes 2 + 2 wide, period 8.
    return Configuration(QSizeF(100, 40), Qt::transparent, Waveform::Striped{{Qt::black, 2, 2, Qt::RoundCap}},
                         std::move(damping), 2, 0.95, false);
}

// Background and wave have clearly different opaque colours, so a single pixel tells which of the
// two was drawn there.
Configuration filled(QSizeF size, double scale, std::optional<Damping> damping = std::nullopt) {
    return Configuration(size, QColor(0, 0, 128), Waveform::Filled{QColor(255, 160, 0)}, std::move(damping), scale,
                         0.95, false);
}

// True only if the request throws a DomainError equal to the shared one. An exception of another
// type is not caught here and fails the test that made the request.
bool drawerFailsWithTheOneError(const std::function<void()>& request) {
    try {
        request();
    } catch (const DomainError& error) {
        return error == WaveformImageDrawer::generationError();
    }
    // Reached when the request returned without throwing, which counts as a failure of the check.
    return false;
}

// The last count values: with 200 values and a count of 10, the copy starts at index 190.
QList<float> tail(const QList<float>& values, qsizetype count) {
    return values.mid(values.size() - count);
}

} // namespace

TEST(WaveformImageDrawer, DampingFadesTheEndsByTheEasing) {
    // Samples run from 0 for full scale to 1 for silence, so fading raises them. With 8 samples,
    // 0.25 covers 2 at an end. On the left x is 0 and then 0.5, whose square 0.25 leaves 1 - 0.25
    // = 0.75. The right end mirrors this without reaching x = 0, so its last sample is 0.75 and
    // not 1.
    const QList<float> loud(8, 0.0f);
    struct Case {
        Damping damping;
        QList<float> expected;
    } cases[] = {
        {Damping(0.25f, Damping::Sides::both), {1, 0.75f, 0, 0, 0, 0, 0, 0.75f}},
        {Damping(0.25f, Damping::Sides::left), {1, 0.75f, 0, 0, 0, 0, 0, 0}},
        {Damping(0.25f, Damping::Sides::right), {0, 0, 0, 0, 0, 0, 0, 0.75f}},
        {Damping(0.0f, Damping::Sides::both), {0, 0, 0, 0, 0, 0, 0, 0}},
        {Damping(0.5f, Damping::Sides::left, [](float x) { return x; }), {1, 0.75f, 0.5f, 0.25f, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WaveformImageDrawer::damped(loud, c.damping), c.expected);
    // Silence stays silent whatever the factor.
    EXPECT_EQ(WaveformImageDrawer::damped(QList<float>(8, 1.0f), Damping(0.25f)), QList<float>(8, 1.0f));
}

TEST(WaveformImageDrawer, ASampleImageNeedsOneSamplePerDevicePixel) {
    const WaveformImageDrawer drawer;
    const LinearWaveformRenderer renderer;
    // 100 points at scale 2 need 200 samples; one too few, none and one too many are all refused.
    for (int count : {199, 0, 201}) {
        // A new object for each count: its constructor empties the shared list, so taken() holds
        // the line of this count alone.
        const WaveformTraceLines lines;
        EXPECT_FALSE(drawer.waveformImage(QList<float>(count, 0.5f), filled(QSizeF(100, 40), 2), renderer)) << count;
        EXPECT_EQ(lines.taken(), QStringList(QStringLiteral("ERROR: samples: %1 != 100.0 * 2.0").arg(count)));
    }
    const WaveformTraceLines lines;
    // 2.5 x 1.5 is 3.75, and the whole part counts: 4 samples are refused and 3 accepted.
    EXPECT_FALSE(drawer.waveformImage(QList<float>(4, 0.5f), filled(QSizeF(2.5, 40), 1.5), renderer));
    EXPECT_EQ(lines.taken(), QStringList("ERROR: samples: 4 != 2.5 * 1.5"));
    EXPECT_TRUE(drawer.waveformImage(QList<float>(3, 0.5f), filled(QSizeF(2.5, 40), 1.5), renderer));
}

TEST(WaveformImageDrawer, ASampleImageIsDrawnAtTheScaleOverItsBackground) {
    const WaveformImageDrawer drawer;
    const LinearWaveformRenderer renderer;
    // Silent on the left half, full scale on the right.
    QList<float> samples(100, 1.0f);
    samples += QList<float>(100, 0.0f);
    const std::optional<QImage> image = drawer.waveformImage(samples, filled(QSizeF(100, 40), 2), renderer);
    ASSERT_TRUE(image);
    // The image is measured in device pixels, and so are the positions read below: x = 20 lies in
    // the silent half and x = 150 in the loud one.
    EXPECT_EQ(image->size(), QSize(200, 80));
    EXPECT_DOUBLE_EQ(image->devicePixelRatio(), 2);
    EXPECT_EQ(image->pixelColor(20, 5), QColor(0, 0, 128));     // background above silence
    EXPECT_EQ(image->pixelColor(20, 40), QColor(255, 160, 0));  // the band of silence on the middle line
    // The factor 0.95 lets full scale reach 19 of the 20 points from the middle, which is rows 2
    // to 78 in device pixels. Rows 5 and 75 are both inside.
    EXPECT_EQ(image->pixelColor(150, 5), QColor(255, 160, 0));  // full scale reaches near the top
    EXPECT_EQ(image->pixelColor(150, 75), QColor(255, 160, 0)); // and the bottom

    // Damped as configured: the loud end fades out towards the right edge.
    const std::optional<QImage> damped =
        drawer.waveformImage(samples, filled(QSizeF(100, 40), 2, Damping(0.25f, Damping::Sides::right)), renderer);
    ASSERT_TRUE(damped);
    // The fade covers 50 samples, and at index 198 x is 2 / 50 = 0.04, so almost no amplitude is
    // left. Undamped, row 10 would be inside the wave.
    EXPECT_EQ(damped->pixelColor(198, 10), QColor(0, 0, 128));
}

TEST(WaveformImageDrawer, LiveDrawingKeepsTheStripesOnTheirSamples) {
    // Not const, because draw() keeps the phase and the sample count for the next call.
    WaveformImageDrawer drawer;
    drawer.shouldDrawSilencePadding = true;
    const RecordingRenderer renderer;
    QImage target(200, 80, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    // The value 0.25 differs from the 1 of the padding, so the border between the two shows in the
    // recorded samples.
    const auto live = [](int count) { return QList<float>(count, 0.25f); };

    drawer.draw(live(10), painter, striped(), renderer);
    ASSERT_EQ(renderer.drawn.size(), 1);
    EXPECT_EQ(renderer.drawn.last().mid(0, 190), QList<float>(190, 1.0f)); // silence in front
    EXPECT_EQ(tail(renderer.drawn.last(), 10), live(10));
    // Ten new samples move the phase by 10 % 8 = 2. Live sample 0 stands at index 190 behind the
    // padding, and (190 + 2) % 8 is 0, so it carries a stripe.
    EXPECT_EQ(drawer.lastOffset(), 2); // stripes on live samples 0 and 8
    EXPECT_TRUE(Waveform::carriesStripe(190, drawer.lastOffset(), striped()));
    EXPECT_TRUE(Waveform::carriesStripe(198, drawer.lastOffset(), striped()));

    drawer.draw(live(15), painter, striped(), renderer);
    // The phase goes on from 2 to 7 while live sample 0 moves from index 190 to 185. The sum stays
    // 192, so the stripe moves along with its sample.
    EXPECT_EQ(drawer.lastOffset(), 7); // five new samples
    EXPECT_TRUE(Waveform::carriesStripe(185, drawer.lastOffset(), striped()));
    EXPECT_TRUE(Waveform::carriesStripe(193, drawer.lastOffset(), striped()));

    drawer.draw(live(12), painter, striped(), renderer); // shorter: a new start
    // Counted from zero again: 12 % 8 = 4, and not 7 plus some difference.
    EXPECT_EQ(drawer.lastOffset(), 4);
    EXPECT_EQ(drawer.lastSampleCount(), 12);
    // The renderer gets the phase already advanced for the samples of the same call.
    EXPECT_EQ(renderer.offsets, QList<int>({2, 7, 4}));
}

TEST(WaveformImageDrawer, LiveDrawingWithoutPaddingShowsTheNewestSamples) {
    WaveformImageDrawer drawer;
    const RecordingRenderer renderer;
    QImage target(200, 80, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);

    // Nothing to draw and no padding: no call, the counters unchanged.
    drawer.draw({}, painter, striped(), renderer);
    EXPECT_TRUE(renderer.drawn.isEmpty());
    EXPECT_EQ(drawer.lastSampleCount(), 0);

    // Shorter than the window: right-aligned by the renderer, the phase kept.
    drawer.draw(QList<float>(150, 0.5f), painter, striped(), renderer);
    EXPECT_EQ(renderer.drawn.last().size(), 150);
    EXPECT_EQ(drawer.lastOffset(), 0);

    // 100 new samples push the window by the 50 that no longer fit.
    QList<float> grown(250, 0.5f);
    // Marks the newest sample, so that the check on the last drawn one shows which end was cut
    // off.
    grown[249] = 0.0f;
    drawer.draw(grown, painter, striped(), renderer);
    EXPECT_EQ(renderer.drawn.last().size(), 200);
    EXPECT_EQ(renderer.drawn.last().last(), 0.0f);
    EXPECT_EQ(drawer.lastOffset(), 50 % 8);

    // Damping touches only the kept samples.
    WaveformImageDrawer damping;
    // The window is cut first and faded after. Had the fade been laid over all 300 samples, it
    // would end at index 75, and the first kept sample, index 100, would still be 0.
    damping.draw(QList<float>(300, 0.0f), painter, striped(Damping(0.25f, Damping::Sides::left)), renderer);
    EXPECT_EQ(renderer.drawn.last().size(), 200);
    EXPECT_EQ(renderer.drawn.last().first(), 1.0f);
}

TEST(WaveformImageDrawer, AnEmptyLiveArrayWithPaddingIsAFlatBand) {
    WaveformImageDrawer drawer;
    drawer.shouldDrawSilencePadding = true;
    const RecordingRenderer renderer;
    QImage target(200, 80, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    // With padding on, an empty array still leads to one call, filled up to 100 x 2 = 200 samples.
    drawer.draw({}, painter, striped(Damping(0.25f)), renderer); // padding is never damped
    ASSERT_EQ(renderer.drawn.size(), 1);
    EXPECT_EQ(renderer.drawn.last(), QList<float>(200, 1.0f));
}

TEST(WaveformImageDrawer, AFileImageHasOneDampedSamplePerDevicePixel) {
    const WaveformAudio audio;
    const QString path = audio.square("full.wav", 1, 1);
    const WaveformImageDrawer drawer;
    const RecordingRenderer renderer;
    // Returns the image itself, not an optional; failures of this overload arrive as exceptions,
    // as the next test shows.
    const QImage image = drawer.waveformImage(path, filled(QSizeF(50, 20), 2, Damping(0.25f)), renderer);
    EXPECT_EQ(image.size(), QSize(100, 40));
    // An assertion, because first() must not be called on an empty list.
    ASSERT_EQ(renderer.drawn.size(), 1);
    const QList<float>& samples = renderer.drawn.first();
    ASSERT_EQ(samples.size(), 100);
    // Damped once: the first sample silent, the stretch of 25 fading by x x x.
    EXPECT_EQ(samples.at(0), 1.0f);
    // Index 10 of 25 gives x = 0.4 and a sample of 1 - 0.16 = 0.84. A second damping would give
    // about 0.97.
    EXPECT_FLOAT_EQ(samples.at(10), 1.0f - 0.4f * 0.4f);
    EXPECT_EQ(samples.at(50), 0.0f);
    EXPECT_EQ(renderer.offsets, QList<int>({0}));
}

TEST(WaveformImageDrawer, AFileImageFailsWithTheOneError) {
    const WaveformAudio audio;
    const QString path = audio.square("full.wav", 1, 1);
    const WaveformImageDrawer drawer;
    const LinearWaveformRenderer renderer;
    CancelToken cancelled;
    // Cancelled before the request is made, so the outcome does not depend on timing.
    cancelled.cancel();
    // Each case fails for a different reason, yet the caller must get the same error. The width of
    // 0.4 at scale 2 is 0.8 device pixels, which leaves no whole one to draw.
    struct Case {
        const char* what;
        QString path;
        Configuration configuration;
        CancelToken cancel;
    } cases[] = {
        {"no width", path, filled(QSizeF(0, 20), 2), {}},
        {"less than a device pixel", path, filled(QSizeF(0.4, 20), 2), {}},
        {"no audio", audio.silentVideo(), filled(QSizeF(50, 20), 2), {}},
        {"a missing file", audio.path("missing.wav"), filled(QSizeF(50, 20), 2), {}},
        {"a truncated file", audio.truncatedM4a("cut.m4a"), filled(QSizeF(50, 20), 2), {}},
        {"a cancelled request", path, filled(QSizeF(50, 20), 2), cancelled},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(drawerFailsWithTheOneError([&] { drawer.waveformImage(c.path, c.configuration, renderer, c.cancel); }))
            << c.what;
}
