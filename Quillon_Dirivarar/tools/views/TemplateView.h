// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RTemplate.h"
#include "tools/views/TemplateViewModel.h"

#include <QWidget>

class CodeTextView;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TypedSave;
class QWidget;
class TaskEditorViewModel;

// What the template editor lends its pages: the confirmation before an
// example replaces a text (the kit's warning dialog unless a test sets its own).
struct TemplateEditorHooks {
    std::function<bool(const QString& message, const QString& confirmTitle)> confirm;
};

// One example of the examples menu: its title, its resource, its text
// variant and the suffix of the file it writes, which the template takes
// with it.
struct TemplateExample {
    QString title;
    QString resource;
    int mode = 3;
    QString suffix;
};
// The examples menu in order; an entry with an empty resource and no
// entries is a separator, one with entries a submenu.
struct TemplateExampleEntry {
    TemplateExample example;
    QString submenu;
    QList<TemplateExample> entries;
    bool separator = false;
};
QList<TemplateExampleEntry> templateExampleMenu();

// The page of one template in the template editor: its menu name, default
// file name, suffix and options written to the stored template on every
// change; its text in the code view, saved by the page's model; the
// examples; the test and save buttons.
class TemplateView : public QWidget {
    Q_OBJECT
public:
    TemplateView(TaskEditorViewModel& editor, const RTemplate& tmpl, const TemplateEditorHooks& hooks,
                 QWidget* parent = nullptr);

    TemplateViewModel& model() { return *m_model; }
    const QString& templateId() const { return m_templateId; }
    CodeTextView& codeView() const { return *m_code; }
    QToolButton& examplesButton() const { return *m_examples; }
    QToolButton& optionsButton() const { return *m_options; }

    // The buttons' actions.
    void testResult();
    void testExport();
    void saveTemplate();

private:
    void showStored();
    std::optional<RTemplate> stored() const;
    std::optional<RTemplate> asEdited() const;
    template <class T> void writeField(T RTemplate::*member, const T& value);

    TaskEditorViewModel& m_editor;
    QString m_templateId;
    TemplateViewModel* m_model = nullptr;
    CodeTextView* m_code = nullptr;
    QLineEdit* m_menuName = nullptr;
    QLineEdit* m_fileName = nullptr;
    QLineEdit* m_suffix = nullptr;
    QWidget* m_fileNameGroup = nullptr;
    QWidget* m_suffixGroup = nullptr;
    QToolButton* m_options = nullptr;
    QToolButton* m_examples = nullptr;
    QLabel* m_selection = nullptr;
    QPushButton* m_testExport = nullptr;
    QLabel* m_saved = nullptr;
    // The writes of the page's fields (menu name, file name, suffix, options).
    TypedSave* m_fieldSave = nullptr;
};
