// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ProjectDBHelper.h"
#include "texts/Texts.h"

#include "data/PresetSettings.h"
#include "data/ProjectSettingsSeed.h"
#include "data/RModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Download.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Transcription.h"
#include "settings/SettingsKeys_Translation.h"
#include "settings/TranscriptionSettings.h"
#include "shared/LogMan.h"
#include "velkkit/DatePattern.h"
#include "velkkit/MText.h"
#include "velkkit/StringExt.h"
#include "velkkit/UIDKit.h"
#include "velkkit/VelkApp.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QTimer>

namespace ProjectDBHelper {

namespace {

using Op = Query::Op;

// Reads the current value on each call, so a new project takes the settings as they stand at the
// moment it is added.
template <class T> T setting(const Setting<T>& key) {
    return SettingsStore::read(key);
}

// Passes Notify::no for the writes that go through this helper. followTranslationEngine calls
// ObjectStore::write directly and so takes that function's default instead.
void write(const std::function<void(WriteTxn&)>& fn) {
    ObjectStore::write(fn, ObjectStore::Notify::no);
}

// Gives 0 for a missing file or a folder. An address that is not a local file is tested as if its
// text were a path, so a web address normally gives 0 as well.
qint64 fileSizeOf(const QUrl& file) {
    const QFileInfo info(file.isLocalFile() ? file.toLocalFile() : file.toString());
    return info.isFile() ? info.size() : 0;
}

// Fills in the model fields from the last used choices. A remembered model that is gone or not in
// the downloaded state is passed over, and p.model and p.mSize then stay as the caller left them.
void chooseModel(RProject& p, bool withCoreMLModel) {
    if (const auto key = setting(SettingsKey::latest_use_model)) {
        const auto model = ObjectStore::object<RModel>(*key);
        if (model && model->state == QNModelState::downloaded) {
            p.model = Link<RModel>::to(*model);
            p.mSize = storedCode(model->mSize);
        }
    }
    if (!withCoreMLModel)
        return;
    // Runs after the RModel branch on purpose of effect: when both keys are set, p.model stays
    // linked, but mSize is the size derived from the Core ML name.
    if (const auto wk = setting(SettingsKey::latest_use_model_wk)) {
        p.modelWK = *wk;
        p.mSize = storedCode(TranscriptionSettings::modelSizeFromCoreMLName(*wk));
    }
}

// Links the selected group; returns it so that its preset and folder can be used.
std::optional<RProjectGroup> joinSelectedGroup(const NewProjectServices& services, RProject& p) {
    // The callback is tested first because calling an empty std::function throws. No callback and
    // no selection both end as "no group".
    std::optional<RProjectGroup> group = services.selectedGroup ? services.selectedGroup() : std::nullopt;
    if (group)
        p.group = Link<RProjectGroup>::to(*group);
    return group;
}

// The project is stored: its group counts it (soon after, from the event
// loop). A project whose write the store refused is in no group's count, nor
// is one whose adding (a write around this one) was refused after, or one
// that went to another group meanwhile (a folder's).
void addStored(const NewProjectServices& services, const RProject& p, const std::optional<RProjectGroup>& group) {
    // p must be complete by now. The later steps work on the stored row by its id, so a field set
    // on p after this line would not reach the database.
    write([&](WriteTxn& t) { t.add(p); });
    if (!group || !services.noteProjectAdded || !QCoreApplication::instance())
        return;
    // The lambda holds copies because it runs after the insert has returned, when the caller's
    // services, p and group may be gone. Without an application object there is no event loop to
    // run it, hence the early return above.
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [note = services.noteProjectAdded, projectId = p.projectId, groupId = group->groupId] {
                           // The row is looked up again by id, group and state when the timer
                           // fires, so the count reflects what the store holds then and not what
                           // was true at the insert.
                           if (ObjectStore::count<RProject>(Query()
                                                                .where(QStringLiteral("projectId"), projectId)
                                                                .where(QStringLiteral("group"), groupId)
                                                                .where(QStringLiteral("state"), Op::ne,
                                                                       ProjectState::deleted)) > 0)
                               note(projectId, groupId);
                       });
}

// The first preset found wins: the caller's own, then the group's if livePreset yields one, then
// the stored latest. A group without a usable preset therefore still falls through to the latest
// one. Call it after addStored, since the preset is applied to a project already in the store.
void applyFirstPreset(const NewProjectServices& services, const QString& projectId,
                      const std::optional<RProjectPreset>& own, const std::optional<RProjectGroup>& group) {
    std::optional<RProjectPreset> preset = own;
    if (!preset && group)
        preset = livePreset(group->preset);
    if (!preset)
        preset = storedLatestProjectPreset();
    if (preset && services.applyPreset)
        services.applyPreset(*preset, projectId);
}

// Re-reads the row to pick up what a preset or a settings copy changed. If no row can be read, for
// instance after a refused write, the caller gets its in-memory project back.
RProject stored(const RProject& project) {
    return ObjectStore::object<RProject>(project.projectId).value_or(project);
}

RProject newProject() {
    RProject p;
    p.projectId = UIDKit::dateId();
    return p;
}

} // namespace

