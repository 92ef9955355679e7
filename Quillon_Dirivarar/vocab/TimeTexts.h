#pragma once

#include <QString>

#include <QtGlobal>

// A cue time split into its fields, as the subtitle texts print it.
struct CueTimeFields {
    quint64 hour = 0;
    quint64 minute = 0;
    quint64 second = 0;
    quint64 millisecond = 0;

    // From seconds, split as a cue time splits them: a negative value counts
    // as 0, milliseconds are truncated.
    static CueTimeFields fromSeconds(double seconds);
};

// The fixed text forms of a cue time. Every field is printed at least as wide
// as the form asks and never cut (100 hours print as 100).
namespace TimeTexts {

QString srtText(const CueTimeFields& t);                 // 00:00:00,000
QString srtTextShortHour(const CueTimeFields& t);        // 0:00:00,000
QString pointText(const CueTimeFields& t);               // 00:00:00.000
QString pointTextShortHour(const CueTimeFields& t);      // 0:00:00.000
QString compactText(const CueTimeFields& t);             // 000000000
QString dottedText(const CueTimeFields& t);              // 00.00.00.000
QString fileNameText(const CueTimeFields& t);            // 00_00_00_000
QString clockText(const CueTimeFields& t);               // 00:00:00
QString hundredthsPointText(const CueTimeFields& t);     // 0:00:00.00
QString hundredthsColonText(const CueTimeFields& t);     // 00:00:00:00
QString hundredthsSemicolonText(const CueTimeFields& t); // 0:00:00;00
QString minutesHundredthsText(const CueTimeFields& t);   // 00:00.00 (no hours)

// A printf-style format fed hour, minute, second and millisecond.
QString formatted(const QString& format, const CueTimeFields& t);
// A printf-style format fed hour, minute, second and hundredths.
QString formattedHundredths(const QString& format, const CueTimeFields& t);

// Any cue time type with the four fields.
template <class T> CueTimeFields fieldsOf(const T& time) {
    return {static_cast<quint64>(time.hour), static_cast<quint64>(time.minute), static_cast<quint64>(time.second),
            static_cast<quint64>(time.millisecond)};
}

} // namespace TimeTexts
