// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/views/QuickTranslationSettingsView.h"

#include "pipeline/SystemProjectTest.h"
#include "texts/Texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Builds the sheet as a wrapped heading above the engine chooser, which stretches on both sides
// keep centred, and hands the chooser SystemProjectTest::projectKey as its project. The hooks are
// moved into the chooser, so they must not be read after that; Qt parenting owns the widgets.
QuickTranslationSettingsView::QuickTranslationSettingsView(TranslateViewHooks hooks, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("quickTranslationSettings"));
    setMaximumSize(400, 240);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(24, 24, 24, 24);
    stack->setSpacing(20);
    stack->setAlignment(Qt::AlignTop);
    auto* heading = new QLabel(QStringLiteral("📖 ") + Texts::textQuickTranslationSettingsAreIndependentFromTh(), this);
    heading->setWordWrap(true);
    stack->addWidget(heading);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    m_chooser = new TranslateEngineNewView(SystemProjectTest::projectKey, {}, std::move(hooks), this);
    row->addWidget(m_chooser);
    row->addStretch(1);
    stack->addLayout(row);
}
