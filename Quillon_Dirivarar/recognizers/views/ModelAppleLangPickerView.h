// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class ModelAppleViewModel;
class QCheckBox;
class QComboBox;

// Which CJK options the system recognizer's locale rows offer.
namespace ModelApplePickers {
// The trailing comma and full-stop switches (Chinese, Japanese, Korean and
// Cantonese locales) and the more-breaks switch (Chinese only).
struct FileOptions {
    bool trailingMarks = false;
    bool moreBreaks = false;
};
FileOptions fileOptions(const QString& locale);
// The language whose live more-breaks setting a live project's locales use:
// "zh", "ko", "ja", or empty when none (Cantonese included).
QString liveMoreBreaksLanguage(const QString& locale, const QString& secondLocale);
} // namespace ModelApplePickers

// The language row of a file project that uses the system recognizer: its
// locale, and the CJK punctuation and line-break options of that locale.
class ModelAppleLangPickerView : public QWidget {
    Q_OBJECT
public:
    ModelAppleLangPickerView(const QString& projectId, ModelAppleViewModel& catalogue, QWidget* parent = nullptr);

    QComboBox* localePicker() const { return m_locale; }
    QCheckBox* removeTrailingComma() const { return m_comma; }
    QCheckBox* removeTrailingPeriod() const { return m_period; }
    QCheckBox* moreBreaks() const { return m_moreBreaks; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    QString m_projectId;
    ModelAppleViewModel& m_catalogue;
    QComboBox* m_locale;
    QCheckBox* m_comma;
    QCheckBox* m_period;
    QCheckBox* m_moreBreaks;
    bool m_loaded = false;
    bool m_filling = false;
};
