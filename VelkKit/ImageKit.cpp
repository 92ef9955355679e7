// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/ImageKit.h"

#include "velkkit/DomainError.h"
#include "velkkit/VelkApp_p.h"

#include "velkkit/FileWrite.h"
#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using VelkApp::detail::printLine;

// A transparent canvas of a size in points (the kit draws at one pixel per
// point); the empty image for a size without area.
QImage canvas(qreal width, qreal height) {
    // The comparisons are negated so that NaN fails them too. The upper bound keeps the conversion
    // to int below within range.
    if (!(width > 0) || !(height > 0) || width > std::numeric_limits<int>::max() ||
        height > std::numeric_limits<int>::max())
        return {};
    // Sizes round up so that a fractional last row or column still has pixels: 10.2 x 5 points
    // gives 11 x 5 pixels.
    QImage image(int(std::ceil(width)), int(std::ceil(height)), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and it is null when its memory could not be
    // allocated.
    if (!image.isNull())
        image.fill(Qt::transparent);
    return image;
}

QSizeF pointSize(const QImage& image) {
    // 200 pixels at ratio 2 are 100 points. The fallback to 1 keeps the divisions below from
    // dividing by zero.
    const qreal ratio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    return QSizeF(image.width() / ratio, image.height() / ratio);
}

// Draws the whole source, in its point size, into the target rectangle.
QImage drawInto(const QImage& source, qreal width, qreal height, const QRectF& target) {
    // A null source still yields a transparent canvas of the requested size; the result is null
    // only when the canvas is. Callers that must report a missing source test for it themselves.
    QImage result = canvas(width, height);
    if (result.isNull() || source.isNull())
        return result;
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The source rectangle is counted in pixels, so the whole image is drawn whatever its device
    // pixel ratio.
    painter.drawImage(target, source, QRectF(QPointF(0, 0), source.size()));
    return result;
}

bool isPixelDimension(double value) {
    // Callers convert to int after this test, so it must also reject NaN and infinity. 0.6 fails
    // here, but scaledExactly() rounds first and passes it as 1.
    return std::isfinite(value) && value >= 1 && value <= std::numeric_limits<int>::max();
}

const char* formatName(URL::BitmapFileType type) {
    switch (type) {
    case URL::BitmapFileType::tiff:
        return "tiff";
    case URL::BitmapFileType::bmp:
        return "bmp";
    case URL::BitmapFileType::gif:
        return "gif";
    case URL::BitmapFileType::jpeg:
        return "jpeg";
    case URL::BitmapFileType::png:
        return "png";
    }
    // Only reached by a value cast from outside the enumerators.
    return "png";
}

// Encodes the image; none when the encoder cannot make data. The factor runs
// from 0 (smallest) to 1 (best quality) and only matters to lossy types.
std::optional<QByteArray> encode(const QImage& image, URL::BitmapFileType type, double compressionFactor) {
    if (image.isNull())
        return std::nullopt;
    // Without an encoder for the type here (Qt writes no GIF, and TIFF needs
    // an extra plug-in) the image is kept as PNG data rather than lost.
    const QByteArray format = QImageWriter::supportedImageFormats().contains(formatName(type))
                                  ? QByteArray(formatName(type))
                                  : QByteArray("png");
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Qt counts quality from 0 to 100, so 0.8 becomes 80. Clamping comes first because a negative
    // quality would mean the writer's default. The other types keep that default.
    if (type == URL::BitmapFileType::jpeg)
        writer.setQuality(int(std::lround(std::clamp(compressionFactor, 0.0, 1.0) * 100)));
    QImage source = image;
    // JPEG carries no alpha: flatten on white.
    if (type == URL::BitmapFileType::jpeg && source.hasAlphaChannel()) {
        QImage flat(source.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, source);
        source = flat;
    }
    // A refused write and an empty buffer both become "no data", so callers have a single failure
    // to test.
    if (!writer.write(source) || data.isEmpty())
        return std::nullopt;
    return data;
}

// A failed write leaves here as an exception. CIImage's writers catch DomainError in writeScaled()
// and print it, while NSImage::writePNG() and writeUncompressedPNG() let it pass to their caller.
void writeAtomically(const QByteArray& data, const QString& path) {
    FileWrite::writeOrThrow(path, data);
}

QString describe(const QImage& image) {
    return QStringLiteral("<QImage %1x%2 ratio %3>")
        .arg(image.width())
        .arg(image.height())
        .arg(image.devicePixelRatio());
}

// The radius serves as the standard deviation, and the kernel reaches three of them to each side:
// radius 2 gives half = 6 and 13 weights. A zero or negative radius gives the single weight 1,
// which leaves the image as it is.
std::vector<float> gaussianKernel(qreal radius) {
    const double sigma = std::max(radius, 0.0);
    const int half = sigma <= 0 ? 0 : int(std::ceil(sigma * 3));
    std::vector<float> kernel(size_t(2 * half + 1));
    double sum = 0;
    for (int i = -half; i <= half; ++i) {
        const double weight = sigma <= 0 ? 1.0 : std::exp(-(i * i) / (2 * sigma * sigma));
        kernel[size_t(i + half)] = float(weight);
        sum += weight;
    }
    // The cut-off curve does not sum to 1 by itself; dividing by the sum keeps the brightness of
    // the image.
    for (float& weight : kernel)
        weight = float(weight / sum);
    return kernel;
}

// One pass of a separable blur over premultiplied pixels, edges clamped.
QImage blurPass(const QImage& source, const std::vector<float>& kernel, bool horizontal) {
    QImage result(source.size(), source.format());
    const int half = int(kernel.size() / 2);
    const int width = source.width();
    const int height = source.height();
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            float channel[4] = {0, 0, 0, 0};
            for (int k = -half; k <= half; ++k) {
                // Samples beyond the border repeat the edge pixel. With half = 6, the six samples
                // left of x = 0 all read column 0, so no darkness seeps in from outside.
                const int sx = horizontal ? std::clamp(x + k, 0, width - 1) : x;
                const int sy = horizontal ? y : std::clamp(y + k, 0, height - 1);
                const QRgb pixel = reinterpret_cast<const QRgb*>(source.constScanLine(sy))[sx];
                const float weight = kernel[size_t(k + half)];
                channel[0] += weight * float(qRed(pixel));
                channel[1] += weight * float(qGreen(pixel));
                channel[2] += weight * float(qBlue(pixel));
                channel[3] += weight * float(qAlpha(pixel));
            }
            // The weights sum to 1, so each channel stays within 0 to 255 without clamping. All
            // four channels share the same weights, which keeps colour at or below alpha, as
            // premultiplied pixels require.
            out[x] = qRgba(int(std::lround(channel[0])), int(std::lround(channel[1])), int(std::lround(channel[2])),
                           int(std::lround(channel[3])));
        }
    }
    return result;
}

