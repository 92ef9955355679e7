// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class ModelAppleViewModel;
class ModelLangSelectorNewView;
class QToolButton;

// The language row of a live project that uses the system recognizer: the
// project's language menu and, for a live project whose locales are Chinese,
// Korean or Japanese (directly or as the second locale of English), the
// switch of more line breaks in live results of that language. The menu is
// locked while the recording says so; the switch stays usable.
class ModelAppleLangPickerViewStreamOption : public QWidget {
    Q_OBJECT
public:
    // isDisableOptionForm: whether the recording locks the live options now;
    // empty never locks them.
    ModelAppleLangPickerViewStreamOption(const QString& projectId, ModelAppleViewModel& catalogue,
                                         std::function<bool()> isDisableOptionForm = {}, QWidget* parent = nullptr);

    ModelLangSelectorNewView* languageSelector() const { return m_selector; }
    // Hidden when the project's locales have no more-breaks setting.
    QToolButton* moreBreaksSwitch() const { return m_moreBreaks; }
    // Reads the project, the settings and the recording's lock again.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_projectId;
    ModelAppleViewModel& m_catalogue;
    std::function<bool()> m_isDisableOptionForm;
    ModelLangSelectorNewView* m_selector;
    QToolButton* m_moreBreaks;
    bool m_loaded = false;
};
