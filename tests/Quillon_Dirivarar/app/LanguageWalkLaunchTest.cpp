// SPDX-License-Identifier: GPL-3.0-or-later
// The running application in one translated language (the process's LANGUAGE,
// one process per language): the main window with a project's options column,
// every pane of the preferences (the languages' table and the plug-ins among
// them), a project's editor with its rows' menu, its inspector's style and
// kits tabs, the templates window with its help, the burn window with its
// pickers and the export panel, a live editor and Qt's file dialog show no
// English text of the application's tables, no internal name and no text cut
// short; every button has a name a screen reader can say; no two different
// commands of one window or menu read the same; and the bundled scripts show
// their comments in the language, while a script the person edited stays as
// they wrote it, as do the example templates both template editors load.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"
#include "support/WholeTexts.h"

#include "app/AppDesktop.h"
#include "app/AppEditorWin.h"
#include "app/AppLLM.h"
#include "app/AppLiveEditor.h"
#include "app/AppPrefs.h"
#include "app/AppSession.h"
#include "batch/views/KitsWin.h"
#include "batch/views/QuickKitsView.h"
#include "burn/views/BurnWin.h"
#include "burn/views/QuickExportView.h"
#include "data/LLMRTables.h"
#include "data/RDict.h"
#include "data/RProject.h"
#include "data/RTask.h"
#include "data/RTemplate.h"
#include "docmodes/TaskTextResult.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/TableRightContextMenu.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "exchange/SmtpClient.h"
#include "llm/core/LLMGlobalVM.h"
#include "media/MediaInput.h"
#include "models/EngineSelection.h"
#include "platform/objectstore/ObjectStore.h"
#include "playerwin/views/QuickSubtitleView.h"
#include "prefs/PrefPanes.h"
#include "prefs/views/PrefWinNew.h"
#include "projectlist/ProjectListModel.h"
#include "recording/PulseAudio.h"
#include "recording/views/StreamProjectEditorWin.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainBottomStateView.h"
#include "shell/views/MainWin.h"
#include "texts/InterfaceLanguage.h"
#include "texts/Texts.h"
#include "tools/JsDBHelper.h"
#include "tools/views/BatchJsConfWin.h"
#include "tools/views/CodeTextView.h"
#include "tools/views/TemplateConfWin.h"
#include "tools/views/TemplateTipsView.h"
#include "tools/views/TemplateView.h"
#include "tools/views/TemplateViewModel.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"
#include "velkkit/TextCatalogue.h"
#include "velkkit/VelkAlert.h"
#include "watch/views/PopupMonitorConfView.h"

#include <curl/curl.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QWidget>