// Rounds each side to whole pixels, 99.6 to 100, and ignores the aspect ratio. A side that rounds
// to 0, is not finite or exceeds int returns the image unscaled instead of an empty one, so
// callers cannot tell from the result that scaling was refused.
QImage scaledExactly(const QImage& image, qreal width, qreal height) {
    if (image.isNull() || !isPixelDimension(std::round(width)) || !isPixelDimension(std::round(height)))
        return image;
    return image.scaled(int(std::round(width)), int(std::round(height)), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

} // namespace

// --- Pixel images ----------------------------------------------------------

namespace CIImage {

namespace {
// Shared by both writers below. No failure reaches the caller: encoding and write errors alike end
// as one printed line, the warning followed by the reason.
void writeScaled(const QImage& image, const QString& path, float scale, URL::BitmapFileType type, double quality,
                 const char* warning) {
    // The factor applies to pixels, not points: 100 x 50 at 0.5 is written as 50 x 25. A factor
    // too small to leave one pixel per side writes the original size, as scaledExactly() then
    // hands the image back.
    const QImage scaledImage = scaledExactly(image, image.width() * double(scale), image.height() * double(scale));
    QString failure;
    if (const auto data = encode(scaledImage, type, quality)) {
        try {
            writeAtomically(*data, path);
            return;
        } catch (const DomainError& error) {
            failure = error.localizedDescription();
        }
    } else {
        failure = QStringLiteral("The image could not be encoded.");
    }
    // Success has returned above, so only the two failure paths arrive here.
    printLine(QString::fromLatin1(warning) + failure);
}
} // namespace

void writePNG(const QImage& image, const QString& path, float scale) {
    writeScaled(image, path, scale, URL::BitmapFileType::png, 1.0, "[warning] write png file failed. ");
}

void writeJPG(const QImage& image, const QString& path, float scale, float quality) {
    writeScaled(image, path, scale, URL::BitmapFileType::jpeg, double(quality), "[warning] write jpg file failed. ");
}

QImage scaled(const QImage& image, qreal width, qreal height) {
    return scaledExactly(image, width, height);
}

// Covers the requested size but does not crop: 100 x 50 for 100 x 100 has the ratios 1 and 2,
// takes 2 and returns 200 x 100. The null test also keeps the divisions from a zero side.
QImage scaledToFill(const QImage& image, qreal width, qreal height) {
    if (image.isNull())
        return image;
    const qreal widthRatio = width / image.width();
    const qreal heightRatio = height / image.height();
    const qreal scale = widthRatio > heightRatio ? widthRatio : heightRatio;
    return scaledExactly(image, image.width() * scale, image.height() * scale);
}

std::optional<QImage> blurred(const QImage& image, qreal radius) {
    // The radius sets the kernel's length, and a NaN or infinite one could not be converted to a
    // count.
    if (image.isNull() || !std::isfinite(radius))
        return std::nullopt;
    const std::vector<float> kernel = gaussianKernel(radius);
    // Averaging premultiplied values weighs each colour by its alpha, so the hidden colour of
    // transparent pixels does not bleed into their neighbours.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A Gaussian splits into a horizontal and a vertical pass with the same result, up to
    // rounding. With radius 2 that takes 26 reads per pixel instead of 169.
    const QImage blurredImage = blurPass(blurPass(source, kernel, true), kernel, false);
    // Un-premultiply, then make every pixel opaque.
    QImage result = blurredImage.convertToFormat(QImage::Format_ARGB32);
    // Alpha is dropped, not blended on a background: half-transparent red ends as full red, and a
    // fully transparent pixel, which holds no colour, ends as black.
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            line[x] = qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x]));
    }
    return result.convertToFormat(QImage::Format_RGB32);
}

