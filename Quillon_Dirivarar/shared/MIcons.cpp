// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/MIcons.h"
#include "texts/Texts.h"

#include "platform/settings/SettingsStore.h"
#include "velkkit/KitSettingsKeys.h"

#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace MIcons {
namespace {

// Draws named symbols from SVG resources and wraps them as pixmaps, theme-following icons, labels
// and popups. A symbol name is turned into a resource path, the drawing's view box gives its
// aspect ratio, and a size worked out from that goes to renderSymbol(), which paints the shape in
// one tint. An unknown name gives an empty path and a ratio of 0, which the callers turn into a
// null pixmap or icon. Pixmaps and labels keep the colour they were made with, while symbolIcon()
// hands out an engine that looks the palette up at each drawing. The name and file-type tables are
// built once and then stay unchanged.
constexpr int kSmallIconHeight = 12;

// Renders one drawing into an image of exactly `size`, all of it in `tint`
// when the tint is valid (the drawing's shape, its own colours dropped).
QImage renderSymbol(const QString& resource, const QSize& size, const QColor& tint) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and the tinting below relies on alpha being zero
    // wherever the drawing leaves no mark.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    // A null image here becomes a null pixmap in the callers, so a missing or unreadable drawing
    // shows nothing.
    if (!renderer.isValid())
        return {};
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    if (tint.isValid()) {
        // SourceIn keeps the alpha already painted and replaces the colour, so antialiased edges
        // survive. A tint with its own alpha scales the result: a pixel covered by half under a
        // tint of 0.3 ends at about 0.15.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), tint);
    }
    return image;
}

// The largest size of the drawing's aspect ratio that fits into `box`.
QSize fittedSize(double aspectRatio, const QSize& box) {
    // A ratio of 0 means an unknown symbol or an unusable view box; leaving here also avoids
    // dividing by it below.
    if (aspectRatio <= 0 || box.isEmpty())
        return {};
    const int width = qMin(box.width(), qMax(1, qRound(box.height() * aspectRatio)));
    return {width, qMin(box.height(), qMax(1, qRound(width / aspectRatio)))};
}

// Draws a symbol at whatever size a menu, button or toolbar asks for, in the
// palette colour of the mode, so that icons follow the colour theme.
class SymbolIconEngine final : public QIconEngine {
public:
    explicit SymbolIconEngine(QString symbolName) : m_symbolName(std::move(symbolName)) {}

    // The pixmap may be smaller than the rectangle because it keeps the drawing's proportions, so
    // it is centred instead of stretched.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap drawn = pixmap(rect.size(), mode, state);
        const QRect target = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, drawn.size(), rect);
        painter->drawPixmap(target, drawn);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return fittedSize(symbolAspectRatio(m_symbolName), size);
    }
    // Renders anew at the fitted size on each call, so the result can be narrower or lower than
    // the size asked for. The on/off state has no influence on the drawing.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QSize fitted = actualSize(size, mode, state);
        if (fitted.isEmpty())
            return {};
        return QPixmap::fromImage(renderSymbol(symbolResource(m_symbolName), fitted, colourOf(mode)));
    }
    // The symbol name is the engine's whole state, so a copy made from it draws the same.
    QIconEngine* clone() const override { return new SymbolIconEngine(m_symbolName); }
    QString key() const override { return QStringLiteral("QuillonSymbol"); }
    bool isNull() override { return symbolResource(m_symbolName).isEmpty(); }

private:
    // Reads the application palette at the time of drawing instead of storing a colour, which is
    // what lets an existing icon take on a changed theme.
    static QColor colourOf(QIcon::Mode mode) {
        const QPalette palette = QGuiApplication::palette();
        switch (mode) {
        case QIcon::Disabled:
            return palette.color(QPalette::Disabled, QPalette::WindowText);
        case QIcon::Selected:
            return palette.color(QPalette::HighlightedText);
        // Active, the hovered state, looks the same as normal.
        case QIcon::Normal:
        case QIcon::Active:
            break;
        }
        return palette.color(QPalette::WindowText);
    }

    QString m_symbolName;
};

// A null pixmap still gets the small icon height, so the label takes up its usual row height when
// the symbol is unknown.
QLabel* iconLabel(const QPixmap& pixmap, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(pixmap);
    label->setFixedHeight(pixmap.height() > 0 ? pixmap.height() : kSmallIconHeight);
    return label;
}

// Without a parent the colour is invalid, and renderSymbol() then leaves the drawing in its own
// colours.
QColor textColor(QWidget* parent) {
    return parent ? parent->palette().color(QPalette::WindowText) : QColor();
}

} // namespace