// An empty key and an id that no longer has a row both give nullopt, and applyFirstPreset then
// applies nothing.
std::optional<RProjectPreset> storedLatestProjectPreset() {
    const QString id = setting(SettingsKey::latest_project_preset_id);
    if (id.isEmpty())
        return std::nullopt;
    auto preset = ObjectStore::object<RProjectPreset>(id);
    // Only file-project presets: a live preset's id in the key names no preset
    // for new projects.
    if (!preset || preset->state != PresetState::active || preset->presetFileKind != PresetFileKind::project)
        return std::nullopt;
    return preset;
}

QString datedSaveFolder(const QString& base, RSaveToSubFolderType type, const QDate& today) {
    // Indexed by the stored code of RSaveToSubFolderType, so the order here must match those
    // codes. Slot 0 stands for no sub-folder. A slash in a pattern makes nested folders: code 3 is
    // "MM/dd", so 5 March under "dl" gives "dl/03/05".
    static const char* const patterns[] = {nullptr,   "MM",         "MM-dd",      "MM/dd",     "yyyy-MM",
                                           "yyyy/MM", "yyyy-MM-dd", "yyyy-MM/dd", "yyyy/MM/dd"};
    // The cast to an unsigned type turns a negative code into a huge index, which the upper bound
    // below catches. With nine slots, code 9 and above also return the base folder unchanged.
    const auto index = std::size_t(storedCode(type));
    if (index == 0 || index >= std::size(patterns))
        return base;
    // A folder name: the same digits in every locale.
    return base + QLatin1Char('/') + DatePattern::stamp(today.startOfDay(), QString::fromLatin1(patterns[index]));
}

RProject insertFileProject(const NewProjectServices& services, const QUrl& file,
                           const std::optional<RProjectApppendParam>& params, const std::optional<RProject>& source) {
    RProject p;
    p.projectId = UIDKit::dateId();
    // A name given in params wins over the source project's name, and the file's own name is the
    // last resort.
    if (params && params->fileName)
        p.fileName = *params->fileName;
    else if (source)
        p.fileName = source->fileName;
    else
        p.fileName = file.fileName();
    p.fileUrl = String::storedAddress(file);
    p.fileSize = fileSizeOf(file);
    if (params) {
        if (params->fromSid)
            p.fromSid = params->fromSid;
        if (params->fromPid)
            p.fromPid = params->fromPid;
        if (params->isFromMonitor)
            p.fromMonitor = *params->isFromMonitor;
    }
    seedProjectFromSettings(p, ProjectFileKind::file);
    // Comes after the seeding, so a remembered model replaces whatever the seeding put into the
    // same fields.
    chooseModel(p, true);
    const auto group = joinSelectedGroup(services, p);
    addStored(services, p, group);
    LogMan::app().info(QStringLiteral("added file project ") + p.fileUrl);
    applyFirstPreset(services, p.projectId, params ? params->preset : std::nullopt, group);
    // The source's settings go on after the preset, so they win wherever both set the same field.
    if (source && services.copySettings) {
        write([&](WriteTxn& t) {
            // Starts from the stored row, not from p, because the preset may have changed the row
            // since the add. Updating with p would write the old values back.
            RProject target = stored(p);
            services.copySettings(*source, target);
            t.update(target);
        });
    }
    return stored(p);
}

RProject insertStreamProject(const NewProjectServices& services, const QString& name) {
    RProject p = newProject();
    p.fileName = name.isEmpty() ? Texts::textLiveTranscription() : name;
    p.fileKind = ProjectFileKind::stream;
    seedProjectFromSettings(p, ProjectFileKind::stream);
    // No Core ML model for a live project: modelWK is not set here, and mSize stays that of the
    // linked model if there is one.
    chooseModel(p, false);
    const auto group = joinSelectedGroup(services, p);
    addStored(services, p, group);
    LogMan::app().info(QStringLiteral("added stream project ") + p.fileUrl);
    applyFirstPreset(services, p.projectId, std::nullopt, group);
    // A live project never keeps "autoDetect": the live engines need a language or "auto".
    if (stored(p).lang == QLatin1String("autoDetect"))
        write([&](WriteTxn& t) {
            // Changes the stored row alone. The check has to follow applyFirstPreset, since a
            // preset can bring the language in as well as the settings.
            t.modify<RProject>(p.projectId, [](RProject& r) { r.lang = QStringLiteral("auto"); });
        });
    return stored(p);
}

