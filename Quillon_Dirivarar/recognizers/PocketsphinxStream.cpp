// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognizers/PocketsphinxStream.h"

#include "recognizers/PocketsphinxDecoder.h"

#include "velkkit/DomainError.h"

#include <pocketsphinx.h>
#include <sphinxbase/err.h>

#include <QStringList>

#include <algorithm>

namespace {

constexpr double kRate = 16000.0;
constexpr qint64 kLeadSamples = 3200; // the decoder notices speech about 0.2 s in

// The words of a hypothesis without fillers, silences and pronunciation numbers.
QString spokenText(const char* raw) {
    QStringList words;
    for (QString word : QString::fromUtf8(raw ? raw : "").split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word.startsWith(QLatin1Char('<')) || word.startsWith(QLatin1Char('[')) ||
            word.startsWith(QLatin1Char('+')) || word.startsWith(QLatin1Char('(')))
            continue;
        const qsizetype paren = word.indexOf(QLatin1Char('('));
        if (paren > 0)
            word.truncate(paren);
        words << word;
    }
    return words.join(QLatin1Char(' '));
}

} // namespace

PocketsphinxStream::PocketsphinxStream(const PocketsphinxModel& model, const QString& jsgfGrammar) {
    // Live audio keeps the decoder's own voice-activity filter on: it is what
    // tells where an utterance ends.
    openPocketsphinx(model, jsgfGrammar, true, m_config, m_decoder);
    if (ps_start_utt(m_decoder) < 0) {
        ps_free(m_decoder);
        cmd_ln_free_r(m_config);
        throw DomainError::text(QStringLiteral("the speech decoder can't start"));
    }
}

PocketsphinxStream::~PocketsphinxStream() {
    ps_end_utt(m_decoder);
    ps_free(m_decoder);
    cmd_ln_free_r(m_config);
}

QString PocketsphinxStream::hypothesis() {
    int score = 0;
    return spokenText(ps_get_hyp(m_decoder, &score));
}

void PocketsphinxStream::process(std::span<const int16_t> samples, const Results& results) {
    // Small steps, so that the end of speech is seen close to where it is.
    constexpr size_t kStep = 1600;
    for (size_t from = 0; from < samples.size(); from += kStep) {
        const size_t count = std::min(kStep, samples.size() - from);
        ps_process_raw(m_decoder, samples.data() + from, count, FALSE, FALSE);
        m_fed += qint64(count);
        const bool inSpeech = ps_get_in_speech(m_decoder);
        if (inSpeech && !m_inSpeech) {
            m_inSpeech = true;
            m_speechStart = std::max<qint64>(0, m_fed - qint64(count) - kLeadSamples);
        }
        if (inSpeech) {
            const QString text = hypothesis();
            if (!text.isEmpty() && text != m_partial) {
                m_partial = text;
                results({text, false, double(m_speechStart) / kRate, double(m_fed) / kRate});
            }
        } else if (m_inSpeech) {
            endUtterance(results);
        }
    }
}

void PocketsphinxStream::finish(const Results& results) {
    if (m_inSpeech)
        endUtterance(results);
}

void PocketsphinxStream::endUtterance(const Results& results) {
    ps_end_utt(m_decoder);
    const QString text = hypothesis();
    m_inSpeech = false;
    m_partial.clear();
    if (!text.isEmpty())
        results({text, true, double(m_speechStart) / kRate, double(m_fed) / kRate});
    ps_start_utt(m_decoder);
}
