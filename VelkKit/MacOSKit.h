// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class VelkAlert;

#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <concepts>
#include <functional>
#include <optional>

class QComboBox;
class QDialog;
class QWidget;
class QKeyEvent;

// The kit's toolbox of desktop operations: dialogs, settings links,
// notifications, save panels and facts about the system. Main thread unless an
// operation says otherwise.
namespace MacOSKit {

// ---- Alerts, confirmations and prompts -------------------------------------
// Each alert belongs to the window that asks (an open modal dialog, else the
// active window): the window manager keeps it above that window, also above
// one that stays on top.

// The window a question opened now belongs to; none when the application has
// no active window.
QWidget* askingWindow();
// The window long work started now belongs to (its progress window): the
// asking window, or, when that is an alert, the window the alert asks over;
// an alert closes before the work ends, and would take the progress window,
// its Cancel with it, when it goes.
QWidget* workingWindow();

// The keyboard goes back where the person left it. From the call on (the
// launch makes it first), a modal window (an alert, a question, a refusal,
// a dialog) holds the keyboard only while it is shown: a field open in an
// item view of a window it blocks stays open under it (the view is not told
// that the field lost the keys), and once it closes the widget that had the
// keys has them again, its window in front, with its caret, selection and
// text as they were. A question that follows at once takes the place over.
// Left alone is a keyboard the answer moved itself: elsewhere in that
// window, or into a window the answer opened.
void followKeyboard();

// A choice whose change asks a question (or may be refused) before it holds
// is made only in its open list, by the person's own pick there: the closed
// box takes no choice from a key or the wheel. The keys that would step it
// (the arrows, Home, End, the page keys, a typed letter) open its list
// instead, a letter then seeking in it, and the wheel over it turns the page
// it sits in; it takes the keyboard from a click or Tab, not from the wheel.
// So a question answered Cancel does not come back from the next key the
// box hears, and the value shown stays the one put back.
void chooseOnlyInTheList(QComboBox* box);

// A window the person did not ask for at this moment (at launch, after a
// crash, from work in the background) shows without taking the keyboard:
// the window manager is told not to focus it while it maps, and it takes
// the keys once the person clicks it or moves the keyboard to it.
void showWithoutTakingKeyboard(QWidget* window);
// A question the person did not ask for at this moment: it blocks no window
// and shows without taking the keyboard, so typing goes on where it was;
// it has no default button and no key reaches its buttons until the person
// clicks it or moves the keyboard to it (its window becomes the active one),
// so a typed space or Return never answers it. Answered, it goes (deleted).
void askUnasked(QDialog* question);

// Gives the dialog the application's own light or dark look ("color_scheme_light").
void applyAlertAppearance(QWidget* alert);

// Callable from any thread: presented at once on the main thread, queued otherwise.
// With an empty title and a key window the message shows as a sheet on it;
// one titled with the kit's "Error" carries the critical icon.
void showAlert(const QString& title, const QString& message);
// The same for a failure (something asked for did not happen, was refused,
// lost, or could not be read or written): shown alike, under the error icon.
void showFailure(const QString& title, const QString& message);
void sheetAlert(const QString& text, std::function<void(int)> completion);
// The same for a failure: the critical icon, read as "Error".
void sheetFailure(const QString& text, std::function<void(int)> completion);
// The same, the alert lent to the caller to change its text or close it
// while it shows (it deletes itself once closed); it belongs to the working
// window, so that an alert answered meanwhile does not take it along.
VelkAlert* sheetFailureHeld(const QString& text, std::function<void(int)> completion);
void sheetNotice(const QString& text, std::function<void(int)> completion);
void showModalMessage(const QString& text);
void showInfoSheet(const QString& title, const QString& message, QWidget* window);
void showCriticalSheet(const QString& title, const QString& message, QWidget* window,
                       std::function<void(int)> completion);

// Always queued to the main thread, from any thread.
void showError(const QString& localizedDescription);
// The same, above the window of the asking widget while that is shown.
void showError(const QString& localizedDescription, QWidget* asking);
void showErrorSheet(const QString& localizedDescription, QWidget* window);
void showErrorSheet(const QString& localizedDescription, QWidget* window, std::function<void(int)> completion);

template <class E>
concept HasLocalizedDescription = requires(const E& e) {
    { e.localizedDescription() } -> std::convertible_to<QString>;
};
template <HasLocalizedDescription E> void showError(const E& error) {
    showError(QString(error.localizedDescription()));
}
inline void showError(const std::exception& error) {
    showError(QString::fromUtf8(error.what()));
}

// Confirmations answer yes only for the confirming (first) button: closing the
// dialog any other way is a no.
bool confirm(const QString& text);
void confirmSheet(const QString& text, std::function<void()> onConfirm);
bool confirm(const QString& title, const QString& message, const QString& confirmTitle, const QString& cancelTitle);
// These four head with the question asked (its first line, in bold; the lines
// after it below), never with a word of their kind ("Warning").
bool confirmWarning(const QString& text, const QString& confirmTitle);
bool confirmAreYouSure(const QString& text, const QString& confirmTitle);
// Confirmations of deletion default to Cancel.
bool confirmDelete(const QString& message);
// The question before replacing existing files; Cancel is its default button,
// so that a Return meant for the save dialog does not destroy a file.
bool confirmReplace(const QString& question, const QString& confirmTitle);
bool confirmDeleteQuestion();

// The field's text after OK (empty when emptied); none otherwise.
std::optional<QString> promptText(const QString& title, const QString& message, const QString& text);
std::optional<QString> promptTextLarge(const QString& title, const QString& message, const QString& text);

QString modalResponseName(int response);
void printModalResponse(int response);

// ---- Settings links, applications, icons --------------------------------------
// On Linux a settings link opens the desktop's nearest settings panel; each
// returns false when no settings application is there to show it.

bool openExtensionsSettings();
bool openLoginItemsExtensionsSettings();
bool openFilesAndFoldersPrivacy();
bool openScreenCapturePrivacy();
bool openSharingExtensionsSettings();
bool openFullDiskAccessPrivacy();
bool openMicrophonePrivacy();
bool openCameraPrivacy();
bool openSpeechRecognitionPrivacy();
// A settings link text; anything else opens the general privacy settings.
bool openSettingsURL(const QString& text);
// Only http, https and mailto addresses reach the desktop; other texts are refused.
bool openURL(const QString& text);
bool isOpenableWebAddress(const QUrl& url);

// Starts a new instance of this program with the same arguments, then asks the
// application to quit (exit status 0) once control returns to its event loop.
// False, and the application keeps running, when the new instance could not
// be started.
bool relaunch();
// The same with the program and arguments given.
bool relaunch(const QString& program, const QStringList& arguments);
// The application is named by its desktop entry id ("org.example.App").
bool launchApp(const QString& bundleIdentifier);
bool openApp(const QString& bundleIdentifier);
QImage appIcon(const QString& bundleIdentifier);
QImage appIconNamed(const QString& name);
QImage fileIcon(const QString& path);
QImage badgedImage(const QImage& base, const QImage& badge, double width, double height, double margin);
QImage textImage(const QString& text, double fontSize);

// ---- Notifications -----------------------------------------------------------

void postNotification(const QString& title, bool subtitle, const QString& body, const QVariantMap& userInfo = {},
                      const std::optional<QString>& attachment = std::nullopt);
// The arguments of the freedesktop Notify call that posting sends: application
// name, replaced id, icon, summary, body, actions, hints, timeout.
QVariantList notificationArguments(const QString& title, const QString& body, const std::optional<QString>& attachment);
// The notification attachment for a file: its file address, none when missing.
std::optional<QUrl> notificationAttachment(const QString& path);

// ---- System facts ------------------------------------------------------------

bool isVirtualMachine();
int processorCount();

// Keeps the display awake; none when already kept, else whether the desktop
// granted it.
std::optional<bool> preventDisplaySleep(const QString& reason);
bool allowDisplaySleep();

QString modifierKeysText(Qt::KeyboardModifiers modifiers, int keyCode);
QString modifierKeysText(const QKeyEvent& event);

// ---- Save panels ---------------------------------------------------------------
// Non-modal: the work happens when the user closes the panel.

// Every save dialog opens in a folder of the person's, never in the
// program's working folder or its own data: the folder the person last saved
// into during this run, else the folder given (the folder of the project's
// media) when it is one outside the data root, else the Documents folder
// (home when there is none). The path proposed is the name in that folder.
// A name proposed where a file the application must keep stands (the media
// of a project) is changed by the application's proposal check to one that
// is free ("talk 2.wav").
QString saveDialogPath(const QString& name, const QString& folder = QString());
void setProposalCheck(std::function<QString(const QString& path)> check);
// A file the person chose to save: its folder is the next dialog's.
void rememberSaveFolder(const QString& savedPath);
// The chosen file was refused (the media itself): the next dialog opens
// where the one before it did, not in the refused attempt's folder. A folder
// nothing can be written in is never the next dialog's either.
void forgetSaveFolder(const QString& refusedPath);
// The save dialogs ask nothing about a file already at the chosen name: the
// writer puts the chosen path to its target check (the application's
// OutputTarget), which refuses the media and asks before replacing a file, so
// the question is asked once, in the same words for every writer.

// The modal save dialog over parent, opened at saveDialogPath(name, folder);
// none when cancelled.
std::optional<QString> chooseSaveFile(QWidget* parent, const QString& title, const QString& name,
                                      const QString& filter = QString(), const QString& folder = QString());

// Whether the chosen destination may be written; false when the check
// refused it or the person declined to replace it (it showed why).
using SaveApproval = std::function<bool(const QString& destination)>;
void saveTextPanel(const QString& text, const QString& name, const QString& ext, bool reveal,
                   const SaveApproval& approve, const QString& folder = QString());
void saveCopyPanel(const QString& sourcePath, const QString& name, bool reveal, const SaveApproval& approve,
                   const QString& folder = QString());
// The work of the copy panel once a destination is chosen: the copy is written
// beside the destination and moved into place, so the destination is replaced
// only by a complete copy and the source is never removed. Empty on success,
// else the error's description.
QString saveCopy(const QString& sourcePath, const QString& destinationPath);

} // namespace MacOSKit
