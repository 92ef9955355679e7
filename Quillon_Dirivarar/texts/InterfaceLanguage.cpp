// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/InterfaceLanguage.h"

#include "texts/QtDialogsLocale.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/TextCatalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// Names the interface languages, matches platform language tags to them and puts a chosen one in
// force. InterfaceLanguage::install resolves the choice to a catalogue code, hands it to the
// application's and the kit's catalogues, sets the default locale and then exchanges the
// translation of Qt's dialogs. Two translators take part: one that fills gaps, installed once and
// kept, and one for the language, held in a function-local static and dropped or replaced on each
// call. The functions for names, tags and the menu leave the language in force alone.
struct Names {
    const char* description;
    const char* native;
};

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// MLang gains a case. The empty pair at the end answers a value outside the listed cases.
Names names(MLang language) {
    switch (language) {
    // The native name can be null because nativeName answers for `system` with the kit's text
    // before it looks here.
    case MLang::system:
        return {"System", nullptr};
    case MLang::english:
        return {"English", "English"};
    case MLang::chinese:
        return {"Chinese, Simplified", "简体中文"};
    case MLang::traditional:
        return {"Chinese, Traditional", "繁體中文"};
    case MLang::korean:
        return {"Korean", "한국어"};
    case MLang::japan:
        return {"Japanese", "日本語"};
    case MLang::french:
        return {"French", "Français"};
    case MLang::german:
        return {"German", "Deutsch"};
    case MLang::spanish:
        return {"Spanish", "Español"};
    case MLang::turkish:
        return {"Turkish", "Türkçe"};
    case MLang::italian:
        return {"Italian", "Italiano"};
    case MLang::dutch:
        return {"Dutch", "Nederlands"};
    case MLang::portuguese:
        return {"Portuguese", "Português"};
    case MLang::polish:
        return {"Polish", "Polski"};
    case MLang::thai:
        return {"Thai", "ไทย"};
    case MLang::ukrainian:
        return {"Ukrainian", "Українська"};
    case MLang::vietnamese:
        return {"Vietnamese", "Tiếng Việt"};
    case MLang::swedish:
        return {"Swedish", "Svenska"};
    case MLang::finnish:
        return {"Finnish", "Suomi"};
    case MLang::indonesian:
        return {"Indonesian", "Bahasa Indonesia"};
    case MLang::norwegian:
        return {"Norwegian", "Norsk"};
    }
    return {"", ""};
}

