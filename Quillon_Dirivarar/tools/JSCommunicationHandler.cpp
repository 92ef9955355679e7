// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/JSCommunicationHandler.h"

#include "tools/JSCommunicationHandler_p.h"
#include "tools/JSScriptObjects.h"
#include "tools/JSWatchdog.h"
#include "tools/JsHttp.h"

#include "data/RTemplate.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "shared/OutputTarget.h"
#include "texts/Texts.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/StringExt.h"
#include "velkkit/TextHead.h"
#include "velkkit/TextKit.h"

#include <QCoreApplication>
#include <QFile>
#include <QJSEngine>
#include <QJSManagedValue>
#include <QLocale>
#include <QLoggingCategory>
#include <QPointer>
#include <QStringDecoder>

#include <mutex>

namespace {

const QString kJsHandlerConsole = QStringLiteral("var console = { log: function(message) { _consoleLog(message) } }");
const QString kJsHandlerQnLib =
    QStringLiteral("var qnLib = { writeClipboard: function(content) { _qnLibWriteClipboard(content) } , saveToFile: "
                   "function(content, filename) { _qnLibSaveToFile(content, filename) } }");
// Defines the natives over the bridge it is handed, converting every argument
// to text as a native function of the script would see it.
const QString kJsHandlerNatives =
    QStringLiteral("(function (global, bridge) {\n"
                   "    global._consoleLog = function (message) { bridge.consoleLog(String(message)) };\n"
                   "    global._qnLibWriteClipboard = function (content) { bridge.writeClipboard(String(content)) };\n"
                   "    global._qnLibSaveToFile = function (content, filename) {\n"
                   "        bridge.saveToFile(String(content), String(filename))\n"
                   "    };\n"
                   "})");

// Debian's lodash build makes the engine's compiler warn about every variable
// used above its declaration, some hundred lines per run; scripts would add
// their own. Those warnings are not errors and go nowhere useful.
QLoggingCategory::CategoryFilter g_jsHandlerPreviousFilter = nullptr;

void jsHandlerCategoryFilter(QLoggingCategory* category) {
    if (g_jsHandlerPreviousFilter)
        g_jsHandlerPreviousFilter(category);
    if (qstrcmp(category->categoryName(), "qt.qml.compiler") == 0)
        category->setEnabled(QtWarningMsg, false);
}

void jsHandlerSilenceCompilerWarnings() {
    static std::once_flag once;
    std::call_once(once, [] { g_jsHandlerPreviousFilter = QLoggingCategory::installFilter(jsHandlerCategoryFilter); });
}

class JsHandlerDesktopPort : public JSScriptPort {
public:
    void writeClipboard(const QString& text) override { TextKit::copyToClipboardQueued(text); }
    void saveTextPanel(const QString& text, const QString& name, const QString& ext) override {
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app,
                [text, name, ext] {
                    MacOSKit::saveTextPanel(text, name, ext, true, [](const QString& destination) {
                        return OutputTarget::approve(destination, {});
                    });
                },
                Qt::QueuedConnection);
    }
};

} // namespace

JSScriptPort& JSScriptPort::desktop() {
    static JsHandlerDesktopPort port;
    return port;
}

// ---- Bridge ---------------------------------------------------------------------

void JSBridge::consoleLog(const QString& message) {
    LogMan::app().trace(QStringLiteral("jslog: ") + JSCommunicationHandler::boundedLogLine(message));
    m_handler.appendLog(message);
}

void JSBridge::writeClipboard(const QString& content) {
    if (++m_clipboardWrites > JSCommunicationHandler::kMaxClipboardWrites) {
        m_handler.appendLog(
            Texts::textWriteClipboardRefusedMoreThan1WritesInOneRun().arg(JSCommunicationHandler::kMaxClipboardWrites));
        return;
    }
    m_handler.appendLog(QStringLiteral("write clipboard: ") + content);
    m_port.writeClipboard(content);
}

void JSBridge::saveToFile(const QString& content, const QString& fileName) {
    if (++m_savePanels > JSCommunicationHandler::kMaxSavePanels) {
        m_handler.appendLog(
            Texts::textSaveToFileRefusedMoreThan1SavePanelsInOneRun().arg(JSCommunicationHandler::kMaxSavePanels));
        return;
    }
    m_handler.appendLog(QStringLiteral("save to file: ") + fileName);
    // Only the name is proposed: the folder part is the user's to choose.
    m_port.saveTextPanel(content, String::fileBaseName(fileName), String::fileExtension(fileName));
}

// ---- Handler --------------------------------------------------------------------

