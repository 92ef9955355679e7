<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="sysCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="sysDefault">
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message id="sysWarnning">
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message id="sysReaded">
        <source>Read</source>
        <translation>Leído</translation>
    </message>
    <message id="sysYourFiveStarReviewWouldBeGr">
        <source>Your five-star review would be greatly appreciated!</source>
        <translation>¡Una reseña de cinco estrellas nos haría muy felices!</translation>
    </message>
    <message id="sysAreYouSure">
        <source>Are you sure?</source>
        <translation>¿Seguro?</translation>
    </message>
    <message id="sysSwitchLanguageNeedRestart">
        <source>Switching the language takes effect after a restart.</source>
        <translation>El cambio de idioma se aplica tras reiniciar.</translation>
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
        <translation>Informar en Discord</translation>
    </message>
    <message id="sysMailSupport">
        <source>Mail Support</source>
        <translation>Escribir a soporte</translation>
    </message>
    <message id="sysAppLogs">
        <source>App Logs</source>
        <translation>Registros de la app</translation>
    </message>
    <message id="sysStart">
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message id="sysGeneral">
        <source>General</source>
        <translation>General</translation>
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
        <translation>Apps</translation>
    </message>
    <message id="sysDownload">
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message id="sysStop">
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message id="sysAIModel">
        <source>AI Model</source>
        <translation>Modelo de IA</translation>
    </message>
    <message id="sysSize">
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message id="sysState">
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message id="sysPreferences">
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message id="sysStayOnTop">
        <source>Stay on Top</source>
        <translation>Siempre visible</translation>
    </message>
    <message id="sysLightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Tema claro/oscuro</translation>
    </message>
    <message id="sysDelete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="sysAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message id="sysEdit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="sysSelectAll">
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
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
        <translation>Pegar</translation>
    </message>
    <message id="sysUndo">
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message id="sysRedo">
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message id="sysEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="sysEmojiSpace">
        <source>Emoji &amp; Symbols</source>
        <translation>Emoji y símbolos</translation>
    </message>
    <message id="sysView">
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message id="sysEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message id="sysLightDarkThemeSwitch">
        <source>Switch Light/Dark Theme</source>
        <translation>Cambiar tema claro/oscuro</translation>
    </message>
    <message id="sysQuit">
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message id="sysServer">
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message id="sysServerMasterUSA">
        <source>Master Server (USA)</source>
        <translation>Servidor principal (EE. UU.)</translation>
    </message>
    <message id="sysBackupSingapore">
        <source>Backup (Singapore)</source>
        <translation>Respaldo (Singapur)</translation>
    </message>
    <message id="sysBackupTokyo">
        <source>Backup (Tokyo)</source>
        <translation>Respaldo (Tokio)</translation>
    </message>
    <message id="sysStopping">
        <source>Stopping...</source>
        <translation>Deteniendo…</translation>
    </message>
    <message id="sysRemove">
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message id="sysCantAccessFilesIn">
        <source>Can&apos;t access files in</source>
        <translation>No se puede acceder a los archivos de</translation>
    </message>
    <message id="sysAdd">
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message id="sysOptions">
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message id="sysReset">
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message id="sysProcessing">
        <source>Processing...</source>
        <translation>Procesando…</translation>
    </message>
    <message id="sysPrompt">
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message id="sysFont">
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message id="sysApply">
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message id="sysColor">
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message id="sysBackground">
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message id="sysBorder">
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message id="sysApiKey">
        <source>API Key</source>
        <translation>Clave API</translation>
    </message>
    <message id="sysLanguage">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="sysFiles">
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message id="sysCantAccessFile">
        <source>Can&apos;t access the file</source>
        <translation>No se puede acceder al archivo</translation>
    </message>
    <message id="sysSearch">
        <source>Search</source>
        <translation>Buscar</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message id="sysWindow">
        <source>Window</source>
        <translation>Ventana</translation>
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
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message id="sysChecking">
        <source>Checking...</source>
        <translation>Comprobando…</translation>
    </message>
    <message id="sysDone">
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message id="sysOpenFolderInFinderApp">
        <source>Open Folder in File Manager</source>
        <translation>Abrir la carpeta en el gestor de archivos</translation>
    </message>
    <message id="sysFolder">
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message id="sysChange">
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message id="sysSetupNow">
        <source>Set Up Now</source>
        <translation>Configurar ahora</translation>
    </message>
    <message id="sysTest">
        <source>Test</source>
        <translation>Probar</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message id="sysError">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="sysCreate">
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message id="sysActive">
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message id="sysAreYouSureDelete">
        <source>Are you sure you want to delete?</source>
        <translation>¿Seguro que quieres eliminarlo?</translation>
    </message>
    <message id="sysCantReadContentOfFile">
        <source>Can&apos;t read the content of the file</source>
        <translation>No se puede leer el contenido del archivo</translation>
    </message>
    <message id="sysFile">
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message id="sysClipboard">
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message id="sysOutput">
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message id="sysCopyToClipboardDone">
        <source>Copied to the clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message id="sysAll">
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message id="sysSelected">
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message id="sysBack">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="sysBookmark">
        <source>Bookmark</source>
        <translation>Marcador</translation>
    </message>
    <message id="sysYes">
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message id="sysOther">
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message id="sysTips">
        <source>Tips</source>
        <translation>Consejos</translation>
    </message>
    <message id="sysKit">
        <source>Kit</source>
        <translation>Kit</translation>
    </message>
    <message id="sysKnownIssues">
        <source>Known Issues</source>
        <translation>Problemas conocidos</translation>
    </message>
    <message id="sysShortCut">
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message id="sysBackup">
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message id="sysExtra">
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message id="sysStayTop">
        <source>Stay on Top</source>
        <translation>Siempre visible</translation>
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
        <translation>Configuración</translation>
    </message>
    <message id="sysTemplate">
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message id="sysTestSuccess">
        <source>Test succeeded</source>
        <translation>Prueba superada</translation>
    </message>
    <message id="sysTestFail">
        <source>Test failed</source>
        <translation>Prueba fallida</translation>
    </message>
    <message id="sysNotification">
        <source>Notification</source>
        <translation>Notificación</translation>
    </message>
    <message id="sysNone">
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message id="sysPriority">
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message id="sysNext">
        <source>Next</source>
        <translation>Siguiente</translation>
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
        <translation>Acciones</translation>
    </message>
    <message id="sysIgnore">
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message id="sysRun">
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message id="sysChecked">
        <source>Checked</source>
        <translation>Marcado</translation>
    </message>
    <message id="sysBase">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="sysRedraw">
        <source>Redraw</source>
        <translation>Redibujar</translation>
    </message>
    <message id="sysSpeed">
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message id="sysWhy">
        <source>Why</source>
        <translation>Por qué</translation>
    </message>
    <message id="sysSelectFile">
        <source>Select File</source>
        <translation>Elegir archivo</translation>
    </message>
    <message id="sysUnset">
        <source>Unset</source>
        <translation>Sin definir</translation>
    </message>
    <message id="sysSetup">
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message id="sysSelect">
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message id="sysPort">
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message id="sysEnable">
        <source>Enable</source>
        <translation>Activar</translation>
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
        <translation>Nube</translation>
    </message>
    <message id="sysLoading">
        <source>Loading...</source>
        <translation>Cargando…</translation>
    </message>
    <message id="sysDownloadFromMaster">
        <source>Download from Master Server</source>
        <translation>Descargar del servidor principal</translation>
    </message>
    <message id="sysDownloadFromSlaver">
        <source>Download from Mirror Server</source>
        <translation>Descargar del servidor espejo</translation>
    </message>
    <message id="sysAutomation">
        <source>Automation</source>
        <translation>Automatización</translation>
    </message>
    <message id="sysSource">
        <source>Source</source>
        <translation>Origen</translation>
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
        <translation>Clic</translation>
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
        <translation>Informar en GitHub</translation>
    </message>
    <message id="sysMerge">
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message id="sysMasterDownloadServer">
        <source>Master Download Server</source>
        <translation>Servidor de descarga principal</translation>
    </message>
    <message id="sysSlaverDownloadServer">
        <source>Mirror Download Server</source>
        <translation>Servidor de descarga espejo</translation>
    </message>
    <message id="sysThreads">
        <source>Threads</source>
        <translation>Hilos</translation>
    </message>
    <message id="sysUpgrade">
        <source>Upgrade</source>
        <translation>Mejorar</translation>
    </message>
    <message id="sysContinue">
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message id="sysPrivacy">
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message id="sysCache">
        <source>Cache</source>
        <translation>Caché</translation>
    </message>
    <message id="sysPath">
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message id="sysContinueSetupCacheFolder">
        <source>Continue to set up the cache folder</source>
        <translation>Continuar con la configuración de la carpeta de caché</translation>
    </message>
    <message id="sysActivated">
        <source>Activated</source>
        <translation>Activado</translation>
    </message>
    <message id="sysContextMenu">
        <source>Context Menu</source>
        <translation>Menú contextual</translation>
    </message>
    <message id="sysEnter">
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message id="sysBackspace">
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message id="sysProject">
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message id="sysProjects">
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message id="sysPause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="sysQueue">
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
    <message id="sysUseGuide">
        <source>User Guide</source>
        <translation>Guía de usuario</translation>
    </message>
    <message id="sysExport">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="sysEMail">
        <source>E-mail</source>
        <translation>Correo</translation>
    </message>
    <message id="sysMailTo">
        <source>Mail To</source>
        <translation>Enviar a</translation>
    </message>
    <message id="sysContent">
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message id="sysSuccess">
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message id="sysHost">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="sysAccount">
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message id="sysPassword">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="sysAdded">
        <source>Added</source>
        <translation>Añadido</translation>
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
        <translation>Enviar</translation>
    </message>
    <message id="sysConfirm">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="sysPrivacySettings">
        <source>Privacy Settings</source>
        <translation>Ajustes de privacidad</translation>
    </message>
    <message id="sysEnableAnalytics">
        <source>Enable Analytics</source>
        <translation>Activar analítica</translation>
    </message>
    <message id="sysEnableCrashReport">
        <source>Enable Crash Reports</source>
        <translation>Activar informes de fallos</translation>
    </message>
    <message id="sysEnableLocalLog">
        <source>Enable Local Log</source>
        <translation>Activar registro local</translation>
    </message>
    <message id="sysRateOnAppStore">
        <source>Rate the App</source>
        <translation>Valorar la app</translation>
    </message>
    <message id="sysStrategy">
        <source>Strategy</source>
        <translation>Estrategia</translation>
    </message>
    <message id="sysNoMessage">
        <source>No message</source>
        <translation>No hay mensajes</translation>
    </message>
    <message id="sysClickToViewDetails">
        <source>Click to view details</source>
        <translation>Haz clic para ver detalles</translation>
    </message>
    <message id="sysParameters">
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message id="sysDevKit">
        <source>Developer Kit</source>
        <translation>Kit para desarrolladores</translation>
    </message>
    <message id="sysSettings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="sysFilePermission">
        <source>File Permission</source>
        <translation>Permiso del archivo</translation>
    </message>
    <message id="sysFolderPermission">
        <source>Folder Permission</source>
        <translation>Permiso de la carpeta</translation>
    </message>
    <message id="sysBackgroundColor">
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message id="sysCustomColor">
        <source>Custom Color</source>
        <translation>Color personalizado</translation>
    </message>
    <message id="sysFollowSystem">
        <source>Follow System</source>
        <translation>Según el sistema</translation>
    </message>
    <message id="sysCustomStyle">
        <source>Custom Style</source>
        <translation>Estilo personalizado</translation>
    </message>
    <message id="sysFontColor">
        <source>Font Color</source>
        <translation>Color de fuente</translation>
    </message>
    <message id="sysAudio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="sysTag">
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message id="sysExample">
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message id="sysParse">
        <source>Parse</source>
        <translation>Analizar</translation>
    </message>
    <message id="sysReplace">
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message id="sysBlank">
        <source>Blank</source>
        <translation>En blanco</translation>
    </message>
    <message id="sysReportIssue">
        <source>Report an Issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message id="sysName">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="sysDimensions">
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message id="sysEmbed">
        <source>Embed</source>
        <translation>Integrar</translation>
    </message>
    <message id="sysClean">
        <source>Clean</source>
        <translation>Borrar</translation>
    </message>
    <message id="sysQuality">
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message id="sysFeatures">
        <source>Features</source>
        <translation>Funciones</translation>
    </message>
    <message id="sysKeywords">
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message id="sysMonitor">
        <source>Monitor</source>
        <translation>Vigilar</translation>
    </message>
    <message id="sysSound">
        <source>Sound</source>
        <translation>Sonido</translation>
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
        <translation>Vista previa</translation>
    </message>
    <message id="sysScreen">
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message id="sysBest">
        <source>Best</source>
        <translation>Máxima</translation>
    </message>
    <message id="sysLow">
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message id="sysNoTextSpaceShortIt">
        <source>Not enough room for the text; shorten it</source>
        <translation>No hay espacio suficiente para el texto; acórtalo</translation>
    </message>
    <message id="sysVideo">
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message id="sysTime">
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message id="sysFontSize">
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message id="sysSend">
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message id="sysConnect">
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message id="sysRetrying">
        <source>Retrying...</source>
        <translation>Reintentando…</translation>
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
        <translation>Corto</translation>
    </message>
    <message id="sysFull">
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message id="sysNotAValidJsonFile">
        <source>Not a valid JSON file</source>
        <translation>No es un archivo JSON válido</translation>
    </message>
    <message id="sysRule">
        <source>Rule</source>
        <translation>Regla</translation>
    </message>
    <message id="sysSpeech">
        <source>Speech</source>
        <translation>Habla</translation>
    </message>
    <message id="sysEnglish">
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message id="sysMale">
        <source>Male</source>
        <translation>Masculina</translation>
    </message>
    <message id="sysFemale">
        <source>Female</source>
        <translation>Femenina</translation>
    </message>
    <message id="sysVoice">
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message id="sysSandbox">
        <source>Sandbox</source>
        <translation>Entorno aislado</translation>
    </message>
    <message id="sysResult">
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message id="sysMessage">
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message id="sysLogs">
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message id="sysQueued">
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
    <message id="sysInterrupt">
        <source>Interrupt</source>
        <translation>Interrumpir</translation>
    </message>
    <message id="sysVolume">
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message id="sysSaving">
        <source>Saving...</source>
        <translation>Guardando…</translation>
    </message>
    <message id="sysMeta">
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message id="sysBatchExport">
        <source>Batch Export</source>
        <translation>Exportación por lotes</translation>
    </message>
    <message id="sysAddDemos">
        <source>Add Demos</source>
        <translation>Añadir demos</translation>
    </message>
    <message id="sysAddFiles">
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message id="sysDictionary">
        <source>Dictionary</source>
        <translation>Diccionario</translation>
    </message>
    <message id="sysImport">
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message id="sysItems">
        <source>Items</source>
        <translation>Elementos</translation>
    </message>
    <message id="sysDisable">
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message id="sysGroup">
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message id="sysHelp">
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message id="sysMacOS13PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Se requiere un sistema más reciente</translation>
    </message>
    <message id="sysMacOS14PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Se requiere un sistema más reciente</translation>
    </message>
    <message id="sysMacOS15PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Se requiere un sistema más reciente</translation>
    </message>
    <message id="sysMacOS26PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Se requiere un sistema más reciente</translation>
    </message>
    <message id="sysMacOS27PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Se requiere un sistema más reciente</translation>
    </message>
    <message id="sysMacOS28PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Se requiere un sistema más reciente</translation>
    </message>
    <message id="sysConnecting">
        <source>Connecting...</source>
        <translation>Conectando…</translation>
    </message>
    <message id="sysBaseURL">
        <source>Base URL</source>
        <translation>URL base</translation>
    </message>
    <message id="sysAPIVersion">
        <source>API Version</source>
        <translation>Versión de la API</translation>
    </message>
    <message id="sysDeployment">
        <source>Deployment</source>
        <translation>Implementación</translation>
    </message>
    <message id="sysDisconnect">
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message id="sysResetToDefault">
        <source>Reset to Default</source>
        <translation>Restablecer valores</translation>
    </message>
    <message id="sysChat">
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message id="sysUser">
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message id="sysAssistant">
        <source>Assistant</source>
        <translation>Asistente</translation>
    </message>
    <message id="sysURL">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="sysRows">
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message id="sysTitle">
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message id="sysAnalyzing">
        <source>Analyzing...</source>
        <translation>Analizando…</translation>
    </message>
    <message id="sysAnalyze">
        <source>Analyze</source>
        <translation>Analizar</translation>
    </message>
    <message id="sysOpenInBrowser">
        <source>Open in Browser</source>
        <translation>Abrir en el navegador</translation>
    </message>
    <message id="sysInstant">
        <source>Instant</source>
        <translation>Inmediato</translation>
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
        <translation>Tabla</translation>
    </message>
    <message id="sysRefresh">
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message id="sysExamples">
        <source>Examples</source>
        <translation>Ejemplos</translation>
    </message>
    <message id="sysShare">
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message id="sysFailed">
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message id="sysSeconds">
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message id="sysFullScreen">
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message id="sysSkip">
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message id="sysFixIssues">
        <source>Fix Issues</source>
        <translation>Solucionar problemas</translation>
    </message>
    <message id="sysFeedback">
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message id="sysOptional">
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message id="sysDeviceFamily">
        <source>Device Family</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message id="sysOSVersion">
        <source>OS Version</source>
        <translation>Versión del sistema</translation>
    </message>
    <message id="sysThreshold">
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message id="sysPlay">
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message id="sysConvert">
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message id="sysFileFormat">
        <source>File Format</source>
        <translation>Formato de archivo</translation>
    </message>
    <message id="sysReversed">
        <source>Reversed</source>
        <translation>Invertido</translation>
    </message>
    <message id="sysPreset">
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message id="sysMedia">
        <source>Media</source>
        <translation>Medio</translation>
    </message>
    <message id="sysConnections">
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message id="sysAction">
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message id="sysEmpty">
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message id="sysUntitled">
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message id="sysPopup">
        <source>Popup</source>
        <translation>Emergente</translation>
    </message>
    <message id="sysSidebar">
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message id="sysResponse">
        <source>Response</source>
        <translation>Respuesta</translation>
    </message>
    <message id="sysOrigin">
        <source>Origin</source>
        <translation>Original</translation>
    </message>
    <message id="sysMultiThreading">
        <source>Multithreading</source>
        <translation>Multihilo</translation>
    </message>
    <message id="sysUserAgent">
        <source>User Agent</source>
        <translation>User-Agent</translation>
    </message>
    <message id="sysChunkSize">
        <source>Chunk Size</source>
        <translation>Tamaño de fragmento</translation>
    </message>
    <message id="sysPending">
        <source>Pending</source>
        <translation>Pendiente</translation>
    </message>
    <message id="sysReplied">
        <source>Replied</source>
        <translation>Respondido</translation>
    </message>
    <message id="sysVersion">
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message id="sysPlanned">
        <source>Planned</source>
        <translation>Previsto</translation>
    </message>
    <message id="sysBanned">
        <source>Banned</source>
        <translation>Bloqueado</translation>
    </message>
    <message id="sysTroubleshooting">
        <source>Troubleshooting</source>
        <translation>Solución de problemas</translation>
    </message>
    <message id="sysUpdate">
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message id="sysYouHaveNewMessage">
        <source>You have a new message</source>
        <translation>Tienes un mensaje nuevo</translation>
    </message>
    <message id="sysLayout">
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message id="sysDelay">
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message id="sysUnsupported">
        <source>Unsupported</source>
        <translation>No compatible</translation>
    </message>
    <message id="sysVariable">
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message id="sysGenerate">
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message id="sysLoad">
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message id="sysNewVersion">
        <source>New Version</source>
        <translation>Versión nueva</translation>
    </message>
    <message id="sysMethod">
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message id="sysPosition">
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message id="sysBottom">
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message id="sysTop">
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message id="sysFind">
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message id="sysSpelling">
        <source>Spelling</source>
        <translation>Ortografía</translation>
    </message>
    <message id="sysCheckSpelling">
        <source>Check Spelling</source>
        <translation>Revisar ortografía</translation>
    </message>
    <message id="sysCheckSpellingAsYouType">
        <source>Check Spelling While Typing</source>
        <translation>Revisar ortografía al escribir</translation>
    </message>
    <message id="sysAppearance">
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message id="sysShowMainWindow">
        <source>Show Main Window</source>
        <translation>Mostrar ventana principal</translation>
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
        <translation>Icono</translation>
    </message>
    <message id="sysHide">
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message id="sysItem">
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message id="sysSaved">
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message id="sysCouldNotWrite12">
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>No se pudo escribir «%1»: %2</translation>
    </message>
    <message id="sysCouldNotOpenTheFolder1NoFileManagerAnswered">
        <source>Could not open the folder &quot;%1&quot;: no file manager answered.</source>
        <translation>No se pudo abrir la carpeta «%1»: ningún gestor de archivos respondió.</translation>
    </message>
    <message id="sysCouldNotOpen1NothingOnThisDesktopOpenedIt">
        <source>Could not open &quot;%1&quot;: nothing on this desktop opened it.</source>
        <translation>No se pudo abrir «%1»: nada en este escritorio lo abrió.</translation>
    </message>
    <message id="sysHistory">
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message id="sysNavigate">
        <source>Navigate</source>
        <translation>Navegar</translation>
    </message>
    <message id="sysToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Mostrar / ocultar barra lateral</translation>
    </message>
    <message id="sysHideOthers">
        <source>Hide Others</source>
        <translation>Ocultar otras</translation>
    </message>
    <message id="sysShowAll">
        <source>Show All</source>
        <translation>Mostrar todo</translation>
    </message>
    <message id="sysDebug">
        <source>Debug</source>
        <translation>Depuración</translation>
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
        <translation>Barra de herramientas</translation>
    </message>
    <message id="sysData">
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message id="sysNetworkUnavailable">
        <source>The network is unavailable</source>
        <translation>La red no está disponible</translation>
    </message>
    <message id="sysLong">
        <source>Long</source>
        <translation>Largo</translation>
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
        <translation>Oscuro</translation>
    </message>
    <message id="sysLight">
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message id="sysArchive">
        <source>Archive</source>
        <translation>Archivar</translation>
    </message>
    <message id="sysSecondary">
        <source>Secondary</source>
        <translation>Secundario</translation>
    </message>
    <message id="sysAuto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="sysLink">
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message id="sysReadability">
        <source>Readability</source>
        <translation>Legibilidad</translation>
    </message>
    <message id="sysDemo">
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message id="sysUnknown">
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message id="sysHigh">
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message id="sysRoot">
        <source>Root</source>
        <translation>Raíz</translation>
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
        <translation>Periodo</translation>
    </message>
    <message id="sysMore">
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message id="sysRed">
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message id="sysBlue">
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message id="sysYellow">
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message id="sysGreen">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="sysPurple">
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message id="sysOrange">
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message id="sysPink">
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message id="sysGray">
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message id="sysIndigo">
        <source>Indigo</source>
        <translation>Índigo</translation>
    </message>
    <message id="sysTeal">
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message id="sysCyan">
        <source>Cyan</source>
        <translation>Cian</translation>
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
        <translation>Privacidad y seguridad</translation>
    </message>
    <message id="sysAnalytics">
        <source>Analytics</source>
        <translation>Analítica</translation>
    </message>
    <message id="sysCrashReport">
        <source>Crash Reports</source>
        <translation>Informes de fallos</translation>
    </message>
    <message id="sysLocalLog">
        <source>Local Log</source>
        <translation>Registro local</translation>
    </message>
    <message id="sysManage">
        <source>Manage</source>
        <translation>Gestionar</translation>
    </message>
    <message id="sysCreateTime">
        <source>Created</source>
        <translation>Creado</translation>
    </message>
    <message id="sysTotal">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="sysEnableCache">
        <source>Enable Cache</source>
        <translation>Activar caché</translation>
    </message>
    <message id="sysDuplicateRecord">
        <source>Duplicate record</source>
        <translation>Registro duplicado</translation>
    </message>
    <message id="sysResize">
        <source>Resize</source>
        <translation>Redimensionar</translation>
    </message>
    <message id="sysRename">
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message id="sysWidth">
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message id="sysHeight">
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message id="sysType">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="sysImage">
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message id="sysPadding">
        <source>Padding</source>
        <translation>Relleno</translation>
    </message>
    <message id="sysRotate">
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message id="sysOffset">
        <source>Offset</source>
        <translation>Desfase</translation>
    </message>
    <message id="sysOpacity">
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message id="sysShadow">
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message id="sysSpacing">
        <source>Spacing</source>
        <translation>Espaciado</translation>
    </message>
    <message id="sysColumn">
        <source>Column</source>
        <translation>Columna</translation>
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
        <translation>El archivo no existe</translation>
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
        <translation>Duración</translation>
    </message>
    <message id="sysChunk">
        <source>Chunk</source>
        <translation>Fragmento</translation>
    </message>
    <message id="sysNew">
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message id="sysReview">
        <source>Review</source>
        <translation>Reseñar</translation>
    </message>
    <message id="sysTask">
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message id="sysLog">
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message id="sysReport">
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message id="sysDraft">
        <source>Draft</source>
        <translation>Borrador</translation>
    </message>
    <message id="sysWeekly">
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message id="sysDaily">
        <source>Daily</source>
        <translation>Diario</translation>
    </message>
    <message id="sysFinder">
        <source>File Manager</source>
        <translation>Gestor de archivos</translation>
    </message>
    <message id="velkTextPleaseInitAppId">
        <source>The application has not set its identifier yet, so this page cannot be found.</source>
        <translation>La aplicación aún no ha definido su identificador, así que no se encuentra esta página.</translation>
    </message>
    <message id="velkTextOK">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="velkTextLater">
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message id="velkTextDearUser">
        <source>Dear user,</source>
        <translation>Estimado usuario:</translation>
    </message>
    <message id="velkTextCanYouGiveMeReview">
        <source>If you enjoy the application, would you leave a review? It helps a lot.</source>
        <translation>Si te gusta la aplicación, ¿nos dejarías una reseña? Ayuda mucho.</translation>
    </message>
    <message id="velkTextUpgrade">
        <source>Upgrade</source>
        <translation>Mejorar</translation>
    </message>
    <message id="velkTextNewVersionAvaliable">
        <source>A new version is available.</source>
        <translation>Hay una versión nueva disponible.</translation>
    </message>
    <message id="sysLang_Afrikaans">
        <source>Afrikaans</source>
        <translation>Afrikáans</translation>
    </message>
    <message id="sysLang_Arabic">
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message id="sysLang_Armenian">
        <source>Armenian</source>
        <translation>Armenio</translation>
    </message>
    <message id="sysLang_Azerbaijani">
        <source>Azerbaijani</source>
        <translation>Azerí</translation>
    </message>
    <message id="sysLang_Belarusian">
        <source>Belarusian</source>
        <translation>Bielorruso</translation>
    </message>
    <message id="sysLang_Bengali">
        <source>Bengali</source>
        <translation>Bengalí</translation>
    </message>
    <message id="sysLang_Bosnian">
        <source>Bosnian</source>
        <translation>Bosnio</translation>
    </message>
    <message id="sysLang_Bulgarian">
        <source>Bulgarian</source>
        <translation>Búlgaro</translation>
    </message>
    <message id="sysLang_Cantonese">
        <source>Cantonese</source>
        <translation>Cantonés</translation>
    </message>
    <message id="sysLang_Catalan">
        <source>Catalan</source>
        <translation>Catalán</translation>
    </message>
    <message id="sysLang_Chinese">
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message id="sysLang_Chinese Traditional">
        <source>Chinese Traditional</source>
        <translation>Chino tradicional</translation>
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
        <translation>Danés</translation>
    </message>
    <message id="sysLang_Dutch">
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message id="sysLang_English">
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message id="sysLang_Estonian">
        <source>Estonian</source>
        <translation>Estonio</translation>
    </message>
    <message id="sysLang_Finnish">
        <source>Finnish</source>
        <translation>Finés</translation>
    </message>
    <message id="sysLang_French">
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message id="sysLang_Galician">
        <source>Galician</source>
        <translation>Gallego</translation>
    </message>
    <message id="sysLang_German">
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message id="sysLang_Greek">
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message id="sysLang_Hebrew">
        <source>Hebrew</source>
        <translation>Hebreo</translation>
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
        <translation>Islandés</translation>
    </message>
    <message id="sysLang_Indonesian">
        <source>Indonesian</source>
        <translation>Indonesio</translation>
    </message>
    <message id="sysLang_Italian">
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message id="sysLang_Japanese">
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message id="sysLang_Kannada">
        <source>Kannada</source>
        <translation>Canarés</translation>
    </message>
    <message id="sysLang_Kazakh">
        <source>Kazakh</source>
        <translation>Kazajo</translation>
    </message>
    <message id="sysLang_Korean">
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message id="sysLang_Latvian">
        <source>Latvian</source>
        <translation>Letón</translation>
    </message>
    <message id="sysLang_Lithuanian">
        <source>Lithuanian</source>
        <translation>Lituano</translation>
    </message>
    <message id="sysLang_Macedonian">
        <source>Macedonian</source>
        <translation>Macedonio</translation>
    </message>
    <message id="sysLang_Malay">
        <source>Malay</source>
        <translation>Malayo</translation>
    </message>
    <message id="sysLang_Malayalam">
        <source>Malayalam</source>
        <translation>Malabar</translation>
    </message>
    <message id="sysLang_Maori">
        <source>Maori</source>
        <translation>Maorí</translation>
    </message>
    <message id="sysLang_Marathi">
        <source>Marathi</source>
        <translation>Maratí</translation>
    </message>
    <message id="sysLang_Multi">
        <source>Multilingual</source>
        <translation>Multilingüe</translation>
    </message>
    <message id="sysLang_Nepali">
        <source>Nepali</source>
        <translation>Nepalí</translation>
    </message>
    <message id="sysLang_Norwegian">
        <source>Norwegian</source>
        <translation>Noruego</translation>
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
        <translation>Portugués</translation>
    </message>
    <message id="sysLang_Romanian">
        <source>Romanian</source>
        <translation>Rumano</translation>
    </message>
    <message id="sysLang_Russian">
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message id="sysLang_Serbian">
        <source>Serbian</source>
        <translation>Serbio</translation>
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
        <translation>Español</translation>
    </message>
    <message id="sysLang_Swahili">
        <source>Swahili</source>
        <translation>Suajili</translation>
    </message>
    <message id="sysLang_Swedish">
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message id="sysLang_Tamil">
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message id="sysLang_Thai">
        <source>Thai</source>
        <translation>Tailandés</translation>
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
        <translation>Asamés</translation>
    </message>
    <message id="sysLang_Bashkir">
        <source>Bashkir</source>
        <translation>Baskir</translation>
    </message>
    <message id="sysLang_Faroese">
        <source>Faroese</source>
        <translation>Feroés</translation>
    </message>
    <message id="sysLang_Georgian">
        <source>Georgian</source>
        <translation>Georgiano</translation>
    </message>
    <message id="sysLang_Gujarati">
        <source>Gujarati</source>
        <translation>Guyaratí</translation>
    </message>
    <message id="sysLang_Hausa">
        <source>Hausa</source>
        <translation>Hausa</translation>
    </message>
    <message id="sysLang_Hawaiian">
        <source>Hawaiian</source>
        <translation>Hawaiano</translation>
    </message>
    <message id="sysLang_Javanese">
        <source>Javanese</source>
        <translation>Javanés</translation>
    </message>
    <message id="sysLang_Khmer">
        <source>Khmer</source>
        <translation>Jemer</translation>
    </message>
    <message id="sysLang_Lao">
        <source>Lao</source>
        <translation>Lao</translation>
    </message>
    <message id="sysLang_Lingala">
        <source>Lingala</source>
        <translation>Lingala</translation>
    </message>
    <message id="sysLang_Luxembourgish">
        <source>Luxembourgish</source>
        <translation>Luxemburgués</translation>
    </message>
    <message id="sysLang_Malagasy">
        <source>Malagasy</source>
        <translation>Malgache</translation>
    </message>
    <message id="sysLang_Maltese">
        <source>Maltese</source>
        <translation>Maltés</translation>
    </message>
    <message id="sysLang_Myanmar">
        <source>Myanmar</source>
        <translation>Birmano</translation>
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
        <translation>Pastún</translation>
    </message>
    <message id="sysLang_Punjabi">
        <source>Punjabi</source>
        <translation>Panyabí</translation>
    </message>
    <message id="sysLang_Sanskrit">
        <source>Sanskrit</source>
        <translation>Sánscrito</translation>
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
        <translation>Cingalés</translation>
    </message>
    <message id="sysLang_Somali">
        <source>Somali</source>
        <translation>Somalí</translation>
    </message>
    <message id="sysLang_Sundanese">
        <source>Sundanese</source>
        <translation>Sundanés</translation>
    </message>
    <message id="sysLang_Tagalog">
        <source>Tagalog</source>
        <translation>Tagalo</translation>
    </message>
    <message id="sysLang_Tajik">
        <source>Tajik</source>
        <translation>Tayiko</translation>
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
        <translation>Turcomano</translation>
    </message>
    <message id="sysLang_Urdu">
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message id="sysLang_Uzbek">
        <source>Uzbek</source>
        <translation>Uzbeko</translation>
    </message>
    <message id="sysLang_Welsh">
        <source>Welsh</source>
        <translation>Galés</translation>
    </message>
    <message id="sysLang_Yiddish">
        <source>Yiddish</source>
        <translation>Yidis</translation>
    </message>
    <message id="Just now">
        <source>Just now</source>
        <translation>Ahora mismo</translation>
    </message>
    <message id="%d minutes ago">
        <source>%1 minutes ago</source>
        <translation>hace %1 minutos</translation>
    </message>
    <message id="%d hours ago">
        <source>%1 hours ago</source>
        <translation>hace %1 horas</translation>
    </message>
    <message id="paTextPelloranApps">
        <source>Pelloran Apps</source>
        <translation>Pelloran Apps</translation>
    </message>
    <message id="paTextLetMeSee">
        <source>Let me see</source>
        <translation>A ver</translation>
    </message>
    <message id="paTextConnectMeOnTwitter">
        <source>Say hello to the maker</source>
        <translation>Saluda al creador</translation>
    </message>
    <message id="paTextDearUsers">
        <source>Dear users</source>
        <translation>Estimados usuarios</translation>
    </message>
    <message id="paTextMyPrinciple">
        <source>Every app here is made by the same small team, with the same care for your time and your privacy.</source>
        <translation>Todas las apps de aquí las hace el mismo pequeño equipo, con el mismo cuidado por tu tiempo y tu privacidad.</translation>
    </message>
    <message id="paTextDownload">
        <source>Get</source>
        <translation>Obtener</translation>
    </message>
    <message id="sysTheReplyIsLargerThan1MBAndWasNotRead">
        <source>the reply is larger than %1 MB and was not read</source>
        <translation>la respuesta supera los %1 MB y no se leyó</translation>
    </message>
    <message id="sysTheServerSentTheRequestOnToAnotherAddress1Whi">
        <source>the server sent the request on to another address (%1), which was not followed</source>
        <translation>el servidor redirigió la solicitud a otra dirección (%1), que no se siguió</translation>
    </message>
    <message id="sysTheConnectionWasCutOffBeforeTheWholeReplyCame">
        <source>the connection was cut off before the whole reply came (HTTP %1)</source>
        <translation>la conexión se cortó antes de que llegara toda la respuesta (HTTP %1)</translation>
    </message>
    <message id="sysReasonDiskFull">
        <source>The disk is full</source>
        <translation>El disco está lleno</translation>
    </message>
    <message id="sysReasonReadOnly">
        <source>The disk or folder is read-only</source>
        <translation>El disco o la carpeta es de solo lectura</translation>
    </message>
    <message id="sysReasonNoPermission">
        <source>You have no permission to write there</source>
        <translation>No tiene permiso para escribir ahí</translation>
    </message>
    <message id="sysReasonNotFound">
        <source>The folder or file does not exist</source>
        <translation>La carpeta o el archivo no existe</translation>
    </message>
    <message id="sysReasonIsFolder">
        <source>A folder has this name</source>
        <translation>Ya hay una carpeta con este nombre</translation>
    </message>
    <message id="sysReasonNameTooLong">
        <source>The name is too long</source>
        <translation>El nombre es demasiado largo</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpenedBecauseThereIsNoSuchFi">
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>No se pudo abrir el archivo «%1» porque no existe.</translation>
    </message>
    <message id="sysCannotWriteTheFile1">
        <source>Cannot write the file: %1</source>
        <translation>No se puede escribir el archivo: %1</translation>
    </message>
    <message id="sysTheFile1CouldnTBeSaved2">
        <source>The file &quot;%1&quot; couldn&apos;t be saved: %2</source>
        <translation>No se pudo guardar el archivo «%1»: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpened2">
        <source>The file &quot;%1&quot; couldn&apos;t be opened: %2</source>
        <translation>No se pudo abrir el archivo «%1»: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeRead2">
        <source>The file &quot;%1&quot; couldn&apos;t be read: %2</source>
        <translation>No se pudo leer el archivo «%1»: %2</translation>
    </message>
    <message id="sysTheUpdateFeedSReplyIsNotOfTheExpectedForm">
        <source>The update feed&apos;s reply is not of the expected form.</source>
        <translation>La respuesta del canal de actualizaciones no tiene la forma esperada.</translation>
    </message>
    <message id="sysTheBundleInformationOrTheUpdateFeedSAddressIs">
        <source>The bundle information or the update feed&apos;s address is missing.</source>
        <translation>Falta la información del programa o la dirección del canal de actualizaciones.</translation>
    </message>
    <message id="sysUnknownError">
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message id="sysCannotSetTheFileSDate1">
        <source>Cannot set the file&apos;s date: %1</source>
        <translation>No se puede establecer la fecha del archivo: %1</translation>
    </message>
    <message id="sysReasonExists">
        <source>A file or folder of that name is already there</source>
        <translation>Ya existe un archivo o una carpeta con ese nombre</translation>
    </message>
    <message id="sysReasonBusy">
        <source>The file or device is in use</source>
        <translation>El archivo o el dispositivo está en uso</translation>
    </message>
    <message id="sysReasonIO">
        <source>The disk could not be read or written</source>
        <translation>No se pudo leer ni escribir en el disco</translation>
    </message>
    <message id="sysReasonTooLarge">
        <source>The file is too large for the disk</source>
        <translation>El archivo es demasiado grande para el disco</translation>
    </message>
    <message id="sysReasonNoMemory">
        <source>There is not enough memory</source>
        <translation>No hay suficiente memoria</translation>
    </message>
    <message id="sysReasonSystem1">
        <source>The system reported an error (%1)</source>
        <translation>El sistema ha informado de un error (%1)</translation>
    </message>
</context>
</TS>
