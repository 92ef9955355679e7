// SPDX-License-Identifier: GPL-3.0-or-later
// Every shortcut sheet of the program, in the language of the process (one
// process per language): each key named on it is named as the one place in
// the language names it (keyName, modifierKeyName), as the menus name the
// keys beside their commands, so no sheet says "Delete" or "Space" where
// another says "Entf" or "Leertaste". The sheets are found from the sources:
// each view that heads its rows with the "Shortcut:" title.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "editorwin/bars/EditorBottomBarView.h"
#include "quickcutwin/views/QuickCutTipsView.h"
#include "texts/InterfaceLanguage.h"
#include "velkkit/KeyNames.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <memory>

namespace {

class KeySheetsLaunchTest : public AppSessionTest {};

// The words a key cell may hold: each word of the name of every key Qt
// names and of every modifier, in the language in force.
QSet<QString> keyWords() {
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+"));
    QStringList names;
    for (int key = Qt::Key_Escape; key < Qt::Key_Escape + 0x100; ++key)
        names << keyName(Qt::Key(key));
    names << keyName(Qt::Key_Space);
    for (const Qt::KeyboardModifier modifier :
         {Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier, Qt::MetaModifier})
        names << modifierKeyName(modifier);
    QSet<QString> words;
    for (const QString& name : std::as_const(names))
        for (auto match = word.globalMatch(name); match.hasNext();)
            words << match.next().captured();
    return words;
}

// The source files (under Quillon_Dirivarar) that head a sheet of keys.
QStringList sheetSources() {
    QStringList found;
    const QDir root(QStringLiteral(QUILLON_SOURCE_DIR));
    QDirIterator files(root.filePath(QStringLiteral("Quillon_Dirivarar")), {QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) &&
            QString::fromUtf8(file.readAll()).contains(QStringLiteral("MText::sysShortCut() + u':'")))
            found << root.relativeFilePath(file.fileName());
    }
    found.sort();
    return found;
}

struct Sheet {
    // The sheet's view, made as its window makes it.
    std::function<std::unique_ptr<QWidget>()> make;
    // The object name of its key cells.
    QString keyCell;
};

TEST_F(KeySheetsLaunchTest, EveryKeyOnEverySheetIsNamedAsTheLanguageNamesIt) {
    const QString language = InterfaceLanguage::inForce();
    if (!QStringList{"de", "fr", "ja"}.contains(language))
        GTEST_SKIP() << "walked in German, French and Japanese; here " << language.toStdString();
    const QMap<QString, Sheet> sheets{
        {QStringLiteral("Quillon_Dirivarar/editorwin/bars/EditorBottomBarView.cpp"),
         {[] { return std::make_unique<EditorShortcutInfoView>(true, 6.0, QString()); },
          QStringLiteral("shortcutKeys")}},
        {QStringLiteral("Quillon_Dirivarar/quickcutwin/views/QuickCutTipsView.cpp"),
         {[] { return std::make_unique<QuickCutTipsView>(true, 6.0); }, QStringLiteral("quickCutTipKey")}},
    };
    // A sheet added to the program is walked here too.
    EXPECT_EQ(sheetSources(), QStringList(sheets.keys()));

    const QSet<QString> words = keyWords();
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+"));
    for (auto sheet = sheets.begin(); sheet != sheets.end(); ++sheet) {
        SCOPED_TRACE(sheet.key().toStdString());
        const std::unique_ptr<QWidget> view = sheet->make();
        const QList<QLabel*> cells = view->findChildren<QLabel*>(sheet->keyCell);
        ASSERT_GT(cells.size(), 10);
        for (const QLabel* cell : cells)
            for (auto match = word.globalMatch(cell->text()); match.hasNext();) {
                const QString named = match.next().captured();
                // A letter or digit is the key itself.
                if (named.size() > 1) {
                    EXPECT_TRUE(words.contains(named))
                        << "“" << named.toStdString() << "” in “" << cell->text().toStdString() << "”";
                }
            }
    }
}

} // namespace
