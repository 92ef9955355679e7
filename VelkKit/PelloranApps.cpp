// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/PelloranApps.h"

#include "velkkit/Colours.h"
#include "velkkit/DateKit.h"
#include "velkkit/DomainError.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/SysContainerViews.h"
#include "velkkit/URLExt.h"

#include "platform/settings/SettingsStore.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStyle>

namespace PelloranApps {
namespace {

// Turns a JSON list of applications into checked entries and shows them as cards, in a view or in
// a window of its own. load() leaves each link either https or empty and each file name inside the
// list's folder, so the widgets need only ask whether a link is valid. PelloranAppsView keeps its
// own list and builds its whole column from it, once on construction and again when the details
// unfold. A click on a card's button goes through openApp(), which tells the callback and then
// opens the page. PelloranAppsWin wraps such a view in a scroll area.
DomainError unreadable(const QString& path) {
    return DomainError(QString::fromLatin1(kErrorDomain), unreadableCode,
                       QStringLiteral("The list of applications %1 cannot be read.").arg(path));
}

DomainError malformed(const QString& path, const QString& why) {
    // Both texts go into one arg() call, so a "%2" inside the path is not taken for the place of
    // the reason.
    return DomainError(QString::fromLatin1(kErrorDomain), malformedCode,
                       QStringLiteral("The list of applications %1 is not valid: %2").arg(path, why));
}

// Only secure web pages are opened from the list.
QUrl secureLink(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty() ? url : QUrl();
}

// A file name of the list, kept inside the list's folder.
QString fileIn(const QDir& folder, const QString& name) {
    // Either slash is refused on every platform, and so are the two dot names. With a list at
    // ":/velkkit/pelloran_apps.json", "icon.png" gives ":/velkkit/icon.png", while "../icon.png"
    // gives an empty string, which callers treat as no file.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == u".." || name == u".")
        return {};
    return folder.filePath(name);
}

} // namespace

// Either returns a complete list or throws; no partly read list gets out. Optional fields that are
// missing or of another JSON type come out empty, because the QJsonValue conversions fall back to
// empty values.
PelloranAppsList load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw unreadable(path);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw malformed(path, QStringLiteral("no JSON object"));
    const QJsonObject root = document.object();
    const QDir folder = QFileInfo(path).dir();
    PelloranAppsList list;
    const QJsonObject maker = root.value(u"maker").toObject();
    list.makerHandle = maker.value(u"handle").toString();
    list.makerProfile = secureLink(maker.value(u"profile").toString());
    const QJsonValue apps = root.value(u"apps");
    // A missing "apps" is allowed and gives an empty list. A null or an object there is refused,
    // since toArray() would quietly turn it into an empty list.
    if (!apps.isUndefined() && !apps.isArray())
        throw malformed(path, QStringLiteral("\"apps\" is no list"));
    QSet<QString> seen;
    for (const QJsonValue& value : apps.toArray()) {
        const QJsonObject object = value.toObject();
        PelloranAppEntry entry;
        entry.id = object.value(u"id").toString();
        entry.name = object.value(u"name").toString();
        // This also catches array elements that are no objects and ids that are no strings: both
        // convert to empty text. It runs before the duplicate test, so a repeated id without a
        // name still rejects the whole list.
        if (entry.id.isEmpty() || entry.name.isEmpty())
            throw malformed(path, QStringLiteral("an entry has no id or name"));
        // The first entry with an id wins, which lets openApp() and the card's object name
        // identify an entry by id alone.
        if (seen.contains(entry.id))
            continue;
        seen.insert(entry.id);
        entry.iconPath = fileIn(folder, object.value(u"icon").toString());
        entry.description = object.value(u"description").toString();
        entry.feature = object.value(u"feature").toString();
        QSet<QString> shots;
        for (const QJsonValue& shot : object.value(u"screenshots").toArray()) {
            const QString file = fileIn(folder, shot.toString());
            // Refused names and repeats are dropped one by one, the rest keeping their order:
            // "a.webp", "x/b.webp", "a.webp" leaves only "a.webp".
            if (!file.isEmpty() && !shots.contains(file)) {
                shots.insert(file);
                entry.screenshotPaths << file;
            }
        }
        entry.link = secureLink(object.value(u"link").toString());
        // Any other layout text, or none, means the standard layout.
        entry.singleScreenshot = object.value(u"layout").toString() == u"singleScreenshot";
        list.apps << entry;
    }
    return list;
}

