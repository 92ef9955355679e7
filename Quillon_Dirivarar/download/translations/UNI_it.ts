<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPleaseSelectDownloadFormat">
        <source>Please select download format</source>
        <translation>Seleziona il formato di download</translation>
    </message>
    <message id="textPleaseEnterAValidUrl">
        <source>Please enter a valid URL</source>
        <translation>Inserisci un URL valido</translation>
    </message>
    <message id="textClickToChangeDownloadFolder">
        <source>Click to change download folder</source>
        <translation>Fai clic per cambiare la cartella di download</translation>
    </message>
    <message id="textResumeDownload">
        <source>Resume download</source>
        <translation>Riprendi download</translation>
    </message>
    <message id="textDownloaderLogs">
        <source>Downloader logs</source>
        <translation>Log del downloader</translation>
    </message>
    <message id="textTheDownloaderIntegratesThePopularYtDlpToolTo">
        <source>The downloader integrates the popular yt-dlp tool to download online videos and audio, then transcribes them like any other media file.</source>
        <translation>Il downloader integra il diffuso strumento yt-dlp per scaricare video e audio online, poi li trascrive come qualsiasi altro file multimediale.</translation>
    </message>
    <message id="textDownloaderGuide">
        <source>Downloader guide</source>
        <translation>Guida al downloader</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Si consiglia di impostare i cookie con un file di cookie, perché la lettura dei cookie di un browser può fallire mentre il browser è aperto e può chiedere la password del portachiavi.</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Indica l&apos;URL del video che vuoi scaricare</translation>
    </message>
    <message id="textBatchSelectUrlDownloadFormat">
        <source>Batch select URL download format</source>
        <translation>Seleziona in blocco il formato di download degli URL</translation>
    </message>
    <message id="textWhenLoginInformationIsNotProvidedViaCookiesS">
        <source>When login information is not provided via cookies, some sites may refuse the download or offer fewer formats.</source>
        <translation>Senza credenziali di accesso fornite tramite cookie, alcuni siti possono rifiutare il download o offrire meno formati.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp non installato</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Download già avviato</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube rinnova spesso i cookie dell&apos;account nelle schede aperte del browser: esportali da una finestra privata e poi chiudi quella finestra.</translation>
    </message>
    <message id="textThisActionOnlyChangesTheSaveLocationForTheCu">
        <source>This action only changes the save location for the current project.</source>
        <translation>Questa azione cambia solo la posizione di salvataggio del progetto attuale.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Mostra informazioni di debug sulle interazioni HTTP, soprattutto per verificare che i cookie vengano inviati. I valori di cookie e autorizzazione sono nascosti.</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Ottieni info di debug di yt-dlp</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Per la maggior parte dei video la versione completa richiede FFmpeg per combinare video e audio. Installa il pacchetto ffmpeg con il gestore di pacchetti del sistema.</translation>
    </message>
    <message id="textDownloadFfmpegDeno94Mb">
        <source>Download FFmpeg + deno (94 MB)</source>
        <translation>Scarica FFmpeg + deno (94 MB)</translation>
    </message>
    <message id="textReDownloadFfmpeg">
        <source>Re-download FFmpeg</source>
        <translation>Scarica di nuovo FFmpeg</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Controlla ambiente</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg non è installato; installarlo abilita formati avanzati come video e audio uniti e la conversione in MP4.</translation>
    </message>
    <message id="textUseTheDebuggingToolToTestThisLinkAndIdentify">
        <source>Use the debugging tool to test this link and identify the problem.</source>
        <translation>Usa lo strumento di debug per provare questo link e individuare il problema.</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>I binari ffmpeg, ffprobe e deno devono trovarsi nella stessa cartella: a yt-dlp viene indicata quella cartella. deno è facoltativo.</translation>
    </message>
    <message id="textFileSeemsToAlreadyExist">
        <source>File seems to already exist</source>
        <translation>Il file sembra esistere già</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Formati disponibili</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Converti in MP4</translation>
    </message>
    <message id="textSubfolders">
        <source>Subfolders</source>
        <translation>Sottocartelle</translation>
    </message>
    <message id="textChangeBaseLocation">
        <source>Change base location</source>
        <translation>Cambia posizione di base</translation>
    </message>
    <message id="textLiveNow">
        <source>Live now</source>
        <translation>In diretta ora</translation>
    </message>
    <message id="textThisContentIsCurrentlyLiveAndCannotBeDownloa">
        <source>This content is currently live and cannot be downloaded.</source>
        <translation>Questo contenuto è in diretta e non può essere scaricato.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Controllo automatico aggiornamenti</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Controlla gli aggiornamenti disponibili a ogni avvio dell&apos;app.</translation>
    </message>
    <message id="textTheSaveFolderCannotBeUsed">
        <source>The save folder cannot be used</source>
        <translation>La cartella di salvataggio non può essere usata</translation>
    </message>
    <message id="textPlaylistsCannotBeAddedYet">
        <source>Playlist addresses cannot be added yet: add the address of each video instead</source>
        <translation>Gli indirizzi di playlist non si possono ancora aggiungere: aggiungi invece l&apos;indirizzo di ogni video</translation>
    </message>
    <message id="textDownloadCancelled">
        <source>Download cancelled</source>
        <translation>Download annullato</translation>
    </message>
    <message id="textFailedToParseVideoInfo1">
        <source>Failed to parse video info: %1</source>
        <translation>Impossibile leggere le informazioni del video: %1</translation>
    </message>
    <message id="textThereIsNoToolPackToDownloadInstallFfmpegWith">
        <source>There is no tool pack to download: install ffmpeg (with ffprobe) with the system&apos;s package manager, for example &quot;sudo apt install ffmpeg&quot;.</source>
        <translation>Non c’è alcun pacchetto di strumenti da scaricare: installa ffmpeg (con ffprobe) con il gestore di pacchetti del sistema, per esempio «sudo apt install ffmpeg».</translation>
    </message>
    <message id="textBadURL">
        <source>bad URL</source>
        <translation>URL non valido</translation>
    </message>
    <message id="textTheOperationCouldnTBeCompletedHTMLParsingErr">
        <source>The operation couldn’t be completed. (HTMLParsingError error -1.)</source>
        <translation>Impossibile completare l’operazione. (errore HTMLParsingError -1.)</translation>
    </message>
    <message id="textTheKey1IsMissing2">
        <source>the key &quot;%1&quot; is missing%2</source>
        <translation>manca la chiave «%1»%2</translation>
    </message>
    <message id="textTheValueOf12IsNot3">
        <source>the value of &quot;%1&quot;%2 is not %3</source>
        <translation>il valore di «%1»%2 non è %3</translation>
    </message>
    <message id="textTheValue1IsNotAList">
        <source>the value%1 is not a list</source>
        <translation>il valore%1 non è un elenco</translation>
    </message>
    <message id="textAnEntry1IsNotAnObject">
        <source>an entry%1 is not an object</source>
        <translation>una voce%1 non è un oggetto</translation>
    </message>
    <message id="textAnEntryOfFormatsIsNotAnObject">
        <source>an entry of &quot;formats&quot; is not an object</source>
        <translation>una voce di «formats» non è un oggetto</translation>
    </message>
    <message id="textTheOutputIsNotJSON1AtOffset2">
        <source>the output is not JSON (%1 at offset %2)</source>
        <translation>l’uscita non è JSON (%1 alla posizione %2)</translation>
    </message>
    <message id="textTheOutputIsNotAJSONObject">
        <source>the output is not a JSON object</source>
        <translation>l’uscita non è un oggetto JSON</translation>
    </message>
    <message id="textIn12">
        <source> in &quot;%1&quot;.&quot;%2&quot;</source>
        <translation> in «%1».«%2»</translation>
    </message>
    <message id="textOfAFormat">
        <source> of a format</source>
        <translation> di un formato</translation>
    </message>
    <message id="textOfFormat1">
        <source> of format %1</source>
        <translation> del formato %1</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>un elenco</translation>
    </message>
    <message id="textAnEntryOfChaptersIsNotAnObject">
        <source>an entry of &quot;chapters&quot; is not an object</source>
        <translation>una voce di «chapters» non è un oggetto</translation>
    </message>
    <message id="textYtDlpFileNotFound">
        <source>yt-dlp file not found</source>
        <translation>yt-dlp non trovato</translation>
    </message>
</context>
</TS>
