// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/Record.h"
#include "vocab/PersistedEnums.h"

#include <QString>

// An export template: a template text with the suffix, file-name rule, menu
// entry and output target of its result. Built-in templates are keyed "sys-"
// and a number; the built-in lists set showOnContextMenu and build.
struct RTemplate;
template <> struct RecordOps<RTemplate> {
    // The menu entry's name as the interface shows it: a built-in template's
    // name, while it is still the one the bundled list stored, in the
    // interface language; any other name as stored.
    QString menuTitle() const;
    // menuTitle when menuName holds any character (blanks included), else
    // for a built-in slot ("sys-7") the localised "Template 7", else the key.
    QString displayName() const;

    bool operator==(const RecordOps&) const { return true; }

protected:
    const RTemplate& self() const;
};

// clang-format off
#define RTEMPLATE_FIELDS(X) \
    X(QString, id, QString()) \
    X(QString, suffix, QString()) \
    X(QString, fileName, QString()) \
    X(bool, customFileName, false) \
    X(qint64, mOrder, 0) \
    X(QString, content, QString()) \
    X(QString, menuName, QString()) \
    X(bool, showOnContextMenu, false) \
    X(RTemplateOutputType, outputType, RTemplateOutputType::file) \
    X(RTemplateApplyWith, applyWith, RTemplateApplyWith::all) \
    X(qint64, build, 0)
// clang-format on
QUILLON_RECORD(RTemplate, "RTemplate", RTEMPLATE_FIELDS, id)

// A JavaScript row processor. The key "syslib" marks the library script that
// every script context evaluates first. param1..param3, inputType and
// outputType are stored only.
struct RJs;
// A row processor's name as menus show it: a built-in processor's name, while it
// is still the one the bundled list stored, in the interface language; any
// other name as stored; the key when the name is empty.
QString jsProcessorName(const QString& id, const QString& menuName);
template <> struct RecordOps<RJs> {
    // The menu entry's name as its field shows it: as jsProcessorName, but
    // empty while the stored name is.
    QString menuTitle() const;
    QString displayName() const;
    // What the subtitle table's context menu writes after displayName: the rows
    // it names. sslectedOrAll is labelled as all rows although it runs on the
    // selected ones.
    QString scopeLabel() const;

    bool operator==(const RecordOps&) const { return true; }

protected:
    const RJs& self() const;
};

// clang-format off
#define RJS_FIELDS(X) \
    X(QString, id, QString()) \
    X(qint64, mOrder, 0) \
    X(QString, content, QString()) \
    X(QString, param1, QString()) \
    X(QString, param2, QString()) \
    X(QString, param3, QString()) \
    X(QString, menuName, QString()) \
    X(bool, showOnContextMenu, false) \
    X(RJsApplyWith, applyWith, RJsApplyWith::all) \
    X(RJsType, jsType, RJsType::user) \
    X(RJsInputType, inputType, RJsInputType::rowObj) \
    X(RJsOutputType, outputType, RJsOutputType::realData)
// clang-format on
QUILLON_RECORD(RJs, "RJs", RJS_FIELDS, id)