// Throws the same DomainErrors as load() when the resource is absent or malformed.
PelloranAppsList builtIn() {
    return load(QString::fromLatin1(builtInPath));
}

} // namespace PelloranApps

namespace {

using Place = PelloranAppsViewDisplayPlace;

// A null pixmap stands for an empty path, a missing file and an undecodable image alike, so one
// test covers all three and the card still gets a picture.
QPixmap imageOrPlaceholder(const QString& path) {
    QPixmap image(path);
    if (image.isNull())
        image = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(64, 64);
    return image;
}

QLabel* textLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    // The texts come from the list file. Plain format keeps Qt from guessing rich text, so "<b>"
    // shows as typed.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    return label;
}

// Setting a palette role rather than a fixed colour lets the text follow palette changes.
void secondary(QLabel* label) {
    label->setForegroundRole(QPalette::PlaceholderText);
}

// A card's rounded backdrop: black at 5% in the kit's light look, 20% in its dark one.
class AppCard : public QWidget {
public:
    explicit AppCard(QWidget* parent) : QWidget(parent) {
        // The backdrop's colour is worked out in paintEvent(), so a change of the setting needs
        // only a repaint. Passing the card as context ties the subscription to it.
        SettingsViewBinding<Setting<bool>>(SettingsKey::color_scheme_light).onChange(this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 10, 10);
        painter.fillPath(shape, QColor::fromRgbF(0, 0, 0, isLightColorScheme() ? 0.05f : 0.2f));
    }
};

// A screenshot: a click shows the file at full size in the desktop's viewer.
class Screenshot : public QLabel {
public:
    Screenshot(const QString& path, int maxHeight, QWidget* parent) : QLabel(parent), m_path(path) {
        const QPixmap image = imageOrPlaceholder(path);
        // Scales down but never up: with a limit of 200, an image 1200 high becomes 200 and one
        // 150 high stays 150. The lower bound of 1 keeps the target height positive if even the
        // placeholder is null.
        setPixmap(image.scaledToHeight(qMin(maxHeight, qMax(1, image.height())), Qt::SmoothTransformation));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The file is looked up at the click, so one removed since loading does nothing. Paths
        // starting with ":" are Qt resources inside this program, which a desktop viewer cannot
        // open.
        if (event->button() == Qt::LeftButton && QFileInfo(m_path).isFile() && !m_path.startsWith(u':'))
            URL::open(m_path);
    }

private:
    QString m_path;
};

} // namespace

PelloranAppsView::PelloranAppsView(PelloranAppsList list, const QString& goodDate, PelloranAppsViewDisplayPlace place,
                                   std::function<void(const QString&)> clickCallback, QWidget* parent)
    : QWidget(parent), m_list(std::move(list)), m_place(place), m_clickCallback(std::move(clickCallback)) {
    // Only `pref` looks at the date; other places may pass an empty one, as PelloranAppsWin does.
    // This and m_column must be set before rebuild(), which reads both.
    m_isExpandDetails = place == Place::pref ? DateKit::hasPassed(goodDate) : true;
    m_column = new QVBoxLayout(this);
    m_column->setSpacing(20);
    rebuild();
}

// Unfolding is one way: nothing here folds the details again, and a second call leaves the
// existing cards untouched.
void PelloranAppsView::expandDetails() {
    if (m_isExpandDetails)
        return;
    m_isExpandDetails = true;
    rebuild();
}

// The callback hears of every id, even one that is unknown or has no link. Ids are unique in a
// loaded list, so at most one page opens.
void PelloranAppsView::openApp(const QString& appId) {
    if (m_clickCallback)
        m_clickCallback(appId);
    for (const PelloranAppEntry& entry : std::as_const(m_list.apps)) {
        if (entry.id == appId && entry.link.isValid())
            MacOSKit::openURL(entry.link.toString(QUrl::FullyEncoded));
    }
}