std::optional<QImage> inverted(const QImage& image) {
    if (image.isNull())
        return std::nullopt;
    // Straight rather than premultiplied alpha keeps colour independent of alpha, so 200 becomes
    // 55 at any opacity. InvertRgb leaves alpha itself alone.
    QImage result = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    result.invertPixels(QImage::InvertRgb);
    return result;
}

QImage orientedRight(const QImage& image, bool mirrored) {
    // The flip must come before the turn. Together they move pixel (x, y) to (y, x), so the
    // top-left corner stays in place.
    const QImage source = mirrored ? flippedVertically(image) : image;
    // With y running down, a positive angle turns clockwise; 200 x 100 becomes 100 x 200.
    return source.transformed(QTransform().rotate(90));
}

QImage orientedLeft(const QImage& image, bool mirrored) {
    const QImage source = mirrored ? image.mirrored(true, false) : image;
    return source.transformed(QTransform().rotate(-90));
}

QImage flippedVertically(const QImage& image) {
    return image.mirrored(false, true);
}

} // namespace CIImage

// --- Pixel-level redrawing -------------------------------------------------

namespace CGImage {

// Stretches to the exact pixel size without keeping the aspect ratio. Fractions are cut off, so
// 100.9 gives 100, and the test for at least 1 ensures that no side becomes 0.
std::optional<QImage> resized(const QImage& image, double width, double height) {
    if (image.isNull() || !isPixelDimension(width) || !isPixelDimension(height))
        return std::nullopt;
    QImage result(int(width), int(height),
                  image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (result.isNull())
        return std::nullopt;
    result.fill(Qt::transparent);
    QImage source = image;
    // Set on a copy, so the caller's image keeps its own ratio.
    source.setDevicePixelRatio(1);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, int(width), int(height)), source);
    return result;
}

QImage convertedToRGB(const QImage& image) {
    if (!image.isGrayscale() || image.isNull())
        return image;
    const QImage::Format format = image.format();
    const bool greyFormat = format == QImage::Format_Grayscale8 || format == QImage::Format_Grayscale16 ||
                            format == QImage::Format_Alpha8 || format == QImage::Format_Indexed8 ||
                            format == QImage::Format_Mono || format == QImage::Format_MonoLSB;
    // isGrayscale() also accepts a colour format whose pixels all happen to be grey. Such an image
    // already has colour channels and is returned unchanged.
    if (!greyFormat)
        return image;
    QImage result = image.convertToFormat(QImage::Format_RGB32);
    // A conversion that fails for lack of memory falls back to the original image.
    return result.isNull() ? image : result;
}