RProject insertURLProject(const NewProjectServices& services, const QUrl& address,
                          const std::optional<QString>& displayName, const std::optional<QString>& formatPreselection) {
    RProject p;
    p.projectId = UIDKit::dateId();
    p.fileKind = ProjectFileKind::url;
    // A display name that is present but empty is used as it is; only an absent one falls back to
    // the address without its scheme.
    p.fileName = displayName ? *displayName : String::removingURLScheme(address.toString());
    if (formatPreselection && !formatPreselection->isEmpty())
        p.urlPrefixSelect = formatPreselection;
    p.url = address.toString();
    p.urlState = URLProjectState::inited;
    seedProjectFromSettings(p, ProjectFileKind::url);
    chooseModel(p, true);
    const auto group = joinSelectedGroup(services, p);
    const QDate today = QDate::currentDate();
    // The base folder and the sub-folder scheme are taken as a pair, either both from the group or
    // both from the settings. A group without a folder of its own leaves its scheme unused.
    if (group && group->saveToFolder)
        p.urlSaveFolder = datedSaveFolder(*group->saveToFolder, group->subFolderType, today);
    else
        p.urlSaveFolder = datedSaveFolder(setting(SettingsKey::plugin_downloader_save_folder),
                                          setting(SettingsKey::plugin_downloader_save_folder_sub_type), today);
    addStored(services, p, group);
    applyFirstPreset(services, p.projectId, std::nullopt, group);
    return stored(p);
}

namespace {
Query liveProjects() {
    return Query().where(QStringLiteral("state"), Op::ne, ProjectState::deleted);
}
QList<RProject> byCreation(Query query) {
    return ObjectStore::objects<RProject>(query.orderBy(QStringLiteral("createTime")));
}
} // namespace

// The query does not test the project type, so system projects move too, while deleted ones keep
// their engine. Only the engine field is assigned, and all changes share one transaction.
qsizetype followTranslationEngine(TransEngine from, TransEngine to) {
    if (from == to)
        return 0;
    qsizetype moved = 0;
    ObjectStore::write([&](WriteTxn& t) {
        for (const RProject& p : ObjectStore::objects<RProject>(
                 Query()
                     .where(QStringLiteral("autoTransEngine"), from)
                     .where(QStringLiteral("state"), Query::Op::ne, ProjectState::deleted))) {
            t.setFields<RProject>(p.projectId, {WriteTxn::assign(&RProject::autoTransEngine, to)});
            ++moved;
        }
    });
    return moved;
}

// Asking for the user type keeps the system projects and the temporary ones out of the list.
QList<RProject> allProjects() {
    return byCreation(liveProjects().where(QStringLiteral("type"), ProjectType::user));
}

// No group means the projects that belong to no group, not the projects of all groups; allProjects
// gives those.
QList<RProject> projects(const std::optional<RProjectGroup>& group) {
    Query q = liveProjects().where(QStringLiteral("type"), ProjectType::user);
    if (group)
        q.where(QStringLiteral("group"), group->groupId);
    else
        q.where(QStringLiteral("group"), Op::isNull);
    return byCreation(q);
}

QList<RProject> streamProjects() {
    return byCreation(liveProjects().where(QStringLiteral("fileKind"), ProjectFileKind::stream));
}

QList<RProject> markedStreamProjects() {
    return byCreation(liveProjects()
                          .where(QStringLiteral("fileKind"), ProjectFileKind::stream)
                          .where(QStringLiteral("marked"), true));
}

// ---- Seed projects

namespace {

QUrl assetFile(const QString& name, const QString& ext) {
    return QUrl::fromLocalFile(VelkApp::assetFileURL(name, ext));
}

const SeedMedia sampleRecording{QStringLiteral("jfk"), QStringLiteral("wav")};

struct Demo {
    QString id;
    SeedMedia media;
};

// Built on first use and shared afterwards. The ids are the keys of the stored rows, and
// addDemoProjects treats "demo-1" as the sign that seeding was done, so changing an id would seed
// that project again.
const QList<Demo>& demos() {
    static const QList<Demo> list{
        {QStringLiteral("demo-1"), {QStringLiteral("Demo-Introduce"), QStringLiteral("m4v")}},
        {QStringLiteral("demo-2"), {QStringLiteral("Demo-Speak"), QStringLiteral("flac")}},
        {QStringLiteral("demo-3"), {QStringLiteral("Demo-Earth"), QStringLiteral("flac")}},
    };
    return list;
}

// A system project on the sample recording; false when it exists already.
bool addSystemProject(const QString& projectId) {
    if (ObjectStore::object<RProject>(projectId))
        return false;
    RProject p;
    p.projectId = projectId;
    const QUrl file = assetFile(sampleRecording.name, sampleRecording.ext);
    p.fileUrl = String::storedAddress(file);
    p.fileName = file.fileName();
    // The size is recorded once, as later calls return at the check above. The asset must already
    // be in its folder, or 0 is stored.
    p.fileSize = fileSizeOf(file);
    p.type = ProjectType::system;
    write([&](WriteTxn& t) { t.add(p); });
    return true;
}

} // namespace

