// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcutwin/views/QuickCutTopBarView.h"

#include "media/views/MediaProbeInfoView.h"
#include "quickcut/QuickCutViewModel.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/Colours.h"

#include <QDir>
#include <QEnterEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The media's name: hovering colours it, a click runs the action.
class MediaNameRow : public QWidget {
public:
    // The class carries no Q_OBJECT and so has no signals of its own; the bar passes in two
    // callbacks instead. Both are called without a test, so neither may be empty.
    MediaNameRow(QWidget* parent, std::function<void(bool)> hover, std::function<void()> click)
        : QWidget(parent), m_hover(std::move(hover)), m_click(std::move(click)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void enterEvent(QEnterEvent*) override { m_hover(true); }
    void leaveEvent(QEvent*) override { m_hover(false); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A click counts when the left button is let go over the row; dragging off the row before
        // letting go cancels it.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_click();
    }

private:
    std::function<void(bool)> m_hover;
    std::function<void()> m_click;
};

// Both buttons of the bar come from here, so they share size, cursor and flat look. The parent
// owns the button; the caller adds the name, the tooltip and the click.
QToolButton* symbolButton(const QString& symbol, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(MIcons::symbolIcon(symbol));
    button->setIconSize(QSize(14, 14));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

QuickCutTopBarView::QuickCutTopBarView(QuickCutViewModel& session, std::function<void(const QString&)> reveal,
                                       QWidget* parent)
    : QWidget(parent), m_session(session), m_reveal(std::move(reveal)) {
    setObjectName(QStringLiteral("quickCutTopBar"));
    setMaximumHeight(50);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(16);
    column->addLayout(row);

    // The row is built before its two labels, yet its callbacks reach them through setHover and
    // refreshName. That holds because they run on mouse events, after the constructor has filled
    // the pointers.
    m_name = new MediaNameRow(
        this, [this](bool hover) { setHover(hover); }, [this] { revealMedia(); });
    m_name->setObjectName(QStringLiteral("quickCutMediaName"));
    m_name->setToolTip(Texts::textShowTheSourceMediaInTheFileManager());
    auto* nameLine = new QHBoxLayout(m_name);
    nameLine->setContentsMargins(0, 0, 0, 0);
    m_symbol = new QLabel(m_name);
    m_fileName = new QLabel(m_name);
    m_fileName->setObjectName(QStringLiteral("quickCutMediaFileName"));
    nameLine->addWidget(m_symbol);
    nameLine->addWidget(m_fileName);
    row->addWidget(m_name);
    row->addStretch(1);

    m_info = symbolButton(QStringLiteral("info.circle"), this);
    m_info->setObjectName(QStringLiteral("quickCutMediaInfoButton"));
    m_info->setToolTip(Texts::textMediaInfo());
    connect(m_info, &QToolButton::clicked, this, &QuickCutTopBarView::toggleInfo);
    row->addWidget(m_info);
    m_folder = symbolButton(QStringLiteral("folder"), this);
    m_folder->setObjectName(QStringLiteral("quickCutSessionFolderButton"));
    m_folder->setToolTip(Texts::textOpenProjectCacheFolder());
    connect(m_folder, &QToolButton::clicked, this, &QuickCutTopBarView::revealSessionFolder);
    row->addWidget(m_folder);

    auto* separator = new QFrame(this);
    separator->setFixedHeight(1);
    separator->setAutoFillBackground(true);
    QPalette line = separator->palette();
    // The divider is painted as the window colour of its own palette, which is why auto-fill is
    // on; at 0.3 alpha the bar behind shows through.
    QColor colour = isLightColorScheme() ? NSColor::fromHex(QStringLiteral("#d3d3d3")) : QColor(Qt::black);
    colour.setAlphaF(0.3);
    line.setColor(QPalette::Window, colour);
    separator->setPalette(line);
    column->addWidget(separator);

    connect(&m_session, &QuickCutViewModel::mediaChanged, this, &QuickCutTopBarView::refreshName);
    connect(&m_session, &QuickCutViewModel::probeInfosChanged, this, &QuickCutTopBarView::refreshInfo);
    // The first fill must come after the labels exist, since refreshName writes to both without
    // testing them. The pop-up needs no such call, as toggleInfo fills it on each opening.
    refreshName();
}

void QuickCutTopBarView::setHover(bool hover) {
    m_hover = hover;
    refreshName();
}

// Name, icon and colours are set together from the session's path and m_hover, so a new media and
// a hover change take the same way. Without media the row is hidden and its text emptied.
void QuickCutTopBarView::refreshName() {
    const auto& media = m_session.mediaPath();
    m_name->setVisible(media.has_value());
    m_fileName->setText(media ? QFileInfo(*media).fileName() : QString());
    const QColor symbol = m_hover ? QColor(255, 149, 0) : palette().color(QPalette::WindowText);
    m_symbol->setPixmap(MIcons::symbolPixmap(QStringLiteral("film"), 14, symbol));
    QPalette text = m_fileName->palette();
    text.setColor(QPalette::WindowText,
                  m_hover ? QColor(10, 132, 255) : palette().color(QPalette::Disabled, QPalette::WindowText));
    m_fileName->setPalette(text);
}

void QuickCutTopBarView::refreshInfo() {
    // The view exists only after the first opening of the pop-up; until then a change of the probe
    // lines needs no work here.
    if (!m_infoView)
        return;
    // The session names its lines by text keys.
    QList<QCProbeInfo> shown = m_session.mediaProbeInfos();
    // The translation is written into a local copy of the list, so the session keeps its keys and
    // the next refresh can look them up again.
    for (QCProbeInfo& line : shown)
        line.name = Texts::localizedText(line.name);
    m_infoView->setMediaProbeInfos(shown);
}

void QuickCutTopBarView::toggleInfo() {
    // Closing only hides the pop-up, so the frame and its view are built once and used again at
    // the next opening.
    if (isInfoShown()) {
        m_popup->close();
        return;
    }
    if (!m_popup) {
        // A pop-up: a click outside closes it, which is how the flag clears.
        auto* popup = new QFrame(this, Qt::Popup);
        popup->setObjectName(QStringLiteral("quickCutMediaInfoPopup"));
        popup->setFrameShape(QFrame::StyledPanel);
        auto* layout = new QVBoxLayout(popup);
        m_infoView = new MediaProbeInfoView(popup);
        layout->addWidget(m_infoView);
        m_popup = popup;
    }
    // The lines go in before the pop-up is measured, and it is measured before it is placed,
    // because its width decides its left edge.
    refreshInfo();
    m_popup->adjustSize();
    // The pop-up is aligned with the button's right edge, 4 pixels below it. With the button's
    // lower right corner at (500, 40) on screen and a pop-up 300 wide, it goes to (200, 44).
    const QPoint below = m_info->mapToGlobal(QPoint(m_info->width(), m_info->height()));
    m_popup->move(below.x() - m_popup->width(), below.y() + 4);
    m_popup->show();
}

void QuickCutTopBarView::revealMedia() {
    // Without media, or with an empty reveal callback, a click does nothing.
    if (const auto& media = m_session.mediaPath(); media && m_reveal)
        m_reveal(*media);
}

void QuickCutTopBarView::revealSessionFolder() {
    // Media, a cache folder and a callback are all needed before the session is asked for its
    // folder, which may itself be absent.
    if (!m_session.mediaPath() || !QuickCutViewModel::cacheFolder() || !m_reveal)
        return;
    const auto folder = m_session.sessionFolder();
    if (!folder)
        return;
    const QString wav = QDir(*folder).filePath(QStringLiteral("audio.wav"));
    // The test is made at each click, so the button goes from the folder to the file as soon as
    // the file exists.
    m_reveal(QFileInfo(wav).isFile() ? wav : *folder);
}