QString symbolResource(const QString& symbolName) {
    // Looked up once per name and process; the table never changes.
    static const QHash<QString, QString> byName = [] {
        QHash<QString, QString> names;
        for (const auto& [symbol, file] : symbolFiles())
            names.insert(symbol, QStringLiteral(":/symbols/%1.svg").arg(file));
        return names;
    }();
    // A name not in the table yields an empty string, which the other functions test for.
    return byName.value(symbolName);
}

double symbolAspectRatio(const QString& symbolName) {
    const QString resource = symbolResource(symbolName);
    if (resource.isEmpty())
        return 0;
    // Loads and parses the drawing on each call. A view box without height counts as ratio 0, like
    // an unknown name.
    const QRectF box = QSvgRenderer(resource).viewBoxF();
    return box.height() > 0 ? box.width() / box.height() : 0;
}

QIcon symbolIcon(const QString& symbolName) {
    if (symbolResource(symbolName).isEmpty())
        return {};
    // QIcon takes ownership of the engine.
    return QIcon(new SymbolIconEngine(symbolName));
}

void setIconFor(QAbstractButton* button, const QString& key, const std::function<QIcon()>& make) {
    // The key of the icon set here last, and that icon itself: an icon set
    // another way since is replaced.
    static const char* const kIconKey = "quillonIconKey";
    static const char* const kIconCacheKey = "quillonIconCacheKey";
    // Both the key and the icon's cache key must match. The second changes when other code calls
    // setIcon(), so a replaced icon is noticed although the stored key is still the same. An empty
    // key never matches and draws each time.
    if (button->property(kIconKey).toString() == key && !key.isEmpty() &&
        button->property(kIconCacheKey).toLongLong() == button->icon().cacheKey())
        return;
    button->setIcon(make());
    button->setProperty(kIconKey, key);
    // Must come after setIcon(), since it records the identity of the icon the button now holds.
    button->setProperty(kIconCacheKey, button->icon().cacheKey());
}

QPixmap symbolPixmap(const QString& symbolName, int height, const QColor& tint) {
    const double aspectRatio = symbolAspectRatio(symbolName);
    if (aspectRatio <= 0 || height < 1)
        return {};
    // The height is exact and the width is rounded: height 12 with a ratio of 1.3 gives 15.6, so
    // 16 wide.
    const QSize size(qMax(1, qRound(height * aspectRatio)), height);
    return QPixmap::fromImage(renderSymbol(symbolResource(symbolName), size, tint));
}

QString translateSymbolName() {
    // The program carries its own symbols: one translation symbol everywhere.
    return QStringLiteral("translate");
}

QLabel* smallIcon(const QString& systemName, QWidget* parent) {
    QLabel* label = iconLabel(symbolPixmap(systemName, kSmallIconHeight, textColor(parent)), parent);
    // The symbol name doubles as the object name, by which the label can be found among its
    // parent's children.
    label->setObjectName(systemName);
    return label;
}

QLabel* warningIcon(QWidget* parent) {
    return smallIcon(QStringLiteral("exclamationmark.triangle.fill"), parent);
}
QLabel* infoIcon(QWidget* parent) {
    return smallIcon(QStringLiteral("info.circle"), parent);
}
QLabel* helpIcon(QWidget* parent) {
    return smallIcon(QStringLiteral("questionmark.circle"), parent);
}
QLabel* settingsIcon(QWidget* parent) {
    return smallIcon(QStringLiteral("gearshape"), parent);
}

QLabel* contextVisibleIcon(QWidget* parent) {
    // The colour scheme is read when the label is made; a later switch does not recolour an
    // existing label.
    const bool light = SettingsStore::read(SettingsKey::color_scheme_light);
    QColor colour(light ? QStringLiteral("#aaaaaa") : QStringLiteral("#999999"));
    colour.setAlphaF(0.3f);
    QLabel* label = iconLabel(symbolPixmap(QStringLiteral("eye.circle"), kSmallIconHeight, colour), parent);
    label->setObjectName(QStringLiteral("eye.circle"));
    label->setContentsMargins(0, 0, 2, 0);
    label->setToolTip(Texts::textNextPromptAiVisibleContextS());
    return label;
}

QPixmap warningImage(int height) {
    return symbolPixmap(QStringLiteral("exclamationmark.triangle.fill"), height,
                        QGuiApplication::palette().color(QPalette::WindowText));
}

QPixmap checkmarkImage() {
    return symbolPixmap(QStringLiteral("checkmark"), 16, QGuiApplication::palette().color(QPalette::WindowText));
}