QImage blended(const QImage& image, const QImage& alphaMask) {
    if (image.isNull() || alphaMask.isNull())
        return image;
    // The loop below needs 32-bit premultiplied pixels, and the conversion leaves the caller's
    // image untouched.
    QImage background = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    background.setDevicePixelRatio(1);
    // The mask's brightness becomes alpha, scaled uniformly to the receiver's height.
    const QImage grey = alphaMask.convertToFormat(QImage::Format_Grayscale8);
    // Only the height is matched and the mask starts at the left edge. For a 200 x 200 image, a 50
    // x 100 mask scales by 2 to 100 x 200, so columns 100 to 199 lie outside it and become
    // transparent. The surplus of a wider mask is ignored.
    const qreal scale = qreal(background.height()) / grey.height();
    const int maskWidth = std::max(1, int(std::lround(grey.width() * scale)));
    const QImage mask = grey.scaled(maskWidth, background.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < background.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(background.scanLine(y));
        // Rows without mask data count as alpha 0. That includes a mask whose scaling failed,
        // since a null image has height 0.
        const uchar* maskLine = y < mask.height() ? mask.constScanLine(y) : nullptr;
        for (int x = 0; x < background.width(); ++x) {
            const int alpha = maskLine && x < mask.width() ? maskLine[x] : 0;
            const QRgb pixel = line[x];
            // Premultiplied colour has to shrink together with alpha. A mask value of 128 turns
            // 200 into 100, 255 changes nothing and 0 clears the pixel.
            line[x] = qRgba(qRed(pixel) * alpha / 255, qGreen(pixel) * alpha / 255, qBlue(pixel) * alpha / 255,
                            qAlpha(pixel) * alpha / 255);
        }
    }
    return background;
}

} // namespace CGImage

// --- Images by point size --------------------------------------------------

namespace NSImageExtensionError {

// Only builds the error. The two PNG writers in NSImage throw it when encoding gave no data,
// before anything is written.
DomainError unwrappingPNGRepresentationFailed() {
    return DomainError(QString::fromLatin1(kErrorDomain), unwrappingPNGRepresentationFailedCode,
                       QStringLiteral("unwrappingPNGRepresentationFailed"));
}

} // namespace NSImageExtensionError