// Empties the column and fills it from m_list and the two display settings. Pointers from an
// earlier cards() call must not be used afterwards, since the old cards are scheduled for
// deletion.
void PelloranAppsView::rebuild() {
    while (QLayoutItem* item = m_column->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        // takeAt() hands over the layout item, which is separate from its widget. The stretch at
        // the end has an item but no widget.
        delete item;
    }
    m_cards.clear();
    const bool hasHeader = m_place == Place::pref || m_place == Place::singleWin;
    if (hasHeader)
        m_column->addWidget(makeHeader());
    // While folded, the column holds just the header and the stretch. Only `pref` can be folded,
    // and `pref` has a header, so the unfolding button is there.
    if (m_isExpandDetails) {
        if (m_place != Place::tiny) {
            auto* dear = textLabel(String::withColon(MText::paTextDearUsers()), this);
            auto* principle = textLabel(MText::paTextMyPrinciple(), this);
            for (QLabel* label : {dear, principle}) {
                secondary(label);
                sysMultiLinesUnlimit(label, 10);
            }
            principle->setContentsMargins(20, 0, 0, 0);
            m_column->addWidget(dear);
            m_column->addWidget(principle);
        }
        for (const PelloranAppEntry& entry : std::as_const(m_list.apps)) {
            QWidget* card = makeCard(entry);
            m_cards << card;
            m_column->addWidget(card);
        }
    }
    // Takes up the spare height, so the header and cards stay together at the top.
    m_column->addStretch();
}

QWidget* PelloranAppsView::makeHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    // More room below a folded header than below an open one.
    row->setContentsMargins(0, 0, 0, m_isExpandDetails ? 5 : 35);
    auto* title = textLabel(QStringLiteral("🎠 ") + MText::paTextPelloranApps(), header);
    title->setWordWrap(false);
    QFont font = title->font();
    font.setPointSize(16);
    font.setBold(true);
    title->setFont(font);
    row->addWidget(title);
    if (!m_isExpandDetails) {
        auto* expand = new QPushButton(MText::paTextLetMeSee(), header);
        expand->setObjectName(QStringLiteral("expandDetails"));
        expand->setDefault(true);
        connect(expand, &QPushButton::clicked, this, &PelloranAppsView::expandDetails);
        row->addWidget(expand);
        row->addStretch();
    } else {
        row->addStretch();
        if (!m_list.makerHandle.isEmpty()) {
            auto* handle = new QPushButton(m_list.makerHandle, header);
            handle->setFlat(true);
            handle->setToolTip(MText::paTextConnectMeOnTwitter());
            // Without a valid profile the handle still shows as a name but cannot be clicked.
            handle->setEnabled(m_list.makerProfile.isValid());
            const QUrl profile = m_list.makerProfile;
            // The URL is captured by value, so the click does not depend on m_list.
            connect(handle, &QPushButton::clicked, handle,
                    [profile] { MacOSKit::openURL(profile.toString(QUrl::FullyEncoded)); });
            row->addWidget(handle);
        }
    }
    return header;
}