// The first row is also the fallback of fileTypeIconRow(), so moving another row to the front
// changes the icon of unknown types.
const std::vector<FileTypeIconRow>& fileTypeIcons() {
    static const std::vector<FileTypeIconRow> rows{
        {"mkv", "aa759f", "video"},
        {"mp4", "5ea3ef", "video"},
        {"avi", "6a9fb5", "video"},
        {"m4v", "7bb972", "video"},
        {"mov", "71c6b1", "video"},
        {"3gp", "6a9fb5", "video"},
        {"ts", "6a9fb5", "video"},
        {"mts", "6a9fb5", "video"},
        {"m2ts", "6a9fb5", "video"},
        {"wmv", "825078", "video"},
        {"flv", "ac4142", "video"},
        {"f4v", "ac4142", "video"},
        {"asf", "825078", "video"},
        {"webm", "7bb972", "video"},
        {"rm", "46788d", "video"},
        {"rmvb", "825078", "video"},
        {"qt", "90a959", "video"},
        {"mpg", "ac4142", "video"},
        {"mpeg", "ac4142", "video"},
        {"ogv", "d28445", "video"},
        {"ogm", "d28445", "video"},
        {"mp3", "ac4142", "speaker.wave.2"},
        {"aac", "4d9085", "speaker.wave.2"},
        {"mka", "aa759f", "speaker.wave.2"},
        {"dts", "aa759f", "speaker.wave.2"},
        {"flac", "ac4142", "speaker.wave.2"},
        {"ogg", "d28445", "speaker.wave.2"},
        {"oga", "a35f27", "speaker.wave.2"},
        {"m4a", "7bb972", "speaker.wave.2"},
        {"ac3", "4d9085", "speaker.wave.2"},
        {"opus", "7c4426", "speaker.wave.2"},
        {"wav", "ee9e2e", "speaker.wave.2"},
        {"caf", "a35f27", "speaker.wave.2"},
        {"stream", "ac4142", "record.circle"},
        {"srt", "7bb972", "platter.2.filled.ipad.landscape"},
    };
    return rows;
}

// The returned reference points into the static table and stays valid for the life of the process.
// "Clip.final.MKV" is looked up as "mkv"; ".mkv", "clip" and "clip." all give an empty key and end
// at the first row.
const FileTypeIconRow& fileTypeIconRow(const QString& path, bool isStream) {
    const auto& rows = fileTypeIcons();
    QString key = QStringLiteral("stream");
    if (!isStream) {
        const QString name = QFileInfo(path).fileName();
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        // A leading dot starts a hidden name, not an extension.
        key = dot > 0 ? name.mid(dot + 1).toLower() : QString();
    }
    for (const auto& row : rows)
        if (row.key == key)
            return row;
    return rows.front();
}

QLabel* fileTypeIcon(const QString& path, bool isStream, float size, QWidget* parent) {
    const FileTypeIconRow& row = fileTypeIconRow(path, isStream);
    const int width = qMax(1, qRound(size));
    const double aspectRatio = symbolAspectRatio(row.symbol);
    // The width is the given measure here, so the height is worked back from it: size 20 with a
    // ratio of 1.25 gives 16.
    const int height = aspectRatio > 0 ? qMax(1, qRound(width / aspectRatio)) : width;
    QLabel* label = iconLabel(symbolPixmap(row.symbol, height, QColor(QLatin1Char('#') + row.colour)), parent);
    // Rounding the height and then the width again can leave the pixmap a pixel off, so the
    // label's width is fixed to keep icons in a column aligned.
    label->setFixedWidth(width);
    label->setObjectName(row.symbol);
    label->setProperty("iconColour", row.colour);
    return label;
}

QWidget* showTextPopup(QWidget* anchor, const QString& text, double width) {
    auto* popup = new QFrame(anchor, Qt::Popup);
    // The popup deletes itself when closed, so callers must hold the returned pointer in something
    // like QPointer.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(10, 10, 10, 10);
    auto* label = new QLabel(text, popup);
    label->setObjectName(QStringLiteral("popupText"));
    // Plain text keeps markup characters in the message visible as typed.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFixedWidth(qRound(width));
    layout->addWidget(label);
    // The label's fixed width decides the line wrapping, and with it the height the popup is sized
    // to before it is placed at the anchor's lower left corner.
    popup->adjustSize();
    popup->move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    popup->show();
    return popup;
}

} // namespace MIcons

KInfoIcon::KInfoIcon(QString tooltipOnClipMessage, double maxWidth, QWidget* parent)
    : QLabel(parent), m_message(std::move(tooltipOnClipMessage)), m_maxWidth(maxWidth) {
    // The tint is taken from the palette once, at construction.
    setPixmap(MIcons::symbolPixmap(QStringLiteral("info.circle"), 12, palette().color(QPalette::WindowText)));
    setFixedHeight(12);
    setCursor(Qt::PointingHandCursor);
}

void KInfoIcon::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // The pointer clears itself when the popup is deleted, so a set pointer means the popup object
    // still exists and this click closes it instead of opening a second one.
    if (m_popup) {
        m_popup->close();
        return;
    }
    m_popup = MIcons::showTextPopup(this, m_message, m_maxWidth);
}
