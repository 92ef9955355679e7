// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class PipelinePort;

// What adding files has to tell the person, told once for the files added
// together. Each added file can raise an alert of its own on its way (it could
// not be prepared, its project cannot start for want of a model): five files
// dropped at once, or copied into a watched folder, would stack five alerts.
// While any adding is under way its alerts are gathered; when the last one is
// done they show as one alert that gives each reason once with the files it
// concerns. Alerts gathered while that alert is still up wait until it is
// closed and then show together, so they never stack; none waits more than
// a few seconds for an adding still under way. A lone alert shows
// exactly as it would alone. Main thread; copies share one state.
class AddedFilesAlerts {
public:
    // Why one file or project does not go on.
    struct Reason {
        QString text;
        // The project was made and waits to be started (for a model, a
        // choice); otherwise the file itself failed.
        bool waits = false;
        // Closing the alert opens the speech models preferences.
        bool opensModelPreferences = false;
        bool operator==(const Reason&) const = default;
    };
    struct Entry {
        QString fileName;
        Reason reason;
        // What the alert says when this is all there is to tell; empty:
        // the file's name and the reason.
        QString alone;
    };

    explicit AddedFilesAlerts(PipelinePort& port);

    // An adding of these projects begins, and ends once they have been
    // prepared and started as far as they can be.
    void begin(const QStringList& projectIds);
    void end(const QStringList& projectIds);
    // While a person's adding checks its files (before any project exists):
    // what the check refuses is gathered too. Scopes nest.
    class Scope {
    public:
        explicit Scope(AddedFilesAlerts& alerts);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        AddedFilesAlerts& m_alerts;
    };

    // True when the reason is kept to be told with the others: the project
    // is being added. False: the caller tells it itself, as it always has.
    // A project is told one reason, its first.
    bool gather(const QString& projectId, const QString& fileName, const Reason& reason);
    // The same for a file refused before it became a project, within a scope.
    bool gatherFile(const QString& fileName, const Reason& reason, const QString& alone);

    // Nothing is being added, gathered or shown.
    bool idle() const;

    // The text of the one alert for these entries, in their order.
    static QString text(const QList<Entry>& entries);

private:
    struct State;
    void showWhenDone();
    static void show(const std::shared_ptr<State>& state);
    // Shows what is gathered a few seconds after its first entry, if the
    // addings under way have not ended by then.
    static void waitAtMost(const std::shared_ptr<State>& state);

    std::shared_ptr<State> m_state;
};
