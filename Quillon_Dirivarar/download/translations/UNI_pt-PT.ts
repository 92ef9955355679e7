<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPleaseSelectDownloadFormat">
        <source>Please select download format</source>
        <translation>Selecione o formato de transferência</translation>
    </message>
    <message id="textPleaseEnterAValidUrl">
        <source>Please enter a valid URL</source>
        <translation>Introduza um URL válido</translation>
    </message>
    <message id="textClickToChangeDownloadFolder">
        <source>Click to change download folder</source>
        <translation>Clique para alterar a pasta de transferências</translation>
    </message>
    <message id="textResumeDownload">
        <source>Resume download</source>
        <translation>Retomar transferência</translation>
    </message>
    <message id="textDownloaderLogs">
        <source>Downloader logs</source>
        <translation>Registos do transferidor</translation>
    </message>
    <message id="textTheDownloaderIntegratesThePopularYtDlpToolTo">
        <source>The downloader integrates the popular yt-dlp tool to download online videos and audio, then transcribes them like any other media file.</source>
        <translation>O transferidor integra a popular ferramenta yt-dlp para transferir vídeos e áudio online e depois transcreve-os como qualquer outro ficheiro multimédia.</translation>
    </message>
    <message id="textDownloaderGuide">
        <source>Downloader guide</source>
        <translation>Guia do transferidor</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Recomenda-se definir os cookies com um ficheiro de cookies, já que ler os cookies de um navegador pode falhar enquanto este está aberto e pode pedir a palavra-passe do porta-chaves.</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Indique o URL do vídeo que pretende transferir</translation>
    </message>
    <message id="textBatchSelectUrlDownloadFormat">
        <source>Batch select URL download format</source>
        <translation>Selecionar em lote o formato de transferência dos URL</translation>
    </message>
    <message id="textWhenLoginInformationIsNotProvidedViaCookiesS">
        <source>When login information is not provided via cookies, some sites may refuse the download or offer fewer formats.</source>
        <translation>Sem dados de sessão fornecidos através de cookies, alguns sites podem recusar a transferência ou oferecer menos formatos.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp não instalado</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Transferência já iniciada</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>O YouTube renova frequentemente os cookies da conta nos separadores abertos do navegador: exporte-os a partir de uma janela privada e feche essa janela depois.</translation>
    </message>
    <message id="textThisActionOnlyChangesTheSaveLocationForTheCu">
        <source>This action only changes the save location for the current project.</source>
        <translation>Esta ação só altera o local de gravação do projeto atual.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Mostra informações de depuração das interações HTTP, sobretudo para verificar se os cookies são enviados. Os valores de cookies e de autorização ficam ocultos.</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Obter informações de depuração do yt-dlp</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Para a maioria dos vídeos, a versão completa precisa do FFmpeg para combinar vídeo e áudio. Instale o pacote ffmpeg com o gestor de pacotes do sistema.</translation>
    </message>
    <message id="textDownloadFfmpegDeno94Mb">
        <source>Download FFmpeg + deno (94 MB)</source>
        <translation>Transferir FFmpeg + deno (94 MB)</translation>
    </message>
    <message id="textReDownloadFfmpeg">
        <source>Re-download FFmpeg</source>
        <translation>Transferir novamente o FFmpeg</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Verificar ambiente</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>O FFmpeg não está instalado; instalá-lo ativa formatos avançados, como vídeo e áudio unidos e a conversão para MP4.</translation>
    </message>
    <message id="textUseTheDebuggingToolToTestThisLinkAndIdentify">
        <source>Use the debugging tool to test this link and identify the problem.</source>
        <translation>Use a ferramenta de depuração para testar esta ligação e identificar o problema.</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>Os binários ffmpeg, ffprobe e deno têm de estar na mesma pasta: essa pasta é indicada ao yt-dlp. O deno é opcional.</translation>
    </message>
    <message id="textFileSeemsToAlreadyExist">
        <source>File seems to already exist</source>
        <translation>O ficheiro parece já existir</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Formatos disponíveis</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Converter para MP4</translation>
    </message>
    <message id="textSubfolders">
        <source>Subfolders</source>
        <translation>Subpastas</translation>
    </message>
    <message id="textChangeBaseLocation">
        <source>Change base location</source>
        <translation>Alterar a localização de base</translation>
    </message>
    <message id="textLiveNow">
        <source>Live now</source>
        <translation>Em direto agora</translation>
    </message>
    <message id="textThisContentIsCurrentlyLiveAndCannotBeDownloa">
        <source>This content is currently live and cannot be downloaded.</source>
        <translation>Este conteúdo está em direto e não pode ser transferido.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Procurar atualizações automaticamente</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Procurar atualizações disponíveis sempre que a aplicação inicia.</translation>
    </message>
    <message id="textTheSaveFolderCannotBeUsed">
        <source>The save folder cannot be used</source>
        <translation>A pasta de gravação não pode ser usada</translation>
    </message>
    <message id="textPlaylistsCannotBeAddedYet">
        <source>Playlist addresses cannot be added yet: add the address of each video instead</source>
        <translation>Ainda não é possível adicionar endereços de listas de reprodução: adicione antes o endereço de cada vídeo</translation>
    </message>
    <message id="textDownloadCancelled">
        <source>Download cancelled</source>
        <translation>Transferência cancelada</translation>
    </message>
    <message id="textFailedToParseVideoInfo1">
        <source>Failed to parse video info: %1</source>
        <translation>Não foi possível ler as informações do vídeo: %1</translation>
    </message>
    <message id="textThereIsNoToolPackToDownloadInstallFfmpegWith">
        <source>There is no tool pack to download: install ffmpeg (with ffprobe) with the system&apos;s package manager, for example &quot;sudo apt install ffmpeg&quot;.</source>
        <translation>Não há nenhum pacote de ferramentas para transferir: instale o ffmpeg (com o ffprobe) com o gestor de pacotes do sistema, por exemplo «sudo apt install ffmpeg».</translation>
    </message>
    <message id="textBadURL">
        <source>bad URL</source>
        <translation>URL inválido</translation>
    </message>
    <message id="textTheOperationCouldnTBeCompletedHTMLParsingErr">
        <source>The operation couldn’t be completed. (HTMLParsingError error -1.)</source>
        <translation>Não foi possível concluir a operação. (erro HTMLParsingError -1.)</translation>
    </message>
    <message id="textTheKey1IsMissing2">
        <source>the key &quot;%1&quot; is missing%2</source>
        <translation>falta a chave «%1»%2</translation>
    </message>
    <message id="textTheValueOf12IsNot3">
        <source>the value of &quot;%1&quot;%2 is not %3</source>
        <translation>o valor de «%1»%2 não é %3</translation>
    </message>
    <message id="textTheValue1IsNotAList">
        <source>the value%1 is not a list</source>
        <translation>o valor%1 não é uma lista</translation>
    </message>
    <message id="textAnEntry1IsNotAnObject">
        <source>an entry%1 is not an object</source>
        <translation>uma entrada%1 não é um objeto</translation>
    </message>
    <message id="textAnEntryOfFormatsIsNotAnObject">
        <source>an entry of &quot;formats&quot; is not an object</source>
        <translation>uma entrada de «formats» não é um objeto</translation>
    </message>
    <message id="textTheOutputIsNotJSON1AtOffset2">
        <source>the output is not JSON (%1 at offset %2)</source>
        <translation>a saída não é JSON (%1 na posição %2)</translation>
    </message>
    <message id="textTheOutputIsNotAJSONObject">
        <source>the output is not a JSON object</source>
        <translation>a saída não é um objeto JSON</translation>
    </message>
    <message id="textIn12">
        <source> in &quot;%1&quot;.&quot;%2&quot;</source>
        <translation> em «%1».«%2»</translation>
    </message>
    <message id="textOfAFormat">
        <source> of a format</source>
        <translation> de um formato</translation>
    </message>
    <message id="textOfFormat1">
        <source> of format %1</source>
        <translation> do formato %1</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>uma lista</translation>
    </message>
    <message id="textAnEntryOfChaptersIsNotAnObject">
        <source>an entry of &quot;chapters&quot; is not an object</source>
        <translation>uma entrada de «chapters» não é um objeto</translation>
    </message>
    <message id="textYtDlpFileNotFound">
        <source>yt-dlp file not found</source>
        <translation>o yt-dlp não foi encontrado</translation>
    </message>
</context>
</TS>
