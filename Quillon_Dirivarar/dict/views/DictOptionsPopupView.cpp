// SPDX-License-Identifier: GPL-3.0-or-later
#include "dict/views/DictOptionsPopupView.h"

#include "dict/DictConfViewModel.h"
#include "dict/views/DictFieldWrite.h"
#include "shared/ui/PopupPlacement.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace {

using DictPopupFlag = DictOptionsPopupView::Flag;

// Gives the RDict field behind a flag as a member pointer. showFlags() reads through it and
// write() passes it on to be stored, so a switch shows and changes the same field.
bool RDict::*dictFlagMember(DictPopupFlag flag) {
    switch (flag) {
    case DictPopupFlag::fav:
        return &RDict::is_fav;
    case DictPopupFlag::disabled:
        return &RDict::is_disabled;
    case DictPopupFlag::asTranslate:
        return &RDict::is_as_translate;
    case DictPopupFlag::regex:
        return &RDict::is_regex;
    case DictPopupFlag::caseSensitive:
        return &RDict::is_case_sensitive;
    case DictPopupFlag::word:
        return &RDict::is_word;
    }
    return &RDict::is_fav;
}

QFrame* dictPopupDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

DictOptionsPopupView::DictOptionsPopupView(DictConfViewModel& vm, QString dictId, QWidget* parent)
    : QWidget(parent), m_vm(vm), m_id(std::move(dictId)) {
    setObjectName(QStringLiteral("dictOptionsPopup"));
    auto* column = new QVBoxLayout(this);
    // The rows stand in the order of the Flag enum, because toggle() finds a box by the flag's
    // number: Flag::regex is 3 and its box is the fourth appended to m_toggles. Reordering one
    // without the other would tie boxes to the wrong fields.
    const struct {
        Flag flag;
        QString label;
        const char* name;
        bool dividerAfter;
    } rows[] = {
        {Flag::fav, MText::sysBookmark(), "is_fav", false},
        {Flag::disabled, MText::sysDisable(), "is_disabled", true},
        {Flag::asTranslate, Texts::textAsTranslate(), "is_as_translate", false},
        {Flag::regex, Texts::textRegexExpression(), "is_regex", false},
        {Flag::caseSensitive, Texts::textCaseSensitive(), "is_case_sensitive", true},
        {Flag::word, Texts::textEntireWordOnly(), "is_word", false},
    };
    for (const auto& row : rows) {
        auto* toggle = new QCheckBox(row.label, this);
        toggle->setObjectName(QString::fromLatin1(row.name));
        column->addWidget(toggle);
        m_toggles << toggle;
        // Only the user's clicks write; showing a changed record does not.
        connect(toggle, &QCheckBox::clicked, this, [this, flag = row.flag](bool on) { write(flag, on); });
        if (row.dividerAfter)
            column->addWidget(dictPopupDivider(this));
    }
    column->addStretch();
    // Comes after the loop, since it sets all six boxes and needs them in m_toggles.
    showFlags();
    // An empty id set counts as a change to any entry, so the flags are read again then too. With
    // this as context, the connection ends with the widget.
    connect(&m_vm, &DictConfViewModel::dictsChanged, this, [this](const QSet<QString>& ids, bool membership) {
        if (membership || ids.isEmpty() || ids.contains(m_id))
            showFlags();
    });
}

QCheckBox* DictOptionsPopupView::toggle(Flag flag) const {
    return m_toggles.value(int(flag));
}

// setChecked() emits toggled but not clicked, so bringing the boxes up to date starts no write.
void DictOptionsPopupView::showFlags() {
    // An entry that left the shown list (moved to another group) keeps the last flags shown.
    std::optional<RDict> dict = m_vm.dict(m_id);
    // The view model is asked first and the store second; when neither has the entry, the boxes
    // stay as they are.
    if (!dict)
        dict = ObjectStore::object<RDict>(m_id);
    if (!dict)
        return;
    for (Flag flag : {Flag::fav, Flag::disabled, Flag::asTranslate, Flag::regex, Flag::caseSensitive, Flag::word})
        toggle(flag)->setChecked((*dict).*dictFlagMember(flag));
}

void DictOptionsPopupView::write(Flag flag, bool on) {
    DictFieldWrite::write(m_vm.typedSave(), m_id, dictFlagMember(flag), on);
}

// The popup is a child of anchor and is deleted on closing, so the returned pointer is good only
// until then. cell is in anchor's coordinates; vm is held by reference and must outlive the popup.
QWidget* DictOptionsPopupView::present(DictConfViewModel& vm, const QString& dictId, QWidget* anchor,
                                       const QRect& cell) {
    auto* popup = new QFrame(anchor, Qt::Popup);
    popup->setObjectName(QStringLiteral("dictOptionsPopover"));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new DictOptionsPopupView(vm, dictId, popup));
    // Sized before it is shown, because the position below is worked out from its width and
    // height.
    popup->adjustSize();
    // Beside the cell's leading edge, centred on it, and kept on the screen.
    const QPoint leading = anchor->mapToGlobal(QPoint(cell.left(), cell.center().y()));
    // With the leading point at (500, 300) and a popup of 180 by 200 this gives (320, 200): the
    // popup ends where the cell begins.
    QPoint at(leading.x() - popup->width(), leading.y() - popup->height() / 2);
    // On the cell's other side when there is no room before it.
    if (const QRect room = PopupPlacement::availableAreaAt(leading, anchor); !room.isEmpty() && at.x() < room.left())
        at.setX(anchor->mapToGlobal(cell.bottomLeft()).x());
    PopupPlacement::place(popup, at);
    popup->show();
    return popup;
}
