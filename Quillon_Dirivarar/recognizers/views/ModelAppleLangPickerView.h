// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/views/ModelLangSelectorNewView.h"

#include <QString>
#include <QWidget>

class ModelAppleViewModel;
class QCheckBox;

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

// The language row of a file project that uses the system recognizer: the
// project's language menu, whose rows are the installed locale models, and
// the CJK punctuation and line-break options of the chosen locale. hooks are
// the menu's ways to the settings; the locales are the catalogue's.
class ModelAppleLangPickerView : public QWidget {
    Q_OBJECT
public:
    ModelAppleLangPickerView(const QString& projectId, ModelAppleViewModel& catalogue,
                             ModelLangSelectorHooks hooks = {}, QWidget* parent = nullptr);

    ModelLangSelectorNewView* languageSelector() const { return m_locale; }
    QCheckBox* removeTrailingComma() const { return m_comma; }
    QCheckBox* removeTrailingPeriod() const { return m_period; }
    QCheckBox* moreBreaks() const { return m_moreBreaks; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    QString m_projectId;
    ModelAppleViewModel& m_catalogue;
    ModelLangSelectorNewView* m_locale;
    QCheckBox* m_comma;
    QCheckBox* m_period;
    QCheckBox* m_moreBreaks;
    bool m_loaded = false;
    bool m_filling = false;
};
