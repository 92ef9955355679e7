// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/views/TemplateTipsView.h"

#include <QList>
#include <QScrollArea>

// The reference pane of the script editor: the entry points a processor
// script defines, the fields of the row object it receives and the preloaded
// lodash library, each a name in blue and a dimmed description. It only shows
// text, which can be selected and copied where the name or description allows;
// the lodash description links to the library's documentation. No state, no
// sections to fold, no actions on the script.
class BatchJsTipsView : public QScrollArea {
    Q_OBJECT
public:
    explicit BatchJsTipsView(QWidget* parent = nullptr);

    // Every entry, top to bottom: its name, its description, and as code a
    // script that uses the name and evaluates to true in a runtime where the
    // global row is a row object (the tests run each one).
    static QList<HelpExample> examples();
    // Every localised text of the pane, with the kit's texts under their kit keys.
    static QList<HelpText> texts();
    // The lodash description with its web address as a link.
    static QString lodashDescriptionHtml();
};

using ScriptTipsView = BatchJsTipsView;
