// SPDX-License-Identifier: GPL-3.0-or-later
// The processors the program may keep busy: its affinity set, and no more
// than its cgroup's quota, read from a cgroup tree as a container or a
// system service manager lays it out.
#include "media/ProcessorSet.h"

#include "support/HeldToProcessors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void write(const QString& path, const QByteArray& text) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text + '\n');
}

TEST(ProcessorSetTest, ACgroupsQuotaHoldsTheProcessorsRoundedUpTheLeastOnTheWayUp) {
    const struct {
        const char* what;
        QByteArray list;
        QList<QPair<QString, QByteArray>> files;
        std::optional<int> processors;
    } cases[] = {
        {"v2 without a quota", "0::/user.slice/app.scope", {{"user.slice/app.scope/cpu.max", "max 100000"}}, {}},
        {"v2, two processors", "0::/user.slice/app.scope", {{"user.slice/app.scope/cpu.max", "200000 100000"}}, 2},
        {"v2, one and a half rounded up", "0::/app.scope", {{"app.scope/cpu.max", "150000 100000"}}, 2},
        {"v2, a parent's quota the smaller",
         "0::/machine.slice/box/inner",
         {{"machine.slice/box/inner/cpu.max", "800000 100000"}, {"machine.slice/box/cpu.max", "300000 100000"}},
         3},
        {"v2 in a container's namespace, its own cgroup at the mount", "0::/", {{"cpu.max", "50000 100000"}}, 1},
        {"v1, a quota over its period",
         "4:memory:/x\n3:cpu,cpuacct:/docker/abc",
         {{"cpu,cpuacct/docker/abc/cpu.cfs_quota_us", "400000"},
          {"cpu,cpuacct/docker/abc/cpu.cfs_period_us", "100000"}},
         4},
        {"v1 without a quota",
         "3:cpu,cpuacct:/docker/abc",
         {{"cpu,cpuacct/docker/abc/cpu.cfs_quota_us", "-1"}, {"cpu,cpuacct/docker/abc/cpu.cfs_period_us", "100000"}},
         {}},
        {"no cgroup file system", "0::/user.slice", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        for (const auto& [path, text] : c.files)
            write(root.filePath(path), text);
        EXPECT_EQ(ProcessorSet::quotaProcessors(c.list, root.path()), c.processors);
    }
}

// Held to one processor as taskset holds a program, the program counts one.
TEST(ProcessorSetTest, TheAffinitySetIsCounted) {
    const HeldToProcessors held(oneOfTheProcessors());
    EXPECT_EQ(ProcessorSet::allowed(), 1);
}

} // namespace
