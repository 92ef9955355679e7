// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/FilePermissionView.h"
#include "texts/Texts.h"

#include "access/FilePermissionFixViewModel.h"
#include "shared/MIcons.h"

#include "velkkit/MText.h"
#include "velkkit/StringExt.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace {

QLabel* pathLabel(const QString& text, bool dimmed, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // paths are shown verbatim
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (dimmed) {
        QPalette palette = label->palette();
        QColor colour = palette.color(QPalette::WindowText);
        colour.setAlphaF(0.5f);
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    return label;
}

void clearLayout(QLayout* layout) {
    while (QLayoutItem* entry = layout->takeAt(0)) {
        if (QWidget* widget = entry->widget()) {
            // Rebuilds can start from a click of one of these buttons: let the
            // click finish before the button goes.
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        } else if (QLayout* inner = entry->layout())
            clearLayout(inner);
        delete entry;
    }
}

} // namespace

FilePermissionView::FilePermissionView(FilePermissionFixViewModel* vm, QWidget* parent) : QWidget(parent), m_vm(vm) {
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setAlignment(Qt::AlignTop);

    auto* intro =
        new QLabel(QStringLiteral("\U0001F9F0 ") + Texts::textTheFilesListedBelowCanNoLongerBeReadOrWritte(), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* explanation = pathLabel(Texts::textFileReadPermissionsAreUsuallyAffectedBySyste(), true, this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    layout->addWidget(divider);

    m_itemsLayout = new QVBoxLayout();
    m_itemsLayout->setSpacing(10);
    layout->addLayout(m_itemsLayout);
    layout->addStretch(1);

    auto* footer = new QHBoxLayout();
    m_continue = new QPushButton(this);
    m_continue->setObjectName(QStringLiteral("continueButton"));
    m_continue->setMinimumHeight(32);
    auto* skip = new QPushButton(MText::sysSkip(), this);
    skip->setObjectName(QStringLiteral("skipButton"));
    skip->setFlat(true);
    footer->addStretch(1);
    footer->addWidget(m_continue);
    footer->addStretch(1);
    footer->addWidget(skip);
    layout->addLayout(footer);

    connect(m_continue, &QPushButton::clicked, this, [this] {
        if (m_vm)
            m_vm->continueFix();
    });
    connect(skip, &QPushButton::clicked, this, [this] {
        if (m_vm)
            m_vm->skip();
    });
    // Return acts on the default button: Continue once all is fixed, else the
    // Select of the first item still open.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (!m_vm)
                return;
            if (m_vm->isAllFixed()) {
                m_vm->continueFix();
                return;
            }
            for (const FixFileItem& item : m_vm->fixItems())
                if (!item.isFixed) {
                    m_vm->fixItem(item);
                    return;
                }
        });
    }
    if (m_vm) {
        connect(m_vm, &FilePermissionFixViewModel::fixItemsChanged, this, &FilePermissionView::rebuildItems);
        connect(m_vm, &FilePermissionFixViewModel::isAllFixedChanged, this, &FilePermissionView::rebuildItems);
    }
    rebuildItems();
}

void FilePermissionView::rebuildItems() {
    clearLayout(m_itemsLayout);
    if (m_vm)
        for (const FixFileItem& item : m_vm->fixItems())
            addItemRows(item);
    refreshFooter();
}

void FilePermissionView::addItemRows(const FixFileItem& item) {
    // Origin line.
    auto* origin = new QHBoxLayout();
    origin->setSpacing(4);
    switch (item.from) {
    case FixFileItemFrom::project:
        if (item.project) {
            origin->addWidget(MIcons::fileTypeIcon(item.project->fileName, item.project->isStream, 14, this));
            auto* name = new QLabel(String::deletingPathExtension(item.project->fileName), this);
            name->setObjectName(QStringLiteral("originLabel"));
            name->setTextFormat(Qt::PlainText);
            origin->addWidget(name);
        }
        break;
    case FixFileItemFrom::monitorAutoAddFolder:
    case FixFileItemFrom::autoWavMonitor: {
        const bool watched = item.from == FixFileItemFrom::monitorAutoAddFolder;
        auto* label = new QLabel(watched ? QStringLiteral("\U0001F916 ") + Texts::textMonitorFolderFileAdded()
                                         : QStringLiteral("\U0001F509 ") + Texts::textWavAutoExportFolder(),
                                 this);
        label->setObjectName(QStringLiteral("originLabel"));
        origin->addWidget(label);
        break;
    }
    }
    origin->addStretch(1);
    m_itemsLayout->addLayout(origin);

    // Item line.
    auto* row = new QHBoxLayout();
    auto* paths = new QVBoxLayout();
    paths->setSpacing(6);
    auto* path = pathLabel(item.url.toLocalFile(), item.isFixed, this);
    path->setObjectName(QStringLiteral("pathLabel"));
    paths->addWidget(path);
    if (item.isFixed && item.fixedURL) {
        auto* fixedPath = pathLabel(QStringLiteral("-> ") + item.fixedURL->toLocalFile(), false, this);
        fixedPath->setObjectName(QStringLiteral("fixedPathLabel"));
        paths->addWidget(fixedPath);
    }
    row->addLayout(paths, 1);
    if (item.isFixed) {
        auto* mark = new QLabel(QStringLiteral("\u2705"), this);
        mark->setObjectName(QStringLiteral("fixedMark"));
        row->addWidget(mark);
    }
    auto* select = new QPushButton(MText::sysSelect(), this);
    select->setObjectName(QStringLiteral("selectButton"));
    select->setDefault(!item.isFixed);
    connect(select, &QPushButton::clicked, this, [this, item] {
        if (m_vm)
            m_vm->fixItem(item);
    });
    row->addWidget(select);
    if (item.from != FixFileItemFrom::project) {
        auto* trash = new QToolButton(this);
        trash->setObjectName(QStringLiteral("trashButton"));
        trash->setIcon(MIcons::symbolIcon(QStringLiteral("trash")));
        trash->setToolTip(Texts::textRemoveFoldersLinking());
        connect(trash, &QToolButton::clicked, this, [this, item] {
            if (m_vm)
                m_vm->removeLink(item);
        });
        row->addWidget(trash);
    }
    m_itemsLayout->addLayout(row);
}

void FilePermissionView::refreshFooter() {
    const bool allFixed = m_vm && m_vm->isAllFixed();
    m_continue->setText(allFixed ? QStringLiteral("\U0001F389 ") + MText::sysContinue() : MText::sysContinue());
    m_continue->setDefault(allFixed);
}
