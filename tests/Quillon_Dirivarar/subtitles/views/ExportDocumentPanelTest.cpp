// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/views/ExportDocumentPanel.h"
#include "support/FileDialogAnswer.h"

#include "shared/MErr.h"
#include "velkkit/DesktopGate.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives the save panel as a user would and watches what follows: the file written, the item shown
// on the desktop, the alert raised. The fixture replaces the process-wide alert presenter and
// desktop handler with recorders, and choose() runs one panel from opening to deletion. Tests then
// compare the recorded lists, which add up over several choose() calls within one test.
class ExportDocumentPanelTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        MErr::setAlertPresenter([this](const QString& message) { m_alerts << message; });
        DesktopGate::setHandlerForTesting([this](DesktopGate::Request request, const QStringList& arguments) {
            if (request == DesktopGate::Request::showItems)
                m_revealed << arguments;
            // Answers every request as handled, so no test opens a real desktop window.
            return true;
        });
    }
    // Both handlers hold a pointer to this fixture, which is destroyed after each test; left in
    // place, they would be called on a dead object.
    void TearDown() override {
        MErr::setAlertPresenter({});
        DesktopGate::setHandlerForTesting({});
    }

    // Opens the panel, chooses the path and closes it with the result.
    void choose(const QString& path, bool accept, const QString& fileType = QStringLiteral("txt")) {
        // The guarded pointer turns null when the dialog is destroyed, which is how its deletion
        // is checked below.
        QPointer<QFileDialog> dialog =
            ExportDocumentPanel::showSaveDocumentPanel(QStringLiteral("Hello"), QStringLiteral("a"), fileType, true);
        ASSERT_TRUE(dialog);
        typeIntoFileDialog(dialog, path);
        // Through the dialog's base, as its buttons do; the file dialog checks the name first.
        QDialog* base = dialog;
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        accept ? base->accept() : base->reject();
        QTest::qWait(50); // lets the queued alert arrive
        // Deferred deletions wait for an event loop to take them up, so they are delivered by hand
        // here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull()) << "the panel deletes itself when it closes";
    }

    QTemporaryDir m_dir;
    QStringList m_alerts;
    QStringList m_revealed;
};

TEST_F(ExportDocumentPanelTest, ProposesAOneComponentNameAndFloats) {
    // Slashes in the proposed name become underscores, so ../Episode/1 can't lead out of the
    // chosen folder; the dots stay and the file type is added as the suffix.
    QPointer<QFileDialog> dialog = ExportDocumentPanel::showSaveDocumentPanel(
        QStringLiteral("x"), QStringLiteral("../Episode/1"), QStringLiteral("srt"), false);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    // Window-modal without a parent window: it blocks no other window.
    EXPECT_NE(dialog->windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(dialog->parentWidget());
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    // This is the object name inside Qt's own dialog; a native system dialog would have no such
    // child widget.
    const auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), QStringLiteral(".._Episode_1.srt"));
    // Closes the panel and delivers its deletion, so that no open dialog reaches the next test.
    dialog->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ExportDocumentPanelTest, AcceptedSavesCancelledDoesNothingFailuresAreShown) {
    const QString saved = m_dir.filePath(QStringLiteral("saved.txt"));
    choose(saved, true);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "Hello");
    // The saved file is shown once, passed as a fully encoded file URL and not as a path.
    EXPECT_EQ(m_revealed, QStringList{QUrl::fromLocalFile(saved).toString(QUrl::FullyEncoded)});

    choose(m_dir.filePath(QStringLiteral("cancelled.txt")), false);
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("cancelled.txt"))));

    // A file where a folder is wanted: the write fails and the user is told.
    QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The parent of this path is a regular file, so it can't be created whatever the user's
    // permissions are.
    choose(m_dir.filePath(QStringLiteral("blocker/a.txt")), true);
    EXPECT_EQ(m_alerts.size(), 1);
    // Still the single entry from the first save: neither the cancelled nor the failed export
    // shows a file.
    EXPECT_EQ(m_revealed.size(), 1);
    EXPECT_TRUE(m_alerts.value(0).size() > 0);
}

} // namespace
