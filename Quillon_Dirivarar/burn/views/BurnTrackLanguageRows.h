// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QMenu;
class QToolButton;
struct RLang;

// The language tags of the embedded subtitle tracks, under the form's tracks
// row: per track a menu of the languages the application knows ("#1",
// "#2") and a field with the tag itself (`mkv_lang0text`, `mkv_lang1text`).
// The menu does not write the tag: it sets the row's own choice, and only a
// change of that choice is copied into the tag, so a typed tag stays when
// the same language is chosen again. Which rows show follows
// `eburn_embed_track`: one for the original or the translation, two for
// both, none for any other value.
class BurnTrackLanguageRows : public QWidget {
    Q_OBJECT
public:
    explicit BurnTrackLanguageRows(QWidget* parent = nullptr);

    // The languages the menus offer: records usable for translation or
    // transcription, in stored order, without the automatic one.
    static QList<RLang> offeredLanguages();

    // Each track's menu and field (0: the first track's tag, 1: the second's),
    // and the rows shown now, by name ("original", "translation", "pair").
    QMenu* menu(int row, int track) const;
    QLineEdit* field(int row, int track) const;
    QString shownRow() const;
    // The row's choice: what the menu last chose (empty at first).
    QString choice(int track) const { return m_choice[track]; }
    // What choosing a menu entry does: the language's code, or the empty entry.
    void choose(int track, const QString& iso6392);

private:
    struct Row {
        QWidget* widget = nullptr;
        QMenu* menus[2] = {nullptr, nullptr};
        QLineEdit* fields[2] = {nullptr, nullptr};
    };
    QWidget* makePair(Row& row, int slot, int track, const QString& label);
    void fillMenu(QMenu* menu, int track);
    void refresh();

    Row m_rows[3]; // original, translation, both
    QString m_choice[2];
};
