// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixture.h"

#include "pipeline/ProjectSettingsCopy.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsValue.h"

#include <QFile>

#include <type_traits>

namespace {

using DuplicateTest = PipelineTest;

// A value of the field's type that differs from the one given, so that a
// setting left uncopied shows.
template <class T> T otherThan(const T& value, int salt) {
    if constexpr (std::is_same_v<T, bool>) {
        return !value;
    } else if constexpr (std::is_same_v<T, QString>) {
        return value + QStringLiteral("-other%1").arg(salt);
    } else if constexpr (PersistedEnum<T>) {
        for (const T candidate : allCases<T>())
            if (candidate != value)
                return candidate;
        return value;
    } else if constexpr (IsOptional<T>::value) {
        using V = typename T::value_type;
        return value ? T(otherThan(*value, salt)) : T(otherThan(V{}, salt));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return T(value + T(salt % 5 + 1));
    } else {
        return value; // links are set by hand
    }
}

// Calls fn(name, a.field, b.field) for every per-project setting.
template <class A, class B, class Fn> void forEachSetting(A& a, B& b, Fn&& fn) {
#define QUILLON_VISIT_SETTING(type, name, ...) fn(#name, a.name, b.name);
    QUILLON_PROJECT_ENGINE_FIELDS(QUILLON_VISIT_SETTING)
    QUILLON_PROJECT_MODEL_FIELDS(QUILLON_VISIT_SETTING)
    QUILLON_PROJECT_CJK_FIELDS(QUILLON_VISIT_SETTING)
    QUILLON_PROJECT_WINDOW_FIELDS(QUILLON_VISIT_SETTING)
    QUILLON_PROJECT_LANGUAGE_FIELDS(QUILLON_VISIT_SETTING)
    QUILLON_PROJECT_ENGLISH_FIELDS(QUILLON_VISIT_SETTING)
    QUILLON_PROJECT_DECODING_FIELDS(QUILLON_VISIT_SETTING)
    QUILLON_PROJECT_EDITOR_LAYOUT_FIELDS(QUILLON_VISIT_SETTING)
    QUILLON_PROJECT_EDITOR_VIEW_FIELDS(QUILLON_VISIT_SETTING)
    QUILLON_PROJECT_PIPELINE_FIELDS(QUILLON_VISIT_SETTING)
    QUILLON_PROJECT_AUTOMATION_FIELDS(QUILLON_VISIT_SETTING)
    QUILLON_PROJECT_OUTPUT_FIELDS(QUILLON_VISIT_SETTING, true)
    QUILLON_PROJECT_COREML_FIELDS(QUILLON_VISIT_SETTING)
    QUILLON_PROJECT_EXPORT_VIDEO_FIELDS(QUILLON_VISIT_SETTING)
    QUILLON_PROJECT_LIVE_FIELDS(QUILLON_VISIT_SETTING)
#undef QUILLON_VISIT_SETTING
    fn("modelAppleLang2", a.modelAppleLang2, b.modelAppleLang2);
    fn("editorUpHeight", a.editorUpHeight, b.editorUpHeight);
    fn("fromSid", a.fromSid, b.fromSid);
    fn("fromPid", a.fromPid, b.fromPid);
    fn("fromMonitor", a.fromMonitor, b.fromMonitor);
}

// What a project keeps of its own when settings are copied onto it: how its
// audio is denoised, and the progress texts of the steps after a run.
const QStringList kOwn{"denoise", "autoRetransState", "autoDictState", "autoTransState", "autoEmailState"};

// Every setting of the project changed from what it was; the model linked to `model`.
void changeEverySetting(RProject& p, const RModel& model) {
    int salt = 0;
    const RProject before = p;
    forEachSetting(before, p, [&](const char*, const auto&, auto& field) { field = otherThan(field, ++salt); });
    p.model = Link<RModel>::to(model);
}

// The settings of a copy: each equals its source's, except those a project
// keeps of its own, which equal a project added afresh.
void expectSettingsOf(const RProject& copy, const RProject& source, const RProject& fresh) {
    int compared = 0;
    forEachSetting(copy, source, [&](const char* name, const auto& mine, const auto& theirs) {
        ++compared;
        if (kOwn.contains(QLatin1String(name)))
            return;
        EXPECT_TRUE(mine == theirs) << name << " was not copied";
    });
    forEachSetting(copy, fresh, [&](const char* name, const auto& mine, const auto& plain) {
        if (kOwn.contains(QLatin1String(name))) {
            EXPECT_TRUE(mine == plain) << name << " was copied";
        }
    });
    EXPECT_GT(compared, 110);
}

TEST_F(DuplicateTest, ACopyKeepsItsSourcesNameAndSettings) {
    addModel();
    const RModel other = addModel(QStringLiteral("ggml-base"), ModelSize::base);
    // A media project and a live one, both with every setting changed and a
    // name of their own; and a web address project.
    const RProject media = addReadyProject("media", [&](RProject& p) {
        changeEverySetting(p, other);
        p.fileName = QStringLiteral("Interview, take 2.mp4");
        p.autoRetransState = p.autoDictState = p.autoTransState = QStringLiteral("busy");
        p.autoEmailState = RSendMailState::sending;
    });
    QFile(QUrl(media.fileUrl).toLocalFile()).open(QIODevice::WriteOnly);
    const RProject live = addReadyProject("live", [&](RProject& p) {
        changeEverySetting(p, other);
        p.fileKind = ProjectFileKind::stream;
        p.fileName = QStringLiteral("Monday meeting");
        p.fileUrl.clear();
    });
    const RProject web = addReadyProject("web", [](RProject& p) {
        p.fileKind = ProjectFileKind::url;
        p.url = QStringLiteral("https://media.example/v/1");
    });
    // What a plain new project of the same file gets.
    const RProject fresh = global->addProjects({QUrl(media.fileUrl)}).value(0);
    ASSERT_FALSE(fresh.projectId.isEmpty());
    const QSet<QString> before{media.projectId, live.projectId, web.projectId, fresh.projectId};

    const QList<QUrl> addresses = global->duplicateProjects({media, live, web});

    EXPECT_EQ(addresses, QList<QUrl>{QUrl(web.url)});
    QList<RProject> copies;
    for (const RProject& p : ObjectStore::objects<RProject>())
        if (!before.contains(p.projectId))
            copies.append(p);
    ASSERT_EQ(copies.size(), 2);
    for (const RProject& copy : copies) {
        const bool isLive = copy.fileKind == ProjectFileKind::stream;
        const RProject& source = isLive ? live : media;
        SCOPED_TRACE(source.projectId.toStdString());
        EXPECT_EQ(copy.fileName, source.fileName);
        if (!isLive) {
            EXPECT_EQ(QUrl(copy.fileUrl).toLocalFile(), QUrl(media.fileUrl).toLocalFile());
        }
        EXPECT_EQ(copy.model.key(), std::optional<QString>(other.modelKey));
        expectSettingsOf(copy, source, fresh);
        EXPECT_FALSE(copy.latestTask.key()) << "results are not copied";
    }
    // The live copy, made last, is what is selected afterwards.
    clock.advance(300);
    const RProject& liveCopy = copies[0].fileKind == ProjectFileKind::stream ? copies[0] : copies[1];
    EXPECT_EQ(global->selection, QSet<QString>{liveCopy.projectId});
}

TEST_F(DuplicateTest, AProjectWhoseFileIsGoneIsNotCopied) {
    addModel();
    const RProject gone = addReadyProject("gone");
    QFile::remove(QUrl(gone.fileUrl).toLocalFile());
    ASSERT_FALSE(QFile::exists(QUrl(gone.fileUrl).toLocalFile()));
    EXPECT_TRUE(global->duplicateProjects({gone}).isEmpty());
    EXPECT_EQ(ObjectStore::count<RProject>(), 1);
    ASSERT_EQ(port.alerts.size(), 1);
    EXPECT_TRUE(port.alerts[0].endsWith(gone.fileUrl));
}

} // namespace