QList<SeedMedia> seedMediaFiles() {
    QList<SeedMedia> files{sampleRecording};
    for (const Demo& demo : demos())
        files.append(demo.media);
    return files;
}

void copySeedMediaFiles() {
    for (const SeedMedia& media : seedMediaFiles())
        VelkApp::copyAssetFile(media.name, media.ext);
}

void initSystemCompileProject() {
    const QString id = QStringLiteral("sys.compile");
    if (!addSystemProject(id)) {
        LogMan::app().debug(QStringLiteral("system compile task inited."));
        return;
    }
    // A stored row this version cannot read keeps its key: the add leaves it
    // as it was, and there is nothing to read back.
    if (const auto added = ObjectStore::object<RProject>(id))
        LogMan::app().debug(QStringLiteral("added system ") + added->fileUrl);
}

void initPresetProject() {
    addSystemProject(QStringLiteral("sys.preset"));
}

void addDemoProjects(const std::function<void(const QStringList& projectIds)>& prepareDemoProjects) {
    LogMan::app().info(QStringLiteral("start to add demo projects"));
    // The first demo stands for the whole set. This return also skips the preparation callback and
    // the firstTimeStart write below.
    if (ObjectStore::object<RProject>(QStringLiteral("demo-1"))) {
        LogMan::app().info(QStringLiteral("demo projects already inited."));
        return;
    }
    for (const Demo& demo : demos()) {
        const QString& id = demo.id;
        // Reached when "demo-1" is absent but another demo row is still there; that row is kept
        // untouched.
        if (ObjectStore::object<RProject>(id))
            continue;
        RProject p;
        p.engine = TranscribeEngine::localWhisper;
        p.projectId = id;
        const QUrl file = assetFile(demo.media.name, demo.media.ext);
        p.fileUrl = String::storedAddress(file);
        p.fileName = (id == QLatin1String("demo-1") ? QStringLiteral("✨") : QString()) + file.fileName();
        p.fileSize = fileSizeOf(file);
        p.autoTransEngine = setting(SettingsKey::latest_auto_trans_engine);
        p.autoTransTo = VelkApp::languageCode();
        p.type = ProjectType::user;
        p.flashAttention = VelkApp::isArm64() ? setting(SettingsKey::latest_flash_attention) : false;
        write([&](WriteTxn& t) { t.add(p); });
    }
    // Called once the rows are stored, so the callback can look the projects up by id. The order
    // is the reverse of demos().
    if (prepareDemoProjects)
        prepareDemoProjects({QStringLiteral("demo-3"), QStringLiteral("demo-2"), QStringLiteral("demo-1")});
    SettingsStore::write(SettingsKey::firstTimeStart, false);
}

} // namespace ProjectDBHelper

QString projectNameFileComponent(const QString& name, const QString& fallback) {
    QString cleaned;
    cleaned.reserve(name.size());
    // Replaces one UTF-16 unit by one, so the length does not change here: "../x" becomes ".._x",
    // while a colon stays.
    for (const QChar c : name)
        cleaned += (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) ? QChar(u'_') : c;
    cleaned = cleaned.trimmed();
    constexpr qsizetype maxLength = 200;
    if (cleaned.size() > maxLength) {
        cleaned.truncate(maxLength);
        // The cut counts UTF-16 units and can split a surrogate pair. If unit 200 is the first
        // half of one, it is dropped too and 199 units remain.
        if (cleaned.back().isHighSurrogate())
            cleaned.chop(1);
        // The cut can leave a blank at the new end, so the name is trimmed a second time.
        cleaned = cleaned.trimmed();
    }
    // Tested after cleaning, so a name of blanks gives the fallback, but "/" has become "_" and is
    // kept. The fallback is returned as given, without being cleaned.
    if (cleaned.isEmpty() || cleaned == QLatin1String(".") || cleaned == QLatin1String(".."))
        return fallback;
    return cleaned;
}