// Builds one card: icon at the left; name, Get button, description and layout-dependent parts at
// the right. The object names, the entry's id among them, make the pieces findable with
// findChild().
QWidget* PelloranAppsView::makeCard(const PelloranAppEntry& entry) {
    auto* card = new AppCard(this);
    card->setObjectName(entry.id);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(10, 10, 10, 10);
    row->setAlignment(Qt::AlignTop);

    auto* icon = new QLabel(card);
    // The smaller icon gets side margins of 2 and 4 below, so it takes 62 pixels across, close to
    // the 64 of the standard one.
    const int iconWidth = entry.singleScreenshot ? 56 : 64;
    icon->setPixmap(imageOrPlaceholder(entry.iconPath).scaledToWidth(iconWidth, Qt::SmoothTransformation));
    if (entry.singleScreenshot)
        icon->setContentsMargins(2, 2, 4, 0);
    row->addWidget(icon, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(10);
    row->addLayout(texts, 1);

    auto* nameRow = new QHBoxLayout;
    auto* name = textLabel(entry.name, card);
    name->setContentsMargins(0, 4, 0, 0);
    if (m_place != Place::tiny) {
        QFont font = name->font();
        // Relative to the current font: 10 points become 14 here, and 8.5 for the description in
        // `tiny`.
        font.setPointSizeF(font.pointSizeF() * 1.4);
        name->setFont(font);
    }
    nameRow->addWidget(name);
    nameRow->addStretch();
    auto* get = new QPushButton(MText::paTextDownload(), card);
    get->setObjectName(QStringLiteral("get"));
    get->setEnabled(entry.link.isValid());
    // The lambda outlives this call, so it keeps a copy of the id instead of a reference to the
    // entry.
    const QString id = entry.id;
    connect(get, &QPushButton::clicked, this, [this, id] { openApp(id); });
    nameRow->addWidget(get);
    texts->addLayout(nameRow);

    auto* description = textLabel(entry.description, card);
    secondary(description);
    if (m_place == Place::tiny) {
        QFont font = description->font();
        font.setPointSizeF(font.pointSizeF() * 0.85);
        description->setFont(font);
        sysMultiLines(description, 4, 0);
    } else {
        sysMultiLines(description, 2, 0);
    }
    texts->addWidget(description);

    const bool featured = m_place != Place::tiny;
    // A lambda, so the label exists only where a branch places it. Created up front, it would be a
    // child of the card outside any layout and show in its top left corner.
    auto featureLabel = [&] {
        auto* feature = textLabel(entry.feature, card);
        feature->setObjectName(QStringLiteral("feature"));
        sysMultiLinesUnlimit(feature, 6);
        return feature;
    };
    // Standard layout: all screenshots in a row, at most 200 high, with the feature text below
    // except in `tiny`.
    if (!entry.singleScreenshot) {
        auto* shots = new QHBoxLayout;
        shots->setSpacing(0);
        for (const QString& path : entry.screenshotPaths)
            shots->addWidget(new Screenshot(path, 200, card));
        shots->addStretch();
        texts->addLayout(shots);
        if (featured)
            texts->addWidget(featureLabel());
    } else if (m_place == Place::pref || m_place == Place::singleWin) {
        auto* pair = new QHBoxLayout;
        pair->setSpacing(30);
        // Only the first screenshot is used, up to 300 high, with the feature text taking the
        // remaining width. Without one, the text has the row to itself.
        if (!entry.screenshotPaths.isEmpty())
            pair->addWidget(new Screenshot(entry.screenshotPaths.first(), 300, card));
        pair->addWidget(featureLabel(), 1);
        texts->addLayout(pair);
    } else if (m_place == Place::tinyWithFeatures) {
        texts->addWidget(featureLabel());
    }
    return card;
}

PelloranAppsWin::PelloranAppsWin(const PelloranAppsList& list) : QWidget(nullptr, Qt::Window) {
    // Closing deletes the window, so it must be created with new, as openIfAny() does.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Pelloran Apps"));
    resize(1024, 720);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    // Lets the view follow the window's width, so its labels wrap instead of scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Created without a parent; setWidget() below takes ownership.
    m_content = new PelloranAppsView(list, QString(), PelloranAppsViewDisplayPlace::singleWin);
    scroll->setWidget(m_content);
    layout->addWidget(scroll);
}

// The window owns itself: the returned pointer is valid only until the user closes it.
PelloranAppsWin* PelloranAppsWin::openIfAny(const PelloranAppsList& list) {
    if (list.apps.isEmpty())
        return nullptr;
    auto* window = new PelloranAppsWin(list);
    // Puts the middle of the window on the middle of the usable screen area. For 1920 by 1080 at
    // the origin, (959, 539) minus (511, 359) places the corner at (448, 180).
    if (const QScreen* screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    // Shown first, because raising and activating act on a visible window.
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
