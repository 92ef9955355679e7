// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/views/PrefLiveView.h"

#include "platform/settings/SettingsStore.h"
#include "prefs/views/MoreLines.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/MIcons.h"
#include "shared/ui/MenuBarModifiers.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/SysContainerViews.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// A section: its title, then a box whose entries go into the returned column.
QVBoxLayout* addSection(QVBoxLayout* page, const QString& title) {
    // The page layout must already sit on a widget, because parentWidget() is null before that and
    // the title and the content would start without a parent. The constructor meets this by making
    // the page layout on the pane itself.
    QWidget* owner = page->parentWidget();
    page->addWidget(MoreLines::title(title, owner));
    auto* content = new QWidget(owner);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(24);
    // The box wraps the content widget while the caller gets the column inside it, so entries
    // added after this point still land in the box.
    page->addWidget(sysRoundedContainer(content, 16, false));
    return column;
}

// An entry: its row (symbol and label first; the caller adds the rest) and
// the explanation below it.
QHBoxLayout* addEntry(QVBoxLayout* box, const QString& symbol, const QString& title, const QString& explanation,
                      int spacing) {
    QWidget* owner = box->parentWidget();
    auto* entry = new QWidget(owner);
    auto* column = new QVBoxLayout(entry);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    // The row goes back without a stretch, so the caller decides where its control stands: the
    // live entries add the control and then a stretch, which keeps it beside the label, and the
    // option entries add the stretch first, which pushes the switch to the far edge.
    auto* line = new QHBoxLayout;
    line->addWidget(MIcons::smallIcon(symbol, entry));
    line->addWidget(new QLabel(title, entry));
    column->addLayout(line);
    column->addWidget(MoreLines::note(explanation, entry));
    box->addWidget(entry);
    return line;
}

QLabel* checkmark(QWidget* parent) {
    auto* mark = new QLabel(parent);
    mark->setObjectName(QStringLiteral("granted"));
    mark->setPixmap(MIcons::symbolPixmap(QStringLiteral("checkmark.circle.fill"), 14, QColor(0x34, 0xc7, 0x59)));
    return mark;
}

} // namespace

PrefLiveView::DisplaySession PrefLiveView::currentSession() {
    // Either variable is enough for wayland, and everything else counts as x11. With
    // WAYLAND_DISPLAY set to wayland-0 and XDG_SESSION_TYPE set to x11 the answer is wayland; with
    // both unset it is x11.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0)
        return DisplaySession::wayland;
    return DisplaySession::x11;
}

PrefLiveView::PrefLiveView(SoundDetector detect, QWidget* parent)
    : PrefLiveView(currentSession(), std::move(detect), parent) {}

// The session comes in as an argument, so either form of the pane can be built whatever the
// environment says; the other constructor passes currentSession().
PrefLiveView::PrefLiveView(DisplaySession session, SoundDetector detect, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PrefLiveView"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(20, 20, 20, 20);
    page->setSpacing(18);

    QVBoxLayout* live = addSection(page, Texts::textLiveTranscription());
    QHBoxLayout* screen = addEntry(live, QStringLiteral("rectangle.inset.filled.and.person.filled"),
                                   Texts::textScreenSystemAudioRecording(),
                                   Texts::textLiveTranscriptionOfOtherApplicationsRecordsT(), 12);
    if (session == DisplaySession::x11) {
        m_granted = checkmark(live->parentWidget());
        screen->addWidget(m_granted);
    } else {
        auto* asks = new QLabel(Texts::textTheDesktopAsksWhenRecordingStarts(), live->parentWidget());
        asks->setObjectName(QStringLiteral("desktopAsks"));
        asks->setForegroundRole(QPalette::PlaceholderText);
        screen->addWidget(asks);
    }
    screen->addStretch(1);

    QHBoxLayout* audio = addEntry(live, QStringLiteral("waveform.and.mic"), Texts::textSystemAudioRecordingOnly(),
                                  Texts::textLiveTranscriptionCanAlsoRecordTheSoundOfOthe(), 12);
    m_detect = new QPushButton(Texts::textDetect(), live->parentWidget());
    m_detect->setObjectName(QStringLiteral("detect"));
    MenuBarButton2DModifier{}.apply(m_detect);
    if (detect)
        connect(m_detect, &QPushButton::clicked, this, [detect = std::move(detect)] {
            // The optional carries the problem, so a value means the recording could not start and
            // an empty one means success. The detector runs inside the click handler, so the pane
            // waits until it returns.
            if (const std::optional<QString> problem = detect())
                MacOSKit::showError(*problem);
            else
                MacOSKit::showAlert(QString(), Texts::textTheSoundServerHandsOverTheSoundOfOtherApplic());
        });
    else
        m_detect->hide();
    // A hidden button takes no room in the row, and detectButton() still returns it when no
    // detector was given.
    audio->addWidget(m_detect);
    audio->addStretch(1);

    page->addSpacing(50);
    QVBoxLayout* options = addSection(page, MText::sysOptions());
    struct Option {
        const Setting<bool>& key;
        const char* symbol;
        QString title;
        QString explanation;
        int spacing;
    };
    const Option all[] = {
        {SettingsKey::live_mode_mic, "music.mic", Texts::textMicrophone(),
         Texts::textInAppModeYouCanRecordAndTranscribeAudioFromT(), 12},
        {SettingsKey::recordAutoNewSnapshot, "camera", Texts::textAutoNewSnapshot(),
         Texts::textAutoCreateAnNewSnapshotToRecordEachTimeYouSt() + u'\n' +
             Texts::textDisplayingALargeNumberOfDataRowsCanCauseLagA(),
         8},
        // The tray builds its menu afresh each time it opens: no restart needed.
        {SettingsKey::only_fav_streams_in_menu, "filemenu.and.selection", Texts::textStatusBar(),
         Texts::textInTheQuickRecordingMenuInTheStatusBarYouCanC(), 8},
    };
    for (const Option& option : all) {
        QHBoxLayout* line =
            addEntry(options, QLatin1String(option.symbol), option.title, option.explanation, option.spacing);
        line->addStretch(1);
        auto* box = new QCheckBox(options->parentWidget());
        box->setObjectName(option.key.name());
        box->setAccessibleName(option.title);
        // The pointer goes to the setting itself and not to the option, because the array of
        // options ends with the constructor while the lambdas below run later.
        const Setting<bool>* key = &option.key;
        const auto show = [box, key] {
            // Without the blocker, showing a changed value read from the store would emit toggled
            // and write that same value back.
            const QSignalBlocker quiet(box);
            box->setChecked(SettingsStore::read(*key));
        };
        show();
        connect(box, &QCheckBox::toggled, box, [key](bool on) { SettingsStore::write(*key, on); });
        SettingsViewBinding(option.key).onChange(box, show);
        line->addWidget(box);
    }
    page->addStretch(1);
}

// The object name given in the constructor is the setting's name, and findChild() looks through
// all nested widgets for it. A name that no checkbox carries gives null.
QCheckBox* PrefLiveView::switchFor(const QString& name) const {
    return findChild<QCheckBox*>(name);
}
