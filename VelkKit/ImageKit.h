// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSizeF>
#include <QString>

#include "velkkit/DomainError.h"
#include "velkkit/URLExt.h"

#include <optional>

// The kit's image operations. Images are QImage values throughout: the
// "point" size of an image is its pixel size divided by its device pixel
// ratio, images the kit makes have a ratio of 1, and a crop rectangle is in
// pixels with the origin at the top-left pixel. A null QImage is the empty
// image. UI images (what views show) are QPixmap values.

// Thrown by the PNG writers when no PNG data could be made.
namespace NSImageExtensionError {
inline constexpr const char* kErrorDomain = "NSImageExtensionError";
enum Code : qint64 { unwrappingPNGRepresentationFailedCode = 1 };
DomainError unwrappingPNGRepresentationFailed();
} // namespace NSImageExtensionError

// Filters and writers on pixel images (their extent is their pixel size).
namespace CIImage {
// Failures print a "[warning] " line; nothing is returned.
void writePNG(const QImage& image, const QString& path, float scale);
void writeJPG(const QImage& image, const QString& path, float scale, float quality);
// Stretched to exactly width x height; the receiver when nothing can be made.
QImage scaled(const QImage& image, qreal width, qreal height);
// Scaled uniformly so it covers width x height, not cropped.
QImage scaledToFill(const QImage& image, qreal width, qreal height);
// Gaussian blur, cut to the receiver's size and fully opaque.
std::optional<QImage> blurred(const QImage& image, qreal radius);
std::optional<QImage> inverted(const QImage& image);
// Turned a quarter clockwise; mirrored first flips it upside down.
QImage orientedRight(const QImage& image, bool mirrored);
// Turned a quarter anticlockwise; mirrored first mirrors it left to right.
QImage orientedLeft(const QImage& image, bool mirrored);
QImage flippedVertically(const QImage& image);
} // namespace CIImage

// Redrawing at pixel level.
namespace CGImage {
// Redrawn at that pixel size with high-quality interpolation; none for a size
// that is not a positive finite number within the integer range.
std::optional<QImage> resized(const QImage& image, double width, double height);
// A greyscale image redrawn as 8-bit RGB without alpha; any other unchanged.
QImage convertedToRGB(const QImage& image);
// The receiver shown where the mask is bright and transparent where it is
// dark; the mask is scaled to the receiver's height and anchored top-left.
QImage blended(const QImage& image, const QImage& alphaMask);
} // namespace CGImage

// Measuring, resizing, cropping and encoding images by their point size.
namespace NSImage {

enum class ScalingMode { aspectFill, aspectFit };

qreal width(const QImage& image);
qreal height(const QImage& image);
// The pixel size; the point size when the image has no pixels.
QSizeF pixelSize(const QImage& image);
// The pixels with a device pixel ratio of 1; none for the empty image.
std::optional<QImage> cgImage(const QImage& image);
std::optional<QImage> ciImage(const QImage& image);
QImage fromCIImage(const QImage& image);

QImage resized(const QImage& image, qreal width, qreal height);
QImage resizedByDrawing(const QImage& image, qreal width, qreal height);
std::optional<QImage> resizedBitmap(const QImage& image, qreal width, qreal height);
std::optional<QImage> resizedFromBestRepresentation(const QImage& image, qreal width, qreal height);
// Centred aspect fill or fit on a canvas of the target size; the empty image on failure.
QImage resized(const QImage& image, const QSizeF& target, ScalingMode mode);
QImage squared(const QImage& image);
std::optional<QImage> scaledToFill(const QImage& image, qreal width, qreal height);
std::optional<QImage> filledAndCropped(const QImage& image, qreal width, qreal height);
std::optional<QImage> filledAndCroppedByDrawing(const QImage& image, qreal width, qreal height);
// The pixel rectangle (origin top-left); a transparent image of the
// rectangle's size when nothing of the receiver lies inside it.
QImage cropped(const QImage& image, qreal x, qreal y, qreal width, qreal height);
QImage squareCropped(const QImage& image);
std::optional<QImage> squareOfShorterSide(const QImage& image);

std::optional<QImage> inverted(const QImage& image);
QImage masked(const QImage& image, const QImage& mask);

std::optional<QByteArray> pngData(const QImage& image);
std::optional<QByteArray> uncompressedPNGData(const QImage& image);
// Atomic writes; throw NSImageExtensionError's error without data, the write's DomainError when it fails.
void writePNG(const QImage& image, const QString& path);
void writeUncompressedPNG(const QImage& image, const QString& path);

// Encoded in the file type at the compression factor (0 smallest, 1 best) and
// decoded again; the receiver when that fails.
QImage rebuildImage(const QImage& image, URL::BitmapFileType type, double compressionFactor);
QImage rebuildImage(const QImage& image, const QString& pathForType);
// Encodes in the type of the path's extension and writes it; failures print a line.
void writeImage(const QImage& image, const QString& path, double compressionFactor);

} // namespace NSImage

// Images for views.
namespace Image {

// The application's image asset of that name, from the resources folder.
QPixmap named(const QString& name);
// The image at that size; without an image, a transparent one of that size.
QPixmap resized(const std::optional<QImage>& image, qreal width, qreal height);
// The image in the file, recording its pixel size on the location
// (URL::imageWidth, URL::imageHeight); else the empty image.
QPixmap fromFile(const std::optional<QString>& path);
// A file location as address text: inside the data root read directly,
// elsewhere through its stored bookmark.
QPixmap fromURLString(const QString& text);
// An image shipped with the kit; a warning symbol when there is none.
QPixmap kitResource(const QString& name, const QString& type);

} // namespace Image
