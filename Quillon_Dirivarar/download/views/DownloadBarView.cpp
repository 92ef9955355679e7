// SPDX-License-Identifier: GPL-3.0-or-later
#include "download/views/DownloadBarView.h"

#include "download/PrefDownloadViewModel.h"
#include "download/UniTexts.h"
#include "download/views/ClickableText.h"
#include "download/views/DownloadFolderSelectorView.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Download.h"
#include "shared/MIcons.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/ValueBinding.h"
#include "velkkit/Colours.h"
#include "velkkit/MText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the address strip and turns its controls into calls on the hooks and the download view
// model. Text from the field goes through addAddresses() to a hook, by the button or by the Return
// key that eventFilter() catches. The debug panel has no direct switch: the note, the close button
// and the menu entry only write plugin_downloader_v2_quick_options, and an observer on that
// setting shows or hides the panel. Tool state travels the other way, as view model signals that
// lead to refresh().
void styleStrip(QWidget* strip) {
    const bool light = isLightColorScheme();
    // A plain QWidget paints no style sheet background or border without this attribute.
    strip->setAttribute(Qt::WA_StyledBackground, true);
    // The rule selects by object name, so child widgets do not pick up the border and background.
    // The name must therefore be set before this function is called.
    strip->setStyleSheet(QStringLiteral("#%1 { border-radius: 10px; background: %2; border: 1px solid %3; }")
                             .arg(strip->objectName(),
                                  light ? QStringLiteral("rgba(0,0,0,8)") : QStringLiteral("palette(base)"),
                                  light ? QStringLiteral("rgba(0,0,0,13)") : QStringLiteral("rgba(255,255,255,26)")));
}

} // namespace

