// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/ModelConfViewModel.h"

#include <QString>
#include <QWidget>

#include <functional>

class ModelConfCloudViewModel;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QVBoxLayout;

// The model catalogue page of the engine tab the shared view model has chosen.
// whisper.cpp gets its own page: the category picker (standard, cloud,
// imported), what the category's trailing control offers (the cloud filters,
// the import button; whisper.cpp runs on the processor here, so there is no
// GPU switch), a hint and the category's model list. The other engines' pages
// belong to their own areas and are lent by the launch. The tab and the
// category live in the view model, so every page shows the same ones.
class ModelConfView : public QWidget {
    Q_OBJECT
public:
    using PageFactory = std::function<QWidget*(QWidget* parent)>;
    struct Pages {
        PageFactory whisperKit;
        PageFactory fluidAudio;
        PageFactory apple;
        // Opens the preferences on a pane (the cloud filter's "+" language entry).
        std::function<void(const QString& pane)> openPreferences;
    };

    ModelConfView(ModelConfViewModel& vm, ModelConfCloudViewModel& cloudViewModel, Pages pages,
                  QWidget* parent = nullptr);

    // The page shown now; none for a tab without a page.
    QWidget* page() const { return m_page; }
    // The whisper.cpp page's parts, while it is shown.
    QAbstractButton* categoryButton(WhisperCPPModelCategory category) const;
    QWidget* trailingControl() const { return m_trailing; }
    QLabel* hint() const { return m_hint; }
    QWidget* list() const { return m_list; }

    static QString hintText(WhisperCPPModelCategory category);

private:
    void showSelected();
    QWidget* buildWhisperCPPPage();

    ModelConfViewModel& m_vm;
    ModelConfCloudViewModel& m_cloud;
    Pages m_pages;
    QVBoxLayout* m_layout;
    QWidget* m_page = nullptr;
    QButtonGroup* m_categories = nullptr;
    QWidget* m_trailing = nullptr;
    QLabel* m_hint = nullptr;
    QWidget* m_list = nullptr;
    QString m_shownTab;
    std::optional<WhisperCPPModelCategory> m_shownCategory;
};