namespace NSImage {

qreal width(const QImage& image) {
    return pointSize(image).width();
}

qreal height(const QImage& image) {
    return pointSize(image).height();
}

QSizeF pixelSize(const QImage& image) {
    // Only a null image gets past this test, and its point size is 0 x 0 as well.
    if (image.width() != 0 || image.height() != 0)
        return QSizeF(image.width(), image.height());
    return pointSize(image);
}

std::optional<QImage> cgImage(const QImage& image) {
    if (image.isNull())
        return std::nullopt;
    QImage pixels = image;
    // Changes the copy only; the caller's image keeps its ratio. With ratio 1, points and pixels
    // coincide.
    pixels.setDevicePixelRatio(1);
    return pixels;
}

std::optional<QImage> ciImage(const QImage& image) {
    return cgImage(image);
}

// Unlike cgImage(), this passes a null image through as null instead of reporting it.
QImage fromCIImage(const QImage& image) {
    QImage result = image;
    result.setDevicePixelRatio(1);
    return result;
}

// Stretches to the given size in points at one pixel per point: a 200 x 100 pixel image at ratio
// 2, resized to 100 x 50, comes back with 100 x 50 pixels and ratio 1. A null image gives a
// transparent canvas.
QImage resized(const QImage& image, qreal width, qreal height) {
    return drawInto(image, width, height, QRectF(0, 0, width, height));
}

QImage resizedByDrawing(const QImage& image, qreal width, qreal height) {
    return resized(image, width, height);
}

std::optional<QImage> resizedBitmap(const QImage& image, qreal width, qreal height) {
    if (!isPixelDimension(width) || !isPixelDimension(height))
        return std::nullopt;
    // Canvas and target use the same truncated sides, so the drawing fills the bitmap to its
    // edges. A null source gives a transparent bitmap here, not an empty optional.
    QImage result = drawInto(image, int(width), int(height), QRectF(0, 0, int(width), int(height)));
    if (result.isNull())
        return std::nullopt;
    return result;
}

std::optional<QImage> resizedFromBestRepresentation(const QImage& image, qreal width, qreal height) {
    // Needed because resized() answers a null source with a transparent canvas, which would pass
    // for a result.
    if (image.isNull())
        return std::nullopt;
    QImage result = resized(image, width, height);
    if (result.isNull())
        return std::nullopt;
    return result;
}

QImage resized(const QImage& image, const QSizeF& target, ScalingMode mode) {
    const QSizeF size = pointSize(image);
    // An image without area would lead to a division by zero below.
    if (image.isNull() || size.isEmpty())
        return {};
    const qreal widthRatio = target.width() / size.width();
    const qreal heightRatio = target.height() / size.height();
    // For 200 x 100 into 100 x 100 the ratios are 0.5 and 1. Fit takes 0.5 and draws 100 x 50 at
    // (0, 25), leaving transparent bands; filling takes 1 and draws 200 x 100 at (-50, 0), where
    // the canvas cuts off both ends.
    const qreal ratio =
        mode == ScalingMode::aspectFit ? std::min(widthRatio, heightRatio) : std::max(widthRatio, heightRatio);
    const QSizeF drawn(size.width() * ratio, size.height() * ratio);
    const QPointF origin((target.width() - drawn.width()) * 0.5, (target.height() - drawn.height()) * 0.5);
    return drawInto(image, target.width(), target.height(), QRectF(origin, drawn));
}

QImage squared(const QImage& image) {
    // With the longer side as target, the fit ratio is 1 and nothing shrinks: 200 x 100 points
    // become 200 x 200 with 50 transparent rows above and below.
    const qreal side = std::max(width(image), height(image));
    return resized(image, QSizeF(side, side), ScalingMode::aspectFit);
}

std::optional<QImage> scaledToFill(const QImage& image, qreal targetWidth, qreal targetHeight) {
    const QSizeF size = pointSize(image);
    if (image.isNull() || size.isEmpty())
        return std::nullopt;
    // The larger ratio makes the image cover the target, and the excess is kept: 300 x 200 for 100
    // x 100 has the ratios 0.33 and 0.5 and gives 150 x 100.
    const qreal scale = std::max(targetWidth / size.width(), targetHeight / size.height());
    return resizedFromBestRepresentation(image, std::floor(size.width() * scale), std::floor(size.height() * scale));
}

namespace {
// The centre of the fill-scaled image, width x height.
std::optional<QImage> fillAndCrop(const QImage& image, qreal targetWidth, qreal targetHeight) {
    const auto filled = scaledToFill(image, targetWidth, targetHeight);
    if (!filled)
        return std::nullopt;
    // The filled image comes from canvas() with ratio 1, so its pixel size can be compared with
    // the target in points. 150 x 100 for a 100 x 100 target leaves 50 spare columns, and x
    // becomes 25.
    const qreal spareWidth = filled->width() - targetWidth;
    const qreal spareHeight = filled->height() - targetHeight;
    // Offsets rounded down from the bottom-left, as the drawing origin lies
    // there: measured from the top the vertical one rounds the other way.
    const qreal x = std::floor(spareWidth * 0.5);
    // With 5 spare rows, 2 are cut below and 3 above, so top is 3.
    const qreal top = spareHeight - std::floor(spareHeight * 0.5);
    QImage result = canvas(targetWidth, targetHeight);
    if (result.isNull())
        return std::nullopt;
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(0, 0, targetWidth, targetHeight), *filled, QRectF(x, top, targetWidth, targetHeight));
    return result;
}
} // namespace

std::optional<QImage> filledAndCropped(const QImage& image, qreal width, qreal height) {
    return fillAndCrop(image, width, height);
}

std::optional<QImage> filledAndCroppedByDrawing(const QImage& image, qreal width, qreal height) {
    return fillAndCrop(image, width, height);
}

QImage cropped(const QImage& image, qreal x, qreal y, qreal width, qreal height) {
    // Counted in pixels from the top-left corner, whatever the ratio. Fractions widen the
    // rectangle to whole pixels: x = 10.5 with width 20 covers columns 10 to 30, 21 in all.
    const QRect wanted = QRectF(x, y, width, height).toAlignedRect();
    const QRect inside = wanted.intersected(QRect(QPoint(0, 0), image.size()));
    // A rectangle wholly outside the image gives a transparent canvas of the wanted size. One that
    // overlaps in part gives just the overlap: 100 columns from x = 50 of a 100-pixel-wide image
    // return 50.
    if (image.isNull() || inside.isEmpty())
        return canvas(width, height);
    QImage result = image.copy(inside);
    result.setDevicePixelRatio(1);
    return result;
}