namespace {

// A shown text as it is compared: without its accelerator marks and its
// trailing ellipsis or colon.
QString plain(QString text) {
    text.remove(u'&');
    text = text.trimmed();
    while (text.endsWith(QChar(0x2026)) || text.endsWith(u':') || text.endsWith(u'.'))
        text.chop(1);
    return text.trimmed();
}

// The English wordings of the application's and the kit's tables that read
// otherwise in the language in force, less those that are also a text of that
// language (a word both languages spell alike).
QSet<QString> englishLeftOver() {
    QSet<QString> english;
    QSet<QString> translated;
    const auto gather = [&](const QString& name, const QStringList& keys, auto localized) {
        TextCatalogue inEnglish(name);
        inEnglish.useLanguage(QStringLiteral("en"));
        for (const QString& key : keys) {
            const QString wording = plain(inEnglish.text(key));
            const QString text = plain(localized(key));
            translated << text;
            // One- and two-letter wordings and marks are no language.
            if (wording != text && wording.size() > 2)
                english << wording;
        }
    };
    QStringList application;
#define QUILLON_TEXT(key) application << QStringLiteral(#key);
#include "texts/quillon_keys.inc"
#undef QUILLON_TEXT
    QStringList kit;
#define VELK_TEXT(key) kit << QStringLiteral(#key);
#include "velkkit/MText_Keys.inc"
#undef VELK_TEXT
    gather(QStringLiteral("quillon"), application, [](const QString& key) { return Texts::localizedText(key); });
    gather(QStringLiteral("velkkit"), kit, [](const QString& key) { return MText::text(key); });
    return english - translated;
}

// The words of a text a person reads as words: template code, file
// extensions, numbers and names written in code ("st.t0f1", "(.txt)",
// "durationSecond") left out, each word in lower case.
QStringList wordsOf(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression code(QStringLiteral("[{}%|._=<>/\\\\0-9\\[\\]#$@+*~^`]|[a-z][A-Z]"));
    static const QRegularExpression notALetter(QStringLiteral("[^\\p{L}]+"));
    QStringList words;
    for (const QString& chunk : text.split(blanks, Qt::SkipEmptyParts)) {
        if (code.match(chunk).hasMatch())
            continue;
        for (const QString& word : chunk.split(notALetter, Qt::SkipEmptyParts))
            if (word.size() > 1)
                words << word.toLower();
    }
    return words;
}

// The names a text may hold in any language: of formats and products, and
// the names of the template language (its variables, filters and tags, as
// the help's runnable examples use them).
QSet<QString> nameWords() {
    QSet<QString> names;
    const QStringList phrases{"Final Cut Pro", "iTunes Timed Text", "Timed Text Markup Language", "Adobe Premiere",
                              "Avid Media Composer", "DS Caption File", "DaVinci Resolve Markers", "AutoDesk Subtitle",
                              "Advanced SubStation", "Web Video Text", "Distribution Format Exchange Profile",
                              "SubViewer", "ID3 Lyrics", "Obsidian Markdown", "HTML", "CUrl", "SQL", "JSON", "SRT",
                              "CSV", "markdown",
                              // A name of the template language no runnable example uses.
                              "tdss"};
    for (const QString& phrase : phrases)
        for (const QString& word : wordsOf(phrase))
            names << word;
    static const QRegularExpression notALetter(QStringLiteral("[^\\p{L}]+"));
    for (const HelpExample& example : TemplateTipsView::examples())
        for (const QString& word : example.code.split(notALetter, Qt::SkipEmptyParts))
            names << word.toLower();
    return names;
}

// The words of the English tables that no wording of the language in force
// uses (nor a name): a shown text holding one reads in English.
//
// Japanese is written in letters of its own: a word in Latin letters in its
// wordings is taken for a name (of a product, a format, a key) only when the
// German or the French wordings keep it too, or when it is one of the few
// words Japanese writes in Latin letters; any other Latin word there is
// English left untranslated and would hide its English word from the check.
QSet<QString> englishOnlyWords() {
    QSet<QString> english;
    QSet<QString> local;
    QSet<QString> keptInLatinLetters;
    const bool ownLetters = InterfaceLanguage::inForce() == QLatin1String("ja");
    static const QRegularExpression latinWord(QStringLiteral("^[a-z\\x{00e0}-\\x{024f}]+$"));
    const auto gather = [&](const QString& name, const QStringList& keys, auto localized) {
        TextCatalogue inEnglish(name);
        inEnglish.useLanguage(QStringLiteral("en"));
        TextCatalogue inGerman(name);
        inGerman.useLanguage(QStringLiteral("de"));
        TextCatalogue inFrench(name);
        inFrench.useLanguage(QStringLiteral("fr"));
        for (const QString& key : keys) {
            for (const QString& word : wordsOf(inEnglish.text(key)))
                english << word;
            for (const QString& word : wordsOf(localized(key)))
                local << word;
            if (ownLetters)
                for (const TextCatalogue* other : {&inGerman, &inFrench})
                    for (const QString& word : wordsOf(other->text(key)))
                        keptInLatinLetters << word;
        }
    };
    QStringList application;
#define QUILLON_TEXT(key) application << QStringLiteral(#key);
#include "texts/quillon_keys.inc"
#undef QUILLON_TEXT
    QStringList kit;
#define VELK_TEXT(key) kit << QStringLiteral(#key);
#include "velkkit/MText_Keys.inc"
#include "support/WindowWait.h"
#undef VELK_TEXT
    gather(QStringLiteral("quillon"), application, [](const QString& key) { return Texts::localizedText(key); });
    gather(QStringLiteral("velkkit"), kit, [](const QString& key) { return MText::text(key); });
    if (ownLetters) {
        keptInLatinLetters += QSet<QString>{QStringLiteral("ai"), QStringLiteral("gb"), QStringLiteral("backspace"),
                                            QStringLiteral("print"), QStringLiteral("screen")};
        local.removeIf([&](const QString& word) {
            return latinWord.match(word).hasMatch() && !keptInLatinLetters.contains(word);
        });
    }
    return english - local - nameWords();
}

// A script's lines of code, and the text of each line of its whole-line comments.
struct ScriptLines {
    QStringList code;
    QStringList comments;
};
ScriptLines scriptLines(const QString& script) {
    ScriptLines lines;
    for (const QString& line : script.split(u'\n')) {
        const QString bare = line.trimmed();
        if (!bare.startsWith(QLatin1String("//")))
            lines.code << line;
        else if (!bare.mid(2).trimmed().isEmpty())
            lines.comments << bare.mid(2).trimmed();
    }
    return lines;
}

// A template's text outside its comments, each comment left as its
// delimiters, and the text of each comment, its lines trimmed.
struct TemplateParts {
    QString code;
    QStringList comments;
};
TemplateParts templateParts(const QString& text) {
    static const QRegularExpression comment(QStringLiteral("\\{#([-+]?)(.*?)([-+]?)#\\}"),
                                            QRegularExpression::DotMatchesEverythingOption);
    TemplateParts parts;
    qsizetype from = 0;
    for (auto it = comment.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        parts.code += text.mid(from, match.capturedStart() - from) + QStringLiteral("{#") + match.captured(1) +
                      match.captured(3) + QStringLiteral("#}");
        QStringList lines = match.captured(2).trimmed().split(u'\n');
        for (QString& line : lines)
            line = line.trimmed();
        parts.comments << lines.join(u'\n');
        from = match.capturedEnd();
    }
    parts.code += text.mid(from);
    return parts;
}

class LanguageWalkLaunchTest : public AppSessionTest {
protected:
    void TearDown() override {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &session().mainWindow() && widget->isVisible() && !qobject_cast<QMenu*>(widget))
                widget->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The turns a change of page takes to be laid out: a form measures its
    // content after a turn, and each box around it then lays out in turn.
    static void settleLayouts() {
        for (int turn = 0; turn < 4; ++turn) {
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
    }

    // Reads the widget's texts, its actions' and its menus' (filled as they
    // open); `cutsToo` also looks for texts cut short (only for a window on
    // screen).
    void walk(const QString& where, QWidget* root, bool cutsToo) {
        ASSERT_NE(root, nullptr) << where.toStdString();
        QApplication::processEvents();
        // Every page of a set of tabs in sight, each as it is shown (a page
        // laid out only when shown, a form moved into the page chosen), then
        // the page that was current again.
        for (QTabWidget* tabs : root->findChildren<QTabWidget*>()) {
            if (m_toured.contains(tabs) || !tabs->isVisibleTo(root))
                continue;
            m_toured.insert(tabs);
            const int current = tabs->currentIndex();
            for (int page = 0; page < tabs->count(); ++page)
                if (page != current && tabs->isTabEnabled(page) && tabs->isTabVisible(page)) {
                    tabs->setCurrentIndex(page);
                    settleLayouts();
                    walk(where + QStringLiteral("/tab ") + tabs->tabText(page), root, cutsToo);
                }
            tabs->setCurrentIndex(current);
            settleLayouts();
        }
        if (cutsToo)
            for (const QString& cut : cutTexts(root))
                m_cut << where + QStringLiteral(": ") + cut;
        QList<QPointer<QWidget>> widgets{root};
        for (QWidget* widget : root->findChildren<QWidget*>())
            widgets << widget;
        for (const QPointer<QWidget>& widget : widgets) {
            if (!widget || (widget != root && !widget->isVisibleTo(root) && !qobject_cast<QMenu*>(widget)))
                continue;
            QStringList texts{widget->toolTip(), widget->accessibleName()};
            const QString name =
                where + u'/' + QLatin1String(widget->metaObject()->className()) + u'#' + widget->objectName();
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                texts << button->text();
                // The menu a button opens, filled as it opens.
                QMenu* opens = nullptr;
                if (auto* tool = qobject_cast<QToolButton*>(button))
                    opens = tool->menu();
                else if (auto* push = qobject_cast<QPushButton*>(button))
                    opens = push->menu();
                if (opens && !m_menus.contains(opens)) {
                    m_menus.insert(opens);
                    emit opens->aboutToShow();
                    commands(name + QStringLiteral("/menu"), opens->actions());
                }
                // What a screen reader says for it.
                QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(button);
                if (spoken && spoken->text(QAccessible::Name).trimmed().isEmpty())
                    m_nameless << name;
            }
            spokenName(name, widget);
            if (auto* label = qobject_cast<QLabel*>(widget))
                texts << label->text();
            // A field shows a built-in name in the language ("name in
            // context menu") and a number as the language writes numbers.
            if (auto* field = qobject_cast<QLineEdit*>(widget)) {
                texts << field->text();
                checkNumber(name, field->text());
            }
            // The interface languages' picker names each in its own language.
            if (auto* picker = qobject_cast<QComboBox*>(widget);
                picker && picker->objectName() != QLatin1String("app_custom_language"))
                for (int i = 0; i < picker->count(); ++i)
                    texts << picker->itemText(i);
            if (auto* tabs = qobject_cast<QTabBar*>(widget))
                for (int i = 0; i < tabs->count(); ++i)
                    texts << tabs->tabText(i);
            if (auto* view = qobject_cast<QAbstractItemView*>(widget))
                texts << cellTexts(view);
            // A column's title is never cut ("Hinzugefügt" in a column made
            // for "Added"): each section holds its title and the header's margins.
            if (auto* header = qobject_cast<QHeaderView*>(widget);
                header && cutsToo && header->isVisible() && header->orientation() == Qt::Horizontal)
                for (int section = 0; section < header->count(); ++section) {
                    const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
                    const int needs = header->fontMetrics().horizontalAdvance(title) +
                                      2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
                    if (!header->isSectionHidden(section) && header->sectionSize(section) > 0 &&
                        header->sectionSize(section) < needs)
                        m_cut << name + QStringLiteral(": the title \"") + title + QStringLiteral("\" is cut");
                }
            check(name, texts);
            commands(name, widget->actions());
        }
    }

