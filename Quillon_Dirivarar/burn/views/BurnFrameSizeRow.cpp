// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/views/BurnFrameSizeRow.h"

#include "burn/BurnViewModel.h"
#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Export.h"
#include "shared/ui/UiColors.h"
#include "velkkit/MText.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Edits the export size straight in the stored project and keeps the height in step with the
// width. Each control writes through a static function of BurnViewModel and then calls refresh,
// which reads the record back and updates the widgets. Changes to the record and to two settings
// lead to the same refresh. Because refresh may write to the record itself, a flag stops it from
// nesting, and the last handled width and visibility are remembered so that the height is fitted
// only when one of them has changed.
QString wholeNumber(double value) {
    return QString::asprintf("%.0f", value);
}

} // namespace

// Only the width of a preset is applied; the height comes from the source's ratio and may differ
// from the label. For a 1920 by 1080 source, the "4096 × 2160" entry gives 4096 by 2304.
const QList<BurnFrameSizeRow::Preset>& BurnFrameSizeRow::presets() {
    static const QList<Preset> list = {
        {QStringLiteral("640 × 360"), QStringLiteral("640")},
        {QStringLiteral("720 × 480"), QStringLiteral("720")},
        {QStringLiteral("1280 × 720"), QStringLiteral("1280")},
        {QStringLiteral("1600 × 900"), QStringLiteral("1600")},
        {QStringLiteral("1920 × 1080"), QStringLiteral("1920")},
        {QStringLiteral("2560 × 1440"), QStringLiteral("2560")},
        {QStringLiteral("3840 × 2160"), QStringLiteral("3840")},
        {QStringLiteral("4096 × 2160"), QStringLiteral("4096")},
        {QStringLiteral("5120 × 2880"), QStringLiteral("5120")},
    };
    return list;
}

BurnFrameSizeRow::BurnFrameSizeRow(const QString& projectId, QWidget* parent)
    : QWidget(parent), m_projectId(projectId) {
    setObjectName(QStringLiteral("frameSizeRow"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_source = new QLabel(this);
    m_source->setObjectName(QStringLiteral("sourceSize"));
    UiColors::setThemedTextColor(m_source, &UiColors::secondaryLabel);
    column->addWidget(m_source);

    m_controls = new QWidget(this);
    auto* controls = new QHBoxLayout(m_controls);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->setSpacing(2);
    m_resize = new QCheckBox(m_controls);
    m_resize->setObjectName(QStringLiteral("resizeBox"));
    m_resize->setAccessibleName(MText::sysResize());
    connect(m_resize, &QCheckBox::toggled, this, [this](bool on) {
        BurnViewModel::setExportResize(m_projectId, on);
        refresh();
    });
    m_resizeCaption = new QToolButton(m_controls);
    m_resizeCaption->setObjectName(QStringLiteral("resizeCaption"));
    m_resizeCaption->setText(MText::sysResize());
    m_resizeCaption->setAutoRaise(true);
    // The caption acts as a second click target for the check box. It flips the stored value, and
    // the box follows in refresh.
    connect(m_resizeCaption, &QToolButton::clicked, this, [this] {
        BurnViewModel::toggleExportResize(m_projectId);
        refresh();
    });
    controls->addWidget(m_resize);
    controls->addWidget(m_resizeCaption);

    m_sizeStack = new QWidget(m_controls);
    auto* stack = new QHBoxLayout(m_sizeStack);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(2);
    m_width = new QLineEdit(m_sizeStack);
    m_width->setObjectName(QStringLiteral("exportWidth"));
    m_width->setFixedWidth(50);
    // textEdited is emitted for the user's edits but not for setText, so the text that refresh
    // puts in the field does not come back as another write.
    connect(m_width, &QLineEdit::textEdited, this, [this](const QString& text) {
        BurnViewModel::setExportWidth(m_projectId, text);
        refresh();
    });
    m_sizeMenu = new QToolButton(m_sizeStack);
    m_sizeMenu->setObjectName(QStringLiteral("sizePresets"));
    m_sizeMenu->setAutoRaise(true);
    m_sizeMenu->setPopupMode(QToolButton::InstantPopup);
    m_menu = new QMenu(m_sizeMenu);
    for (int i = 0; i < presets().size(); ++i) {
        // Splits the menu into groups of two, two, two and three entries.
        if (i == 2 || i == 4 || i == 6)
            m_menu->addSeparator();
        QAction* action = m_menu->addAction(presets()[i].label);
        connect(action, &QAction::triggered, this, [this, width = presets()[i].width] {
            BurnViewModel::setExportWidth(m_projectId, width);
            refresh();
        });
        // Kept in the order of presets(), because refresh matches actions to presets by index.
        m_presetActions << action;
    }
    m_sizeMenu->setMenu(m_menu);
    stack->addWidget(m_width);
    stack->addWidget(m_sizeMenu);
    controls->addWidget(m_sizeStack);
    controls->addStretch(1);
    column->addWidget(m_controls);

    // The observer hears of changes to other projects too, so those are filtered out by id.
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        if (change.modifications.contains(m_projectId))
            refresh();
    });
    SettingsViewBinding(SettingsKey::eburn_type).onChange(this, [this] { refresh(); });
    SettingsViewBinding(SettingsKey::burn_hard_file_format).onChange(this, [this] { refresh(); });
    refresh();
}

