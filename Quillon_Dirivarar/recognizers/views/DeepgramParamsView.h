// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/PersistedEnums.h"

#include <QList>
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class MFormLabel;

enum class DeepGramParamViewPlace { project, stream };

// Which Deepgram choices a language and tier allow, and where they show.
namespace DeepgramParams {
// The tiers the service offers for a language code, best first; none for
// "auto" or an unknown code.
QList<DeepGramTier> tiersFor(const QString& language);
// The domains of a tier; none for tiers without a domain picker.
QList<DeepGramModel> domainsFor(DeepGramTier tier);
// "Nova-2" of nova-2.
QString tierTitle(DeepGramTier tier);
bool showsTunedRow(const QString& language, DeepGramTier tier);
bool showsDiarization(DeepGramParamViewPlace place, const QString& language, DeepGramTier tier);
} // namespace DeepgramParams

// The Deepgram model of a project or a live session: tier, domain, Whisper
// size and speaker separation. Each change is written to the project record
// and remembered as the default for new projects (or new live sessions).
class DeepgramParamsView : public QWidget {
    Q_OBJECT
public:
    DeepgramParamsView(const QString& projectId, DeepGramParamViewPlace place, QWidget* parent = nullptr);

    // The project's language changed: the tiers are offered anew.
    void updateTiers(const QString& language);

    QComboBox* tierPicker() const { return m_tier; }
    QComboBox* domainPicker() const { return m_domain; }
    QComboBox* sizePicker() const { return m_size; }
    QCheckBox* diarizeToggle() const { return m_diarize; }
    MFormLabel* tunedRow() const { return m_tunedRow; }

private:
    void refresh();
    void fillDomains(DeepGramTier tier);

    QString m_projectId;
    DeepGramParamViewPlace m_place;
    QString m_language;
    QList<DeepGramTier> m_tiers;
    QComboBox* m_tier;
    QComboBox* m_domain;
    QComboBox* m_size;
    QCheckBox* m_diarize;
    MFormLabel* m_tunedRow;
    bool m_filling = false;
};
