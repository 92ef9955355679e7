// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/views/BurnTrackLanguageRows.h"

#include "burn/views/BurnControls.h"
#include "data/RModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "settings/SettingsKeys_Export.h"
#include "texts/LanguageNames.h"
#include "texts/Texts.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Edits the language tags of the embedded subtitle tracks, numbered 0 and 1, each held in a
// setting of its own. Three rows are built once, and refresh() shows at most one of them, picked
// by the stored track choice. The single rows and the double row have separate menus and fields
// for the same tags, which agree because a field follows its setting. A menu entry goes through
// choose(), which remembers the choice and writes the tag, while typing writes the tag directly.
const Setting<QString>& tagSetting(int track) {
    return track == 0 ? SettingsKey::mkv_lang0text : SettingsKey::mkv_lang1text;
}

} // namespace

BurnTrackLanguageRows::BurnTrackLanguageRows(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("trackLanguages"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    // One track: the pair and the information icon 8 points to its right.
    const auto single = [this](Row& row, const QString& name, int track) {
        row.widget = new QWidget(this);
        row.widget->setObjectName(name);
        auto* line = new QHBoxLayout(row.widget);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        // A single row keeps its pair in slot 0 whatever its track is. The translation row is thus
        // labelled "#1" but edits the tag of track 1, and menu() and field() rely on this.
        line->addWidget(makePair(row, 0, track, QStringLiteral("#1")));
        line->addWidget(BurnControls::infoTip(Texts::textThisIsTheLanguageNameShownInThePlayersSubtit(), row.widget));
        line->addStretch(1);
    };
    single(m_rows[0], QStringLiteral("original"), 0);
    single(m_rows[1], QStringLiteral("translation"), 1);
    Row& both = m_rows[2];
    both.widget = new QWidget(this);
    both.widget->setObjectName(QStringLiteral("pair"));
    auto* pair = new QVBoxLayout(both.widget);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(8);
    // In the double row the slot and the track are the same number.
    pair->addWidget(makePair(both, 0, 0, QStringLiteral("#1")));
    pair->addWidget(makePair(both, 1, 1, QStringLiteral("#2")));
    for (const Row& row : m_rows)
        column->addWidget(row.widget);

    SettingsViewBinding(SettingsKey::eburn_embed_track).onChange(this, [this] { refresh(); });
    refresh();
}

// Builds one menu button with its field and files both in the row under the slot. The track, not
// the slot, decides which setting they edit.
QWidget* BurnTrackLanguageRows::makePair(Row& row, int slot, int track, const QString& label) {
    auto* holder = new QWidget(row.widget);
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    auto* button = new QToolButton(holder);
    button->setText(label);
    button->setAutoRaise(true);
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    // Built on each opening, so the list follows the language records.
    connect(menu, &QMenu::aboutToShow, menu, [this, menu, track] { fillMenu(menu, track); });
    // Filled once here as well, so the menu has entries before it is first opened.
    fillMenu(menu, track);
    button->setMenu(menu);
    auto* field = new QLineEdit(holder);
    field->setFixedWidth(50);
    // The track's language name, as its button "#1" and the tip say.
    field->setAccessibleName(Texts::textLanguage() + u' ' + label);
    button->setAccessibleName(Texts::textLanguage() + u' ' + label);
    const Setting<QString>& tag = tagSetting(track);
    // Sets the text only when it differs. Typing writes the setting, which calls this again, and
    // an unneeded setText() would move the cursor to the end in the middle of a word.
    const auto sync = [field, &tag] {
        if (field->text() != SettingsStore::read(tag))
            field->setText(SettingsStore::read(tag));
    };
    sync();
    // textEdited comes from the user's typing and not from setText(), so sync does not write the
    // tag back.
    connect(field, &QLineEdit::textEdited, field, [&tag](const QString& text) { SettingsStore::write(tag, text); });
    SettingsViewBinding(tag).onChange(field, sync);
    line->addWidget(button);
    line->addWidget(field);
    line->addStretch(1);
    row.menus[slot] = menu;
    row.fields[slot] = field;
    return holder;
}

// A record needs just one of the two uses to be offered. The automatic entry is dropped afterwards
// by its code.
QList<RLang> BurnTrackLanguageRows::offeredLanguages() {
    QList<RLang> offered;
    const QList<RLang> usable =
        ObjectStore::objects<RLang>(Query().whereAny({Query::cond(QStringLiteral("translate"), Query::Op::eq, true),
                                                      Query::cond(QStringLiteral("whisper"), Query::Op::eq, true)}));
    for (const RLang& lang : usable)
        if (lang.code != QLatin1String("auto"))
            offered << lang;
    return offered;
}

void BurnTrackLanguageRows::fillMenu(QMenu* menu, int track) {
    // Clearing also deletes the menu's old actions and with them their connections, so refilling
    // does not make one click count twice.
    menu->clear();
    connect(menu->addAction(QString()), &QAction::triggered, this, [this, track] { choose(track, QString()); });
    // The code is copied into the handler, since the record is gone by the time of the click. A
    // language without a code passes an empty string, just like the blank entry on top.
    for (const RLang& lang : offeredLanguages())
        connect(menu->addAction(localizedLanguageName(lang.desc)), &QAction::triggered, this,
                [this, track, code = lang.iso6392.value_or(QString())] { choose(track, code); });
}

// Compares with the last menu choice, not with the tag. After choosing "jpn" and typing "ja",
// choosing "jpn" again returns here and "ja" stays; choosing "eng" replaces it.
void BurnTrackLanguageRows::choose(int track, const QString& iso6392) {
    if (m_choice[track] == iso6392)
        return;
    m_choice[track] = iso6392;
    SettingsStore::write(tagSetting(track), iso6392);
    // Ends any editing in the field, which shows the new tag.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == window())
        focus->clearFocus();
}

// The two single rows ignore the track and answer with slot 0, so menu(1, 1) is the translation
// row's menu. Row 2 goes by the track.
QMenu* BurnTrackLanguageRows::menu(int row, int track) const {
    const Row& r = m_rows[row];
    return r.menus[0] && row != 2 ? r.menus[0] : r.menus[track];
}

QLineEdit* BurnTrackLanguageRows::field(int row, int track) const {
    const Row& r = m_rows[row];
    return r.fields[0] && row != 2 ? r.fields[0] : r.fields[track];
}

// Returns the first row not hidden, or an empty string when the stored choice matches none of the
// three.
QString BurnTrackLanguageRows::shownRow() const {
    for (const Row& row : m_rows)
        if (!row.widget->isHidden())
            return row.widget->objectName();
    return QString();
}

// A stored value that is no known choice compares unequal three times, which hides all three rows.
void BurnTrackLanguageRows::refresh() {
    const std::optional<ExportEmbedTrack> tracks = BurnControls::storedChoice(SettingsKey::eburn_embed_track);
    m_rows[0].widget->setVisible(tracks == ExportEmbedTrack::original);
    m_rows[1].widget->setVisible(tracks == ExportEmbedTrack::translation);
    m_rows[2].widget->setVisible(tracks == ExportEmbedTrack::originalAndTranslation);
}
