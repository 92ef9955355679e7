<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name></name>
    <message id="sysCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="sysDefault">
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message id="sysWarnning">
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message id="sysReaded">
        <source>Read</source>
        <translation>Ler</translation>
    </message>
    <message id="sysYourFiveStarReviewWouldBeGr">
        <source>Your five-star review would be greatly appreciated!</source>
        <translation>A sua avaliação de cinco estrelas seria muito apreciada!</translation>
    </message>
    <message id="sysAreYouSure">
        <source>Are you sure?</source>
        <translation>Tem a certeza?</translation>
    </message>
    <message id="sysSwitchLanguageNeedRestart">
        <source>Switching the language takes effect after a restart.</source>
        <translation>A mudança de idioma tem efeito após um reinício.</translation>
    </message>
    <message id="sysRestart">
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message id="sysRestore">
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message id="sysReportOnDiscord">
        <source>Report on Discord</source>
        <translation>Reportar no Discord</translation>
    </message>
    <message id="sysMailSupport">
        <source>Mail Support</source>
        <translation>Suporte por e-mail</translation>
    </message>
    <message id="sysAppLogs">
        <source>App Logs</source>
        <translation>Registos da aplicação</translation>
    </message>
    <message id="sysStart">
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message id="sysGeneral">
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message id="sysModels">
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message id="sysModel">
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message id="sysAIModels">
        <source>AI Models</source>
        <translation>Modelos de IA</translation>
    </message>
    <message id="sysAbout">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="sysApps">
        <source>Apps</source>
        <translation>Aplicações</translation>
    </message>
    <message id="sysDownload">
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message id="sysStop">
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message id="sysAIModel">
        <source>AI Model</source>
        <translation>Modelo de IA</translation>
    </message>
    <message id="sysSize">
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message id="sysState">
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message id="sysPreferences">
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message id="sysStayOnTop">
        <source>Stay on Top</source>
        <translation>Sempre visível</translation>
    </message>
    <message id="sysLightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Tema claro/escuro</translation>
    </message>
    <message id="sysDelete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="sysAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Idioma da interface</translation>
    </message>
    <message id="sysEdit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="sysSelectAll">
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message id="sysCut">
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message id="sysCopy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="sysPaste">
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message id="sysUndo">
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message id="sysRedo">
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message id="sysEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="sysEmojiSpace">
        <source>Emoji &amp; Symbols</source>
        <translation>Emoji e símbolos</translation>
    </message>
    <message id="sysView">
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message id="sysEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Entrar em ecrã inteiro</translation>
    </message>
    <message id="sysLightDarkThemeSwitch">
        <source>Switch Light/Dark Theme</source>
        <translation>Alternar tema claro/escuro</translation>
    </message>
    <message id="sysQuit">
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message id="sysServer">
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message id="sysServerMasterUSA">
        <source>Master Server (USA)</source>
        <translation>Servidor principal (EUA)</translation>
    </message>
    <message id="sysBackupSingapore">
        <source>Backup (Singapore)</source>
        <translation>Reserva (Singapura)</translation>
    </message>
    <message id="sysBackupTokyo">
        <source>Backup (Tokyo)</source>
        <translation>Reserva (Tóquio)</translation>
    </message>
    <message id="sysStopping">
        <source>Stopping...</source>
        <translation>A parar...</translation>
    </message>
    <message id="sysRemove">
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message id="sysCantAccessFilesIn">
        <source>Can&apos;t access files in</source>
        <translation>Não é possível aceder aos ficheiros em</translation>
    </message>
    <message id="sysAdd">
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message id="sysOptions">
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message id="sysReset">
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message id="sysProcessing">
        <source>Processing...</source>
        <translation>A processar...</translation>
    </message>
    <message id="sysPrompt">
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message id="sysFont">
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message id="sysApply">
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message id="sysColor">
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message id="sysBackground">
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message id="sysBorder">
        <source>Border</source>
        <translation>Contorno</translation>
    </message>
    <message id="sysApiKey">
        <source>API Key</source>
        <translation>Chave API</translation>
    </message>
    <message id="sysLanguage">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="sysFiles">
        <source>Files</source>
        <translation>Ficheiros</translation>
    </message>
    <message id="sysCantAccessFile">
        <source>Can&apos;t access the file</source>
        <translation>Não é possível aceder ao ficheiro</translation>
    </message>
    <message id="sysSearch">
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message id="sysMemo">
        <source>Memo</source>
        <translation>Nota</translation>
    </message>
    <message id="sysSave">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="sysClose">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="sysWindow">
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message id="sysMinimize">
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message id="sysZoom">
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message id="sysCheckForUpdates">
        <source>Check for Updates...</source>
        <translation>Procurar atualizações...</translation>
    </message>
    <message id="sysChecking">
        <source>Checking...</source>
        <translation>A verificar...</translation>
    </message>
    <message id="sysDone">
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message id="sysOpenFolderInFinderApp">
        <source>Open Folder in File Manager</source>
        <translation>Abrir pasta no gestor de ficheiros</translation>
    </message>
    <message id="sysFolder">
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message id="sysChange">
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message id="sysSetupNow">
        <source>Set Up Now</source>
        <translation>Configurar agora</translation>
    </message>
    <message id="sysTest">
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message id="sysProxy">
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message id="sysCookies">
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message id="sysOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="sysError">
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message id="sysCreate">
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message id="sysActive">
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message id="sysAreYouSureDelete">
        <source>Are you sure you want to delete?</source>
        <translation>Tem a certeza de que pretende eliminar?</translation>
    </message>
    <message id="sysCantReadContentOfFile">
        <source>Can&apos;t read the content of the file</source>
        <translation>Não é possível ler o conteúdo do ficheiro</translation>
    </message>
    <message id="sysFile">
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message id="sysClipboard">
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message id="sysOutput">
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message id="sysCopyToClipboardDone">
        <source>Copied to the clipboard</source>
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message id="sysAll">
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message id="sysSelected">
        <source>Selected</source>
        <translation>Selecionados</translation>
    </message>
    <message id="sysBack">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="sysBookmark">
        <source>Bookmark</source>
        <translation>Marcador</translation>
    </message>
    <message id="sysYes">
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message id="sysOther">
        <source>Other</source>
        <translation>Outro</translation>
    </message>
    <message id="sysTips">
        <source>Tips</source>
        <translation>Dicas</translation>
    </message>
    <message id="sysKit">
        <source>Kit</source>
        <translation>Kit</translation>
    </message>
    <message id="sysKnownIssues">
        <source>Known Issues</source>
        <translation>Problemas conhecidos</translation>
    </message>
    <message id="sysShortCut">
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message id="sysBackup">
        <source>Backup</source>
        <translation>Cópia de segurança</translation>
    </message>
    <message id="sysExtra">
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message id="sysStayTop">
        <source>Stay on Top</source>
        <translation>Sempre visível</translation>
    </message>
    <message id="sysExperimental">
        <source>Experimental</source>
        <translation>Experimental</translation>
    </message>
    <message id="sysLanguages">
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message id="sysConfig">
        <source>Config</source>
        <translation>Configuração</translation>
    </message>
    <message id="sysTemplate">
        <source>Template</source>
        <translation>Template</translation>
    </message>
    <message id="sysTestSuccess">
        <source>Test succeeded</source>
        <translation>Teste bem-sucedido</translation>
    </message>
    <message id="sysTestFail">
        <source>Test failed</source>
        <translation>O teste falhou</translation>
    </message>
    <message id="sysNotification">
        <source>Notification</source>
        <translation>Notificação</translation>
    </message>
    <message id="sysNone">
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message id="sysPriority">
        <source>Priority</source>
        <translation>Prioridade</translation>
    </message>
    <message id="sysNext">
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message id="sysManual">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="sysOpen">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="sysActions">
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message id="sysIgnore">
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message id="sysRun">
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message id="sysChecked">
        <source>Checked</source>
        <translation>Assinalado</translation>
    </message>
    <message id="sysBase">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="sysRedraw">
        <source>Redraw</source>
        <translation>Redesenhar</translation>
    </message>
    <message id="sysSpeed">
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message id="sysWhy">
        <source>Why</source>
        <translation>Porquê</translation>
    </message>
    <message id="sysSelectFile">
        <source>Select File</source>
        <translation>Selecionar ficheiro</translation>
    </message>
    <message id="sysUnset">
        <source>Unset</source>
        <translation>Não definido</translation>
    </message>
    <message id="sysSetup">
        <source>Setup</source>
        <translation>Configuração</translation>
    </message>
    <message id="sysSelect">
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message id="sysPort">
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message id="sysEnable">
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message id="sysEngine">
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message id="sysDuplicate">
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message id="sysCloud">
        <source>Cloud</source>
        <translation>Nuvem</translation>
    </message>
    <message id="sysLoading">
        <source>Loading...</source>
        <translation>A carregar...</translation>
    </message>
    <message id="sysDownloadFromMaster">
        <source>Download from Master Server</source>
        <translation>Transferir do servidor principal</translation>
    </message>
    <message id="sysDownloadFromSlaver">
        <source>Download from Mirror Server</source>
        <translation>Transferir do servidor espelho</translation>
    </message>
    <message id="sysAutomation">
        <source>Automation</source>
        <translation>Automação</translation>
    </message>
    <message id="sysSource">
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message id="sysTo">
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message id="sysFrom">
        <source>From</source>
        <translation>De</translation>
    </message>
    <message id="sysCustom">
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message id="sysClick">
        <source>Click</source>
        <translation>Clicar</translation>
    </message>
    <message id="sysMax">
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message id="sysTiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="sysSmall">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="sysMedium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="sysLarge">
        <source>Large</source>
        <translation>Large</translation>
    </message>
    <message id="sysReportOnGithub">
        <source>Report on GitHub</source>
        <translation>Reportar no GitHub</translation>
    </message>
    <message id="sysMerge">
        <source>Merge</source>
        <translation>Unir</translation>
    </message>
    <message id="sysMasterDownloadServer">
        <source>Master Download Server</source>
        <translation>Servidor de transferência principal</translation>
    </message>
    <message id="sysSlaverDownloadServer">
        <source>Mirror Download Server</source>
        <translation>Servidor de transferência espelho</translation>
    </message>
    <message id="sysThreads">
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message id="sysUpgrade">
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message id="sysContinue">
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message id="sysPrivacy">
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message id="sysCache">
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message id="sysPath">
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message id="sysContinueSetupCacheFolder">
        <source>Continue to set up the cache folder</source>
        <translation>Continuar a configurar a pasta de cache</translation>
    </message>
    <message id="sysActivated">
        <source>Activated</source>
        <translation>Ativado</translation>
    </message>
    <message id="sysContextMenu">
        <source>Context Menu</source>
        <translation>Menu de contexto</translation>
    </message>
    <message id="sysEnter">
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message id="sysBackspace">
        <source>Backspace</source>
        <translation>Retrocesso</translation>
    </message>
    <message id="sysProject">
        <source>Project</source>
        <translation>Projeto</translation>
    </message>
    <message id="sysProjects">
        <source>Projects</source>
        <translation>Projetos</translation>
    </message>
    <message id="sysPause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="sysQueue">
        <source>Queue</source>
        <translation>Fila</translation>
    </message>
    <message id="sysUseGuide">
        <source>User Guide</source>
        <translation>Guia do utilizador</translation>
    </message>
    <message id="sysExport">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="sysEMail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="sysMailTo">
        <source>Mail To</source>
        <translation>Enviar para</translation>
    </message>
    <message id="sysContent">
        <source>Content</source>
        <translation>Conteúdo</translation>
    </message>
    <message id="sysSuccess">
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message id="sysHost">
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
    <message id="sysAccount">
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message id="sysPassword">
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message id="sysAdded">
        <source>Added</source>
        <translation>Adicionado</translation>
    </message>
    <message id="sysFormat">
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message id="sysStyles">
        <source>Styles</source>
        <translation>Estilos</translation>
    </message>
    <message id="sysSubmit">
        <source>Submit</source>
        <translation>Submeter</translation>
    </message>
    <message id="sysConfirm">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="sysPrivacySettings">
        <source>Privacy Settings</source>
        <translation>Definições de privacidade</translation>
    </message>
    <message id="sysEnableAnalytics">
        <source>Enable Analytics</source>
        <translation>Ativar análise</translation>
    </message>
    <message id="sysEnableCrashReport">
        <source>Enable Crash Reports</source>
        <translation>Ativar relatórios de falhas</translation>
    </message>
    <message id="sysEnableLocalLog">
        <source>Enable Local Log</source>
        <translation>Ativar registo local</translation>
    </message>
    <message id="sysRateOnAppStore">
        <source>Rate the App</source>
        <translation>Avaliar a aplicação</translation>
    </message>
    <message id="sysStrategy">
        <source>Strategy</source>
        <translation>Estratégia</translation>
    </message>
    <message id="sysNoMessage">
        <source>No message</source>
        <translation>Sem mensagem</translation>
    </message>
    <message id="sysClickToViewDetails">
        <source>Click to view details</source>
        <translation>Clique para ver os detalhes</translation>
    </message>
    <message id="sysParameters">
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message id="sysDevKit">
        <source>Developer Kit</source>
        <translation>Kit de programador</translation>
    </message>
    <message id="sysSettings">
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message id="sysFilePermission">
        <source>File Permission</source>
        <translation>Permissão de ficheiro</translation>
    </message>
    <message id="sysFolderPermission">
        <source>Folder Permission</source>
        <translation>Permissão de pasta</translation>
    </message>
    <message id="sysBackgroundColor">
        <source>Background Color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message id="sysCustomColor">
        <source>Custom Color</source>
        <translation>Cor personalizada</translation>
    </message>
    <message id="sysFollowSystem">
        <source>Follow System</source>
        <translation>Seguir o sistema</translation>
    </message>
    <message id="sysCustomStyle">
        <source>Custom Style</source>
        <translation>Estilo personalizado</translation>
    </message>
    <message id="sysFontColor">
        <source>Font Color</source>
        <translation>Cor da letra</translation>
    </message>
    <message id="sysAudio">
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message id="sysTag">
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message id="sysExample">
        <source>Example</source>
        <translation>Exemplo</translation>
    </message>
    <message id="sysParse">
        <source>Parse</source>
        <translation>Analisar</translation>
    </message>
    <message id="sysReplace">
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message id="sysBlank">
        <source>Blank</source>
        <translation>Em branco</translation>
    </message>
    <message id="sysReportIssue">
        <source>Report an Issue</source>
        <translation>Reportar um problema</translation>
    </message>
    <message id="sysName">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="sysDimensions">
        <source>Dimensions</source>
        <translation>Dimensões</translation>
    </message>
    <message id="sysEmbed">
        <source>Embed</source>
        <translation>Incorporar</translation>
    </message>
    <message id="sysClean">
        <source>Clean</source>
        <translation>Limpar</translation>
    </message>
    <message id="sysQuality">
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message id="sysFeatures">
        <source>Features</source>
        <translation>Funcionalidades</translation>
    </message>
    <message id="sysKeywords">
        <source>Keywords</source>
        <translation>Palavras-chave</translation>
    </message>
    <message id="sysMonitor">
        <source>Monitor</source>
        <translation>Monitorizar</translation>
    </message>
    <message id="sysSound">
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message id="sysSystem">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="sysOriginal">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="sysTarget">
        <source>Target</source>
        <translation>Destino</translation>
    </message>
    <message id="sysBoth">
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message id="sysPreview">
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message id="sysScreen">
        <source>Screen</source>
        <translation>Ecrã</translation>
    </message>
    <message id="sysBest">
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message id="sysLow">
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message id="sysNoTextSpaceShortIt">
        <source>Not enough room for the text; shorten it</source>
        <translation>Não há espaço suficiente para o texto; encurte-o</translation>
    </message>
    <message id="sysVideo">
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message id="sysTime">
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message id="sysFontSize">
        <source>Font Size</source>
        <translation>Tamanho da letra</translation>
    </message>
    <message id="sysSend">
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message id="sysConnect">
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message id="sysRetrying">
        <source>Retrying...</source>
        <translation>A tentar novamente...</translation>
    </message>
    <message id="sysContext">
        <source>Context</source>
        <translation>Contexto</translation>
    </message>
    <message id="sysPrevious">
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message id="sysNormal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="sysHidden">
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
    <message id="sysShort">
        <source>Short</source>
        <translation>Curto</translation>
    </message>
    <message id="sysFull">
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message id="sysNotAValidJsonFile">
        <source>Not a valid JSON file</source>
        <translation>Não é um ficheiro JSON válido</translation>
    </message>
    <message id="sysRule">
        <source>Rule</source>
        <translation>Regra</translation>
    </message>
    <message id="sysSpeech">
        <source>Speech</source>
        <translation>Fala</translation>
    </message>
    <message id="sysEnglish">
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message id="sysMale">
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message id="sysFemale">
        <source>Female</source>
        <translation>Feminino</translation>
    </message>
    <message id="sysVoice">
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message id="sysSandbox">
        <source>Sandbox</source>
        <translation>Sandbox</translation>
    </message>
    <message id="sysResult">
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message id="sysMessage">
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message id="sysLogs">
        <source>Logs</source>
        <translation>Registos</translation>
    </message>
    <message id="sysQueued">
        <source>Queued</source>
        <translation>Na fila</translation>
    </message>
    <message id="sysInterrupt">
        <source>Interrupt</source>
        <translation>Interromper</translation>
    </message>
    <message id="sysVolume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="sysSaving">
        <source>Saving...</source>
        <translation>A guardar...</translation>
    </message>
    <message id="sysMeta">
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message id="sysBatchExport">
        <source>Batch Export</source>
        <translation>Exportação em lote</translation>
    </message>
    <message id="sysAddDemos">
        <source>Add Demos</source>
        <translation>Adicionar demonstrações</translation>
    </message>
    <message id="sysAddFiles">
        <source>Add Files</source>
        <translation>Adicionar ficheiros</translation>
    </message>
    <message id="sysDictionary">
        <source>Dictionary</source>
        <translation>Dicionário</translation>
    </message>
    <message id="sysImport">
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message id="sysItems">
        <source>Items</source>
        <translation>Itens</translation>
    </message>
    <message id="sysDisable">
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message id="sysGroup">
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message id="sysHelp">
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message id="sysMacOS13PlusIsRequired">
        <source>A newer system is required</source>
        <translation>É necessário um sistema mais recente</translation>
    </message>
    <message id="sysMacOS14PlusIsRequired">
        <source>A newer system is required</source>
        <translation>É necessário um sistema mais recente</translation>
    </message>
    <message id="sysMacOS15PlusIsRequired">
        <source>A newer system is required</source>
        <translation>É necessário um sistema mais recente</translation>
    </message>
    <message id="sysMacOS26PlusIsRequired">
        <source>A newer system is required</source>
        <translation>É necessário um sistema mais recente</translation>
    </message>
    <message id="sysMacOS27PlusIsRequired">
        <source>A newer system is required</source>
        <translation>É necessário um sistema mais recente</translation>
    </message>
    <message id="sysMacOS28PlusIsRequired">
        <source>A newer system is required</source>
        <translation>É necessário um sistema mais recente</translation>
    </message>
    <message id="sysConnecting">
        <source>Connecting...</source>
        <translation>A ligar...</translation>
    </message>
    <message id="sysBaseURL">
        <source>Base URL</source>
        <translation>URL de base</translation>
    </message>
    <message id="sysAPIVersion">
        <source>API Version</source>
        <translation>Versão da API</translation>
    </message>
    <message id="sysDeployment">
        <source>Deployment</source>
        <translation>Implementação</translation>
    </message>
    <message id="sysDisconnect">
        <source>Disconnect</source>
        <translation>Desligar</translation>
    </message>
    <message id="sysResetToDefault">
        <source>Reset to Default</source>
        <translation>Repor predefinições</translation>
    </message>
    <message id="sysChat">
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message id="sysUser">
        <source>User</source>
        <translation>Utilizador</translation>
    </message>
    <message id="sysAssistant">
        <source>Assistant</source>
        <translation>Assistente</translation>
    </message>
    <message id="sysURL">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="sysRows">
        <source>Rows</source>
        <translation>Linhas</translation>
    </message>
    <message id="sysTitle">
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message id="sysAnalyzing">
        <source>Analyzing...</source>
        <translation>A analisar...</translation>
    </message>
    <message id="sysAnalyze">
        <source>Analyze</source>
        <translation>Analisar</translation>
    </message>
    <message id="sysOpenInBrowser">
        <source>Open in Browser</source>
        <translation>Abrir no navegador</translation>
    </message>
    <message id="sysInstant">
        <source>Instant</source>
        <translation>Instantâneo</translation>
    </message>
    <message id="sysScript">
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message id="sysText">
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message id="sysTable">
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message id="sysRefresh">
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message id="sysExamples">
        <source>Examples</source>
        <translation>Exemplos</translation>
    </message>
    <message id="sysShare">
        <source>Share</source>
        <translation>Partilhar</translation>
    </message>
    <message id="sysFailed">
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message id="sysSeconds">
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message id="sysFullScreen">
        <source>Full Screen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message id="sysSkip">
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message id="sysFixIssues">
        <source>Fix Issues</source>
        <translation>Corrigir problemas</translation>
    </message>
    <message id="sysFeedback">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="sysOptional">
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message id="sysDeviceFamily">
        <source>Device Family</source>
        <translation>Família do dispositivo</translation>
    </message>
    <message id="sysOSVersion">
        <source>OS Version</source>
        <translation>Versão do sistema</translation>
    </message>
    <message id="sysThreshold">
        <source>Threshold</source>
        <translation>Limiar</translation>
    </message>
    <message id="sysPlay">
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message id="sysConvert">
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message id="sysFileFormat">
        <source>File Format</source>
        <translation>Formato de ficheiro</translation>
    </message>
    <message id="sysReversed">
        <source>Reversed</source>
        <translation>Invertido</translation>
    </message>
    <message id="sysPreset">
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message id="sysMedia">
        <source>Media</source>
        <translation>Multimédia</translation>
    </message>
    <message id="sysConnections">
        <source>Connections</source>
        <translation>Ligações</translation>
    </message>
    <message id="sysAction">
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message id="sysEmpty">
        <source>Empty</source>
        <translation>Vazio</translation>
    </message>
    <message id="sysUntitled">
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message id="sysPopup">
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message id="sysSidebar">
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message id="sysResponse">
        <source>Response</source>
        <translation>Resposta</translation>
    </message>
    <message id="sysOrigin">
        <source>Origin</source>
        <translation>Original</translation>
    </message>
    <message id="sysMultiThreading">
        <source>Multithreading</source>
        <translation>Multithreading</translation>
    </message>
    <message id="sysUserAgent">
        <source>User Agent</source>
        <translation>User agent</translation>
    </message>
    <message id="sysChunkSize">
        <source>Chunk Size</source>
        <translation>Tamanho do bloco</translation>
    </message>
    <message id="sysPending">
        <source>Pending</source>
        <translation>Pendente</translation>
    </message>
    <message id="sysReplied">
        <source>Replied</source>
        <translation>Respondido</translation>
    </message>
    <message id="sysVersion">
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message id="sysPlanned">
        <source>Planned</source>
        <translation>Planeado</translation>
    </message>
    <message id="sysBanned">
        <source>Banned</source>
        <translation>Banido</translation>
    </message>
    <message id="sysTroubleshooting">
        <source>Troubleshooting</source>
        <translation>Resolução de problemas</translation>
    </message>
    <message id="sysUpdate">
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message id="sysYouHaveNewMessage">
        <source>You have a new message</source>
        <translation>Tem uma nova mensagem</translation>
    </message>
    <message id="sysLayout">
        <source>Layout</source>
        <translation>Esquema</translation>
    </message>
    <message id="sysDelay">
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message id="sysUnsupported">
        <source>Unsupported</source>
        <translation>Não suportado</translation>
    </message>
    <message id="sysVariable">
        <source>Variable</source>
        <translation>Variável</translation>
    </message>
    <message id="sysGenerate">
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message id="sysLoad">
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message id="sysNewVersion">
        <source>New Version</source>
        <translation>Nova versão</translation>
    </message>
    <message id="sysMethod">
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message id="sysPosition">
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message id="sysBottom">
        <source>Bottom</source>
        <translation>Em baixo</translation>
    </message>
    <message id="sysTop">
        <source>Top</source>
        <translation>Em cima</translation>
    </message>
    <message id="sysFind">
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message id="sysSpelling">
        <source>Spelling</source>
        <translation>Ortografia</translation>
    </message>
    <message id="sysCheckSpelling">
        <source>Check Spelling</source>
        <translation>Verificar ortografia</translation>
    </message>
    <message id="sysCheckSpellingAsYouType">
        <source>Check Spelling While Typing</source>
        <translation>Verificar ortografia ao escrever</translation>
    </message>
    <message id="sysAppearance">
        <source>Appearance</source>
        <translation>Aspeto</translation>
    </message>
    <message id="sysShowMainWindow">
        <source>Show Main Window</source>
        <translation>Mostrar janela principal</translation>
    </message>
    <message id="sysLightScheme">
        <source>Light Scheme</source>
        <translation>Esquema claro</translation>
    </message>
    <message id="sysTheme">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="sysIcon">
        <source>Icon</source>
        <translation>Ícone</translation>
    </message>
    <message id="sysHide">
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message id="sysItem">
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message id="sysSaved">
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message id="sysCouldNotWrite12">
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Não foi possível escrever &quot;%1&quot;: %2</translation>
    </message>
    <message id="sysCouldNotOpenTheFolder1NoFileManagerAnswered">
        <source>Could not open the folder &quot;%1&quot;: no file manager answered.</source>
        <translation>Não foi possível abrir a pasta &quot;%1&quot;: nenhum gestor de ficheiros respondeu.</translation>
    </message>
    <message id="sysCouldNotOpen1NothingOnThisDesktopOpenedIt">
        <source>Could not open &quot;%1&quot;: nothing on this desktop opened it.</source>
        <translation>Não foi possível abrir &quot;%1&quot;: nada neste ambiente de trabalho o abriu.</translation>
    </message>
    <message id="sysHistory">
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message id="sysNavigate">
        <source>Navigate</source>
        <translation>Navegar</translation>
    </message>
    <message id="sysToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Mostrar/ocultar barra lateral</translation>
    </message>
    <message id="sysHideOthers">
        <source>Hide Others</source>
        <translation>Ocultar outros</translation>
    </message>
    <message id="sysShowAll">
        <source>Show All</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message id="sysDebug">
        <source>Debug</source>
        <translation>Depuração</translation>
    </message>
    <message id="sysMinutes">
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message id="sysHour">
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message id="sysHours">
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message id="sysToolbar">
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message id="sysData">
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message id="sysNetworkUnavailable">
        <source>The network is unavailable</source>
        <translation>A rede não está disponível</translation>
    </message>
    <message id="sysLong">
        <source>Long</source>
        <translation>Longo</translation>
    </message>
    <message id="sysGlobal">
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message id="sysBrief">
        <source>Brief</source>
        <translation>Breve</translation>
    </message>
    <message id="sysCopyMarkdown">
        <source>Copy Markdown</source>
        <translation>Copiar Markdown</translation>
    </message>
    <message id="sysMarkdownCopied">
        <source>Markdown copied</source>
        <translation>Markdown copiado</translation>
    </message>
    <message id="sysDark">
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message id="sysLight">
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message id="sysArchive">
        <source>Archive</source>
        <translation>Arquivar</translation>
    </message>
    <message id="sysSecondary">
        <source>Secondary</source>
        <translation>Secundário</translation>
    </message>
    <message id="sysAuto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="sysLink">
        <source>Link</source>
        <translation>Ligação</translation>
    </message>
    <message id="sysReadability">
        <source>Readability</source>
        <translation>Legibilidade</translation>
    </message>
    <message id="sysDemo">
        <source>Demo</source>
        <translation>Demonstração</translation>
    </message>
    <message id="sysUnknown">
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message id="sysHigh">
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message id="sysRoot">
        <source>Root</source>
        <translation>Raiz</translation>
    </message>
    <message id="sysFound">
        <source>Found</source>
        <translation>Encontrado</translation>
    </message>
    <message id="sysAttribute">
        <source>Attribute</source>
        <translation>Atributo</translation>
    </message>
    <message id="sysLast">
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message id="sysPeriod">
        <source>Period</source>
        <translation>Ponto</translation>
    </message>
    <message id="sysMore">
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message id="sysRed">
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message id="sysBlue">
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message id="sysYellow">
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message id="sysGreen">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="sysPurple">
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message id="sysOrange">
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message id="sysPink">
        <source>Pink</source>
        <translation>Cor-de-rosa</translation>
    </message>
    <message id="sysGray">
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message id="sysIndigo">
        <source>Indigo</source>
        <translation>Índigo</translation>
    </message>
    <message id="sysTeal">
        <source>Teal</source>
        <translation>Azul-petróleo</translation>
    </message>
    <message id="sysCyan">
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message id="sysMint">
        <source>Mint</source>
        <translation>Menta</translation>
    </message>
    <message id="sysValidate">
        <source>Validate</source>
        <translation>Validar</translation>
    </message>
    <message id="sysPrivacySecurity">
        <source>Privacy &amp; Security</source>
        <translation>Privacidade e segurança</translation>
    </message>
    <message id="sysAnalytics">
        <source>Analytics</source>
        <translation>Análise</translation>
    </message>
    <message id="sysCrashReport">
        <source>Crash Reports</source>
        <translation>Relatórios de falhas</translation>
    </message>
    <message id="sysLocalLog">
        <source>Local Log</source>
        <translation>Registo local</translation>
    </message>
    <message id="sysManage">
        <source>Manage</source>
        <translation>Gerir</translation>
    </message>
    <message id="sysCreateTime">
        <source>Created</source>
        <translation>Criado</translation>
    </message>
    <message id="sysTotal">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="sysEnableCache">
        <source>Enable Cache</source>
        <translation>Ativar cache</translation>
    </message>
    <message id="sysDuplicateRecord">
        <source>Duplicate record</source>
        <translation>Registo duplicado</translation>
    </message>
    <message id="sysResize">
        <source>Resize</source>
        <translation>Redimensionar</translation>
    </message>
    <message id="sysRename">
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message id="sysWidth">
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message id="sysHeight">
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message id="sysType">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="sysImage">
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message id="sysPadding">
        <source>Padding</source>
        <translation>Preenchimento</translation>
    </message>
    <message id="sysRotate">
        <source>Rotate</source>
        <translation>Rodar</translation>
    </message>
    <message id="sysOffset">
        <source>Offset</source>
        <translation>Desvio</translation>
    </message>
    <message id="sysOpacity">
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message id="sysShadow">
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message id="sysSpacing">
        <source>Spacing</source>
        <translation>Espaçamento</translation>
    </message>
    <message id="sysColumn">
        <source>Column</source>
        <translation>Coluna</translation>
    </message>
    <message id="sysSegment">
        <source>Segment</source>
        <translation>Segmento</translation>
    </message>
    <message id="sysSegments">
        <source>Segments</source>
        <translation>Segmentos</translation>
    </message>
    <message id="sysFileNotExist">
        <source>The file does not exist</source>
        <translation>O ficheiro não existe</translation>
    </message>
    <message id="sysDeprecated">
        <source>Deprecated</source>
        <translation>Obsoleto</translation>
    </message>
    <message id="sysUltra">
        <source>Ultra</source>
        <translation>Ultra</translation>
    </message>
    <message id="sysDuration">
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message id="sysChunk">
        <source>Chunk</source>
        <translation>Fragmento</translation>
    </message>
    <message id="sysNew">
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message id="sysReview">
        <source>Review</source>
        <translation>Revisão</translation>
    </message>
    <message id="sysTask">
        <source>Task</source>
        <translation>Tarefa</translation>
    </message>
    <message id="sysLog">
        <source>Log</source>
        <translation>Registo</translation>
    </message>
    <message id="sysReport">
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message id="sysDraft">
        <source>Draft</source>
        <translation>Rascunho</translation>
    </message>
    <message id="sysWeekly">
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message id="sysDaily">
        <source>Daily</source>
        <translation>Diário</translation>
    </message>
    <message id="sysFinder">
        <source>File Manager</source>
        <translation>Gestor de ficheiros</translation>
    </message>
    <message id="velkTextPleaseInitAppId">
        <source>The application has not set its identifier yet, so this page cannot be found.</source>
        <translation>A aplicação ainda não definiu o seu identificador, por isso esta página não pode ser encontrada.</translation>
    </message>
    <message id="velkTextOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="velkTextLater">
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message id="velkTextDearUser">
        <source>Dear user,</source>
        <translation>Caro utilizador,</translation>
    </message>
    <message id="velkTextCanYouGiveMeReview">
        <source>If you enjoy the application, would you leave a review? It helps a lot.</source>
        <translation>Se gosta da aplicação, deixaria uma avaliação? Ajuda muito.</translation>
    </message>
    <message id="velkTextUpgrade">
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message id="velkTextNewVersionAvaliable">
        <source>A new version is available.</source>
        <translation>Está disponível uma nova versão.</translation>
    </message>
    <message id="sysLang_Afrikaans">
        <source>Afrikaans</source>
        <translation>Africânder</translation>
    </message>
    <message id="sysLang_Arabic">
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message id="sysLang_Armenian">
        <source>Armenian</source>
        <translation>Arménio</translation>
    </message>
    <message id="sysLang_Azerbaijani">
        <source>Azerbaijani</source>
        <translation>Azerbaijano</translation>
    </message>
    <message id="sysLang_Belarusian">
        <source>Belarusian</source>
        <translation>Bielorrusso</translation>
    </message>
    <message id="sysLang_Bengali">
        <source>Bengali</source>
        <translation>Bengali</translation>
    </message>
    <message id="sysLang_Bosnian">
        <source>Bosnian</source>
        <translation>Bósnio</translation>
    </message>
    <message id="sysLang_Bulgarian">
        <source>Bulgarian</source>
        <translation>Búlgaro</translation>
    </message>
    <message id="sysLang_Cantonese">
        <source>Cantonese</source>
        <translation>Cantonês</translation>
    </message>
    <message id="sysLang_Catalan">
        <source>Catalan</source>
        <translation>Catalão</translation>
    </message>
    <message id="sysLang_Chinese">
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message id="sysLang_Chinese Traditional">
        <source>Chinese Traditional</source>
        <translation>Chinês tradicional</translation>
    </message>
    <message id="sysLang_Croatian">
        <source>Croatian</source>
        <translation>Croata</translation>
    </message>
    <message id="sysLang_Czech">
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message id="sysLang_Danish">
        <source>Danish</source>
        <translation>Dinamarquês</translation>
    </message>
    <message id="sysLang_Dutch">
        <source>Dutch</source>
        <translation>Neerlandês</translation>
    </message>
    <message id="sysLang_English">
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message id="sysLang_Estonian">
        <source>Estonian</source>
        <translation>Estónio</translation>
    </message>
    <message id="sysLang_Finnish">
        <source>Finnish</source>
        <translation>Finlandês</translation>
    </message>
    <message id="sysLang_French">
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message id="sysLang_Galician">
        <source>Galician</source>
        <translation>Galego</translation>
    </message>
    <message id="sysLang_German">
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message id="sysLang_Greek">
        <source>Greek</source>
        <translation>Grego</translation>
    </message>
    <message id="sysLang_Hebrew">
        <source>Hebrew</source>
        <translation>Hebraico</translation>
    </message>
    <message id="sysLang_Hindi">
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message id="sysLang_Hungarian">
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message id="sysLang_Icelandic">
        <source>Icelandic</source>
        <translation>Islandês</translation>
    </message>
    <message id="sysLang_Indonesian">
        <source>Indonesian</source>
        <translation>Indonésio</translation>
    </message>
    <message id="sysLang_Italian">
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message id="sysLang_Japanese">
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message id="sysLang_Kannada">
        <source>Kannada</source>
        <translation>Canarim</translation>
    </message>
    <message id="sysLang_Kazakh">
        <source>Kazakh</source>
        <translation>Cazaque</translation>
    </message>
    <message id="sysLang_Korean">
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message id="sysLang_Latvian">
        <source>Latvian</source>
        <translation>Letão</translation>
    </message>
    <message id="sysLang_Lithuanian">
        <source>Lithuanian</source>
        <translation>Lituano</translation>
    </message>
    <message id="sysLang_Macedonian">
        <source>Macedonian</source>
        <translation>Macedónio</translation>
    </message>
    <message id="sysLang_Malay">
        <source>Malay</source>
        <translation>Malaio</translation>
    </message>
    <message id="sysLang_Malayalam">
        <source>Malayalam</source>
        <translation>Malaiala</translation>
    </message>
    <message id="sysLang_Maori">
        <source>Maori</source>
        <translation>Maori</translation>
    </message>
    <message id="sysLang_Marathi">
        <source>Marathi</source>
        <translation>Marata</translation>
    </message>
    <message id="sysLang_Multi">
        <source>Multilingual</source>
        <translation>Multilingue</translation>
    </message>
    <message id="sysLang_Nepali">
        <source>Nepali</source>
        <translation>Nepalês</translation>
    </message>
    <message id="sysLang_Norwegian">
        <source>Norwegian</source>
        <translation>Norueguês</translation>
    </message>
    <message id="sysLang_Persian">
        <source>Persian</source>
        <translation>Persa</translation>
    </message>
    <message id="sysLang_Polish">
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message id="sysLang_Portuguese">
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message id="sysLang_Romanian">
        <source>Romanian</source>
        <translation>Romeno</translation>
    </message>
    <message id="sysLang_Russian">
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message id="sysLang_Serbian">
        <source>Serbian</source>
        <translation>Sérvio</translation>
    </message>
    <message id="sysLang_Slovak">
        <source>Slovak</source>
        <translation>Eslovaco</translation>
    </message>
    <message id="sysLang_Slovenian">
        <source>Slovenian</source>
        <translation>Esloveno</translation>
    </message>
    <message id="sysLang_Spanish">
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message id="sysLang_Swahili">
        <source>Swahili</source>
        <translation>Suaíli</translation>
    </message>
    <message id="sysLang_Swedish">
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message id="sysLang_Tamil">
        <source>Tamil</source>
        <translation>Tâmil</translation>
    </message>
    <message id="sysLang_Thai">
        <source>Thai</source>
        <translation>Tailandês</translation>
    </message>
    <message id="sysLang_Turkish">
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message id="sysLang_Ukrainian">
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message id="sysLang_Vietnamese">
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message id="sysLang_Amharic">
        <source>Amharic</source>
        <translation>Amárico</translation>
    </message>
    <message id="sysLang_Assamese">
        <source>Assamese</source>
        <translation>Assamês</translation>
    </message>
    <message id="sysLang_Bashkir">
        <source>Bashkir</source>
        <translation>Basquir</translation>
    </message>
    <message id="sysLang_Faroese">
        <source>Faroese</source>
        <translation>Feroês</translation>
    </message>
    <message id="sysLang_Georgian">
        <source>Georgian</source>
        <translation>Georgiano</translation>
    </message>
    <message id="sysLang_Gujarati">
        <source>Gujarati</source>
        <translation>Guzerate</translation>
    </message>
    <message id="sysLang_Hausa">
        <source>Hausa</source>
        <translation>Haúça</translation>
    </message>
    <message id="sysLang_Hawaiian">
        <source>Hawaiian</source>
        <translation>Havaiano</translation>
    </message>
    <message id="sysLang_Javanese">
        <source>Javanese</source>
        <translation>Javanês</translation>
    </message>
    <message id="sysLang_Khmer">
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message id="sysLang_Lao">
        <source>Lao</source>
        <translation>Laosiano</translation>
    </message>
    <message id="sysLang_Lingala">
        <source>Lingala</source>
        <translation>Lingala</translation>
    </message>
    <message id="sysLang_Luxembourgish">
        <source>Luxembourgish</source>
        <translation>Luxemburguês</translation>
    </message>
    <message id="sysLang_Malagasy">
        <source>Malagasy</source>
        <translation>Malgaxe</translation>
    </message>
    <message id="sysLang_Maltese">
        <source>Maltese</source>
        <translation>Maltês</translation>
    </message>
    <message id="sysLang_Myanmar">
        <source>Myanmar</source>
        <translation>Birmanês</translation>
    </message>
    <message id="sysLang_Nynorsk">
        <source>Nynorsk</source>
        <translation>Nynorsk</translation>
    </message>
    <message id="sysLang_Occitan">
        <source>Occitan</source>
        <translation>Occitano</translation>
    </message>
    <message id="sysLang_Pashto">
        <source>Pashto</source>
        <translation>Pastó</translation>
    </message>
    <message id="sysLang_Punjabi">
        <source>Punjabi</source>
        <translation>Punjabi</translation>
    </message>
    <message id="sysLang_Sanskrit">
        <source>Sanskrit</source>
        <translation>Sânscrito</translation>
    </message>
    <message id="sysLang_Shona">
        <source>Shona</source>
        <translation>Shona</translation>
    </message>
    <message id="sysLang_Sindhi">
        <source>Sindhi</source>
        <translation>Sindi</translation>
    </message>
    <message id="sysLang_Sinhala">
        <source>Sinhala</source>
        <translation>Cingalês</translation>
    </message>
    <message id="sysLang_Somali">
        <source>Somali</source>
        <translation>Somali</translation>
    </message>
    <message id="sysLang_Sundanese">
        <source>Sundanese</source>
        <translation>Sundanês</translation>
    </message>
    <message id="sysLang_Tagalog">
        <source>Tagalog</source>
        <translation>Tagalo</translation>
    </message>
    <message id="sysLang_Tajik">
        <source>Tajik</source>
        <translation>Tajique</translation>
    </message>
    <message id="sysLang_Tatar">
        <source>Tatar</source>
        <translation>Tártaro</translation>
    </message>
    <message id="sysLang_Telugu">
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message id="sysLang_Tibetan">
        <source>Tibetan</source>
        <translation>Tibetano</translation>
    </message>
    <message id="sysLang_Turkmen">
        <source>Turkmen</source>
        <translation>Turcomeno</translation>
    </message>
    <message id="sysLang_Urdu">
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message id="sysLang_Uzbek">
        <source>Uzbek</source>
        <translation>Usbeque</translation>
    </message>
    <message id="sysLang_Welsh">
        <source>Welsh</source>
        <translation>Galês</translation>
    </message>
    <message id="sysLang_Yiddish">
        <source>Yiddish</source>
        <translation>Iídiche</translation>
    </message>
    <message id="Just now">
        <source>Just now</source>
        <translation>Agora mesmo</translation>
    </message>
    <message id="%d minutes ago">
        <source>%1 minutes ago</source>
        <translation>Há %1 minutos</translation>
    </message>
    <message id="%d hours ago">
        <source>%1 hours ago</source>
        <translation>Há %1 horas</translation>
    </message>
    <message id="paTextPelloranApps">
        <source>Pelloran Apps</source>
        <translation>Aplicações Pelloran</translation>
    </message>
    <message id="paTextLetMeSee">
        <source>Let me see</source>
        <translation>Deixe-me ver</translation>
    </message>
    <message id="paTextConnectMeOnTwitter">
        <source>Say hello to the maker</source>
        <translation>Diga olá ao criador</translation>
    </message>
    <message id="paTextDearUsers">
        <source>Dear users</source>
        <translation>Caros utilizadores</translation>
    </message>
    <message id="paTextMyPrinciple">
        <source>Every app here is made by the same small team, with the same care for your time and your privacy.</source>
        <translation>Todas as aplicações aqui são feitas pela mesma pequena equipa, com o mesmo cuidado com o seu tempo e a sua privacidade.</translation>
    </message>
    <message id="paTextDownload">
        <source>Get</source>
        <translation>Obter</translation>
    </message>
    <message id="sysTheReplyIsLargerThan1MBAndWasNotRead">
        <source>the reply is larger than %1 MB and was not read</source>
        <translation>a resposta tem mais de %1 MB e não foi lida</translation>
    </message>
    <message id="sysTheServerSentTheRequestOnToAnotherAddress1Whi">
        <source>the server sent the request on to another address (%1), which was not followed</source>
        <translation>o servidor reencaminhou o pedido para outro endereço (%1), que não foi seguido</translation>
    </message>
    <message id="sysTheConnectionWasCutOffBeforeTheWholeReplyCame">
        <source>the connection was cut off before the whole reply came (HTTP %1)</source>
        <translation>a ligação foi cortada antes de chegar toda a resposta (HTTP %1)</translation>
    </message>
    <message id="sysReasonDiskFull">
        <source>The disk is full</source>
        <translation>O disco está cheio</translation>
    </message>
    <message id="sysReasonReadOnly">
        <source>The disk or folder is read-only</source>
        <translation>O disco ou a pasta é só de leitura</translation>
    </message>
    <message id="sysReasonNoPermission">
        <source>You have no permission to write there</source>
        <translation>Não tem permissão para escrever aí</translation>
    </message>
    <message id="sysReasonNotFound">
        <source>The folder or file does not exist</source>
        <translation>A pasta ou o ficheiro não existe</translation>
    </message>
    <message id="sysReasonIsFolder">
        <source>A folder has this name</source>
        <translation>Uma pasta tem este nome</translation>
    </message>
    <message id="sysReasonNameTooLong">
        <source>The name is too long</source>
        <translation>O nome é demasiado longo</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpenedBecauseThereIsNoSuchFi">
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>Não foi possível abrir o ficheiro &quot;%1&quot; porque não existe.</translation>
    </message>
    <message id="sysCannotWriteTheFile1">
        <source>Cannot write the file: %1</source>
        <translation>Não é possível escrever o ficheiro: %1</translation>
    </message>
    <message id="sysTheFile1CouldnTBeSaved2">
        <source>The file &quot;%1&quot; couldn&apos;t be saved: %2</source>
        <translation>Não foi possível guardar o ficheiro &quot;%1&quot;: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpened2">
        <source>The file &quot;%1&quot; couldn&apos;t be opened: %2</source>
        <translation>Não foi possível abrir o ficheiro &quot;%1&quot;: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeRead2">
        <source>The file &quot;%1&quot; couldn&apos;t be read: %2</source>
        <translation>Não foi possível ler o ficheiro &quot;%1&quot;: %2</translation>
    </message>
    <message id="sysTheUpdateFeedSReplyIsNotOfTheExpectedForm">
        <source>The update feed&apos;s reply is not of the expected form.</source>
        <translation>A resposta do canal de atualizações não tem a forma esperada.</translation>
    </message>
    <message id="sysTheBundleInformationOrTheUpdateFeedSAddressIs">
        <source>The bundle information or the update feed&apos;s address is missing.</source>
        <translation>Faltam as informações do programa ou o endereço do canal de atualizações.</translation>
    </message>
    <message id="sysUnknownError">
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message id="sysCannotSetTheFileSDate1">
        <source>Cannot set the file&apos;s date: %1</source>
        <translation>Não é possível definir a data do ficheiro: %1</translation>
    </message>
    <message id="sysReasonExists">
        <source>A file or folder of that name is already there</source>
        <translation>Já existe um ficheiro ou uma pasta com esse nome</translation>
    </message>
    <message id="sysReasonBusy">
        <source>The file or device is in use</source>
        <translation>O ficheiro ou o dispositivo está em uso</translation>
    </message>
    <message id="sysReasonIO">
        <source>The disk could not be read or written</source>
        <translation>Não foi possível ler ou escrever no disco</translation>
    </message>
    <message id="sysReasonTooLarge">
        <source>The file is too large for the disk</source>
        <translation>O ficheiro é demasiado grande para o disco</translation>
    </message>
    <message id="sysReasonNoMemory">
        <source>There is not enough memory</source>
        <translation>Não há memória suficiente</translation>
    </message>
    <message id="sysReasonSystem1">
        <source>The system reported an error (%1)</source>
        <translation>O sistema comunicou um erro (%1)</translation>
    </message>
</context>
</TS>
