// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/ModelConfCloudViewModel.h"

#include <QString>
#include <QWidget>

#include <functional>

class ModelConfViewModel;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// The online model catalogue as a table: key, language and description, size,
// language name and what can be done with the entry (download from either
// address, watch and stop the running download, or the controls of the local
// model of the same key), with the number of entries below. Each showing
// queries the catalogue with the filters the filter bar shows.
class ModelCloudView : public QWidget {
    Q_OBJECT
public:
    ModelCloudView(ModelConfViewModel& viewModel, ModelConfCloudViewModel& cloudViewModel, QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }
    QLabel* statusBar() const { return m_status; }
    // The status bar's text for the view model's count.
    static QString statusText(const QString& totalModels);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void refreshActions();

    ModelConfViewModel& m_viewModel;
    ModelConfCloudViewModel& m_cloud;
    QTableWidget* m_table;
    QLabel* m_status;
    QStringList m_keys;
};

// The filter bar of the online catalogue: size class, language and reload.
// The "+" language entry opens the language preferences and leaves the
// previous language chosen.
class ModelCloudFilterOptionsView : public QWidget {
    Q_OBJECT
public:
    // openPreferences opens the preferences on a pane ("prefLangs"); none
    // leaves the "+" entry out.
    ModelCloudFilterOptionsView(ModelConfCloudViewModel& cloudViewModel,
                                std::function<void(const QString& pane)> openPreferences = {},
                                QWidget* parent = nullptr);

    // What choosing an entry of the size or language picker does.
    void chooseSize(qint64 size);
    void chooseLanguage(const QString& lang);

    QComboBox* sizePicker() const { return m_size; }
    QComboBox* languagePicker() const { return m_lang; }
    QPushButton* reloadButton() const { return m_reload; }

private:
    void refresh();

    ModelConfCloudViewModel& m_cloud;
    std::function<void(const QString&)> m_openPreferences;
    QComboBox* m_size;
    QComboBox* m_lang;
    QPushButton* m_reload;
};
