// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcutwin/views/QuickCutIntroView.h"

#include "platform/settings/SettingsStore.h"
#include "quickcut/QuickCutViewModel.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/URLExt.h"

#include <QCheckBox>
#include <QEnterEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Changes its own copy of the font: 13 points times 1.25 gives 16.25. The font must be sized in
// points, as pointSizeF is -1 for one sized in pixels.
QFont scaled(QFont font, double factor, bool bold) {
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

// A numbered line of the page in the title-3 size; wrapped, at most maxLines
// lines high when given.
QLabel* stepLine(const QString& prefix, const QString& text, int maxLines, QWidget* parent) {
    auto* label = new QLabel(prefix + text, parent);
    label->setWordWrap(true);
    label->setFont(scaled(label->font(), 1.25, false));
    label->setForegroundRole(QPalette::PlaceholderText);
    // Zero means no limit. The font has to be set before this, since the limit comes from its
    // metrics: at a line spacing of 20, two lines may take 2 * (20 + 6) = 52.
    if (maxLines > 0)
        label->setMaximumHeight(maxLines * (label->fontMetrics().lineSpacing() + 6));
    return label;
}

// The contact line: hovering and clicking are the page's.
class ContactLabel : public QLabel {
public:
    // Both callbacks are called without a check, so neither may be empty.
    ContactLabel(const QString& text, QWidget* parent, std::function<void(bool)> hover, std::function<void()> click)
        : QLabel(text, parent), m_hover(std::move(hover)), m_click(std::move(click)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void enterEvent(QEnterEvent*) override { m_hover(true); }
    void leaveEvent(QEvent*) override { m_hover(false); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            m_click();
    }

private:
    std::function<void(bool)> m_hover;
    std::function<void()> m_click;
};

} // namespace

// Lays out the page once; everything that depends on settings or the session is left blank here
// and filled by refresh. The page opens no dialogs itself: it calls the functions in actions, and
// each may be empty, in which case its button or line does nothing.
QuickCutIntroView::QuickCutIntroView(QuickCutViewModel& session, Actions actions, QWidget* parent)
    : QWidget(parent), m_session(session), m_actions(std::move(actions)) {
    setObjectName(QStringLiteral("quickCutIntro"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(60, 60, 60, 60);
    page->setSpacing(16);

    // The top row: the symbols and the title, then the folder box.
    auto* top = new QHBoxLayout;
    auto* heading = new QVBoxLayout;
    auto* symbols = new QHBoxLayout;
    symbols->setSpacing(30);
    // Symbol names with their tints. The tints are drawn into the pixmaps here, so they stay the
    // same in light and dark.
    const std::pair<const char*, QColor> marks[] = {
        {"film", QColor(255, 45, 85)}, {"scissors", QColor(255, 149, 0)}, {"rectangle.grid.3x2", QColor(88, 86, 214)}};
    for (const auto& [symbol, tint] : marks) {
        auto* mark = new QLabel(this);
        mark->setPixmap(MIcons::symbolPixmap(QString::fromLatin1(symbol), 30, tint));
        symbols->addWidget(mark);
    }
    symbols->addStretch(1);
    heading->addLayout(symbols);
    heading->addSpacing(20);
    auto* title = new QLabel(Texts::textQuickCutManual(), this);
    title->setFont(scaled(title->font(), 1.8, true));
    heading->addWidget(title);
    top->addLayout(heading);
    // The stretch takes the spare width and pushes the folder box to the right edge.
    top->addStretch(1);

    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("quickCutFolderBox"));
    box->setFrameShape(QFrame::StyledPanel);
    auto* boxColumn = new QVBoxLayout(box);
    auto* folderRow = new QHBoxLayout;
    auto* folderIcon = new QLabel(box);
    folderIcon->setPixmap(MIcons::symbolPixmap(QStringLiteral("folder"), 14, palette().color(QPalette::WindowText)));
    folderRow->addWidget(folderIcon);
    folderRow->addWidget(new QLabel(MText::sysOutput() + u':', box));
    m_folderText = new QLabel(box);
    m_folderText->setObjectName(QStringLiteral("quickCutCacheFolderText"));
    m_folderText->setForegroundRole(QPalette::PlaceholderText);
    folderRow->addWidget(m_folderText);
    m_folderButton = new QPushButton(box);
    m_folderButton->setObjectName(QStringLiteral("quickCutCacheFolderButton"));
    // Doesn't touch the folder text: refresh does that when the stored folder changes, wherever
    // the change came from.
    connect(m_folderButton, &QPushButton::clicked, this, [this] {
        if (m_actions.chooseCacheFolder)
            m_actions.chooseCacheFolder();
    });
    folderRow->addWidget(m_folderButton);
    boxColumn->addLayout(folderRow);
    m_showPage = new QCheckBox(Texts::textShowWelcomePage(), box);
    m_showPage->setObjectName(QStringLiteral("quickCutShowWelcomePage"));
    m_showPage->setToolTip(Texts::textDirectPopupMediaFileSelecto());
    // Stores what the user ticks. refresh blocks this signal while it loads the value, so reading
    // the setting doesn't write it.
    connect(m_showPage, &QCheckBox::toggled, this,
            [](bool on) { SettingsStore::write(SettingsKey::quickcut_welcome_page, on); });
    boxColumn->addWidget(m_showPage);
    top->addWidget(box, 0, Qt::AlignTop);
    page->addLayout(top);

    // The steps.
    page->addSpacing(10);
    // The first four steps are held to two lines each; the fifth passes 0 and takes the height it
    // needs.
    page->addWidget(stepLine(QStringLiteral("1. "), Texts::textSetUpTheOutputFolderFirst(), 2, this));
    page->addWidget(stepLine(QStringLiteral("2. "), Texts::textAllTheSplittedMediaFileWill(), 2, this));
    page->addWidget(stepLine(QStringLiteral("3. "), Texts::textTheVoiceAndBackgroundSoundS(), 2, this));
    page->addWidget(stepLine(QStringLiteral("4. "), Texts::textUncheckedWelcomePageOptionW(), 2, this));
    page->addWidget(stepLine(QStringLiteral("5. "), Texts::textPleaseCreateAnNewFolderAsOu(), 0, this));
    // Not a stepLine, because its colour has to change under the mouse. The address is read at the
    // moment of the click, so a changed setting counts at once.
    m_contact = new ContactLabel(
        QStringLiteral("6. ") + Texts::textIfYouWantQuickCutFeatureMor(), this, [this](bool on) { setHoverEmail(on); },
        [this] {
            if (m_actions.openAddress)
                m_actions.openAddress(QStringLiteral("mailto:") +
                                      SettingsStore::read(SettingsKey::quickcut_contact_email));
        });
    m_contact->setObjectName(QStringLiteral("quickCutContactLine"));
    m_contact->setWordWrap(true);
    m_contact->setFont(scaled(m_contact->font(), 1.25, false));
    page->addWidget(m_contact);

    // Why.
    page->addSpacing(40);
    auto* why = new QLabel(MText::sysWhy(), this);
    why->setFont(scaled(why->font(), 1.8, true));
    page->addWidget(why);
    page->addSpacing(10);
    page->addWidget(stepLine(QStringLiteral("1. "), Texts::textWhenYouRecordAnLongTimeAudi(), 0, this));
    page->addWidget(stepLine(QStringLiteral("2. "), Texts::textSomeSegmentChunksYouDontNee(), 0, this));
    page->addWidget(stepLine(QStringLiteral("3. "), Texts::textItAlsoCanUseToCutVideoKeyPa(), 0, this));

    auto* mediaRow = new QHBoxLayout;
    mediaRow->addStretch(1);
    // Hidden by refresh when the page is shown because of an error.
    m_mediaButton = new QPushButton(MIcons::symbolIcon(QStringLiteral("plus")), MText::sysSelectFile(), this);
    m_mediaButton->setObjectName(QStringLiteral("quickCutSelectMedia"));
    m_mediaButton->setMinimumHeight(36);
    m_mediaButton->setIconSize(QSize(16, 16));
    connect(m_mediaButton, &QPushButton::clicked, this, [this] {
        if (m_actions.chooseMedia)
            m_actions.chooseMedia();
    });
    mediaRow->addWidget(m_mediaButton);
    mediaRow->addStretch(1);
    page->addSpacing(30);
    page->addLayout(mediaRow);
    page->addStretch(1);

    // Both settings are read live.
    SettingsViewBinding(SettingsKey::quickcut_cache_folder).onChange(this, [this] { refresh(); });
    // Bound to this page like the folder above. The checkbox's own write may come back through
    // here; refresh then sets the value it already has.
    SettingsViewBinding(SettingsKey::quickcut_welcome_page).onChange(this, [this] { refresh(); });
    connect(&m_session, &QuickCutViewModel::manualChanged, this, &QuickCutIntroView::refresh);
    // Sets the first texts, button states and the contact line's colour, so it has to come after
    // all the widgets are made.
    refresh();
}

// Keeps the hover state so that refresh can apply it again. The colour is copied into the label's
// own palette as a fixed value, and that repeated call is what picks up a changed page palette.
// Inside, this-> is needed because the local variable hides the palette method.
void QuickCutIntroView::setHoverEmail(bool hover) {
    m_hoverEmail = hover;
    QPalette palette = m_contact->palette();
    palette.setColor(QPalette::WindowText,
                     hover ? QColor(10, 132, 255) : this->palette().color(QPalette::PlaceholderText));
    m_contact->setPalette(palette);
}

// Reads the settings and the session anew and sets everything that depends on them, so it can be
// called at any time and in any order. With no folder the text says unset and the button offers to
// set one up; otherwise it shows the path and offers a change.
void QuickCutIntroView::refresh() {
    const auto folder = QuickCutViewModel::cacheFolder();
    m_folderText->setText(folder ? URL::displayPath(*folder) : MText::sysUnset());
    m_folderButton->setText(folder ? MText::sysChange() : MText::sysSetup());
    // Holds back the checkbox's signals to the end of the method; without it setChecked could fire
    // toggled and write the setting that was just read.
    const QSignalBlocker quiet(m_showPage);
    m_showPage->setChecked(SettingsStore::read(SettingsKey::quickcut_welcome_page));
    m_mediaButton->setVisible(!m_session.isShowFromError());
    const QList<QPushButton*> defaults = defaultButtons();
    // Sets the mark on both buttons, so one that was default before loses it when it is no longer
    // in the list.
    for (QPushButton* button : {m_folderButton, m_mediaButton})
        button->setDefault(defaults.contains(button));
    setHoverEmail(m_hoverEmail);
}

// Without a folder and without an error it gives the folder button, then the media button; with a
// folder the media button alone; after an error the folder button alone, since the other is hidden
// then. The order matters, as pressDefault takes the first.
QList<QPushButton*> QuickCutIntroView::defaultButtons() const {
    QList<QPushButton*> buttons;
    const bool noFolder = !QuickCutViewModel::cacheFolder();
    if (noFolder || m_session.isShowFromError())
        buttons << m_folderButton;
    if (!m_session.isShowFromError())
        buttons << m_mediaButton;
    return buttons;
}

// Clicks the first default button as the user would, so its handler runs. Without a folder that is
// the folder choice, which thus comes before choosing media. The result tells the caller whether
// there was a button to press.
bool QuickCutIntroView::pressDefault() {
    const QList<QPushButton*> buttons = defaultButtons();
    if (buttons.isEmpty())
        return false;
    buttons.first()->click();
    return true;
}
