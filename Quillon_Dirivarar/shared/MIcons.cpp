#include "shared/MIcons.h"

#include "platform/settings/SettingsStore.h"
#include "velkkit/KitSettingsKeys.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <mutex>

namespace MIcons {
namespace {

constexpr int kSmallIconHeight = 12;

void ensureFallbackTheme() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Without a desktop theme (bare X sessions, the offscreen platform)
        // Qt has no theme at all and finds no icon.
        if (QIcon::themeName().isEmpty())
            QIcon::setThemeName(QStringLiteral("Adwaita"));
        // ... nor the system's icon folders to search.
        QStringList paths = QIcon::themeSearchPaths();
        const QStringList dataIcons =
            QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                      QStandardPaths::LocateDirectory) +
            QStringList{QStringLiteral("/usr/share/icons")};
        for (const QString& folder : dataIcons)
            if (!paths.contains(folder) && QFileInfo(folder).isDir())
                paths << folder;
        QIcon::setThemeSearchPaths(paths);
        if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == QStringLiteral("hicolor"))
            QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    });
}

QSize sizeAtHeight(const QIcon& icon, int height) {
    const QSize natural = icon.actualSize(QSize(height * 8, height));
    if (natural.isEmpty() || natural.height() == 0)
        return QSize(height, height);
    return QSize(qMax(1, natural.width() * height / natural.height()), height);
}

QLabel* iconLabel(const QPixmap& pixmap, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(pixmap);
    label->setFixedHeight(pixmap.height() > 0 ? pixmap.height() : kSmallIconHeight);
    return label;
}

QColor textColor(QWidget* parent) {
    return parent ? parent->palette().color(QPalette::WindowText) : QColor();
}

} // namespace

const std::vector<std::pair<QString, QStringList>>& themeIconNames() {
    static const std::vector<std::pair<QString, QStringList>> table{
        {"video", {"video-x-generic-symbolic", "video-x-generic"}},
        {"speaker.wave.2", {"audio-x-generic-symbolic", "audio-speakers-symbolic", "audio-x-generic"}},
        {"record.circle", {"media-record-symbolic", "media-record"}},
        {"platter.2.filled.ipad.landscape", {"text-x-generic-symbolic", "text-x-generic"}},
        {"info.circle", {"dialog-information-symbolic", "dialog-information"}},
        {"questionmark.circle", {"help-about-symbolic", "help-browser-symbolic", "help-about"}},
        {"gearshape", {"emblem-system-symbolic", "preferences-system-symbolic", "emblem-system"}},
        {"exclamationmark.triangle.fill", {"dialog-warning-symbolic", "dialog-warning"}},
        {"checkmark", {"object-select-symbolic", "emblem-ok-symbolic", "object-select"}},
        {"eye.circle", {"view-reveal-symbolic", "view-visible-symbolic"}},
        {"xmark.circle.fill", {"process-stop-symbolic", "window-close-symbolic", "process-stop"}},
        {"xmark", {"window-close-symbolic", "window-close"}},
        {"trash", {"user-trash-symbolic", "edit-delete-symbolic", "user-trash"}},
        {"translate", {"preferences-desktop-locale-symbolic", "preferences-desktop-locale"}},
        {"character.book.closed", {"accessories-dictionary-symbolic", "preferences-desktop-locale-symbolic"}},
        {"chevron.down", {"pan-down-symbolic", "go-down-symbolic", "go-down"}},
        {"chevron.backward", {"go-previous-symbolic", "go-previous"}},
        {"chevron.forward", {"go-next-symbolic", "go-next"}},
        {"arrow.forward", {"go-next-symbolic", "go-next"}},
        {"doc.on.clipboard", {"edit-paste-symbolic", "edit-paste"}},
        {"folder", {"folder-symbolic", "folder"}},
    };
    return table;
}

QIcon symbolIcon(const QString& symbolName) {
    ensureFallbackTheme();
    QStringList candidates;
    for (const auto& [symbol, names] : themeIconNames())
        if (symbol == symbolName) {
            candidates = names;
            break;
        }
    candidates << symbolName;
    for (const QString& name : std::as_const(candidates)) {
        const QIcon icon = QIcon::fromTheme(name);
        if (!icon.isNull() && !icon.availableSizes().isEmpty())
            return icon;
        if (!icon.isNull() && !icon.pixmap(16).isNull())
            return icon;
    }
    return {};
}

QPixmap symbolPixmap(const QString& symbolName, int height, const QColor& tint) {
    const QIcon icon = symbolIcon(symbolName);
    if (icon.isNull())
        return {};
    QPixmap pixmap = icon.pixmap(sizeAtHeight(icon, height));
    if (pixmap.isNull() || !tint.isValid())
        return pixmap;
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), tint);
    return pixmap;
}

QString translateSymbolName() {
    // The desktop's icon set has one translation symbol for every system.
    return QStringLiteral("translate");
}

QLabel* smallIcon(const QString& systemName, QWidget* parent) {
    QLabel* label = iconLabel(symbolPixmap(systemName, kSmallIconHeight, textColor(parent)), parent);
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
    const bool light = SettingsStore::read(SettingsKey::color_scheme_light);
    QColor colour(light ? QStringLiteral("#aaaaaa") : QStringLiteral("#999999"));
    colour.setAlphaF(0.3f);
    QLabel* label = iconLabel(symbolPixmap(QStringLiteral("eye.circle"), kSmallIconHeight, colour), parent);
    label->setObjectName(QStringLiteral("eye.circle"));
    label->setContentsMargins(0, 0, 2, 0);
    label->setToolTip(QCoreApplication::translate("Localizable", "textNextPromptAiVisibleContextS"));
    return label;
}

QPixmap warningImage(int height) {
    return symbolPixmap(QStringLiteral("exclamationmark.triangle.fill"), height);
}

QPixmap checkmarkImage() {
    return symbolPixmap(QStringLiteral("checkmark"), 16);
}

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
    const QColor colour(QLatin1Char('#') + row.colour);
    const QIcon icon = symbolIcon(row.symbol);
    QPixmap pixmap;
    if (!icon.isNull()) {
        const QSize natural = sizeAtHeight(icon, width);
        const int height = natural.width() > 0 ? natural.height() * width / natural.width() : width;
        pixmap = symbolPixmap(row.symbol, qMax(1, height), colour);
    }
    QLabel* label = iconLabel(pixmap, parent);
    label->setFixedWidth(width);
    label->setObjectName(row.symbol);
    label->setProperty("iconColour", row.colour);
    return label;
}

QWidget* showTextPopup(QWidget* anchor, const QString& text, double width) {
    auto* popup = new QFrame(anchor, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(10, 10, 10, 10);
    auto* label = new QLabel(text, popup);
    label->setObjectName(QStringLiteral("popupText"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFixedWidth(qRound(width));
    layout->addWidget(label);
    popup->adjustSize();
    popup->move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    popup->show();
    return popup;
}

} // namespace MIcons

KInfoIcon::KInfoIcon(QString tooltipOnClipMessage, double maxWidth, QWidget* parent)
    : QLabel(parent), m_message(std::move(tooltipOnClipMessage)), m_maxWidth(maxWidth) {
    setPixmap(MIcons::symbolPixmap(QStringLiteral("info.circle"), 12, palette().color(QPalette::WindowText)));
    setFixedHeight(12);
    setCursor(Qt::PointingHandCursor);
}

void KInfoIcon::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (m_popup) {
        m_popup->close();
        return;
    }
    m_popup = MIcons::showTextPopup(this, m_message, m_maxWidth);
}
