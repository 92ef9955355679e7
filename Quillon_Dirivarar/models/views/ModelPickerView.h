// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QToolButton>

#include <functional>
#include <optional>

class GlobalViewModel;
class QMenu;

// The whisper.cpp model of one project as a compact menu button: its label is
// the model's name (the "unset" text without one, inside a red warning border),
// its menu the downloaded models, smallest first, with an empty entry for
// none, a hint about models for live captions on live projects, and the way
// to the model preferences. A chosen model is written at once; whenever the
// project's model becomes another model, by this picker or elsewhere, its
// size class goes to the project, its key to the latest run and to the
// setting new projects start from.
class ModelPickerView : public QToolButton {
    Q_OBJECT
public:
    // openModels: opens the model preferences at the whisper.cpp models; none
    // leaves that entry out.
    ModelPickerView(const QString& projectId, GlobalViewModel& globalViewModel, std::function<void()> openModels = {},
                    QWidget* parent = nullptr);

    // Chooses a model by key as the menu does; none for the empty entry.
    void choose(const std::optional<QString>& modelKey);
    // The menu as it is now, made afresh (owned by the button).
    QMenu* rebuildMenu();
    // The warning border shows: the project has no model.
    bool showsWarning() const { return m_warning; }

    // Widest label, in pixels; longer names are cut.
    static constexpr int maxLabelWidth = 160;

signals:
    // A model (or none) was chosen from the menu.
    void chosen();

private:
    void refresh();

    QString m_projectId;
    GlobalViewModel& m_globalViewModel;
    std::function<void()> m_openModels;
    std::optional<QString> m_seenModel;
    bool m_warning = false;
};
