// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translation/TranslateTaskViewModel.h"
#include "vocab/PersistedEnums.h"

#include <QWidget>

#include <memory>

class QLabel;
class QProgressBar;
class QToolButton;

// How far the editor's running translation has come, and its stop button. It
// reads the translation model's published state only; the stop asks the
// model to interrupt while it translates, and does nothing otherwise. Main
// thread.
class TranslateProgressView : public QWidget {
    Q_OBJECT
public:
    // What the view shows for a state of the model.
    struct Look {
        bool visible = false;
        QString counts;  // "[3/10]", or the translating text without a total
        QString percent; // "30.0%", empty without a total
        bool stopping = false;
        bool stopButton = false;
        bool operator==(const Look&) const = default;
    };
    static Look look(TranslateState state, bool isSilent, qint64 totalRows, qint64 finishedRows, float progressPercent,
                     bool partialTranslation, ProjectFileKind fileKind);

    TranslateProgressView(std::shared_ptr<TranslateTaskViewModel> model, const QString& projectId,
                          QWidget* parent = nullptr);

    QToolButton* stopButton() const { return m_stop; }
    QLabel* countsLabel() const { return m_counts; }
    QLabel* percentLabel() const { return m_percent; }
    // The stop: only while the model translates.
    void stop();
    void refresh();

private:
    std::shared_ptr<TranslateTaskViewModel> m_model;
    QString m_projectId;
    QLabel* m_counts = nullptr;
    QLabel* m_percent = nullptr;
    QLabel* m_stopping = nullptr;
    QProgressBar* m_spinner = nullptr;
    QToolButton* m_stop = nullptr;
    QProgressBar* m_stopSpinner = nullptr;
};
