// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LeftOutRows.h"

#include "data/RProject.h"
#include "data/RProjectPreset.h"
#include "data/RSubtitle.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/MacOSKit.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace {

// A stored text field of the row, read as it is stored: the row cannot be read whole.
template <class R> QString storedText(const QString& key, const QString& field) {
    try {
        const auto values =
            ObjectStore::fieldValues<R>({field}, Query().where(QString::fromLatin1(R::primaryKeyName), key).limit(1));
        if (!values.isEmpty() && !values.first().isEmpty())
            if (const auto* text = std::get_if<QString>(&values.first().first()))
                return *text;
    } catch (const ObjectStoreError&) {
    }
    return {};
}

bool namesAnEngine(const QString& field) {
    return field.contains(QLatin1String("engine"), Qt::CaseInsensitive);
}

// The name the list shows for the project of that key: its file's, else the key.
QString projectName(const QString& projectId) {
    const QString name = QFileInfo(storedText<RProject>(projectId, QStringLiteral("fileName"))).completeBaseName();
    return name.isEmpty() ? projectId : name;
}

// A stored text field of the row of any class, read as it is stored.
QString storedTextOf(const QString& recordClass, const QString& key, const QString& field) {
    try {
        const QByteArray name = recordClass.toLatin1();
        const ClassSchema schema = ObjectStoreDetail::registeredClass(name.constData());
        if (!schema.field(field))
            return {};
        QString text;
        ObjectStoreDetail::forEachFieldRow(schema, {field}, Query().where(schema.keyField, key).limit(1),
                                           [&](const QList<SqlValue>& values) {
                                               if (!values.isEmpty())
                                                   if (const auto* stored = std::get_if<QString>(&values.first()))
                                                       text = *stored;
                                           });
        return text;
    } catch (const ObjectStoreError&) {
    }
    return {};
}

// How a record of each other kind is named to the person: what it is, and
// the field that names it (its own, or that of the project it belongs to).
struct KindWording {
    const char* recordClass;
    const QString& (*label)();
    const char* nameField;
    bool partOfProject;
};

const KindWording kKinds[] = {
    {"RJs", &Texts::textScript, "menuName", false},
    {"RDict", &Texts::textDictionaryEntry, "keyword", false},
    {"RFile", &Texts::textFile, "projectId", true},
    {"RLang", &Texts::textLanguage, "desc", false},
    {"RTask", &Texts::textTranscriptionRun, "project", true},
    {"RChunk", &Texts::textAudioChunk, "projectId", true},
    {"RModel", &Texts::textModel, "", false},
    {"RMediaFormat", &Texts::textMediaFormat, "projectId", true},
    {"RLLMChat", &Texts::textChatMessage, "userContent", false},
    {"RLLMRole", &Texts::textRole, "name", false},
    {"RTemplate", &Texts::textExportTemplate, "menuName", false},
    {"RLLMChannel", &Texts::textChatChannel, "title", false},
    {"RLLMConnect", &Texts::textConnectionToALanguageModel, "name", false},
    {"RSearchKey", &Texts::textSavedSearch, "keyword", false},
    {"REditorHistory", &Texts::textUndoStep, "projectId", true},
    {"RChapter", &Texts::textChapter, "projectId", true},
    {"RKit", &Texts::textTextKit, "name", false},
    {"RMonitorFolder", &Texts::textWatchedFolder, "folderUrl", false},
    {"RProjectGroup", &Texts::textProjectGroup, "groupName", false},
};

// A name shown in a sentence: one line, not past a few score characters.
QString shortened(QString name) {
    name = name.simplified();
    constexpr qsizetype kLongest = 60;
    if (name.size() > kLongest)
        name = name.left(kLongest - 1) + QChar(0x2026);
    return name;
}

// The sentence for a record of a kind other than a preset, a project or a
// row; a kind without its wording yet is named by its class, never left
// unsaid.
QString otherKindSentence(const LeftOutRow& row) {
    for (const KindWording& kind : kKinds) {
        if (row.recordClass != QLatin1String(kind.recordClass))
            continue;
        const QString named =
            *kind.nameField ? storedTextOf(row.recordClass, row.key, QString::fromLatin1(kind.nameField)) : QString();
        if (kind.partOfProject && !named.isEmpty())
            return Texts::text1OfTheProject2ItHoldsAValueThisVersionDoesNo().arg(kind.label(),
                                                                                 shortened(projectName(named)));
        QString name = named;
        if (const QUrl address(name); address.isLocalFile())
            name = QDir::toNativeSeparators(address.toLocalFile());
        return Texts::text12ItHoldsAValueThisVersionDoesNotKnowSoItWas().arg(
            kind.label(), shortened(name.isEmpty() || kind.partOfProject ? row.key : name));
    }
    return Texts::text12ItHoldsAValueThisVersionDoesNotKnowSoItWas().arg(row.recordClass, shortened(row.key));
}