// isHidden reports the widget's own flag, so the result does not depend on whether the window is
// on screen.
bool BurnFrameSizeRow::controlsShown() const {
    return !m_controls->isHidden();
}

// Hiding the controls does not set the hidden flag of the stack inside them, so both flags have to
// be checked.
bool BurnFrameSizeRow::sizeStackShown() const {
    return controlsShown() && !m_sizeStack->isHidden();
}

void BurnFrameSizeRow::refresh() {
    // A write below notifies again; that round sees the values it wrote.
    if (m_refreshing)
        return;
    m_refreshing = true;
    std::optional<RProject> project = ObjectStore::object<RProject>(m_projectId);
    // A missing project is shown as a default record, so the widgets still get defined contents.
    const RProject shown = project.value_or(RProject());
    m_source->setText(wholeNumber(shown.videoWidth) + QStringLiteral(" x ") + wholeNumber(shown.videoHeight));

    // Both settings must match: a GIF format left over from a hard burn does not hide the controls
    // while another export type is chosen.
    const bool gifBurn = SettingsStore::read(SettingsKey::burn_hard_file_format) == BurnHardFileFormat::gif &&
                         SettingsStore::read(SettingsKey::eburn_type) == EBurnType::hard;
    m_controls->setHidden(gifBurn);
    {
        // Without the block, setChecked would emit toggled and write the value just read.
        const QSignalBlocker block(m_resize);
        m_resize->setChecked(shown.exportVideoIsResize);
    }
    m_sizeStack->setHidden(!shown.exportVideoIsResize);

    const bool stackShown = project && !gifBurn && shown.exportVideoIsResize;
    // This branch runs only on the step from hidden to shown. A width already stored is remembered
    // as seen, and its stored height is left alone.
    if (stackShown && !m_stackWasShown) {
        // Each time the size stack comes up: an empty width starts at the source's size.
        const bool empty = shown.exportVideoWidth.isEmpty();
        if (empty)
            BurnViewModel::resetExportSize(m_projectId);
        // Read again because the reset may have filled in the width. Remembering that width keeps
        // the next refresh from taking it for a new entry. If the reset did not get through, the
        // width is still empty and no height is fitted.
        project = ObjectStore::object<RProject>(m_projectId);
        m_seenWidth = project ? project->exportVideoWidth : QString();
        if (empty && !m_seenWidth.isEmpty())
            BurnViewModel::fitExportHeight(m_projectId);
    } else if (stackShown && shown.exportVideoWidth != m_seenWidth) {
        // Typed or chosen: the height follows the width.
        m_seenWidth = shown.exportVideoWidth;
        BurnViewModel::fitExportHeight(m_projectId);
    }
    // Hiding the stack clears this, so the next time it comes up counts as a fresh start.
    m_stackWasShown = stackShown;

    // The branches above may have written a new size, so the widgets are filled from a third read
    // and not from the copy taken at the start.
    project = ObjectStore::object<RProject>(m_projectId);
    const RProject now = project.value_or(RProject());
    // While the user types, the field already holds the stored text, and skipping the call leaves
    // the cursor where it is.
    if (m_width->text() != now.exportVideoWidth)
        m_width->setText(now.exportVideoWidth);
    m_sizeMenu->setText(QStringLiteral("x ") + now.exportVideoHeight);
    // The preset equal to the current width is greyed out, and any other width leaves all of them
    // enabled.
    for (int i = 0; i < m_presetActions.size(); ++i)
        m_presetActions[i]->setEnabled(now.exportVideoWidth != presets()[i].width);
    // Reached on every normal path, since nothing returns between setting the flag and here. An
    // early return added above would block all later refreshes.
    m_refreshing = false;
}