    // What a screen reader says for a control a person works (a field, a
    // choice, a number, a slider): a name in words, never only the value it
    // shows ("Hardsub", "0,7", "14").
    void spokenName(const QString& where, QWidget* widget) {
        QString value;
        if (auto* choice = qobject_cast<QComboBox*>(widget))
            value = choice->currentText();
        else if (auto* number = qobject_cast<QAbstractSpinBox*>(widget))
            value = number->text();
        else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            // A choice's or a number's own line: the outer control is named.
            if (qobject_cast<QComboBox*>(widget->parentWidget()) ||
                qobject_cast<QAbstractSpinBox*>(widget->parentWidget()))
                return;
            value = field->text();
        } else if (!qobject_cast<QAbstractSlider*>(widget) || qobject_cast<QScrollBar*>(widget))
            return;
        if (!widget->isVisible() || !widget->isEnabled())
            return;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
        const QString said = spoken ? spoken->text(QAccessible::Name).trimmed() : QString();
        bool worded = false;
        for (const QChar c : said)
            worded = worded || c.isLetter();
        if (!worded || (!value.trimmed().isEmpty() && said == value.trimmed()))
            m_nameless << where + QStringLiteral(" (says \"") + said + QStringLiteral("\")");
    }

    // The entries of one menu or toolbar: each read, and two entries of
    // different commands (their names or, unnamed, their places) never read the same.
    void commands(const QString& where, const QList<QAction*>& actions) {
        QHash<QString, QString> byText;
        for (QAction* action : actions) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            check(where + u'/' + action->text(), {action->text(), action->toolTip()});
            checkWords(where + u'/' + action->text(), {action->text()});
            const QString text = plain(action->text());
            if (!text.isEmpty()) {
                const QString id =
                    action->objectName().isEmpty() ? QString::number(quintptr(action)) : action->objectName();
                if (byText.contains(text) && byText.value(text) != id)
                    m_same << where + QStringLiteral(": \"") + action->text() + QStringLiteral("\" twice");
                byText.insert(text, id);
            }
            if (QMenu* sub = action->menu(); sub && !m_menus.contains(sub)) {
                m_menus.insert(sub);
                emit sub->aboutToShow();
                commands(where + u'/' + action->text(), sub->actions());
            }
        }
    }

    // The headers and cells of a list or table, as far as a person scrolls.
    static QStringList cellTexts(QAbstractItemView* view) {
        QStringList texts;
        const QAbstractItemModel* model = view->model();
        if (!model || qobject_cast<const QFileSystemModel*>(model) || qobject_cast<QHeaderView*>(view))
            return texts;
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            texts << model->headerData(column, Qt::Horizontal).toString();
            for (int row = 0; row < std::min(model->rowCount(view->rootIndex()), 300); ++row)
                texts << model->index(row, column, view->rootIndex()).data().toString();
        }
        return texts;
    }

    // In German, French and Japanese (the languages whose every menu and
    // help text is checked word by word) a word of English left in a menu
    // entry or, while `m_wordsToo`, in any text.
    void checkWords(const QString& where, const QStringList& texts) {
        if (!QStringList{"de", "fr", "ja"}.contains(InterfaceLanguage::inForce()))
            return;
        for (const QString& text : texts) {
            QStringList english;
            for (const QString& word : wordsOf(text))
                if (m_englishWords.contains(word))
                    english << word;
            if (!english.isEmpty())
                m_words << where + QStringLiteral(": \"") + text + QStringLiteral("\" (") + english.join(u',') + u')';
        }
    }

    // A decimal number with the English point ("1.5", "0.7") where the
    // language writes another mark.
    void checkNumber(const QString& where, const QString& text) {
        static const QRegularExpression pointed(QStringLiteral("^-?[0-9]+\\.[0-9]+x?$"));
        if (QLocale().decimalPoint() != QLatin1String(".") && pointed.match(text.trimmed()).hasMatch())
            m_numbers << where + QStringLiteral(": ") + text;
    }

    // Key names as Qt's own menus write them in the language ("Strg+Umschalt+C",
    // "Ctrl+Maj+C"), never the English ones where those differ.
    void checkKeys(const QString& where, const QString& text) {
        for (const auto& [english, modifier] :
             {std::pair{"Ctrl+", Qt::ControlModifier}, std::pair{"Shift+", Qt::ShiftModifier},
              std::pair{"Alt+", Qt::AltModifier}}) {
            const QString local = QKeySequence(int(modifier) | int(Qt::Key_C)).toString(QKeySequence::NativeText);
            if (!local.startsWith(QLatin1String(english)) && text.contains(QLatin1String(english)))
                m_keys << where + QStringLiteral(": ") + text;
        }
    }

    // A bundled script as it is shown: its code line for line, and its
    // comments in the language, no line of an English comment left.
    void checkScript(const QString& where, const QString& bundled, const QString& shown) {
        const ScriptLines english = scriptLines(bundled);
        const ScriptLines lines = scriptLines(shown);
        EXPECT_EQ(lines.code, english.code) << where.toStdString() << ": the code changed";
        EXPECT_FALSE(lines.comments.isEmpty()) << where.toStdString() << ": the comments are gone";
        for (const QString& line : lines.comments)
            if (english.comments.contains(line))
                m_found << where + QStringLiteral(" (comment): ") + line;
        checkWords(where, lines.comments);
    }

    // A bundled example template as an editor loads it: its code as bundled
    // (the variant's, when it has one), its comments there and none English.
    void checkTemplate(const QString& where, const QString& bundled, const QString& shown) {
        const TemplateParts english = templateParts(bundled);
        const TemplateParts parts = templateParts(shown);
        EXPECT_EQ(parts.code, english.code) << where.toStdString() << ": the template changed";
        EXPECT_EQ(parts.comments.size(), english.comments.size()) << where.toStdString() << ": comments lost";
        for (const QString& text : parts.comments)
            if (english.comments.contains(text))
                m_found << where + QStringLiteral(" (comment): ") + text;
    }

    void check(const QString& where, const QStringList& texts) {
        if (m_wordsToo)
            checkWords(where, texts);
        for (const QString& text : texts) {
            checkKeys(where, text);
            checkNumber(where, text);
        }
        static const QRegularExpression internalName(QStringLiteral("^sys[-.][A-Za-z0-9]"));
        // The dictionary's sample translates into English in a Korean interface.
        const QString sampleTranslation = InterfaceLanguage::inForce() == QLatin1String("ko")
                                              ? plain(QStringLiteral("Hope to improve your productivity."))
                                              : QString();
        for (const QString& text : texts) {
            const QString shown = plain(text);
            if (!sampleTranslation.isEmpty() && shown == sampleTranslation)
                continue;
            // A name after its emoji or flag ("⛳ Reformat…", "🇩🇪 German").
            const QString named =
                !shown.isEmpty() && !shown.at(0).isLetterOrNumber() ? plain(shown.section(u' ', 1)) : QString();
            if ((!shown.isEmpty() && m_english.contains(shown)) || (!named.isEmpty() && m_english.contains(named)))
                m_found << where + QStringLiteral(": ") + text;
            if (internalName.match(shown).hasMatch())
                m_found << where + QStringLiteral(" (internal name): ") + text;
        }
    }

    // The editor of a project added by addTranscribedProject, once its tab is
    // there (none after a while).
    static ProjectEditorWin* openEditor(const QString& projectId) {
        const auto project = ObjectStore::object<RProject>(projectId);
        const auto task = ObjectStore::object<RTask>(projectId + QStringLiteral("-task"));
        if (!project || !task)
            return nullptr;
        session().editors().open(*project, *task, false, std::nullopt);
        ProjectEditorWin* editor = nullptr;
        const bool opened = QTest::qWaitFor(
            [&] {
                editor = qobject_cast<ProjectEditorWin*>(session().mainWindow().tabHost()->page(projectId));
                return editor != nullptr;
            },
            30000);
        return opened ? editor : nullptr;
    }

    // A shown widget of the kind, once there is one (none after a while).
    template <typename Shown> static Shown* shownOne() {
        Shown* shown = nullptr;
        const bool found = QTest::qWaitFor(
            [&] {
                for (QWidget* widget : QApplication::allWidgets())
                    if (auto* one = qobject_cast<Shown*>(widget); one && one->isVisible())
                        shown = one;
                return shown != nullptr;
            },
            15000);
        return found ? shown : nullptr;
    }

    // The editor's inspector showing the tab, and that tab's panel.
    template <typename Panel> static Panel* showInspector(TaskEditorViewModel& rows, InspectorViewObject tab) {
        rows.inspectorView = tab;
        emit rows.changed();
        return shownOne<Panel>();
    }

    QSet<QString> m_english = englishLeftOver();
    QSet<QString> m_englishWords = englishOnlyWords();
    bool m_wordsToo = false;
    QStringList m_words;
    QStringList m_numbers;
    QStringList m_keys;
    QStringList m_found;
    QStringList m_cut;
    QStringList m_same;
    QStringList m_nameless;
    QSet<QMenu*> m_menus;
    // The sets of tabs whose every page was walked.
    QSet<QTabWidget*> m_toured;
};