JSCommunicationHandler::JSCommunicationHandler(JSRuntimeOptions options) : m_options(std::move(options)) {
    jsHandlerSilenceCompilerWarnings();
    m_engine = std::make_unique<QJSEngine>();
    m_bridge = std::make_unique<JSBridge>(*this, m_options.port ? *m_options.port : JSScriptPort::desktop());
    // Made before any script runs, so that it holds the engine's own JSON.
    m_http = std::make_unique<JsHttp>(*this, m_options.network, m_options.httpTimeout, m_options.cancel);
    // Both callbacks run on threads of their own; the flag comes first, so
    // that the error the interruption raises is read as a stop.
    m_watchdog = std::make_unique<JSWatchdog>(
        m_options.scriptTimeLimit,
        [this](JSWatchdog::Reason reason) {
            stopFrom(reason == JSWatchdog::Reason::memoryLimit ? StopReason::memoryLimit : StopReason::timeLimit);
        },
        m_options.scriptMemoryLimit);
    m_cancelRegistration = m_options.cancel.onCancel([this] { stopFrom(StopReason::cancelled); });
    loadLodash();
    loadSyslib();
    installBridge();
}

JSCommunicationHandler::~JSCommunicationHandler() {
    // Nothing may interrupt an engine that is gone, and no script may run
    // while the objects it saw are deleted.
    m_cancelRegistration.reset();
    m_watchdog.reset();
    m_engine.reset();
    m_http.reset();
    m_bridge.reset();
    // Children of an owned object may be owned too: whatever went with its
    // parent is skipped.
    std::vector<QPointer<QObject>> owned;
    for (auto& object : m_owned)
        owned.emplace_back(object.release());
    m_owned.clear();
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
        delete it->data();
}

