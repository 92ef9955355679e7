// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QToolButton>

#include <functional>

class QActionGroup;
class QMenu;
class WhisperKitViewModel;

// The menu with which one project chooses its Whisper variant model among
// the models on this computer. Each picker keeps its own choice, loaded from
// its project when shown and written only to that project (its model, size
// class and latest task) and to the model remembered for new projects, so
// pickers of several projects never write into each other's records. A red
// border marks a project without a model.
class WhisperKitModelPickerView : public QToolButton {
    Q_OBJECT
public:
    // openManagement opens the model settings on this engine's page.
    WhisperKitModelPickerView(WhisperKitViewModel& catalogue, const QString& projectId,
                              std::function<void()> openManagement = {}, QWidget* parent = nullptr);

    QString selectedModel() const { return m_selected; }
    // Chooses a model as the menu does; the empty name unsets it.
    void choose(const QString& name);
    bool isWarning() const { return m_warning; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuildMenu();
    void refreshLook();

    WhisperKitViewModel& m_catalogue;
    QString m_projectId;
    std::function<void()> m_openManagement;
    QString m_selected;
    bool m_warning = false;
    QMenu* m_menu;
};