TEST_F(LanguageWalkLaunchTest, EveryWindowSpeaksTheLanguageWholeAndEachCommandReadsItsOwn) {
    const QString language = InterfaceLanguage::inForce();
    ASSERT_NE(language, QStringLiteral("en")) << "started in a translated language";
    ASSERT_GT(m_english.size(), 500);
    MainWin& main = session().mainWindow();
    main.resize(1400, 900);
    const QString projectId = addTranscribedProject(QStringLiteral("walk"));

    // The main window with the project's options column, the project on the
    // system recognizer (the longest model label, "System recognizer
    // (pocketsphinx)", and the language menu of its locales).
    EngineSelection::writeProject(projectId, [](RProject& p) { p.engine = TranscribeEngine::apple; });
    session().shell().setProjectOptionsSidebarShow(true);
    session().shell().setSelection({projectId});
    QApplication::processEvents();
    walk(QStringLiteral("main window"), &main, true);
    // The project list's model column shows its labels whole.
    auto* projects = main.findChild<QTableView*>(QStringLiteral("ProjectTable"));
    ASSERT_NE(projects, nullptr);
    const auto modelColumnFits = [&] {
        QApplication::processEvents();
        for (int row = 0; row < projects->model()->rowCount(); ++row) {
            const QModelIndex cell = projects->model()->index(row, ProjectListModel::model);
            if (projects->columnWidth(ProjectListModel::model) < projects->sizeHintForIndex(cell).width())
                return false;
        }
        return projects->model()->rowCount() > 0;
    };
    EXPECT_TRUE(QTest::qWaitFor(modelColumnFits, 5000))
        << language.toStdString() << ": the model column (" << projects->columnWidth(ProjectListModel::model)
        << " wide) cuts a label of its rows";

    // The folder monitor's panel with its tabs.
    main.bottomBar()->folderButton()->click();
    QApplication::processEvents();
    auto* monitor = main.findChild<PopupMonitorConfView*>();
    ASSERT_NE(monitor, nullptr);
    ASSERT_TRUE(monitor->isVisibleTo(&main));
    walk(QStringLiteral("folder monitor"), monitor, true);
    monitor->closeButton()->click();

    // The dictionary's samples read in the language.
    for (const RDict& entry : ObjectStore::objects<RDict>())
        if (entry.is_as_translate) {
            EXPECT_NE(entry.keyword, QStringLiteral("Hope to improve your productivity.")) << language.toStdString();
        }
    // The stored built-in records read in the language: the LLM roles as
    // stored (a launch in another language wrote them, as one in English
    // writes them here before this one), the scripts and templates as shown.
    {
        TextCatalogue english(QStringLiteral("quillon"));
        english.useLanguage(QStringLiteral("en"));
        RLLMRole earlier;
        earlier.roleKey = QStringLiteral("walk-earlier-launch");
        earlier.name = QStringLiteral("📋 ") + english.text(QStringLiteral("textEasyRead"));
        earlier.memo = english.text(QStringLiteral("textImproveTheReadabilityOfTheLargeBlockOfText"));
        ObjectStore::write([&](WriteTxn& txn) { txn.add(earlier); });
        session().llm().global().installBuiltInRoles();
        for (const RLLMRole& role : ObjectStore::objects<RLLMRole>())
            check(QStringLiteral("stored role ") + role.roleKey, {role.name, role.memo, role.instructions});
        for (const RJs& script : ObjectStore::objects<RJs>())
            check(QStringLiteral("stored script ") + script.id, {script.displayName(), script.menuTitle()});
        for (const RTemplate& stored : ObjectStore::objects<RTemplate>())
            check(QStringLiteral("stored template ") + stored.id, {stored.displayName()});
    }

    // Every pane of the preferences, the languages and About among them.
    for (const PrefPane& pane : session().desktop().prefs().panes().panes()) {
        session().desktop().prefs().open(pane.id);
        QApplication::processEvents();
        auto* prefs = qobject_cast<PrefWinNew*>(main.tabHost()->page(QStringLiteral("preferences")));
        ASSERT_NE(prefs, nullptr) << pane.id.toStdString();
        walk(QStringLiteral("preferences/") + pane.id, prefs, true);
    }

    // A project's editor with its toolbars, and the rows' menu.
    ProjectEditorWin* editor = openEditor(projectId);
    ASSERT_NE(editor, nullptr);
    QApplication::processEvents();
    walk(QStringLiteral("editor"), editor, false);
    TaskEditorViewModel* rows = editor->session().taskEditor();
    ASSERT_NE(rows, nullptr);
    rows->setStSelection({rows->subtitles().first().id});
    QMenu rowsMenu;
    TableRightContextMenu::fill(&rowsMenu, TableRightContextMenu::plan(*rows, ContextMenuEnvironment::read()));
    walk(QStringLiteral("rows menu"), &rowsMenu, false);
    commands(QStringLiteral("rows menu"), rowsMenu.actions());

    // The burn window, and the inspector's export panel.
    rows->isVideo = true;
    rows->services().neighbours.openVideoExport(*rows, false);
    QApplication::processEvents();
    BurnWin* burn = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<BurnWin*>(widget); win && win->isVisible())
            burn = win;
    ASSERT_NE(burn, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(burn, kWindowWaitMs));
    walk(QStringLiteral("burn window"), burn, true);
    burn->close();
    walk(QStringLiteral("export panel"), showInspector<QuickExportView>(*rows, InspectorViewObject::export_), true);

    // The inspector's subtitle style and kits tabs.
    walk(QStringLiteral("style tab"), showInspector<QuickSubtitleView>(*rows, InspectorViewObject::subtitleStyle),
         false);
    QuickKitsView* kits = showInspector<QuickKitsView>(*rows, InspectorViewObject::kits);
    walk(QStringLiteral("kits tab"), kits, false);
    // The kits window its hammer opens, every column holding its title.
    ASSERT_NE(kits, nullptr);
    kits->hammerButton()->click();
    KitsWin* kitsWindow = shownOne<KitsWin>();
    walk(QStringLiteral("kits window"), kitsWindow, true);
    // Each kit's name shows whole in its field, the built-in ones in the language.
    for (QLineEdit* name : kitsWindow->findChildren<QLineEdit*>(QStringLiteral("kitName")))
        if (textOverflows(name))
            m_cut << QStringLiteral("kits window: the name \"%1\" is cut at its column's edge").arg(name->text());
    // and each description whole in its box, without scrolling it.
    for (QPlainTextEdit* desc : kitsWindow->findChildren<QPlainTextEdit*>(QStringLiteral("kitDescription")))
        if (desc->verticalScrollBar()->maximum() > 0)
            m_cut << QStringLiteral("kits window: the description \"%1\" scrolls in its box").arg(desc->toPlainText());
    kitsWindow->close();

    // The templates window with its help column; a tab is named by its
    // template's name or number, never by its key.
    // Its help is read word by word: no English word outside the template
    // language's own names, in the labels, the examples and the menus.
    rows->services().neighbours.openTemplateEditor(*rows);
    m_wordsToo = true;
    walk(QStringLiteral("templates"), shownOne<TemplateConfWin>(), false);
    m_wordsToo = false;
    for (const HelpExample& example : TemplateTipsView::examples())
        checkWords(QStringLiteral("template help example ") + example.code.left(40), {example.title, example.shown});
    for (const HelpText& piece : TemplateTipsView::texts())
        check(QStringLiteral("template help text ") + piece.key, {piece.text});
    // Its examples menu holds two entries of one title on purpose: the bundled
    // FCPXML template and the 30 fps example.
    m_same.removeIf([](const QString& same) { return same.contains(QLatin1String("(.fcpxml fps 30)")); });

    // The script editor, its fields naming the built-in scripts.
    rows->services().neighbours.openScriptEditor(*rows);
    BatchJsConfWin* scripts = shownOne<BatchJsConfWin>();
    walk(QStringLiteral("scripts"), scripts, false);
    // Each script's page, its name field showing the script's name from its start.
    auto* pages = scripts ? scripts->findChild<QTabWidget*>() : nullptr;
    ASSERT_NE(pages, nullptr);
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        walk(QStringLiteral("scripts page ") + pages->tabText(page), pages->currentWidget(), true);
    }
    pages->setCurrentIndex(0);
    // The built-in scripts' code as their pages show it, and the examples as
    // their menu loads them: comments in the language, code as bundled; and
    // opening the pages stored nothing.
    int builtIns = 0;
    for (const RJs& script : ObjectStore::objects<RJs>()) {
        const std::optional<QString> bundled = JsDBHelper::builtInScript(script.id);
        if (!bundled)
            continue;
        ++builtIns;
        EXPECT_EQ(script.content, *bundled) << script.id.toStdString();
        BatchJsView* page = scripts->page(script.id);
        ASSERT_NE(page, nullptr) << script.id.toStdString();
        checkScript(QStringLiteral("script ") + script.id, *bundled, page->codeView().text());
    }
    EXPECT_EQ(builtIns, 4) << "the library and three processors";
    for (const ScriptExample& example : scriptExampleMenu()) {
        if (example.resource.isEmpty())
            continue;
        QFile file(QStringLiteral(":/scripts/") + example.resource + QStringLiteral(".js"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << example.resource.toStdString();
        checkScript(QStringLiteral("script example ") + example.resource, QString::fromUtf8(file.readAll()),
                    BatchJsViewModel::loadExampleText(example.resource).value_or(QString()));
    }

    // The example templates as the template editor's examples menu and the
    // text mode's menu load them: comments in the language, template as bundled.
    int commentedExamples = 0;
    const auto checkExample = [&](const QString& where, const QString& resource, const QString& bundled,
                                  const QString& shown) {
        ASSERT_FALSE(bundled.isEmpty()) << resource.toStdString();
        if (!templateParts(bundled).comments.isEmpty())
            ++commentedExamples;
        checkTemplate(where + resource, bundled, shown);
    };
    for (const TemplateExampleEntry& entry : templateExampleMenu())
        for (const TemplateExample& example :
             entry.entries.isEmpty() ? QList<TemplateExample>{entry.example} : entry.entries) {
            if (example.resource.isEmpty())
                continue;
            QString bundled = TemplateViewModel::loadExampleText(example.resource).value_or(QString());
            if (example.mode == 1 || example.mode == 2)
                for (const QString& filter : {QStringLiteral("escXML"), QStringLiteral("fcpxml")})
                    bundled.replace(QStringLiteral(">{{ st.text|%1 }}<").arg(filter),
                                    (example.mode == 1 ? QStringLiteral(">{{ st.text1|%1 }}<")
                                                       : QStringLiteral(">{{ st.textWithTranslate|%1 }}<"))
                                        .arg(filter));
            checkExample(QStringLiteral("template example %1 ").arg(example.mode), example.resource, bundled,
                         TemplateViewModel::exampleText(example.resource, example.mode).value_or(QString()));
        }
    for (int index = 0; index < TaskTextResult::exampleCount; ++index) {
        const QString resource = TaskTextResult::exampleResourceName(index);
        checkExample(QStringLiteral("text mode example "), resource,
                     TaskTextResult::loadBundledTemplateText(resource).value_or(QString()),
                     TaskTextResult::exampleTemplateText(index).value_or(QString()));
    }
    EXPECT_GE(commentedExamples, 40) << "the commented examples, the Final Cut Pro ones three times";

    // The editor in text mode, with the bar over its text.
    rows->services().neighbours.toggleTextResultView(*rows);
    QApplication::processEvents();
    walk(QStringLiteral("text mode"), editor, false);
    rows->services().neighbours.toggleTextResultView(*rows);

    // A live editor with its options column.
    const qsizetype liveBefore = ObjectStore::count<RProject>();
    session().shell().createNamedLiveProject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ObjectStore::count<RProject>() > liveBefore; }, 30000));
    RProject live;
    for (const RProject& p : ObjectStore::objects<RProject>())
        if (p.fileKind == ProjectFileKind::stream && p.state != ProjectState::deleted)
            live = p;
    StreamProjectEditorWin* liveEditor = session().liveEditor().open(live);
    ASSERT_NE(liveEditor, nullptr);
    QApplication::processEvents();
    walk(QStringLiteral("live editor"), liveEditor, true);

    // Qt's file dialog over a folder of a person's files: its labels from
    // Qt's tables or ours, its sizes, dates and kinds in the language, each
    // column as wide as its texts.
    QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("Ordner mit Lücke it's XXXXXX")));
    ASSERT_TRUE(folder.isValid());
    const QString note = folder.filePath(QStringLiteral("Notizen für Zoë's Treffen.txt"));
    {
        QFile file(note);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(338, 'a'));
    }
    QDir(folder.path()).mkdir(QStringLiteral("Unterordner"));
    QFileDialog dialog(&main, QString(), folder.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, kWindowWaitMs));
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(details, nullptr);
    QModelIndex noteRow;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QApplication::processEvents();
            const QAbstractItemModel* shown = details->model();
            for (int row = 0; shown && row < shown->rowCount(details->rootIndex()); ++row)
                if (shown->index(row, 0, details->rootIndex()).data().toString() == QFileInfo(note).fileName())
                    noteRow = shown->index(row, 0, details->rootIndex());
            return noteRow.isValid();
        },
        15000));
    const QString size = noteRow.siblingAtColumn(1).data().toString();
    EXPECT_EQ(size, QLocale().formattedDataSize(338)) << language.toStdString();
    EXPECT_EQ(noteRow.siblingAtColumn(3).data().toString(),
              QLocale().toString(QFileInfo(note).lastModified(), QLocale::ShortFormat))
        << language.toStdString();
    if (QStringList{"de", "fr", "ja"}.contains(language)) {
        EXPECT_NE(noteRow.siblingAtColumn(2).data().toString(), QStringLiteral("plain text document"));
        EXPECT_NE(size, QStringLiteral("338 bytes"));
    }
    QApplication::processEvents();
    for (int column = 1; column <= 3; ++column)
        EXPECT_GE(details->header()->sectionSize(column),
                  std::max(details->sizeHintForIndex(noteRow.siblingAtColumn(column)).width(),
                           details->header()->sectionSizeHint(column)))
            << language.toStdString() << ": the file dialog's column " << column << " cuts its texts";
    walk(QStringLiteral("file dialog"), &dialog, false);
    dialog.close();

    EXPECT_TRUE(m_found.isEmpty()) << language.toStdString() << ": English texts on screen:\n  "
                                   << m_found.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(m_words.isEmpty()) << language.toStdString() << ": English words in menus and help:\n  "
                                   << m_words.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(m_numbers.isEmpty()) << language.toStdString() << ": numbers with the English decimal point:\n  "
                                     << m_numbers.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(m_keys.isEmpty()) << language.toStdString() << ": key names in English:\n  "
                                  << m_keys.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(m_cut.isEmpty()) << language.toStdString() << ": texts cut short:\n  "
                                 << m_cut.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(m_nameless.isEmpty()) << language.toStdString() << ": controls a screen reader cannot name:\n  "
                                      << m_nameless.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(m_same.isEmpty()) << language.toStdString() << ": different commands that read the same:\n  "
                                  << m_same.join(QStringLiteral("\n  ")).toStdString();
}