// What is waiting to be told, and the window it is told over once that window
// shows: what reads met before it showed (a launch reads the presets and the
// projects before its window is up) waits for it rather than standing alone
// where the window, shown later, would cover it.
struct Telling {
    QStringList pending;
    QPointer<QWidget> window;
    bool windowGiven = false;
    bool flushQueued = false;
};

Telling& telling() {
    static Telling state;
    return state;
}

// The window an alert told now belongs to: the one the person works in (an
// editor, the main window), never a passing alert or dialog, which would take
// the alert with it when it closes.
QWidget* windowToTellOver() {
    Telling& state = telling();
    QWidget* asking = MacOSKit::askingWindow();
    while (asking && (asking->windowType() == Qt::Dialog || asking->windowType() == Qt::Sheet))
        asking = asking->parentWidget() ? asking->parentWidget()->window() : nullptr;
    if (asking && asking->isVisible())
        return asking;
    return state.window && state.window->isVisible() ? state.window.data() : nullptr;
}

void flush() {
    Telling& state = telling();
    state.flushQueued = false;
    if (state.pending.isEmpty() || !state.windowGiven)
        return;
    // An alert shows a score of lines at most: many rows are told in as many
    // alerts as they fill, one over the other, so none is cut off.
    constexpr qsizetype kSentences = 8;
    constexpr qsizetype kChars = 1200;
    QList<QStringList> alerts;
    qsizetype chars = 0;
    for (const QString& sentence : std::exchange(state.pending, {})) {
        if (alerts.isEmpty() || alerts.last().size() == kSentences || chars + sentence.size() > kChars) {
            alerts.append(QStringList());
            chars = 0;
        }
        alerts.last().append(sentence);
        chars += sentence.size() + 1;
    }
    QWidget* window = windowToTellOver();
    for (auto alert = alerts.crbegin(); alert != alerts.crend(); ++alert) {
        const QString text = alert->join(QLatin1Char('\n'));
        // Rows that could not be read are a failure, told under the error icon.
        if (window)
            MacOSKit::showCriticalSheet(QString(), text, window, [](int) {});
        else
            MacOSKit::showFailure(QString(), text);
    }
}

void queueFlush() {
    Telling& state = telling();
    if (state.flushQueued || !state.windowGiven)
        return;
    state.flushQueued = true;
    // The rows of one read (a list of presets) come one after another: they
    // are told together once they have all come.
    QTimer::singleShot(0, qApp, flush);
}

} // namespace

namespace LeftOutRows {

QString sentenceFor(const LeftOutRow& row) {
    if (row.recordClass == QLatin1String(RProjectPreset::recordClassName)) {
        QString name = storedText<RProjectPreset>(row.key, QStringLiteral("presetName"));
        if (name.isEmpty())
            name = row.key;
        return namesAnEngine(row.field) ? Texts::textThePreset1NamesAnEngineThisVersionDoesNotKno().arg(name)
                                        : Texts::textThePreset1HoldsASettingThisVersionDoesNotKno().arg(name);
    }
    if (row.recordClass == QLatin1String(RProject::recordClassName)) {
        const QString name = projectName(row.key);
        return namesAnEngine(row.field) ? Texts::textTheProject1NamesAnEngineThisVersionDoesNotKn().arg(name)
                                        : Texts::textTheProject1HoldsAValueThisVersionDoesNotKnow().arg(name);
    }
    if (row.recordClass == QLatin1String(RSubtitle::recordClassName)) {
        const QString projectId = storedText<RSubtitle>(row.key, QStringLiteral("projectId"));
        return Texts::textARowOfTheProject1HoldsAValueThisVersionDoesN().arg(
            projectId.isEmpty() ? row.key : projectName(projectId));
    }
    return otherKindSentence(row);
}

void tellWhileAlive(QObject* context) {
    auto seen = std::make_shared<QSet<QString>>();
    const auto tell = [seen](const LeftOutRow& row) {
        const QString identity = row.recordClass + QLatin1Char('\n') + row.key;
        if (seen->contains(identity))
            return;
        seen->insert(identity);
        LogMan::app().warn(
            QStringLiteral("a stored %1 (key \"%2\") was left out: %3").arg(row.recordClass, row.key, row.reason));
        const QString sentence = sentenceFor(row);
        Telling& state = telling();
        if (sentence.isEmpty() || state.pending.contains(sentence))
            return;
        state.pending.append(sentence);
        queueFlush();
    };
    QObject::connect(ObjectStoreNotifier::instance(), &ObjectStoreNotifier::rowLeftOut, context, tell);
    // What reads met before anyone listened (the rows are noted once each).
    for (const LeftOutRow& row : ObjectStore::leftOutRows())
        tell(row);
}

void tellOver(QWidget* window) {
    Telling& state = telling();
    state.window = window;
    state.windowGiven = true;
    queueFlush();
}

} // namespace LeftOutRows
