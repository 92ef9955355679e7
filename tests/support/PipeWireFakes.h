// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QRgb>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A PipeWire daemon and its session manager of our own, in a runtime folder
// of their own, on the given private bus; ended by their process ids. Once
// started, this process's PipeWire clients connect to it
// (PIPEWIRE_RUNTIME_DIR).
class PrivatePipeWire {
public:
    explicit PrivatePipeWire(const QString& busAddress);
    ~PrivatePipeWire();
    PrivatePipeWire(const PrivatePipeWire&) = delete;
    PrivatePipeWire& operator=(const PrivatePipeWire&) = delete;

    QString runtimeDir() const { return m_dir.path(); }
    QString socketPath() const { return m_dir.filePath(QStringLiteral("pipewire-0")); }
    // A new connection to the daemon, as the screen-sharing service hands
    // out; -1 when it cannot be reached.
    int connect() const;

    // Why the daemon is not there; empty when it runs.
    QString error;

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QProcess m_manager;
};

// A video source: RGBx frames of one colour at 30 a second, driven by a timer
// of its own; a silent one publishes its node but sends no frame. It lives on
// a PipeWire loop thread of its own until destroyed or vanish().
class ColourProducer {
public:
    ColourProducer(QRgb colour, bool silent, int width = kWidth, int height = kHeight);
    ~ColourProducer();
    ColourProducer(const ColourProducer&) = delete;
    ColourProducer& operator=(const ColourProducer&) = delete;

    // The node's id once the daemon has made it; 0 when it did not.
    quint32 node();
    // The source goes away, as when the user stops sharing.
    void vanish();

    static constexpr int kWidth = 321;
    static constexpr int kHeight = 241;

    struct State;

private:
    std::unique_ptr<State> m_state;
};
