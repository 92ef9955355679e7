/*
 * Turns a text key into the words shown in the interface. A lookup asks Qt's installed
 * translations first, then a built-in English table, and finally gives back the key, so a missing
 * text shows up as its key instead of a blank. The key is the only link between caller,
 * translations and table, which means a renamed key has to change in all of them. The table is the
 * only state kept between calls and is not modified once built.
 */
#include "shared/AppText.h"

#include <QCoreApplication>
#include <QHash>

namespace AppText {

// The language is not remembered between calls: Qt is asked each time, so a translator installed
// later takes effect at the next lookup. Text already handed out does not change.
QString text(const char* key) {
    // Built on the first call, even when a translation exists, and kept until exit. C++ makes that
    // first build safe across threads, and later calls only read. Keys must be unique, since QHash
    // keeps one value for each key and a repeated one silently replaces the earlier text. Some
    // keys end in the middle of a word; they have to be copied exactly as they stand.
    static const QHash<QString, QString> english{
        {"textFileIssueFix", "Fix File Access"},
        {"textPleaseFixAllFilePermissionsFirst", "Please fix all entries first."},
        {"textProjectMustStartProcess", "The project has to be processed before its editor can open."},
        {"textFolderWritePermissionCheckSuccess", "The folder can be written"},
        {"textFolderDoesNotHaveWritePermission", "The folder cannot be written"},
        {"textAFileWithTheSameNameAsTheProjectAlreadyExist", "A file with the project's name already exists:"},
        {"textYouCanClickTheProjectNameAboveToEditIt", "you can click the project name above to edit it."},
        {"textDueToAppSandboxApiRestrictionsTheFilesListed",
         "The files and folders listed below are missing or can no longer be used. Point each one to its new "
         "place."},
        {"textFileReadPermissionsAreUsuallyAffectedBySyste",
         "This happens when a file or folder was moved, renamed or deleted, or its permissions changed."},
        {"textMonitorFolderFileAdded", "Watched folder"},
        {"textWavAutoExportFolder", "Folder for automatic WAV exports"},
        {"textRemoveFoldersLinking", "Remove the folder link"},
        {"textCustomFont", "Custom Font"},
        {"textPleaseUseTheShortcutKeysToAdjustTheFontSize", "Please use the shortcut keys to adjust the font size."},
        {"textLeftTextFont", "Left text font"},
        {"textRightTextFont", "Right text font"},
        {"textTranscriptionTextFont", "Transcription text font"},
        {"textTranslatedTextFont", "Translated text font"},
        {"textSaveTo", "Saved to"},
        {"textSrtStyleFormatError", "The SRT style preset is not in the expected format."},
        {"textReplaceCurrentAssFormatText", "Replace the current ASS style lines?"},
        {"textWhenUseUpDownLayoutPleaseSelectLayoutToDispl",
         "With the translation at the top, choose a layout that shows both texts."},
        {"textFinished", "Finished"},
        {"textQueue", "Queued"},
        {"textCantAccessMediaFile", "Can't access the media file."},
        {"textCantGetFileAccessPermission", "Can't get permission to access the file."},
        {"textCloudFileNotDownloaded", "The file is in a cloud drive and has not been downloaded yet."},
        {"textCutAudioFail", "Cutting the audio failed."},
        {"textCutProjectAudio", "Cutting the project audio failed."},
        {"textExtractMediaToWavFail", "Extracting the audio of the media failed."},
        {"textExtractingEmbeddedSubtitles", "Extracting embedded subtitles..."},
        {"textItSeemThatYouEncounterTheFi",
         "It seems that the file permission of this project was lost. Please add the file again."},
        {"textProjectNotAccessable", "The project can't be accessed."},
        {"textSubtitleTimeFormatError", "The subtitle time format is wrong."},
        {"textUnknownCodec", "The media codec is not supported."},
        {"textInjectChaptersFailed", "Writing the chapters into the media failed."},
        {"textCreateTmpMergeFileFail", "Joining the files failed."},
        {"textExportToAudioMp4", "Export to Audio MP4..."},
        {"textExportToAudioMp4Latest", "Export to Audio MP4 in the Last Folder"},
        {"textExportAsAnAudioOnlyMp4VideoFileWithASolidBla",
         "Export as an audio-only MP4 video with a solid black picture and the subtitles as a soft track."},
        {"textExporting", "Exporting..."},
        {"textThereIsAnOngoingExportTaskThatHasNotBeenComp",
         "An export of this project is still running. Please wait until it has finished."},
        {"textFailedToGenerateTheSrtFile", "Failed to generate the SRT file."},
        {"textMediaInfo", "Media Info"},
    };
    // "Localizable" is the translation context and has to match the one in the translation files,
    // or no entry is found.
    const QString translated = QCoreApplication::translate("Localizable", key);
    // Qt returns the source text when it finds no translation, and the source text here is the
    // key, so an unchanged result means "missing". A translation worded exactly like its key would
    // also count as missing.
    if (translated != QLatin1String(key))
        return translated;
    // The fallback argument equals the key at this point, so an unknown key such as
    // "textNoSuchKey" comes back as "textNoSuchKey".
    return english.value(QLatin1String(key), translated);
}

} // namespace AppText
