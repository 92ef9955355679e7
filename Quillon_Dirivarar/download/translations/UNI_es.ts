<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPleaseSelectDownloadFormat">
        <source>Please select download format</source>
        <translation>Elige el formato de descarga</translation>
    </message>
    <message id="textPleaseEnterAValidUrl">
        <source>Please enter a valid URL</source>
        <translation>Introduce una URL válida</translation>
    </message>
    <message id="textClickToChangeDownloadFolder">
        <source>Click to change download folder</source>
        <translation>Haz clic para cambiar la carpeta de descarga</translation>
    </message>
    <message id="textResumeDownload">
        <source>Resume download</source>
        <translation>Reanudar descarga</translation>
    </message>
    <message id="textDownloaderLogs">
        <source>Downloader logs</source>
        <translation>Registros del descargador</translation>
    </message>
    <message id="textTheDownloaderIntegratesThePopularYtDlpToolTo">
        <source>The downloader integrates the popular yt-dlp tool to download online videos and audio, then transcribes them like any other media file.</source>
        <translation>El descargador integra la popular herramienta yt-dlp para descargar vídeos y audio en línea y luego los transcribe como cualquier otro archivo multimedia.</translation>
    </message>
    <message id="textDownloaderGuide">
        <source>Downloader guide</source>
        <translation>Guía del descargador</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Se recomienda indicar las cookies con un archivo de cookies, porque leer las cookies de un navegador puede fallar mientras está abierto y pedir la contraseña del llavero.</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Indica la URL del vídeo que quieres descargar</translation>
    </message>
    <message id="textBatchSelectUrlDownloadFormat">
        <source>Batch select URL download format</source>
        <translation>Elegir por lotes el formato de descarga de las URL</translation>
    </message>
    <message id="textWhenLoginInformationIsNotProvidedViaCookiesS">
        <source>When login information is not provided via cookies, some sites may refuse the download or offer fewer formats.</source>
        <translation>Sin datos de inicio de sesión mediante cookies, algunos sitios pueden rechazar la descarga u ofrecer menos formatos.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp no está instalado</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>La descarga ya ha empezado</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube renueva a menudo las cookies de la cuenta en las pestañas abiertas: expórtalas desde una ventana privada y ciérrala después.</translation>
    </message>
    <message id="textThisActionOnlyChangesTheSaveLocationForTheCu">
        <source>This action only changes the save location for the current project.</source>
        <translation>Esta acción solo cambia la ubicación de guardado del proyecto actual.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Muestra información de depuración del intercambio HTTP, sobre todo para comprobar que se envían las cookies. Los valores de cookies y autorización se ocultan.</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Obtener información de depuración de yt-dlp</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Para la mayoría de los vídeos, la versión completa necesita FFmpeg para combinar vídeo y audio. Instala el paquete ffmpeg con el gestor de paquetes de tu sistema.</translation>
    </message>
    <message id="textDownloadFfmpegDeno94Mb">
        <source>Download FFmpeg + deno (94 MB)</source>
        <translation>Descargar FFmpeg + deno (94 MB)</translation>
    </message>
    <message id="textReDownloadFfmpeg">
        <source>Re-download FFmpeg</source>
        <translation>Volver a descargar FFmpeg</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Comprobar el entorno</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg no está instalado; con él se habilitan formatos avanzados como vídeo y audio combinados y la conversión a MP4.</translation>
    </message>
    <message id="textUseTheDebuggingToolToTestThisLinkAndIdentify">
        <source>Use the debugging tool to test this link and identify the problem.</source>
        <translation>Prueba este enlace con la herramienta de depuración para identificar el problema.</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>Los programas ffmpeg, ffprobe y deno deben estar en la misma carpeta: esa carpeta se le pasa a yt-dlp. deno es opcional.</translation>
    </message>
    <message id="textFileSeemsToAlreadyExist">
        <source>File seems to already exist</source>
        <translation>Parece que el archivo ya existe</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Formatos disponibles</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Convertir a MP4</translation>
    </message>
    <message id="textSubfolders">
        <source>Subfolders</source>
        <translation>Subcarpetas</translation>
    </message>
    <message id="textChangeBaseLocation">
        <source>Change base location</source>
        <translation>Cambiar la ubicación base</translation>
    </message>
    <message id="textLiveNow">
        <source>Live now</source>
        <translation>En directo</translation>
    </message>
    <message id="textThisContentIsCurrentlyLiveAndCannotBeDownloa">
        <source>This content is currently live and cannot be downloaded.</source>
        <translation>Este contenido está en directo y no se puede descargar.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Buscar actualizaciones cada vez que se abre la app.</translation>
    </message>
    <message id="textTheSaveFolderCannotBeUsed">
        <source>The save folder cannot be used</source>
        <translation>No se puede usar la carpeta de guardado</translation>
    </message>
    <message id="textPlaylistsCannotBeAddedYet">
        <source>Playlist addresses cannot be added yet: add the address of each video instead</source>
        <translation>Aún no se pueden añadir direcciones de listas de reproducción: añade en su lugar la dirección de cada vídeo</translation>
    </message>
    <message id="textDownloadCancelled">
        <source>Download cancelled</source>
        <translation>Descarga cancelada</translation>
    </message>
    <message id="textFailedToParseVideoInfo1">
        <source>Failed to parse video info: %1</source>
        <translation>No se pudo leer la información del vídeo: %1</translation>
    </message>
    <message id="textThereIsNoToolPackToDownloadInstallFfmpegWith">
        <source>There is no tool pack to download: install ffmpeg (with ffprobe) with the system&apos;s package manager, for example &quot;sudo apt install ffmpeg&quot;.</source>
        <translation>No hay ningún paquete de herramientas que descargar: instale ffmpeg (con ffprobe) con el gestor de paquetes del sistema, por ejemplo «sudo apt install ffmpeg».</translation>
    </message>
    <message id="textBadURL">
        <source>bad URL</source>
        <translation>URL no válida</translation>
    </message>
    <message id="textTheOperationCouldnTBeCompletedHTMLParsingErr">
        <source>The operation couldn’t be completed. (HTMLParsingError error -1.)</source>
        <translation>No se pudo completar la operación. (error HTMLParsingError -1.)</translation>
    </message>
    <message id="textTheKey1IsMissing2">
        <source>the key &quot;%1&quot; is missing%2</source>
        <translation>falta la clave «%1»%2</translation>
    </message>
    <message id="textTheValueOf12IsNot3">
        <source>the value of &quot;%1&quot;%2 is not %3</source>
        <translation>el valor de «%1»%2 no es %3</translation>
    </message>
    <message id="textTheValue1IsNotAList">
        <source>the value%1 is not a list</source>
        <translation>el valor%1 no es una lista</translation>
    </message>
    <message id="textAnEntry1IsNotAnObject">
        <source>an entry%1 is not an object</source>
        <translation>una entrada%1 no es un objeto</translation>
    </message>
    <message id="textAnEntryOfFormatsIsNotAnObject">
        <source>an entry of &quot;formats&quot; is not an object</source>
        <translation>una entrada de «formats» no es un objeto</translation>
    </message>
    <message id="textTheOutputIsNotJSON1AtOffset2">
        <source>the output is not JSON (%1 at offset %2)</source>
        <translation>la salida no es JSON (%1 en la posición %2)</translation>
    </message>
    <message id="textTheOutputIsNotAJSONObject">
        <source>the output is not a JSON object</source>
        <translation>la salida no es un objeto JSON</translation>
    </message>
    <message id="textIn12">
        <source> in &quot;%1&quot;.&quot;%2&quot;</source>
        <translation> en «%1».«%2»</translation>
    </message>
    <message id="textOfAFormat">
        <source> of a format</source>
        <translation> de un formato</translation>
    </message>
    <message id="textOfFormat1">
        <source> of format %1</source>
        <translation> del formato %1</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>una lista</translation>
    </message>
    <message id="textAnEntryOfChaptersIsNotAnObject">
        <source>an entry of &quot;chapters&quot; is not an object</source>
        <translation>una entrada de «chapters» no es un objeto</translation>
    </message>
    <message id="textYtDlpFileNotFound">
        <source>yt-dlp file not found</source>
        <translation>no se encontró yt-dlp</translation>
    </message>
</context>
</TS>
