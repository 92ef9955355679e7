// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcutwin/views/QuickCutTipsView.h"

#include "shared/MIcons.h"
#include "shared/ui/PopupPlacement.h"
#include "shared/ui/SharedViewModifiers.h"
#include "texts/Texts.h"
#include "velkkit/KeyNames.h"
#include "velkkit/MText.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

// Lists the keyboard shortcuts, as a plain widget or inside a popup. keyRows() pairs each key with
// the name of its description text; the view's constructor looks up both and adds a row per pair,
// followed by a hint for the mouse. The texts are looked up during construction, so a view keeps
// the language it was built in. QuickCutTipsPopup wraps one view, showUnder() places it at an
// anchor, and hiding it emits closed().
QList<QuickCutTipsView::KeyRow> QuickCutTipsView::keyRows() {
    // The keys as this desktop's menus name them (QCKeyMap: Command is Ctrl,
    // Option is Alt), in the language in force.
    return {
        {QStringLiteral("c"), QStringLiteral("textCutOnCurrentFrame")},
        {keyName(Qt::Key_Escape), QStringLiteral("textReleaseSelectedChunk")},
        {QStringLiteral("s"), QStringLiteral("textSelectOrUnselectCurrentFram")},
        {QStringLiteral("m"), QStringLiteral("textMoveSelectedCutPointToCurre")},
        {QStringLiteral("↑↓"), QStringLiteral("textSwitchWaveZoomLevel")},
        {QStringLiteral("r"), QStringLiteral("textRedrawWaveformOnZoomLevel")},
        {QStringLiteral("←→"), QStringLiteral("textMove01Second")},
        {QStringLiteral("Ctrl+←→"), QStringLiteral("textMove5Second")},
        {QStringLiteral("Shift+(Ctrl+)←→"), QStringLiteral("textMoveSelectedCutPoint01Or5Se")},
        {QStringLiteral("Alt+←→"), QStringLiteral("textSeekToPreviousOrNextSegment")},
        {QStringLiteral("Ctrl+Z"), QStringLiteral("textUndoCutPointChange")},
        {QStringLiteral("Ctrl+Shift+Z"), QStringLiteral("textRedoCutPointChange")},
        {keyName(Qt::Key_Delete), QStringLiteral("textDeleteSelectedCutPoint")},
        {keyName(Qt::Key_Tab), QStringLiteral("textSwitchChunk")},
        {keyName(Qt::Key_Return), QStringLiteral("textSwitchCheckedOrNot")},
        {keyName(Qt::Key_Space), QStringLiteral("textPlayOrStopMediaPlayer")},
        {QStringLiteral("o"), QStringLiteral("textOpenNewMediaFile")},
        {QStringLiteral("e"), QStringLiteral("textEraseAllCutPoints")},
        {QStringLiteral("h"), QStringLiteral("textShowThisKeyboardHelpInfo")},
    };
}

namespace {

QHBoxLayout* tipRow(QVBoxLayout* column, double kbSpace) {
    auto* row = new QHBoxLayout;
    // Layout spacing is a whole number, so a fraction in kbSpace is cut off: 6.5 gives 6.
    row->setSpacing(int(kbSpace));
    row->setAlignment(Qt::AlignVCenter);
    // Adding the row hands it to the column, so the caller fills the returned pointer but must not
    // delete it.
    column->addLayout(row);
    return row;
}

} // namespace

// The popup flag goes to the description style, here and in the mouse row, so both must receive
// the same value to look alike.
QuickCutTipsView::QuickCutTipsView(bool isInHelpPopup, double kbSpace, QWidget* parent)
    : QWidget(parent), m_inHelpPopup(isInHelpPopup), m_kbSpace(kbSpace) {
    setObjectName(QStringLiteral("quickCutTipsView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(10);

    auto* headerRow = new QHBoxLayout;
    headerRow->setSpacing(4);
    auto* icon = new QLabel(this);
    icon->setPixmap(MIcons::symbolPixmap(QStringLiteral("keyboard"), 14, palette().color(QPalette::WindowText)));
    headerRow->addWidget(icon);
    auto* header = new QLabel(MText::sysShortCut() + u':', this);
    header->setObjectName(QStringLiteral("quickCutTipsHeader"));
    headerRow->addWidget(header);
    headerRow->addStretch(1);
    column->addLayout(headerRow);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    column->addWidget(divider);

    for (const KeyRow& key : keyRows()) {
        QHBoxLayout* row = tipRow(column, kbSpace);
        // The key goes through the text lookup first and then has its key names put into the
        // language, so an entry may be a literal such as "Ctrl+Z" or a name from keyName().
        auto* cap = new QLabel(keyNamesInLanguage(Texts::localizedText(key.key)), this);
        cap->setObjectName(QStringLiteral("quickCutTipKey"));
        ShortKeyWordModifier{}.apply(cap);
        row->addWidget(cap);
        auto* description = new QLabel(Texts::localizedText(key.descriptionKey), this);
        description->setObjectName(QStringLiteral("quickCutTipDescription"));
        ShortKeyWordDescModifier{isInHelpPopup}.apply(description);
        // The stretch gives the spare width to the description, while the key label gets none of
        // it.
        row->addWidget(description, 1);
    }

    // Uses the same helper as the key rows, so spacing and alignment match; an icon takes the
    // place of the key label.
    QHBoxLayout* mouseRow = tipRow(column, kbSpace);
    auto* mouse = new QLabel(this);
    mouse->setPixmap(MIcons::symbolPixmap(QStringLiteral("computermouse"), 14, palette().color(QPalette::WindowText)));
    mouseRow->addWidget(mouse);
    auto* mouseText = new QLabel(Texts::textCutPointSupportDragOnFlag(), this);
    mouseText->setObjectName(QStringLiteral("quickCutTipMouse"));
    ShortKeyWordDescModifier{isInHelpPopup}.apply(mouseText);
    mouseRow->addWidget(mouseText, 1);
}

// Qt::Popup makes Qt close the window on a click outside it, without any code here.
QuickCutTipsPopup::QuickCutTipsPopup(QWidget* parent) : QWidget(parent, Qt::Popup) {
    setObjectName(QStringLiteral("quickCutTipsPopup"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    // The layout's margin of 1 leaves a thin edge of the popup visible around the view.
    layout->addWidget(new QuickCutTipsView(true, 6.0, this));
}

void QuickCutTipsPopup::showUnder(QWidget* anchor) {
    // The popup is not shown yet, and the test for room below needs its final height.
    adjustSize();
    QPoint at = anchor->mapToGlobal(QPoint(0, anchor->height()));
    // Above the anchor when there is no room under it.
    const QRect area = PopupPlacement::availableAreaAt(at, anchor);
    // With an anchor 24 high at y = 1000, a popup 400 high would end at 1424; if the area ends at
    // 1079, it goes to 1000 - 400 = 600 instead. An empty area gives nothing to compare with, so
    // the place under the anchor stays.
    if (!area.isEmpty() && at.y() + height() > area.bottom())
        at.setY(anchor->mapToGlobal(QPoint(0, 0)).y() - height());
    // Placed before show(), so that it does not appear elsewhere first and then jump.
    PopupPlacement::place(this, at);
    show();
}

void QuickCutTipsPopup::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Emitted from the hide event and not from the key handler, so that closing by a click outside
    // is reported too.
    emit closed();
}

void QuickCutTipsPopup::keyPressEvent(QKeyEvent* event) {
    // H is the key listed for showing this help, so pressing it again closes the popup; the popup
    // has the keyboard while it is open and must handle the key itself.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_H) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