QImage squareCropped(const QImage& image) {
    const QSizeF pixels = pixelSize(image);
    const qreal side = std::min(pixels.width(), pixels.height());
    // The square is taken from the top-left corner, not the centre: 300 x 200 keeps columns 0 to
    // 199. An image that is already square is redrawn at its pixel size, and a null one, 0 x 0,
    // ends as a null image.
    if (pixels.width() != pixels.height())
        return cropped(image, 0, 0, side, side);
    return resizedFromBestRepresentation(image, side, side).value_or(QImage());
}

// Squeezes the whole image into the square instead of cropping it: 300 x 200 becomes 200 x 200
// with its width compressed.
std::optional<QImage> squareOfShorterSide(const QImage& image) {
    const QSizeF pixels = pixelSize(image);
    const qreal side = std::min(pixels.width(), pixels.height());
    return resizedFromBestRepresentation(image, side, side);
}

std::optional<QImage> inverted(const QImage& image) {
    auto result = CIImage::inverted(image);
    // Carries the source's ratio over, so the inverted image has the same size in points.
    if (result)
        result->setDevicePixelRatio(image.devicePixelRatio());
    return result;
}

QImage masked(const QImage& image, const QImage& mask) {
    // blended() returns the image untouched when either argument is null; fromCIImage() then still
    // brings the ratio to 1, as for a masked result.
    return fromCIImage(CGImage::blended(image, mask));
}

std::optional<QByteArray> pngData(const QImage& image) {
    return encode(image, URL::BitmapFileType::png, 1.0);
}

std::optional<QByteArray> uncompressedPNGData(const QImage& image) {
    if (image.isNull())
        return std::nullopt;
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // Does not go through encode(), which sets a quality for JPEG alone.
    QImageWriter writer(&buffer, "png");
    writer.setQuality(100); // Qt's PNG writer reads the quality as "no deflate effort"
    if (!writer.write(image) || data.isEmpty())
        return std::nullopt;
    return data;
}

void writePNG(const QImage& image, const QString& path) {
    const auto data = pngData(image);
    // Encoding comes before the write, so an image that cannot be encoded leaves an existing file
    // at the path as it was.
    if (!data)
        throw NSImageExtensionError::unwrappingPNGRepresentationFailed();
    writeAtomically(*data, path);
}

void writeUncompressedPNG(const QImage& image, const QString& path) {
    const auto data = uncompressedPNGData(image);
    if (!data)
        throw NSImageExtensionError::unwrappingPNGRepresentationFailed();
    writeAtomically(*data, path);
}

// Sends the image through the encoder and back, so a lossy type leaves its traces in the pixels.
// If either step fails, the caller gets the original image; only the encoding failure is printed.
QImage rebuildImage(const QImage& image, URL::BitmapFileType type, double compressionFactor) {
    const auto data = encode(image, type, compressionFactor);
    if (!data) {
        printLine(describe(image) + QStringLiteral(" Error Function '") +
                  QStringLiteral("rebuildImage(toType:compressionFactor:)") + QStringLiteral("' Line: ") +
                  QString::number(174) + QStringLiteral(" No tiff rep found for image writing to ") +
                  QString::fromLatin1(formatName(type)));
        return image;
    }
    QImage decoded;
    // The format is recognised from the bytes, so PNG data that encode() substituted for a missing
    // encoder decodes as well.
    if (!decoded.loadFromData(*data))
        return image;
    return decoded;
}

QImage rebuildImage(const QImage& image, const QString& pathForType) {
    // The path only selects the type; the factor 1.0 asks for the best JPEG quality.
    return rebuildImage(image, URL::bitmapFileType(pathForType), 1.0);
}

void writeImage(const QImage& image, const QString& path, double compressionFactor) {
    const QString header = describe(image) + QStringLiteral(" Error Function '") +
                           QStringLiteral("writeImage(toURL:compressionFactor:)") + QStringLiteral("' Line: ");
    const auto data = encode(image, URL::bitmapFileType(path), compressionFactor);
    if (!data) {
        // The numbers 185 here and 192 below are fixed text; in the output they tell an encoding
        // failure from a write failure.
        printLine(header + QString::number(185) + QStringLiteral(" No tiff rep found for image writing to ") + path);
        return;
    }
    // This call hands the failure back as a value instead of throwing. It is printed, and the
    // caller is not told.
    if (const auto failure = FileWrite::write(path, *data))
        printLine(header + QString::number(192) + QLatin1Char(' ') + failure->text());
}

} // namespace NSImage
