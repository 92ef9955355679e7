// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/views/MPlayerControlBox.h"

#include "playerwin/MPlayerControlPort.h"
#include "playerwin/views/MPlayerOptionsMenu.h"
#include "playerwin/views/MPlayerStartStopView.h"
#include "playerwin/views/MPlayerTimelineView.h"

#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorViewModel.h"
#include "player/MPlayerViewModel.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

// Lays the controls out once, left to right, and afterwards only updates them. refresh() takes a
// snapshot from context(), passes it to PlayerControlRules and applies the answers as margins and
// visibility, so a layout change never creates or removes an item. refreshTime() is separate
// because it follows every timeChanged signal and has to touch only the two time labels. The click
// handlers change the editor, a setting or the project editor and leave the row itself alone.
QLabel* timeLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(12);
    label->setFont(font);
    return label;
}

// The icon is drawn at 32 and shown at 16 by 16, in the parent's placeholder text colour.
// Qt::NoFocus keeps a click from taking the keyboard focus away from the widget that holds it.
QToolButton* symbolButton(const QString& name, const QString& symbol, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    QColor secondary = parent->palette().color(QPalette::PlaceholderText);
    button->setIcon(QIcon(MIcons::symbolPixmap(symbol, 32, secondary)));
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

// The port is made in the initializer list because the timeline receives a reference to it in the
// body. Members are destroyed before QWidget deletes its children, so the timeline's destructor
// must not use the port.
MPlayerControlBox::MPlayerControlBox(ProjectEditorViewModel& projectEditor, MPlayerViewModel& player,
                                     TaskEditorViewModel& editor, QWidget* parent)
    : QWidget(parent), m_projectEditor(projectEditor), m_player(player), m_editor(editor),
      m_port(std::make_unique<MPlayerControlPort>(player)) {
    setObjectName(QStringLiteral("MPlayerControlBox"));
    m_row = new QHBoxLayout(this);
    m_row->setSpacing(10);

    m_play = new MPlayerStartStopView(24, 20, player, editor, this);
    m_row->addWidget(m_play);
    m_current = timeLabel(QStringLiteral("currentTime"), this);
    m_row->addWidget(m_current);
    m_timeline = new MPlayerTimelineView(player, *m_port, editor, this);
    // Stretch 1 gives the timeline the spare width; the other items are added without any stretch.
    m_row->addWidget(m_timeline, 1);
    m_duration = timeLabel(QStringLiteral("durationTime"), this);
    m_row->addWidget(m_duration);
    m_options = new MPlayerOptionsMenu(player, editor, this);
    m_row->addWidget(m_options);

    m_fullScreen = symbolButton(QStringLiteral("controlFullScreen"), QStringLiteral("rectangle.inset.filled"), this);
    m_fullScreen->setToolTip(Texts::textFullScreenOrDoubleTap());
    connect(m_fullScreen, &QToolButton::clicked, this, [this] { m_editor.toggleFullScreenLayout(); });
    m_row->addWidget(m_fullScreen);

    m_collapse = symbolButton(QStringLiteral("controlCollapse"), QStringLiteral("slider.horizontal.3"), this);
    m_collapse->setToolTip(Texts::textShowOrHideThePlayerControls());
    // The stored value is read at the click and its opposite written back, so the toggle also
    // follows changes made elsewhere.
    connect(m_collapse, &QToolButton::clicked, this, [] {
        SettingsStore::write(SettingsKey::mediacontrolbox_collapse,
                             !SettingsStore::read(SettingsKey::mediacontrolbox_collapse));
    });
    m_row->addWidget(m_collapse);

    m_floating =
        symbolButton(QStringLiteral("controlFloating"), QStringLiteral("rectangle.inset.filled.on.rectangle"), this);
    m_floating->setToolTip(Texts::textShowVideoPreviewInASeparateFloatingWindow() + QStringLiteral("\n\n") +
                           Texts::textIfYouWantToPreviewInFullScreenSimplyDoubleCl());
    connect(m_floating, &QToolButton::clicked, this, [this] { m_projectEditor.toggleFloatingPreview(true); });
    m_row->addWidget(m_floating);

    connect(&m_player, &MPlayerViewModel::timeChanged, this, &MPlayerControlBox::refreshTime);
    connect(&m_player, &MPlayerViewModel::coverChanged, this, &MPlayerControlBox::refresh);
    connect(&m_editor, &TaskEditorViewModel::changed, this, &MPlayerControlBox::refresh);
    connect(&m_projectEditor, &ProjectEditorViewModel::floatingPreviewChanged, this, &MPlayerControlBox::refresh);
    // The signals report later changes only, so both refreshes run once here to fill the row.
    refresh();
    refreshTime();
}

// Defined here because the header only forward-declares PlayerControlPort, and unique_ptr needs
// the complete type to delete it.
MPlayerControlBox::~MPlayerControlBox() = default;

PlayerControlContext MPlayerControlBox::context() const {
    return {m_editor.projectEditorLayout(), m_projectEditor.isFloatPreviewWindow(), m_player.cover()};
}

void MPlayerControlBox::refresh() {
    const PlayerControlContext now = context();
    m_row->setContentsMargins(PlayerControlRules::rowPadding(now));
    const bool framed = PlayerControlRules::framesElapsedTime(now.layout);
    // The unframed case writes zeros because the label outlives layout changes and would otherwise
    // keep the frame's 8 + 8 margins and its minimum height of 36.
    m_current->setContentsMargins(0, framed ? 8 : 0, 0, framed ? 8 : 0);
    m_current->setMinimumHeight(framed ? 36 : 0);
    m_options->setVisible(PlayerControlRules::showsOptionsMenu(now));
    m_fullScreen->setVisible(PlayerControlRules::showsFullScreenButton(now));
    m_collapse->setVisible(PlayerControlRules::showsCollapseButton(now));
    // Two conditions must hold: the rules want the button here, and the project editor can offer
    // the floating preview at all.
    m_floating->setVisible(PlayerControlRules::showsFloatingButton(now) && m_projectEditor.floatingPreviewAvailable());
}

void MPlayerControlBox::refreshTime() {
    m_current->setText(m_player.currentText());
    m_duration->setText(m_player.durationText());
}
