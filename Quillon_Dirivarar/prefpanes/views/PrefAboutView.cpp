// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefpanes/views/PrefAboutView.h"

#include "platform/settings/SettingsStore.h"
#include "shared/MIcons.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/UiColors.h"
#include "shell/ShellState.h"
#include "texts/Texts.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"
#include "velkkit/VelkApp.h"

#include <QEasingCurve>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr int kStarCount = 45;

double randomIn(double low, double high) {
    return low + QRandomGenerator::global()->generateDouble() * (high - low);
}

// The sky fades out towards the top and the bottom: clear, white, white, clear.
double skyMask(double y, double height) {
    if (height <= 0)
        return 0;
    const double t = std::clamp(y / height, 0.0, 1.0);
    if (t < 1.0 / 3)
        return t * 3;
    if (t > 2.0 / 3)
        return (1 - t) * 3;
    return 1;
}

QPushButton* makeLinkButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
} // namespace

StarView StarView::random() {
    StarView star;
    star.position = QPointF(randomIn(0, 1000), randomIn(0, 1000));
    star.size = randomIn(1, 3);
    star.opacity = randomIn(0.2, 0.8);
    star.twinkleTo = randomIn(0.1, 0.5);
    star.twinkleSeconds = randomIn(1, 3);
    star.driftSeconds = randomIn(15, 30);
    return star;
}

void StarView::advance(double seconds, const StarView& start) {
    // Twinkle: ease in and out to the new opacity, then back, for ever.
    const double swings = seconds / start.twinkleSeconds;
    double phase = std::fmod(swings, 2.0);
    if (phase > 1)
        phase = 2 - phase;
    const double eased = QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(phase);
    opacity = start.opacity + (start.twinkleTo - start.opacity) * eased;
    // Drift: linear, starting over each time.
    const double drift = std::fmod(seconds / start.driftSeconds, 1.0);
    scale = 1 + (0.1 - 1) * drift;
    yOffset = 50 * drift;
}

PrefAboutView::PrefAboutView(MUpdateViewModel& updates, QWidget* parent) : QWidget(parent), m_viewModel(updates) {
    setObjectName(QStringLiteral("prefAbout"));
    auto* page = new QVBoxLayout(this);
    page->setSpacing(30);
    page->addStretch();

    auto* identity = new QHBoxLayout;
    identity->setSpacing(20);
    identity->addStretch();
    auto* icon = new QLabel(this);
    icon->setPixmap(QGuiApplication::windowIcon().pixmap(96, 96));
    identity->addWidget(icon);
    auto* names = new QVBoxLayout;
    names->setSpacing(18);
    auto* product = new QLabel(appWindowTitle(), this);
    product->setObjectName(QStringLiteral("aboutProductName"));
    QFont titleFont = product->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    product->setFont(titleFont);
    names->addWidget(product, 0, Qt::AlignHCenter);
    auto* versionRow = new QHBoxLayout;
    versionRow->setSpacing(12);
    m_version = new QLabel(PrefAboutViewModel::versionText(), this);
    m_version->setObjectName(QStringLiteral("aboutVersion"));
    QFont small = m_version->font();
    small.setPointSize(12);
    m_version->setFont(small);
    UiColors::setThemedTextColor(m_version, &UiColors::tertiaryLabel);
    versionRow->addWidget(m_version);
    m_check = new QPushButton(MText::sysCheckForUpdates(), this);
    m_check->setObjectName(QStringLiteral("aboutCheckForUpdates"));
    MenuBarButton2DModifier{}.apply(m_check);
    connect(m_check, &QPushButton::clicked, &m_viewModel, &PrefAboutViewModel::checkForUpdates);
    versionRow->addWidget(m_check);
    names->addLayout(versionRow);
    identity->addLayout(names);
    identity->addStretch();
    page->addLayout(identity);

    // Where the update checks read: nothing is checked until it is set.
    auto* feedRow = new QHBoxLayout;
    feedRow->addStretch();
    feedRow->addWidget(new QLabel(Texts::textUpdateFeedAddress(), this));
    m_feed = new QLineEdit(m_viewModel.feedHost(), this);
    m_feed->setObjectName(QStringLiteral("aboutFeedHost"));
    m_feed->setPlaceholderText(QStringLiteral("https://"));
    m_feed->setMinimumWidth(280);
    connect(m_feed, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_viewModel.setFeedHost(text);
        refreshFeedProblem();
    });
    feedRow->addWidget(m_feed);
    feedRow->addStretch();
    page->addLayout(feedRow);
    m_feedProblem = new QLabel(this);
    m_feedProblem->setObjectName(QStringLiteral("aboutFeedProblem"));
    UiColors::setThemedTextColor(m_feedProblem, &UiColors::tertiaryLabel);
    page->addWidget(m_feedProblem, 0, Qt::AlignHCenter);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("aboutStatus"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->setAlignment(Qt::AlignHCenter);
    UiColors::setThemedTextColor(
        m_status, [this] { return m_viewModel.statusIsError() ? UiColors::systemRed() : UiColors::secondaryLabel(); });
    page->addWidget(m_status);
    page->addStretch();

    auto* links = new QHBoxLayout;
    links->setSpacing(44);
    links->setContentsMargins(0, 0, 0, 14);
    links->addStretch();
    QPushButton* issue = makeLinkButton(QStringLiteral("aboutReportIssue"), MText::sysReportIssue(), this);
    connect(issue, &QPushButton::clicked, &m_viewModel, &PrefAboutViewModel::reportIssue);
    links->addWidget(issue);
    QPushButton* mail = makeLinkButton(QStringLiteral("aboutEMail"), MText::sysEMail(), this);
    connect(mail, &QPushButton::clicked, &m_viewModel, &PrefAboutViewModel::writeToSupport);
    links->addWidget(mail);
    QPushButton* share = makeLinkButton(QStringLiteral("aboutShare"), MText::sysShare(), this);
    connect(share, &QPushButton::clicked, &m_viewModel, [this] { m_viewModel.share(); });
    links->addWidget(share);
    m_rate = makeLinkButton(QStringLiteral("aboutRate"), MText::sysRateOnAppStore(), this);
    m_rate->setIcon(QIcon(MIcons::symbolPixmap(QStringLiteral("heart.fill"), 14, UiColors::secondaryLabel())));
    m_rate->installEventFilter(this);
    connect(m_rate, &QPushButton::clicked, &m_viewModel, &PrefAboutViewModel::rate);
    links->addWidget(m_rate);
    links->addStretch();
    page->addLayout(links);

    connect(&m_viewModel, &PrefAboutViewModel::statusChanged, this, &PrefAboutView::refreshStatus);
    SettingsViewBinding(SettingsKey::color_scheme_light).onChange(this, [this] { rebuildStars(); });
    m_frames.setInterval(33);
    connect(&m_frames, &QTimer::timeout, this, &PrefAboutView::animate);
    rebuildStars();
    refreshStatus();
    refreshFeedProblem();
}

