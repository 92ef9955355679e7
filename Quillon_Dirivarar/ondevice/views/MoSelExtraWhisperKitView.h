// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

// The Whisper variant engine's extra options of one project: compute units of
// the encoder and decoder, prompt and cache prefill, workers, start
// temperature, fallbacks and the two token limits. Each change is written to
// the project at once and remembered for new projects.
class MoSelExtraWhisperKitView : public QWidget {
    Q_OBJECT
public:
    explicit MoSelExtraWhisperKitView(const QString& projectId, QWidget* parent = nullptr);

    QComboBox* audioEncoder() const { return m_audioEncoder; }
    QComboBox* textDecoder() const { return m_textDecoder; }
    QCheckBox* promptPrefill() const { return m_promptPrefill; }
    QCheckBox* cachePrefill() const { return m_cachePrefill; }
    // Workers, temperature, fallbacks, check tokens, max tokens.
    QLineEdit* field(int index) const { return m_fields[index]; }

private:
    QString m_projectId;
    QComboBox* m_audioEncoder = nullptr;
    QComboBox* m_textDecoder = nullptr;
    QCheckBox* m_promptPrefill = nullptr;
    QCheckBox* m_cachePrefill = nullptr;
    QLineEdit* m_fields[5] = {};
};
