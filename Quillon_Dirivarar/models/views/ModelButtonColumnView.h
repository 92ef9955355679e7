// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class ModelConfViewModel;
class QLabel;
class QProgressBar;
class QPushButton;

// The last column of a row of the whisper.cpp model list: what can be done
// with the model in its download state. Download from either server, watch a
// running download and stop it, resume or abandon a paused one; a downloaded
// model shows the controls set with setDownloadedControls(). Keeps no state of
// its own: it redraws whenever the model's record changes.
class ModelButtonColumnView : public QWidget {
    Q_OBJECT
public:
    ModelButtonColumnView(const QString& modelKey, ModelConfViewModel& viewModel, QWidget* parent = nullptr);

    // The controls of a downloaded model, owned by this view from now on.
    void setDownloadedControls(QWidget* controls);
    void refresh();

    QLabel* percentLabel() const { return m_percent; }
    QProgressBar* progressBar() const { return m_progress; }
    QPushButton* downloadA() const { return m_downloadA; }
    QPushButton* downloadB() const { return m_downloadB; }
    QPushButton* continueButton() const { return m_continue; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* stopButton() const { return m_stop; }
    QWidget* downloadedControls() const { return m_downloaded; }

private:
    void download(qint64 server);

    QString m_modelKey;
    ModelConfViewModel& m_viewModel;
    QLabel* m_percent;
    QProgressBar* m_progress;
    QPushButton* m_downloadA;
    QPushButton* m_downloadB;
    QPushButton* m_continue;
    QPushButton* m_cancel;
    QPushButton* m_stop;
    QWidget* m_downloaded;
};
