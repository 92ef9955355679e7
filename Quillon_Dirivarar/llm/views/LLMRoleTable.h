// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"

#include <QString>
#include <QWidget>

class LLMConfViewModel;
class QMenu;
class QTableView;
class QToolButton;

// How the role table names a role's rules: a symbol and a label.
namespace LLMRoleLabels {
QString ruleSymbol(RLLMRoleProcessRule rule);
QString ruleLabel(RLLMRoleProcessRule rule);
QString resultSymbol(RLLMRoleResultRule result);
QString resultTitle(RLLMRoleResultRule result);
} // namespace LLMRoleLabels

// The name of a section's header button as a screen reader says it: the
// command and its section ("Add: Connections"), so that the two sections'
// Add and Remove read apart.
QString sectionCommand(const QString& command, const QString& section);

// The built-in role files of the add menu, in menu order; an empty file name
// stands for a divider.
struct LLMCatalogueEntry {
    QString symbol;
    QString label;
    QString file;
};
const QList<LLMCatalogueEntry>& llmRoleCatalogue();

// The roles section of the LLM configuration view: the add menu (an empty
// role, a role file, the built-in roles), remove and export, and the table of
// the roles that are not deleted (name with the lock mark, source, result,
// edit button). Roles that are not enabled are dimmed. The selection is the
// configuration model's; Delete asks and marks the selection deleted, a
// double-click on one row opens it, the context menu acts on the selection.
class LLMRoleSection : public QWidget {
    Q_OBJECT
public:
    explicit LLMRoleSection(LLMConfViewModel& conf, QWidget* parent = nullptr);

    QTableView* table() const { return m_table; }
    QMenu* addMenu() const { return m_addMenu; }
    QToolButton* removeButton() const { return m_remove; }
    QToolButton* exportButton() const { return m_export; }
    // The context menu as it opens over the table.
    QMenu* makeContextMenu(QWidget* parent);
    // The edit button of a listed role; none for a key not listed.
    QToolButton* editButton(const QString& roleKey) const;
    void reload();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillAddMenu();
    void refreshButtons();

    LLMConfViewModel& m_conf;
    QTableView* m_table = nullptr;
    QMenu* m_addMenu = nullptr;
    QToolButton* m_remove = nullptr;
    QToolButton* m_export = nullptr;
    bool m_filling = false;
};
