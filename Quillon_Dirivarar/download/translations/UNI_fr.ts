<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPleaseSelectDownloadFormat">
        <source>Please select download format</source>
        <translation>Veuillez choisir le format de téléchargement</translation>
    </message>
    <message id="textPleaseEnterAValidUrl">
        <source>Please enter a valid URL</source>
        <translation>Veuillez saisir une URL valide</translation>
    </message>
    <message id="textClickToChangeDownloadFolder">
        <source>Click to change download folder</source>
        <translation>Cliquez pour changer le dossier de téléchargement</translation>
    </message>
    <message id="textResumeDownload">
        <source>Resume download</source>
        <translation>Reprendre le téléchargement</translation>
    </message>
    <message id="textDownloaderLogs">
        <source>Downloader logs</source>
        <translation>Journaux du téléchargeur</translation>
    </message>
    <message id="textTheDownloaderIntegratesThePopularYtDlpToolTo">
        <source>The downloader integrates the popular yt-dlp tool to download online videos and audio, then transcribes them like any other media file.</source>
        <translation>Le téléchargeur intègre l’outil populaire yt-dlp pour télécharger vidéos et audio en ligne, puis les transcrit comme tout autre fichier média.</translation>
    </message>
    <message id="textDownloaderGuide">
        <source>Downloader guide</source>
        <translation>Guide du téléchargeur</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Il est conseillé de fournir les cookies par un fichier de cookies, car lire les cookies d’un navigateur peut échouer pendant qu’il tourne et demander le mot de passe du trousseau.</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Indiquez l’URL de la vidéo à télécharger</translation>
    </message>
    <message id="textBatchSelectUrlDownloadFormat">
        <source>Batch select URL download format</source>
        <translation>Choisir par lot le format de téléchargement des URL</translation>
    </message>
    <message id="textWhenLoginInformationIsNotProvidedViaCookiesS">
        <source>When login information is not provided via cookies, some sites may refuse the download or offer fewer formats.</source>
        <translation>Sans identifiants fournis par cookies, certains sites peuvent refuser le téléchargement ou proposer moins de formats.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp n’est pas installé</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Téléchargement déjà lancé</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube renouvelle souvent les cookies de compte dans les onglets ouverts : exportez-les depuis une fenêtre privée, puis fermez cette fenêtre.</translation>
    </message>
    <message id="textThisActionOnlyChangesTheSaveLocationForTheCu">
        <source>This action only changes the save location for the current project.</source>
        <translation>Cette action ne change que l’emplacement d’enregistrement du projet actuel.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Affiche les informations de débogage des échanges HTTP, surtout pour vérifier l’envoi des cookies. Les valeurs des cookies et d’autorisation sont masquées.</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Obtenir les infos de débogage de yt-dlp</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Pour la plupart des vidéos, la version complète a besoin de FFmpeg pour combiner vidéo et audio. Installez le paquet ffmpeg avec le gestionnaire de paquets de votre système.</translation>
    </message>
    <message id="textDownloadFfmpegDeno94Mb">
        <source>Download FFmpeg + deno (94 MB)</source>
        <translation>Télécharger FFmpeg + deno (94 Mo)</translation>
    </message>
    <message id="textReDownloadFfmpeg">
        <source>Re-download FFmpeg</source>
        <translation>Retélécharger FFmpeg</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Vérifier l’environnement</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg n’est pas installé ; l’installer permet des formats avancés comme la fusion vidéo et audio et la conversion en MP4.</translation>
    </message>
    <message id="textUseTheDebuggingToolToTestThisLinkAndIdentify">
        <source>Use the debugging tool to test this link and identify the problem.</source>
        <translation>Testez ce lien avec l’outil de débogage pour identifier le problème.</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>Les programmes ffmpeg, ffprobe et deno doivent se trouver dans le même dossier : c’est ce dossier qui est donné à yt-dlp. deno est facultatif.</translation>
    </message>
    <message id="textFileSeemsToAlreadyExist">
        <source>File seems to already exist</source>
        <translation>Le fichier semble déjà exister</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Formats disponibles</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Convertir en MP4</translation>
    </message>
    <message id="textSubfolders">
        <source>Subfolders</source>
        <translation>Sous-dossiers</translation>
    </message>
    <message id="textChangeBaseLocation">
        <source>Change base location</source>
        <translation>Changer l’emplacement de base</translation>
    </message>
    <message id="textLiveNow">
        <source>Live now</source>
        <translation>En direct</translation>
    </message>
    <message id="textThisContentIsCurrentlyLiveAndCannotBeDownloa">
        <source>This content is currently live and cannot be downloaded.</source>
        <translation>Ce contenu est en direct et ne peut pas être téléchargé.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Rechercher les mises à jour à chaque lancement de l’application.</translation>
    </message>
    <message id="textTheSaveFolderCannotBeUsed">
        <source>The save folder cannot be used</source>
        <translation>Le dossier d’enregistrement est inutilisable</translation>
    </message>
    <message id="textPlaylistsCannotBeAddedYet">
        <source>Playlist addresses cannot be added yet: add the address of each video instead</source>
        <translation>Les adresses de playlist ne peuvent pas encore être ajoutées : ajoutez plutôt l’adresse de chaque vidéo</translation>
    </message>
    <message id="textDownloadCancelled">
        <source>Download cancelled</source>
        <translation>Téléchargement annulé</translation>
    </message>
    <message id="textFailedToParseVideoInfo1">
        <source>Failed to parse video info: %1</source>
        <translation>Impossible de lire les informations de la vidéo : %1</translation>
    </message>
    <message id="textThereIsNoToolPackToDownloadInstallFfmpegWith">
        <source>There is no tool pack to download: install ffmpeg (with ffprobe) with the system&apos;s package manager, for example &quot;sudo apt install ffmpeg&quot;.</source>
        <translation>Il n’y a pas de pack d’outils à télécharger : installez ffmpeg (avec ffprobe) avec le gestionnaire de paquets du système, par exemple « sudo apt install ffmpeg ».</translation>
    </message>
    <message id="textBadURL">
        <source>bad URL</source>
        <translation>URL non valide</translation>
    </message>
    <message id="textTheOperationCouldnTBeCompletedHTMLParsingErr">
        <source>The operation couldn’t be completed. (HTMLParsingError error -1.)</source>
        <translation>L’opération n’a pas pu être terminée. (erreur HTMLParsingError -1.)</translation>
    </message>
    <message id="textTheKey1IsMissing2">
        <source>the key &quot;%1&quot; is missing%2</source>
        <translation>la clé « %1 » manque%2</translation>
    </message>
    <message id="textTheValueOf12IsNot3">
        <source>the value of &quot;%1&quot;%2 is not %3</source>
        <translation>la valeur de « %1 »%2 n’est pas %3</translation>
    </message>
    <message id="textTheValue1IsNotAList">
        <source>the value%1 is not a list</source>
        <translation>la valeur%1 n’est pas une liste</translation>
    </message>
    <message id="textAnEntry1IsNotAnObject">
        <source>an entry%1 is not an object</source>
        <translation>une entrée%1 n’est pas un objet</translation>
    </message>
    <message id="textAnEntryOfFormatsIsNotAnObject">
        <source>an entry of &quot;formats&quot; is not an object</source>
        <translation>une entrée de « formats » n’est pas un objet</translation>
    </message>
    <message id="textTheOutputIsNotJSON1AtOffset2">
        <source>the output is not JSON (%1 at offset %2)</source>
        <translation>la sortie n’est pas du JSON (%1 à la position %2)</translation>
    </message>
    <message id="textTheOutputIsNotAJSONObject">
        <source>the output is not a JSON object</source>
        <translation>la sortie n’est pas un objet JSON</translation>
    </message>
    <message id="textIn12">
        <source> in &quot;%1&quot;.&quot;%2&quot;</source>
        <translation> dans « %1 ».« %2 »</translation>
    </message>
    <message id="textOfAFormat">
        <source> of a format</source>
        <translation> d’un format</translation>
    </message>
    <message id="textOfFormat1">
        <source> of format %1</source>
        <translation> du format %1</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message id="textAnEntryOfChaptersIsNotAnObject">
        <source>an entry of &quot;chapters&quot; is not an object</source>
        <translation>une entrée de « chapters » n’est pas un objet</translation>
    </message>
    <message id="textYtDlpFileNotFound">
        <source>yt-dlp file not found</source>
        <translation>yt-dlp est introuvable</translation>
    </message>
</context>
</TS>