// What Qt's translations leave out: the names its file dialog gives a folder,
// a drive or a link in the Kind column in every language but German, and the
// whole file dialog and the standard buttons in the languages Qt has no table
// for (Swedish, Norwegian Bokmål, Thai, Vietnamese, Indonesian). These come
// from the application's and the kit's tables. Installed before Qt's own
// translation, so Qt's answer, where it has one, comes first.
class QtGapsTranslator : public QTranslator {
public:
    // Searches the table for an exact pair of context and source text. The ampersand of a shortcut
    // counts as part of the text, which is why "&Open" and "Open" have a row each.
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        static const struct {
            const char* context;
            const char* source;
            const char* key;
        } gaps[] = {
            {"QAbstractFileIconProvider", "Folder", "sysFolder"},
            {"QAbstractFileIconProvider", "File Folder", "sysFolder"},
            {"QAbstractFileIconProvider", "File", "sysFile"},
            {"QAbstractFileIconProvider", "Unknown", "sysUnknown"},
            {"QAbstractFileIconProvider", "Drive", "textDrive"},
            {"QAbstractFileIconProvider", "Shortcut", "textSymbolicLink"},
            {"QAbstractFileIconProvider", "Alias", "textSymbolicLink"},
            {"QFileDialog", "Look in:", "textLookIn"},
            {"QFileDialog", "File &name:", "textFileName"},
            {"QFileDialog", "Files of type:", "textFilesOfType"},
            {"QFileDialog", "&Open", "sysOpen"},
            {"QFileDialog", "Open", "sysOpen"},
            {"QFileDialog", "&Save", "sysSave"},
            {"QFileDialog", "&Choose", "textChoose"},
            {"QFileDialog", "Back", "sysBack"},
            {"QFileDialog", "Forward", "textForward"},
            {"QFileDialog", "Parent Directory", "textParentDirectory"},
            {"QFileDialog", "Create New Folder", "textCreateNewFolder"},
            {"QFileDialog", "New Folder", "textNewFolder"},
            {"QFileDialog", "&New Folder", "textNewFolder"},
            {"QFileDialog", "List View", "textListView"},
            {"QFileDialog", "Detail View", "textDetailView"},
            {"QFileDialog", "Files", "sysFiles"},
            {"QFileDialog", "Sidebar", "sysSidebar"},
            {"QFileDialog", "All Files (*)", "textAllFiles"},
            {"QFileDialog", "All files (*)", "textAllFiles"},
            {"QFileDialog", "Directory:", "textDirectory"},
            {"QFileDialog", "Recent Places", "textRecentPlaces"},
            {"QFileDialog", "Save As", "textSaveAs"},
            {"QFileDialog", "Show &hidden files", "textShowHiddenFiles"},
            {"QFileDialog", "&Rename", "sysRename"},
            {"QFileDialog", "&Delete", "sysDelete"},
            {"QFileSystemModel", "Name", "sysName"},
            {"QFileSystemModel", "Size", "sysSize"},
            {"QFileSystemModel", "Type", "sysType"},
            {"QFileSystemModel", "Kind", "sysType"},
            {"QFileSystemModel", "Date Modified", "textDateModified"},
            {"QFileSystemModel", "Computer", "textComputer"},
            {"QFileSystemModel", "My Computer", "textComputer"},
            {"QPlatformTheme", "OK", "sysOK"},
            {"QPlatformTheme", "Save", "sysSave"},
            {"QPlatformTheme", "Open", "sysOpen"},
            {"QPlatformTheme", "Cancel", "sysCancel"},
            {"QPlatformTheme", "Close", "sysClose"},
            {"QPlatformTheme", "Apply", "sysApply"},
            {"QPlatformTheme", "Reset", "sysReset"},
            {"QPlatformTheme", "Help", "sysHelp"},
            {"QPlatformTheme", "Discard", "textDiscard"},
            {"QPlatformTheme", "&Yes", "sysYes"},
            {"QPlatformTheme", "&No", "textNo"},
            {"QPlatformTheme", "Ignore", "sysIgnore"},
        };
        for (const auto& gap : gaps)
            if (qstrcmp(context, gap.context) == 0 && qstrcmp(source, gap.source) == 0) {
                const QString key = QString::fromLatin1(gap.key);
                // The prefix of the key chooses the table, so a new row has to keep to it:
                // "sysFolder" is read from the kit, "textDrive" from the application. The text is
                // looked up at each call and not stored here.
                return key.startsWith(QLatin1String("sys")) ? MText::text(key) : Texts::localizedText(key);
            }
        // A null string tells Qt that this translator has no entry, and Qt then goes on to the
        // next translator or to the source text.
        return {};
    }
    // QTranslator calls itself empty while no file is loaded, and installTranslator reports
    // failure for an empty one. The texts here come from code, so the answer has to be false.
    bool isEmpty() const override { return false; }
};

// Qt's translation of its own dialogs, installed for the language in force.
// Qt has no table of its own for European Portuguese: the Brazilian one reads
// far better there than English.
std::unique_ptr<QTranslator>& qtTranslator() {
    // Owns the language's translator, since QCoreApplication keeps just a plain pointer to it.
    // Null while no Qt table is installed.
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void installQtTranslation(const QString& language) {
    // Translators are registered with the application object. Returning ahead of the statics below
    // lets a later call, made once the application exists, still install the gaps translator.
    if (!QCoreApplication::instance())
        return;
    static QtGapsTranslator gaps;
    // The initialiser of a static runs once, so further calls do not register the same translator
    // again.
    static const bool gapsInstalled = QCoreApplication::installTranslator(&gaps);
    Q_UNUSED(gapsInstalled);
    auto& installed = qtTranslator();
    // Done before the return below, so that a change to the development language also drops the
    // table of the earlier one.
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (language == QLatin1String(TextCatalogue::developmentLanguage))
        return;
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Loading by locale tries the file names of the locale's languages in turn, so "de" can be
    // served by qtbase_de. The Brazilian file is tried after that has failed, and just for codes
    // starting with "pt".
    const bool loaded =
        translator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"), folder) ||
        (language.startsWith(QLatin1String("pt")) && translator->load(QStringLiteral("qtbase_pt_BR"), folder));
    // Ownership moves to the static once the install has succeeded. Otherwise the local pointer
    // deletes the translator on return and the static stays null.
    if (loaded && QCoreApplication::installTranslator(translator.get()))
        installed = std::move(translator);
}

} // namespace