QPushButton* PrefAboutView::linkButton(const QString& name) const {
    return findChild<QPushButton*>(name);
}

void PrefAboutView::rebuildStars() {
    m_stars.clear();
    m_starStarts.clear();
    if (!SettingsStore::read(SettingsKey::color_scheme_light)) {
        for (int i = 0; i < kStarCount; ++i)
            m_stars.append(StarView::random());
        m_starStarts = m_stars;
    }
    m_clock.restart();
    if (m_stars.isEmpty())
        m_frames.stop();
    else if (isVisible())
        m_frames.start();
    update();
}

void PrefAboutView::animate() {
    const double seconds = m_clock.elapsed() / 1000.0;
    for (int i = 0; i < m_stars.size(); ++i)
        m_stars[i].advance(seconds, m_starStarts.at(i));
    update();
}

void PrefAboutView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_stars.isEmpty())
        m_frames.start();
}

void PrefAboutView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_frames.stop();
}

void PrefAboutView::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (m_stars.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const StarView& star : m_stars) {
        const double radius = star.size * star.scale / 2;
        const QPointF centre(star.position.x(), star.position.y() + star.yOffset);
        const double alpha = star.opacity * skyMask(centre.y(), height());
        if (alpha <= 0 || radius <= 0)
            continue;
        painter.setBrush(QColor::fromRgbF(1, 1, 1, float(alpha)));
        painter.drawEllipse(centre, radius, radius);
    }
}

bool PrefAboutView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_rate && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        const QColor heart = event->type() == QEvent::Enter ? UiColors::systemRed() : UiColors::secondaryLabel();
        m_rate->setIcon(QIcon(MIcons::symbolPixmap(QStringLiteral("heart.fill"), 14, heart)));
    }
    return QWidget::eventFilter(watched, event);
}

void PrefAboutView::refreshStatus() {
    m_status->setText(m_viewModel.status());
    QPalette palette = m_status->palette();
    const QColor colour = m_viewModel.statusIsError() ? UiColors::systemRed() : UiColors::secondaryLabel();
    for (auto role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, colour);
    m_status->setPalette(palette);
}

void PrefAboutView::refreshFeedProblem() {
    m_feedProblem->setText(m_viewModel.feedHostProblem());
}
