// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translation/views/TranslateEngineNewView.h"

#include <QWidget>

// The content of the quick translation settings sheet: the engine chooser
// bound to the settings project ("sys.compile") rather than to any user
// project, with no options of its own; closing and reopening the sheet shows
// what that project holds. Main thread.
class QuickTranslationSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit QuickTranslationSettingsView(TranslateViewHooks hooks, QWidget* parent = nullptr);

    TranslateEngineNewView* chooser() const { return m_chooser; }

private:
    TranslateEngineNewView* m_chooser = nullptr;
};