QString DownloadBarView::percentText(float fraction) {
    // en_US percent style with one to two fraction digits.
    QString digits = QLocale(QLocale::English, QLocale::UnitedStates).toString(double(fraction) * 100.0, 'f', 2);
    // Two decimals are printed and at most one closing zero is cut, so at least one digit stays
    // after the point: 0.5 gives "50.00" and then "50.0%", 0.4567 stays "45.67%", and 1 becomes
    // "100.0%".
    if (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    return digits + QLatin1Char('%');
}

// Members are initialised in the order the class declares them, not in the order of this list.
// m_hooks has to stay declared before m_folder, which copies two callbacks out of it after the
// parameter has been moved away, and m_field before m_placeholder, which is its child.
DownloadBarView::DownloadBarView(ProjectGroupViewModel& groups, PrefDownloadViewModel& downVM, Hooks hooks,
                                 QWidget* parent)
    : QWidget(parent), m_groups(groups), m_downVM(downVM), m_hooks(std::move(hooks)), m_field(new QPlainTextEdit(this)),
      m_placeholder(new QLabel(QStringLiteral("https://..."), m_field)),
      m_folder(new DownloadFolderSelectorView(groups, {m_hooks.chooseFolder, m_hooks.selectInFinder}, this)),
      m_ffmpegNote(new ClickableText(QString(), this)), m_packProgress(new QLabel(this)),
      m_return(new QToolButton(this)), m_options(new QToolButton(this)), m_debugFrame(new QWidget(this)) {
    setObjectName(QStringLiteral("DownloadBarView"));
    // A strip: it keeps its own height and leaves the rest to the list.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 0, 8);
    column->setSpacing(8);

    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("downloadBarStrip"));
    styleStrip(strip);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 4, 4, 4);
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    m_field->setObjectName(QStringLiteral("downloadAddressField"));
    m_field->setAccessibleName(MText::sysURL());
    m_field->setFixedHeight(32);
    m_field->setFrameShape(QFrame::NoFrame);
    m_field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_field->viewport()->setAutoFillBackground(false);
    QFont fieldFont = m_field->font();
    fieldFont.setPointSize(12);
    m_field->setFont(fieldFont);
    m_placeholder->setForegroundRole(QPalette::PlaceholderText);
    QFont small = m_placeholder->font();
    small.setPointSizeF(9);
    m_placeholder->setFont(small);
    m_placeholder->move(4, 2);
    // The label lies on top of the field, so without this a click on the hint would not reach the
    // editor and place the cursor.
    m_placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_field, &QPlainTextEdit::textChanged, this,
            [this] { m_placeholder->setVisible(m_field->toPlainText().isEmpty()); });
    // The editor would handle Return itself by inserting a line break; the filter sees the key
    // first.
    m_field->installEventFilter(this);
    left->addWidget(m_field);
    auto* status = new QHBoxLayout;
    status->setSpacing(6);
    status->addWidget(m_folder);
    m_ffmpegNote->setObjectName(QStringLiteral("ffmpegMissingNote"));
    m_ffmpegNote->setText(QStringLiteral("⚠️ ") + UniTexts::textFfmpegIsNotInstalledInstallingItWillEnableAd());
    m_ffmpegNote->setFont(small);
    // The hover colour is left invalid on purpose of the fallback in ClickableText: the note keeps
    // its colour and only the underline marks the pointer.
    m_ffmpegNote->setColors(palette().color(QPalette::PlaceholderText), QColor());
    m_ffmpegNote->setUnderlineOnHover(true);
    // Writing the setting is enough, as the observer registered below opens the panel.
    connect(m_ffmpegNote, &ClickableText::clicked, this,
            [] { SettingsStore::write(SettingsKey::plugin_downloader_v2_quick_options, true); });
    status->addWidget(m_ffmpegNote);
    status->addStretch(1);
    m_packProgress->setObjectName(QStringLiteral("packProgress"));
    m_packProgress->setFont(small);
    status->addWidget(m_packProgress);
    left->addLayout(status);
    row->addLayout(left, 1);

    m_return->setObjectName(QStringLiteral("downloadReturnButton"));
    m_return->setIcon(MIcons::symbolIcon(QStringLiteral("return")));
    m_return->setText(QStringLiteral("⏎"));
    m_return->setToolTip(MText::sysDownload());
    // Told apart from the toolbar's Download, which shows this bar.
    m_return->setAccessibleName(MText::sysDownload() + QStringLiteral(": ") + MText::sysURL());
    MenuBarButtonModifier{}.apply(m_return);
    connect(m_return, &QToolButton::clicked, this, &DownloadBarView::addAddresses);
    row->addWidget(m_return);
    m_options->setObjectName(QStringLiteral("downloadOptionsMenu"));
    m_options->setIcon(MIcons::symbolIcon(QStringLiteral("slider.horizontal.3")));
    m_options->setText(QStringLiteral("☰"));
    m_options->setToolTip(MText::sysOptions());
    m_options->setPopupMode(QToolButton::InstantPopup);
    // The menu starts empty and is filled each time it is about to show.
    m_options->setMenu(new QMenu(m_options));
    m_options->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    MenuBarButtonModifier{.isMenu = true}.apply(m_options);
    connect(m_options->menu(), &QMenu::aboutToShow, this, &DownloadBarView::fillOptionsMenu);
    row->addWidget(m_options);
    row->addSpacing(8);
    column->addWidget(strip);

    m_debugFrame->setObjectName(QStringLiteral("downloadDebugFrame"));
    styleStrip(m_debugFrame);
    auto* debug = new QVBoxLayout(m_debugFrame);
    debug->setContentsMargins(4, 4, 4, 4);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    auto* close = new QToolButton(m_debugFrame);
    close->setObjectName(QStringLiteral("downloadDebugClose"));
    close->setIcon(MIcons::symbolIcon(QStringLiteral("xmark")));
    close->setText(QStringLiteral("✕"));
    MenuBarButtonModifier{}.apply(close);
    connect(close, &QToolButton::clicked, this,
            [] { SettingsStore::write(SettingsKey::plugin_downloader_v2_quick_options, false); });
    closeRow->addWidget(close);
    debug->addLayout(closeRow);
    column->addWidget(m_debugFrame);

    // Every way of opening or closing the panel ends here, so the panel and the stored setting
    // stay in step. The FFmpeg state is asked for again at the same time.
    ValueBinding<bool>::setting(SettingsKey::plugin_downloader_v2_quick_options).observe(this, [this] {
        m_downVM.refreshFFmpegState();
        refreshDebugPanel();
    });
    // A change of mode leaves the panel alone; the note follows through ffmpegStateChanged.
    ValueBinding<YTDLPMode>::setting(SettingsKey::plugin_downloader_mode).observe(this, [this] {
        m_downVM.refreshFFmpegState();
    });
    connect(&m_downVM, &PrefDownloadViewModel::ffmpegStateChanged, this, &DownloadBarView::refresh);
    connect(&m_downVM, &PrefDownloadViewModel::fullPackChanged, this, &DownloadBarView::refresh);
    // The signals report later changes only, so the starting state is applied by hand here.
    refresh();
    refreshDebugPanel();
    // The field takes the keyboard focus once the bar shows; hidden (the
    // list behind another page), it leaves the keyboard where it is, or a
    // paste meant for that page would land in it.
    QTimer::singleShot(0, m_field, [field = m_field] {
        // The check runs once control is back in the event loop, which gives the creator of the
        // bar time to place and show it. The field is also the timer's context object, so nothing
        // runs if it is destroyed first.
        if (field->isVisible())
            field->setFocus();
    });
}