void JSCommunicationHandler::loadLodash() {
    QFile file(QStringLiteral(":/scripts/lodash.min.js"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return;
    evaluate(text, QStringLiteral("lodash.min.js"));
    LogMan::app().trace(QStringLiteral("load lodash.min.js lib success"));
}

void JSCommunicationHandler::loadSyslib() {
    std::optional<RJs> syslib;
    try {
        syslib = ObjectStore::object<RJs>(QStringLiteral("syslib"));
    } catch (const std::exception& e) {
        // The run goes on without the library; scripts that need it get exceptions.
        LogMan::app().error(QStringLiteral("can't read the syslib script: ") + QString::fromUtf8(e.what()));
        return;
    }
    if (!syslib)
        return;
    evaluate(syslib->content, QStringLiteral("syslib.js"));
    LogMan::app().trace(QStringLiteral("load syslib js success"));
}

void JSCommunicationHandler::installBridge() {
    evaluate(kJsHandlerConsole);
    evaluate(kJsHandlerQnLib);
    const QJSValue install = evaluate(kJsHandlerNatives);
    if (install.isCallable() && enter()) {
        QJSManagedValue(install, m_engine.get()).call({m_engine->globalObject(), wrap(m_bridge.get())});
        if (!stopAfterCall()) {
            if (m_engine->hasError())
                failCall(takeError());
            else
                leave();
        }
    }
    m_engine->globalObject().setProperty(QStringLiteral("_http"), wrap(m_http.get()));
}

QJSValue JSCommunicationHandler::wrap(QObject* object) {
    if (!object)
        return QJSValue(QJSValue::NullValue);
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return m_engine->newQObject(object);
}

bool JSCommunicationHandler::isStopped() const {
    return m_stop.load() != StopReason::none;
}

bool JSCommunicationHandler::enter() {
    if (isStopped()) {
        noteStop();
        return false;
    }
    m_watchdog->resume();
    return true;
}

void JSCommunicationHandler::leave() {
    m_watchdog->pause();
}

void JSCommunicationHandler::stopFrom(StopReason reason) {
    StopReason none = StopReason::none;
    m_stop.compare_exchange_strong(none, reason);
    m_engine->setInterrupted(true);
    std::lock_guard lock(m_wakerMutex);
    if (m_stopWaker)
        m_stopWaker();
}

void JSCommunicationHandler::setStopWaker(std::function<void()> waker) {
    std::lock_guard lock(m_wakerMutex);
    m_stopWaker = std::move(waker);
    if (m_stopWaker && isStopped())
        m_stopWaker();
}

QJSValue JSCommunicationHandler::takeError() {
    return m_engine->hasError() ? m_engine->catchError() : QJSValue();
}

void JSCommunicationHandler::noteStop() {
    const StopReason reason = m_stop.load();
    if (reason == StopReason::none || m_stopNoted)
        return;
    m_stopNoted = true;
    if (reason == StopReason::timeLimit)
        recordException(Texts::textTheScriptWasStoppedItRanLongerThan1Seconds().arg(
            double(m_options.scriptTimeLimit.count()) / 1000.0));
    else if (reason == StopReason::memoryLimit)
        recordException(Texts::textTheScriptWasStoppedItRanOutOfItsMemoryMoreThan1MB().arg(m_options.scriptMemoryLimit /
                                                                                           (1024 * 1024)));
    else
        recordException(Texts::textTheScriptWasStoppedTheRunWasCancelled());
}

void JSCommunicationHandler::recordException(const QString& text) {
    const QString kept = boundedLogLine(text);
    m_lastExceptionMsg = kept;
    if (!m_exceptions.contains(kept)) {
        if (m_exceptions.size() < kMaxExceptions)
            m_exceptions.append(kept);
        else if (m_exceptionsLeftOutSeen.size() < kMaxLogLines && !m_exceptionsLeftOutSeen.contains(kept)) {
            m_exceptionsLeftOutSeen.insert(kept);
            ++m_exceptionsLeftOut;
        }
    }
    appendLog(kept);
    LogMan::app().error(kept);
}

QString JSCommunicationHandler::boundedLogLine(const QString& line) {
    if (line.size() <= kMaxLogLineChars)
        return line;
    return TextHead::head(line, kMaxLogLineChars) + u' ' +
           Texts::textTheLineHad1CharactersInAll().arg(QLocale().toString(line.size()));
}

void JSCommunicationHandler::appendLog(const QString& line) {
    const QString kept = boundedLogLine(line);
    if (m_consoleLogs.size() < kMaxLogLines && m_logChars + kept.size() <= kMaxLogChars) {
        m_consoleLogs.append(kept);
        m_logChars += kept.size();
        return;
    }
    // The last place holds the count of the lines left out.
    ++m_droppedLines;
    m_consoleLogs.last() = Texts::counted("textNMoreLogLinesWereLeftOut", m_droppedLines + 1);
}

QJSValue JSCommunicationHandler::evaluate(const QString& program, const QString& fileName) {
    if (!enter())
        return QJSValue();
    QStringList trace;
    QJSValue result = m_engine->evaluate(program, fileName, 1, &trace);
    // An interrupted evaluation comes back as an error value without a stack.
    if (stopAfterCall())
        return QJSValue();
    // An uncaught exception comes back as the value, with the stack it was
    // thrown from; a thrown text or number is no error object.
    if (!trace.isEmpty() || m_engine->hasError()) {
        const QJSValue error = m_engine->hasError() ? takeError() : result;
        // Its text may call the script's own toString: that still counts as script time.
        const QString text = exceptionText(error, trace);
        leave();
        if (isStopped())
            noteStop();
        else
            recordException(text);
        return QJSValue();
    }
    leave();
    return result;
}

bool JSCommunicationHandler::stopAfterCall() {
    if (!isStopped())
        return false;
    takeError();
    leave();
    noteStop();
    return true;
}

QString JSCommunicationHandler::exceptionText(const QJSValue& error, const QStringList& trace) {
    QString text = error.toString();
    if (!error.isError() || error.property(QStringLiteral("name")).toString() != u"SyntaxError")
        return text;
    // The engine names the place of a syntax error only in the first frame
    // of its trace, as "function:line:column:file" (the file may hold ':').
    int line = error.property(QStringLiteral("lineNumber")).toInt();
    int column = 0;
    QString file;
    if (!trace.isEmpty()) {
        const QStringList parts = trace.first().split(u':');
        if (parts.size() >= 3) {
            bool ok = false;
            if (const int l = parts.at(1).toInt(&ok); ok && l > 0)
                line = l;
            if (const int c = parts.at(2).toInt(&ok); ok && c > 0)
                column = c;
            file = parts.mid(3).join(u':');
        }
    }
    if (line <= 0)
        return text;
    QString place = column > 0 ? Texts::textLine1Column2().arg(line).arg(column) : Texts::textLine1().arg(line);
    if (!file.isEmpty())
        place = file + QStringLiteral(", ") + place;
    return text + QStringLiteral(" (") + place + u')';
}

void JSCommunicationHandler::failCall(const QJSValue& error) {
    // Its text may call the script's own toString: that still counts as script time.
    const QString text = error.toString();
    leave();
    if (isStopped())
        noteStop();
    else
        recordException(text);
}

std::optional<QJSValue> JSCommunicationHandler::callGlobal(const QString& name, const QJSValueList& args) {
    if (!enter())
        return std::nullopt;
    // The look-up itself may run a script's getter.
    const QJSValue function = QJSManagedValue(m_engine->globalObject(), m_engine.get()).property(name);
    if (stopAfterCall())
        return QJSValue();
    if (m_engine->hasError()) {
        failCall(takeError());
        return QJSValue();
    }
    if (function.isUndefined() || function.isNull()) {
        leave();
        return std::nullopt;
    }
    QJSValue result = QJSManagedValue(function, m_engine.get()).call(args);
    if (stopAfterCall())
        return QJSValue();
    if (m_engine->hasError()) {
        failCall(takeError());
        return QJSValue();
    }
    leave();
    return result;
}

std::optional<QJSValue> JSCommunicationHandler::callProcessAllRows(const QList<JSSubtitle*>& rows,
                                                                   JSQuillonContext* context) {
    QJSValue array = m_engine->newArray(uint(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i)
        array.setProperty(quint32(i), wrap(rows[i]));
    return callGlobal(QStringLiteral("processAllRows"), {array, wrap(context)});
}

std::optional<QJSValue> JSCommunicationHandler::callProcessFinish(JSQuillonContext* context) {
    return callGlobal(QStringLiteral("processFinish"), {wrap(context)});
}
