// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class JSCommunicationHandler;
class JSScriptPort;

// The native side of _consoleLog, _qnLibWriteClipboard and _qnLibSaveToFile.
// Scripts never see it: the set-up hands it to a function that defines the
// three globals over it, and it is not kept anywhere a script can reach.
class JSBridge : public QObject {
    Q_OBJECT
public:
    JSBridge(JSCommunicationHandler& handler, JSScriptPort& port) : m_handler(handler), m_port(port) {}

    Q_INVOKABLE void consoleLog(const QString& message);
    Q_INVOKABLE void writeClipboard(const QString& content);
    Q_INVOKABLE void saveToFile(const QString& content, const QString& fileName);

private:
    JSCommunicationHandler& m_handler;
    JSScriptPort& m_port;
    int m_clipboardWrites = 0;
    int m_savePanels = 0;
};