QString description(MLang language) {
    return QString::fromUtf8(names(language).description);
}

QString nativeName(MLang language) {
    if (language == MLang::system)
        return MText::sysSystem();
    return QString::fromUtf8(names(language).native);
}

// Goes from the exact tag to looser matches, and the order matters: "zh-Hant" has to be tried
// whole, because its first two characters no longer tell the script.
std::optional<MLang> interfaceLanguageFor(const QString& platformLanguage) {
    if (auto exact = enumFromCode<MLang>(platformLanguage))
        return exact;
    const QString prefix = platformLanguage.left(2);
    if (auto byPrefix = enumFromCode<MLang>(prefix))
        return byPrefix;
    if (prefix == QLatin1String("zh")) {
        // The marks are searched for anywhere in the tag and with their case, so the separator
        // does not matter: "zh-TW" and "zh_TW" both give traditional.
        for (const char* traditionalMark : {"Hant", "TW", "HK", "MO"})
            if (platformLanguage.contains(QLatin1String(traditionalMark)))
                return MLang::traditional;
        return MLang::chinese;
    }
    if (prefix == QLatin1String("pt"))
        return MLang::portuguese;
    if (prefix == QLatin1String("nb") || prefix == QLatin1String("no"))
        return MLang::norwegian;
    return std::nullopt;
}

// Later entries are not tried when the first one matches no case: "ar" followed by "de" gives
// none.
std::optional<MLang> currentInterfaceLanguage(const QStringList& preferredLanguages) {
    return interfaceLanguageFor(preferredLanguages.isEmpty() ? QStringLiteral("en") : preferredLanguages.first());
}

QList<MLang> interfaceLanguageMenuList(std::optional<MLang> current) {
    QList<MLang> list{MLang::system};
    if (current && *current != MLang::system)
        list << *current;
    // With german as the current language the list already holds `system` and german, and the
    // check keeps both from appearing twice.
    for (MLang language : allCases<MLang>())
        if (!list.contains(language))
            list << language;
    return list;
}

namespace InterfaceLanguage {

QString catalogueLanguage(MLang choice, const QStringList& systemLanguages) {
    if (choice == MLang::system)
        choice = currentInterfaceLanguage(systemLanguages).value_or(MLang::english);
    // The tag lookup can return any case, `system` included, so the resolved value is checked
    // again. The code returned is therefore that of an actual language.
    if (choice == MLang::system)
        choice = MLang::english;
    return storedCode(choice);
}

QString install(MLang choice, const QStringList& systemLanguages) {
    const QString language = catalogueLanguage(choice, systemLanguages);
    // Both catalogues are switched before the Qt translation is installed: installing a translator
    // makes Qt send a language change, and the gaps translator reads its texts from these
    // catalogues.
    const QString inForce = Texts::catalogue().useLanguage(language);
    MText::catalogue().useLanguage(language);
    // Follows the catalogue's answer and not the requested code, so that numbers and dates go with
    // the application's texts should the two differ.
    QLocale::setDefault(localeFor(inForce));
    installQtTranslation(language);
    QtDialogsLocale::follow();
    return inForce;
}

QLocale localeFor(const QString& catalogueLanguage) {
    const QLocale system = QLocale::system();
    // Replacing works in place, so it is done on a copy: "zh-Hans" becomes "zh_Hans".
    const QLocale chosen(QString(catalogueLanguage).replace(u'-', u'_'));
    // An English interface on the C locale stays on it.
    if (system.language() == QLocale::C && chosen.language() == QLocale::English)
        return system;
    // The system's region where it speaks the language ("de_CH" for German).
    // Not the system locale itself: with LANG=C.UTF-8 and LANGUAGE=de it is
    // named German but writes numbers as C does.
    if (system.language() == chosen.language()) {
        // Language and script come from the choice and the territory alone from the system, so
        // simplified Chinese does not turn traditional through the system's own script.
        const QLocale regional(chosen.language(), chosen.script(), system.territory());
        // QLocale falls back to another locale when it has no data for a combination. The result
        // is compared with the request, and on a difference the language's own default region is
        // used.
        if (regional.language() == chosen.language() && regional.script() == chosen.script())
            return regional;
    }
    return chosen;
}

QString inForce() {
    return Texts::catalogue().language();
}

} // namespace InterfaceLanguage
