// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

// The application's small, often repeated icons. Icons are addressed by the
// symbol names the views use ("info.circle", "speaker.wave.2") and drawn from
// the single-colour SVG files the program carries as resources (":/symbols/"),
// through the one table of symbolFiles(). Every drawing is tinted with the
// colour the caller gives, or the palette's text colour. Widgets cannot be
// shared between parents, so each icon view is made anew per call.
namespace MIcons {

// symbol name -> resource file under ":/symbols/", without ".svg", by name.
const std::vector<std::pair<QString, QString>>& symbolFiles();
// The resource path of a symbol's drawing; empty for a name not in the table.
QString symbolResource(const QString& symbolName);
// The drawing's width over its height; 0 for a name not in the table.
double symbolAspectRatio(const QString& symbolName);
// The icon of a symbol, drawn at any size in the palette's text colour (the
// disabled and selected text colours in those modes); null for an unknown name.
QIcon symbolIcon(const QString& symbolName);
// Gives the button the icon `make` draws, unless its icon was drawn for the
// same `key` already. A view refreshed on every tick of its model keeps an
// unchanged icon: each new icon made of a picture is scaled again at its next
// paint and kept in the pixmap cache under a key of its own.
void setIconFor(QAbstractButton* button, const QString& key, const std::function<QIcon()>& make);
// The symbol drawn `height` pixels high (width from its aspect ratio), tinted
// when a colour is given; null for an unknown name or a height below 1.
QPixmap symbolPixmap(const QString& symbolName, int height, const QColor& tint = QColor());

// The symbol that stands for translation.
QString translateSymbolName();

// A 12-point icon of a symbol: 12 high, width from the symbol, in the colour
// of the surrounding text.
QLabel* smallIcon(const QString& systemName, QWidget* parent = nullptr);
QLabel* warningIcon(QWidget* parent = nullptr);
QLabel* infoIcon(QWidget* parent = nullptr);
QLabel* helpIcon(QWidget* parent = nullptr);
QLabel* settingsIcon(QWidget* parent = nullptr);
// The "eye.circle" icon beside chat messages the next prompt sees as context.
QLabel* contextVisibleIcon(QWidget* parent = nullptr);
// Plain images in the palette's text colour.
QPixmap warningImage(int height);
QPixmap checkmarkImage();

// The coloured icon of a file type: key (lower-case extension or "stream") ->
// {colour as six hex digits, symbol name}, in table order.
struct FileTypeIconRow {
    QString key;
    QString colour;
    QString symbol;
};
const std::vector<FileTypeIconRow>& fileTypeIcons();
// The row for a path: by its last extension, lower-cased; "stream" when
// isStream; the "mkv" row for anything not in the table.
const FileTypeIconRow& fileTypeIconRow(const QString& path, bool isStream);
// The file-type symbol in its colour, `size` wide (height from the symbol).
QLabel* fileTypeIcon(const QString& path, bool isStream, float size, QWidget* parent = nullptr);

// A popup under the anchor with a selectable, left-aligned text laid out at the
// given width, padded by 10; it closes on a click outside and deletes itself.
QWidget* showTextPopup(QWidget* anchor, const QString& text, double width);

} // namespace MIcons

// An information icon that opens a popup with an explanation when clicked.
class KInfoIcon : public QLabel {
    Q_OBJECT
public:
    KInfoIcon(QString tooltipOnClipMessage, double maxWidth, QWidget* parent = nullptr);

    const QString& message() const { return m_message; }
    // The popup currently shown, if any.
    QWidget* popup() const { return m_popup; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_message;
    double m_maxWidth;
    QPointer<QWidget> m_popup;
};
