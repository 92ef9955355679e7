// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/views/MoSelWrapView.h"

#include "settings/SettingsKeys_Transcription.h"
#include "shared/MIcons.h"
#include "shared/ui/ConfigurationSection.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/TipPopover.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Edits the wrap mode and maximum row length of one project. Choices and typed lengths go through
// write() into the project record, and refresh() goes the other way, filling the widgets from
// project(). That same method copies changes into the settings store, comparing the record with
// the values it saw on its previous run. The widgets therefore hold no settings of their own,
// apart from text being typed in the length field.
const QList<QPair<RWrap, QString>>& modes() {
    // The labels are fetched once, on the first call, and kept for the life of the process.
    static const QList<QPair<RWrap, QString>> list{{RWrap::noWrap, Texts::textNoWrap()},
                                                   {RWrap::newSegment, Texts::textNewSegment()},
                                                   {RWrap::inlineBreak, Texts::textBreak()},
                                                   {RWrap::markChar, Texts::textMark()}};
    return list;
}

} // namespace

MoSelWrapView::MoSelWrapView(const QString& projectId, QWidget* parent) : ProjectPanel(projectId, parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto* modeContent = new QWidget(this);
    auto* modeRow = new QHBoxLayout(modeContent);
    modeRow->setContentsMargins(0, 0, 0, 0);
    m_mode = new QComboBox(modeContent);
    m_mode->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const auto& [mode, label] : modes())
        m_mode->addItem(label, int(mode));
    // activated fires only for a choice by the user, so the setCurrentIndex() in refresh() does
    // not write the mode back.
    connect(m_mode, &QComboBox::activated, this, [this](int index) {
        // The mode comes from the item's data, not its position, so modes() can be reordered
        // freely.
        const RWrap chosen = RWrap(m_mode->itemData(index).toInt());
        write([chosen](RProject& p) { p.wrap = chosen; });
    });
    m_info = MIcons::infoIcon(modeContent);
    tooltipOnClick(m_info,
                   Texts::textSetTheRowSubtitleMaxCharsLe() + QStringLiteral("\n\n\U0001F6A8 ") +
                       Texts::textLineWrapFeatureNotWorkWithCjkCharacters(),
                   300);
    modeRow->addWidget(m_mode);
    modeRow->addWidget(m_info);
    modeRow->addStretch();
    column->addWidget(new MFormLabel(Texts::textLineWrap(), modeContent, this));

    m_lengthRow = new QWidget(this);
    auto* lengthRow = new QHBoxLayout(m_lengthRow);
    lengthRow->setContentsMargins(0, 0, 0, 0);
    lengthRow->addWidget(new QLabel(MText::sysMax(), m_lengthRow));
    m_length = new QLineEdit(m_lengthRow);
    m_length->setFixedWidth(60);
    connect(m_length, &QLineEdit::editingFinished, this, &MoSelWrapView::commitLength);
    lengthRow->addWidget(m_length);
    lengthRow->addWidget(new QLabel(Texts::textcharacters(), m_lengthRow));
    for (const int length : {37, 42, 47}) {
        auto* button = new QPushButton(QString::number(length), m_lengthRow);
        button->setFlat(true);
        if (length == 37)
            button->setToolTip(Texts::textBbcSubtitleFormatOneLineLim());
        connect(button, &QPushButton::clicked, this,
                [this, length] { write([length](RProject& p) { p.segmentMaxLen = length; }); });
        lengthRow->addWidget(button);
        m_quick.append(button);
    }
    lengthRow->addStretch();
    column->addWidget(m_lengthRow);
    // Comes last because refresh() uses the widgets created above.
    startFollowing();
}

void MoSelWrapView::commitLength() {
    bool ok = false;
    // Parsed with the same locale that refresh() formats with, so group separators are accepted:
    // "1,000" reads as 1000 in an English locale.
    const qint64 typed = QLocale().toLongLong(m_length->text().trimmed(), &ok);
    // Must be cleared before refresh(), which leaves a modified field alone and would otherwise
    // keep the rejected text.
    m_length->setModified(false);
    if (!ok) {
        // Not a whole number: the field shows the stored length again.
        refresh();
        return;
    }
    // editingFinished also fires when the field merely loses focus, so an unchanged length is not
    // written.
    if (typed != project().segmentMaxLen)
        write([typed](RProject& p) { p.segmentMaxLen = typed; });
}

void MoSelWrapView::refresh() {
    const RProject p = project();
    m_mode->setCurrentIndex(m_mode->findData(int(p.wrap)));
    const bool wraps = p.wrap != RWrap::noWrap;
    m_lengthRow->setVisible(wraps);
    // Text the user is still editing survives a redraw caused by another change.
    if (!m_length->isModified())
        m_length->setText(QLocale().toString(p.segmentMaxLen));
    // Mirrored only on a change seen while shown, never on first sight.
    if (m_seenWrap && *m_seenWrap != p.wrap)
        SettingsStore::write(SettingsKey::whisper_wrap, p.wrap);
    // A length changed while rows are not wrapped is not mirrored, not even later: going from 42
    // to 47 under noWrap still sets m_seenLength to 47, so turning wrapping on finds no
    // difference.
    if (wraps && m_seenLength && *m_seenLength != p.segmentMaxLen)
        SettingsStore::write(SettingsKey::whisper_n_segment_max_len, p.segmentMaxLen);
    m_seenWrap = p.wrap;
    m_seenLength = p.segmentMaxLen;
}
