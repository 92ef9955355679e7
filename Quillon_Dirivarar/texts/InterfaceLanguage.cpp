// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/InterfaceLanguage.h"

#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/TextCatalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

struct Names {
    const char* description;
    const char* native;
};

Names names(MLang language) {
    switch (language) {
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
        return {"Vietnamese", "Việt Nam"};
    case MLang::swedish:
        return {"Swedish", "Svenska"};
    case MLang::finnish:
        return {"Finnish", "Suomi"};
    case MLang::indonesian:
        return {"Indonesian", "Indonesia"};
    case MLang::norwegian:
        return {"Norwegian", "Norsk"};
    }
    return {"", ""};
}

// Qt's translations leave out the names its file dialog gives a folder, a
// drive or a link in the Kind column (only the German table has them): those
// come from the application's tables. Installed before Qt's own translation,
// so Qt's answer, where it has one, comes first.
class QtGapsTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        static const struct {
            const char* source;
            const char* key;
            bool kit;
        } gaps[] = {
            {"Folder", "sysFolder", true},
            {"File Folder", "sysFolder", true},
            {"File", "sysFile", true},
            {"Unknown", "sysUnknown", true},
            {"Drive", "textDrive", false},
            {"Shortcut", "textSymbolicLink", false},
            {"Alias", "textSymbolicLink", false},
        };
        for (const auto& gap : gaps)
            if (qstrcmp(source, gap.source) == 0) {
                const QString key = QString::fromLatin1(gap.key);
                return gap.kit ? MText::text(key) : Texts::localizedText(key);
            }
        return {};
    }
    bool isEmpty() const override { return false; }
};

// Qt's translation of its own dialogs, installed for the language in force.
// The "qt" catalogue gathers Qt's modules' tables (and is the only table of
// a few languages, Swedish and European Portuguese among them).
std::unique_ptr<QTranslator>& qtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void installQtTranslation(const QString& language) {
    if (!QCoreApplication::instance())
        return;
    static QtGapsTranslator gaps;
    static const bool gapsInstalled = QCoreApplication::installTranslator(&gaps);
    Q_UNUSED(gapsInstalled);
    auto& installed = qtTranslator();
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (language == QLatin1String(TextCatalogue::developmentLanguage))
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QLocale(language), QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator.get()))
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

std::optional<MLang> interfaceLanguageFor(const QString& platformLanguage) {
    if (auto exact = enumFromCode<MLang>(platformLanguage))
        return exact;
    const QString prefix = platformLanguage.left(2);
    if (auto byPrefix = enumFromCode<MLang>(prefix))
        return byPrefix;
    if (prefix == QLatin1String("zh")) {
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

std::optional<MLang> currentInterfaceLanguage(const QStringList& preferredLanguages) {
    return interfaceLanguageFor(preferredLanguages.isEmpty() ? QStringLiteral("en") : preferredLanguages.first());
}

QList<MLang> interfaceLanguageMenuList(std::optional<MLang> current) {
    QList<MLang> list{MLang::system};
    if (current && *current != MLang::system)
        list << *current;
    for (MLang language : allCases<MLang>())
        if (!list.contains(language))
            list << language;
    return list;
}

namespace InterfaceLanguage {

QString catalogueLanguage(MLang choice, const QStringList& systemLanguages) {
    if (choice == MLang::system)
        choice = currentInterfaceLanguage(systemLanguages).value_or(MLang::english);
    if (choice == MLang::system)
        choice = MLang::english;
    return storedCode(choice);
}

QString install(MLang choice, const QStringList& systemLanguages) {
    const QString language = catalogueLanguage(choice, systemLanguages);
    const QString inForce = Texts::catalogue().useLanguage(language);
    MText::catalogue().useLanguage(language);
    installQtTranslation(language);
    return inForce;
}

QString inForce() {
    return Texts::catalogue().language();
}

} // namespace InterfaceLanguage