// A built-in script the person edited is theirs: the script editor shows it
// again as they wrote it, their comments in whatever language they wrote them
// (the bundled English ones among them); one saved without an edit stays the
// bundled script and goes on showing its comments in the language.
TEST_F(LanguageWalkLaunchTest, AnEditedBuiltInScriptKeepsThePersonsComments) {
    const QString language = InterfaceLanguage::inForce();
    MainWin& main = session().mainWindow();
    ProjectEditorWin* editor = openEditor(addTranscribedProject(QStringLiteral("own scripts")));
    ASSERT_NE(editor, nullptr);
    TaskEditorViewModel* rows = editor->session().taskEditor();
    ASSERT_NE(rows, nullptr);
    QPointer<BatchJsConfWin> scripts;
    const auto shown = [&](const char* id) { return scripts->page(QLatin1String(id))->codeView().text(); };
    // The script editor with the three processors' code in their views.
    const auto openScripts = [&] {
        rows->services().neighbours.openScriptEditor(*rows);
        scripts = shownOne<BatchJsConfWin>();
        return scripts && QTest::qWaitFor(
                              [&] {
                                  QApplication::processEvents();
                                  for (const char* id : {"sys-1", "sys-2", "sys-3"})
                                      if (!scripts->page(QLatin1String(id)) || shown(id).isEmpty())
                                          return false;
                                  return true;
                              },
                              15000);
    };
    ASSERT_TRUE(openScripts());
    const auto bundled = [](const char* id) {
        return JsDBHelper::builtInScript(QLatin1String(id)).value_or(QString());
    };
    // A comment of the person's own, in a language other than the interface's.
    const QString own = language == QLatin1String("ja") ? QStringLiteral("// Meine Fassung, nur für Interviews.")
                                                        : QStringLiteral("// 自分用：インタビュー向けに調整。");
    struct Edit {
        const char* id;
        const char* what;
        QString text; // none: Save without an edit
    };
    const QList<Edit> edits{
        {"sys-1", "the bundled English comments kept, a line of code changed",
         QString(bundled("sys-1"))
             .replace(QStringLiteral("row.markNeedFix = true;"), QStringLiteral("row.markDeleted = true;"))},
        {"sys-2", "the shown comments kept and one of the person's own added",
         own + QStringLiteral("\n") + shown("sys-2")},
        {"sys-3", "saved unchanged", QString()},
    };
    ASSERT_NE(edits.at(0).text, bundled("sys-1"));
    const QString unchangedShown = shown("sys-3");
    ASSERT_NE(unchangedShown, bundled("sys-3")) << "shown in the language";
    for (const Edit& edit : edits) {
        BatchJsView* page = scripts->page(QLatin1String(edit.id));
        if (edit.text.isNull())
            page->findChild<QPushButton*>(QStringLiteral("save"))->click();
        else
            emit page->codeView().textEdited(edit.text);
    }

    // The script editor opened anew shows what the store holds.
    main.tabHost()->closePage(scripts->property("pageKey").toString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(scripts.isNull());
    ASSERT_TRUE(openScripts());
    for (const Edit& edit : edits) {
        SCOPED_TRACE(std::string(edit.id) + ": " + edit.what);
        ASSERT_NE(scripts->page(QLatin1String(edit.id)), nullptr);
        const QString stored = ObjectStore::object<RJs>(QLatin1String(edit.id))->content;
        if (edit.text.isNull()) {
            EXPECT_EQ(stored, bundled(edit.id));
            EXPECT_EQ(shown(edit.id), unchangedShown);
        } else {
            EXPECT_EQ(stored, edit.text);
            EXPECT_EQ(shown(edit.id), edit.text);
        }
    }

    // The bundled scripts again, for the tests after this one.
    main.tabHost()->closePage(scripts->property("pageKey").toString());
    ObjectStore::write([&](WriteTxn& txn) {
        for (const Edit& edit : edits)
            txn.setFields<RJs>(QLatin1String(edit.id), {WriteTxn::assign(&RJs::content, bundled(edit.id))});
    });
}

// Media that cannot become a project's audio (an empty file, a text named as
// a video) is told in the interface language, with the reason in its words,
// as a failure under the error icon; the project's row keeps the same words.
TEST_F(LanguageWalkLaunchTest, WhyMediaCannotBeReadIsToldInTheLanguageAsAFailure) {
    const QString language = InterfaceLanguage::inForce();
    MediaFixtures media;
    const QString empty = media.path(QStringLiteral("leer l'été.mp3"));
    const QString notMedia = media.path(QStringLiteral("Übung l'été.mp4"));
    for (const auto& [path, bytes] : {std::pair{empty, QByteArray()}, std::pair{notMedia, QByteArray(512, char(7))}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const QHash<QString, QString> reasons{
        {empty, Texts::textTheFileIsEmpty1().arg(QFileInfo(empty).fileName())},
        {notMedia, Texts::textNotAMediaFileOrTheFileIsDamaged1().arg(QFileInfo(notMedia).fileName())}};

    ModalCloser closer(true);
    QList<AlertStyle> styles;
    closer.setInspector([&](QWidget* modal) {
        if (auto* alert = qobject_cast<VelkAlert*>(modal))
            styles << alert->alertStyle();
    });
    session().open({QUrl::fromLocalFile(empty), QUrl::fromLocalFile(notMedia)});
    const auto told = [&] { return closer.alertTexts().join(u'|'); };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return told().contains(reasons.value(empty)) && told().contains(reasons.value(notMedia)); }, 60000))
        << language.toStdString() << ": " << told().toStdString();
    ASSERT_EQ(styles.size(), closer.alertTexts().size());
    for (qsizetype i = 0; i < styles.size(); ++i)
        EXPECT_EQ(styles.at(i), AlertStyle::critical) << closer.alertTexts().at(i).toStdString();

    for (const QString& path : {empty, notMedia}) {
        const auto project = ObjectStore::first<RProject>(
            Query().where(QStringLiteral("fileUrl"), QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)));
        ASSERT_TRUE(project && project->errMsg) << path.toStdString();
        EXPECT_TRUE(project->errMsg->contains(reasons.value(path))) << project->errMsg->toStdString();
    }
    m_wordsToo = true;
    check(QStringLiteral("media failure alert"), closer.alertTexts());
    EXPECT_TRUE(m_words.isEmpty()) << language.toStdString() << ": English words in the alert:\n  "
                                   << m_words.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(m_found.isEmpty()) << language.toStdString() << ": English texts in the alert:\n  "
                                   << m_found.join(QStringLiteral("\n  ")).toStdString();
}

// Every kind of error the program gets from the system and its libraries
// (errno values, libav's, the sound server's and the mail client's codes) is
// worded in the interface language, whichever code comes.
TEST_F(LanguageWalkLaunchTest, EveryErrorKindOfTheSystemAndItsLibrariesIsWordedInTheLanguage) {
    const QString language = InterfaceLanguage::inForce();
    QStringList texts;
    for (int error : FileWrite::knownErrnos())
        texts << FileWrite::errnoInWords(error);
    for (int code : libavErrorKinds())
        texts << libavErrorText(code);
    for (int code : pulseErrorCodes())
        texts << pulseErrorInWords(code);
    for (int code = 1; code < CURL_LAST; ++code)
        texts << SmtpClient::curlErrorInWords(code);
    texts.removeDuplicates();
    m_wordsToo = true;
    check(QStringLiteral("error kinds"), texts);
    EXPECT_TRUE(m_words.isEmpty()) << language.toStdString() << ": English words in the reasons:\n  "
                                   << m_words.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(m_found.isEmpty()) << language.toStdString() << ": English reasons:\n  "
                                   << m_found.join(QStringLiteral("\n  ")).toStdString();
}

} // namespace