bool DownloadBarView::eventFilter(QObject* watched, QEvent* event) {
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (watched == m_field && keyEvent) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key_Enter is the key of the numeric keypad.
        const bool isReturn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Return is the field's own: no key of the window takes it first.
        if (isReturn && event->type() == QEvent::ShortcutOverride) {
            // Accepting the override makes Qt deliver the key as an ordinary KeyPress, which comes
            // through this filter again. Shift+Return is claimed here too.
            event->accept();
            return true;
        }
        // Shift+Return falls through to the editor, which inserts the new line.
        if (isReturn && !key->modifiers().testFlag(Qt::ShiftModifier)) {
            // Repeats from a held key are swallowed without another submission, and they add no
            // blank lines to the emptied field.
            if (!key->isAutoRepeat())
                addAddresses();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DownloadBarView::addAddresses() {
    const QString text = m_field->toPlainText();
    if (m_hooks.addURLProjectsFromText)
        m_hooks.addURLProjectsFromText(text);
    // The field is emptied whether or not the text held a link. Clearing also fires textChanged,
    // which brings the placeholder back.
    m_field->clear();
}

void DownloadBarView::refresh() {
    m_ffmpegNote->setVisible(!m_downVM.isHasFFMpeg());
    const float fraction = m_downVM.fullPackDownloadingProgress();
    // Progress shows only for a pack download started from this bar, and both 0 and exactly 1 hide
    // it. At 0.4567 with the place set to downbar the label reads "ƒ 45.67%"; the same fraction
    // started from another place stays hidden.
    const bool showPack = fraction > 0 && fraction != 1.0f && m_downVM.downFullPackPlace() == DownFFmpagePlace::downbar;
    m_packProgress->setVisible(showPack);
    m_packProgress->setText(QStringLiteral("ƒ ") + percentText(fraction));
}

void DownloadBarView::refreshDebugPanel() {
    const bool open = SettingsStore::read(SettingsKey::plugin_downloader_v2_quick_options);
    // The panel is built on first opening and then kept, so closing only hides the frame and
    // reopening shows the same widget.
    if (open && !m_debugPanel && m_hooks.makeDebugPanel) {
        m_debugPanel = m_hooks.makeDebugPanel(m_debugFrame);
        m_debugPanel->setMaximumHeight(420);
        m_debugFrame->layout()->addWidget(m_debugPanel);
    }
    // Without a makeDebugPanel hook there is no panel, and the frame stays hidden even while the
    // setting is on.
    m_debugFrame->setVisible(open && m_debugPanel);
}

void DownloadBarView::fillOptionsMenu() {
    QMenu* menu = m_options->menu();
    // Clearing deletes the actions the menu owns, together with their connections, so repeated
    // openings do not pile up entries.
    menu->clear();
    QAction* debug = menu->addAction(MIcons::symbolIcon(QStringLiteral("hammer")), MText::sysDebug());
    debug->setObjectName(QStringLiteral("downloadDebugToggle"));
    debug->setCheckable(true);
    debug->setChecked(SettingsStore::read(SettingsKey::plugin_downloader_v2_quick_options));
    // Connected after setChecked(), so that showing the current state does not write the setting
    // back.
    connect(debug, &QAction::toggled, this,
            [](bool on) { SettingsStore::write(SettingsKey::plugin_downloader_v2_quick_options, on); });
    menu->addSeparator();
    // The downbar place passed here is what lets refresh() show the progress in this strip.
    menu->addAction(MIcons::symbolIcon(QStringLiteral("f.cursive")), UniTexts::textReDownloadFfmpeg(), this,
                    [this] { m_downVM.startFullPackDownload(DownFFmpagePlace::downbar); });
    menu->addAction(MIcons::symbolIcon(QStringLiteral("doc.text.below.ecg")), UniTexts::textDownloaderLogs(), this,
                    [this] {
                        if (m_hooks.openDownloaderLog)
                            m_hooks.openDownloaderLog();
                    });
    menu->addAction(MIcons::symbolIcon(QStringLiteral("questionmark")), UniTexts::textDownloaderGuide(), this, [this] {
        if (m_hooks.showAlert)
            m_hooks.showAlert(UniTexts::textTheDownloaderIntegratesThePopularYtDlpToolTo());
    });
}
