// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RModel.h"
#include "models/ModelConfViewModel.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QTableWidget;
class QToolButton;

// The name, downloaded mark and description of a model in the model table.
// Built-in models take their name and description from the interface texts
// under keys formed from the model key; imported models show their key
// without its last "_" part, cloud models their key, and neither a description.
class ModelDescColumnView : public QWidget {
    Q_OBJECT
public:
    ModelDescColumnView(const QString& modelKey, QWidget* parent = nullptr);

    static QString nameText(const RModel& model);
    static QString descText(const RModel& model);

    QLabel* nameLabel() const { return m_name; }
    QLabel* downloadedMark() const { return m_mark; }
    QLabel* descLabel() const { return m_desc; }
    void refresh();

private:
    QString m_modelKey;
    QLabel* m_name;
    QLabel* m_mark;
    QLabel* m_desc;
};

// The test and delete buttons of a model whose file is on disk; a small busy
// bar stands in for the test button while the model is being tested.
class ModelDownedControlView : public QWidget {
    Q_OBJECT
public:
    ModelDownedControlView(const QString& modelKey, ModelConfViewModel& viewModel, QWidget* parent = nullptr);

    QToolButton* testButton() const { return m_test; }
    QWidget* testingIndicator() const { return m_testing; }
    QToolButton* deleteButton() const { return m_delete; }
    void refresh();

private:
    QString m_modelKey;
    QToolButton* m_test;
    QWidget* m_testing;
    QToolButton* m_delete;
};

// What the language column shows for a model: a fixed text, the editable
// language name of an imported or cloud model, or nothing.
struct ModelLanguageCell {
    enum class Kind { text, field, none };
    Kind kind = Kind::none;
    QString text;
    bool operator==(const ModelLanguageCell&) const = default;
};
ModelLanguageCell modelLanguageCell(const RModel& model, WhisperCPPModelCategory category);

// The whisper.cpp model table of the standard and local categories: one row
// per model of the view model's filtered list, with its name, language, file
// size and the row buttons. whisper.cpp runs on the processor here, so the
// table has no accelerator column whatever the GPU setting holds. The first
// row is selected whenever the table is shown; the context menu reveals the
// selected model's file.
class ModelListingTabView : public QWidget {
    Q_OBJECT
public:
    explicit ModelListingTabView(ModelConfViewModel& viewModel, QWidget* parent = nullptr);

    // The column titles, in order.
    static QStringList columnTitles();

    QTableWidget* table() const { return m_table; }
    // The keys of the listed models, in row order.
    const QStringList& keys() const { return m_keys; }
    // The selected model's key; empty for none.
    QString selectedKey() const;
    // What the context menu's entry does.
    void revealSelected();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    QWidget* languageCell(const RModel& model);

    ModelConfViewModel& m_viewModel;
    QTableWidget* m_table;
    QStringList m_keys;
    WhisperCPPModelCategory m_category;
};
