// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/views/ScriptTipsView.h"

#include "tools/views/HelpPanelParts.h"

#include "shared/MIcons.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QRegularExpression>

namespace {

using ScriptTipsGetter = const QString& (*)();

// A localised text by its key; a key missing from the catalogue does not compile.
struct ScriptTipsText {
    QString key;
    ScriptTipsGetter text;
    bool kitText = false;
};
#define SCRIPT_TIPS_TEXT(name) ScriptTipsText{QStringLiteral(#name), &Texts::name, false}
#define SCRIPT_TIPS_KIT(name) ScriptTipsText{QStringLiteral(#name), &MText::name, true}

struct ScriptTipsEntry {
    QString name;
    ScriptTipsText description;
    bool descriptionSelectable;
    // A script using the name that evaluates to true.
    QString code;
};

struct ScriptTipsSection {
    QString icon;
    ScriptTipsText title;
    int spaceAbove;
    bool stacked;
    QList<ScriptTipsEntry> entries;
};

// Each field the name lists (blank-separated) is defined on the row.
QString scriptTipsFieldsCode(const QString& name) {
    QStringList checks;
    for (const QString& field : name.split(u' ', Qt::SkipEmptyParts))
        checks << field + QStringLiteral(" !== undefined");
    return checks.join(QStringLiteral(" && "));
}

ScriptTipsEntry scriptTipsEntryPoint(const QString& name, const ScriptTipsText& description) {
    const QString function = name.section(u' ', 1, 1).section(u'(', 0, 0);
    return {name, description, true, name + QStringLiteral("\ntypeof ") + function + QStringLiteral(" === 'function'")};
}

ScriptTipsEntry scriptTipsField(const QString& name, const ScriptTipsText& description, bool selectable = false) {
    return {name, description, selectable, scriptTipsFieldsCode(name)};
}

const QList<ScriptTipsSection>& scriptTipsSections() {
    static const QList<ScriptTipsSection> sections{
        {QStringLiteral("ellipsis.curlybraces"),
         SCRIPT_TIPS_TEXT(textCallbackFunctions),
         0,
         true,
         {scriptTipsEntryPoint(QStringLiteral("function processRow(row, context) {} "),
                               SCRIPT_TIPS_TEXT(textWillSendEachSubtitleRowInFu)),
          scriptTipsEntryPoint(QStringLiteral("function processFinish(context) {} "),
                               SCRIPT_TIPS_TEXT(textAfterAllRowsProcessFinishCa)),
          scriptTipsEntryPoint(QStringLiteral("function processAllRows(rows) {} "),
                               SCRIPT_TIPS_TEXT(textCallBeforeProcessfinishFunc))}},
        {QStringLiteral("wand.and.stars"),
         SCRIPT_TIPS_TEXT(textProperties),
         20,
         false,
         {scriptTipsField(QStringLiteral("row.text"), SCRIPT_TIPS_TEXT(textTranscribeRowContentString), true),
          scriptTipsField(QStringLiteral("row.text1"), SCRIPT_TIPS_TEXT(textTranslatedText)),
          scriptTipsField(QStringLiteral("row.memo"), SCRIPT_TIPS_TEXT(textRewriteMemoBackToSubtitleEd)),
          scriptTipsField(QStringLiteral("row.t0 row.t1"), SCRIPT_TIPS_TEXT(textSubtitleTimeRangeStartEnd)),
          scriptTipsField(QStringLiteral("row.words"), SCRIPT_TIPS_TEXT(textSubtitleWordsStringArray)),
          scriptTipsField(QStringLiteral("row.sentences"), SCRIPT_TIPS_TEXT(textSubtitleSentencesStringArra)),
          scriptTipsField(QStringLiteral("row.markNeedFix"), SCRIPT_TIPS_TEXT(textIfSetToTrueWillShowAnNeedFi)),
          scriptTipsField(QStringLiteral("row.markChanged"), SCRIPT_TIPS_TEXT(textIfSetToTrueWillShowAnChange)),
          scriptTipsField(QStringLiteral("row.markDeleted"), SCRIPT_TIPS_TEXT(textDeleteRow))}},
        {QStringLiteral("bolt"),
         SCRIPT_TIPS_KIT(sysOther),
         20,
         false,
         {{QStringLiteral("_."), SCRIPT_TIPS_TEXT(textDefaultIncludeLodashJsLibMo), false,
           QStringLiteral("typeof _ === 'function' && typeof _.map === 'function'")}}},
    };
    return sections;
}

const ScriptTipsText& scriptTipsClosingNote() {
    static const ScriptTipsText note = SCRIPT_TIPS_TEXT(textScriptProcessIsAnPluginFeat);
    return note;
}

QLabel* scriptTipsLabel(const QString& text, bool selectable) {
    return HelpPanelParts::plainLabel(text, selectable);
}

QWidget* scriptTipsSpaced(QWidget* item, int above) {
    return HelpPanelParts::spaced(item, above);
}

QWidget* scriptTipsHeader(const ScriptTipsSection& section) {
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("scriptTipsHeader"));
    header->setFixedHeight(30);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto* icon = new QLabel;
    icon->setPixmap(MIcons::symbolPixmap(section.icon, 13, UiColors::primaryLabel()));
    row->addWidget(icon);
    auto* title = new QLabel(section.title.text() + u':');
    title->setTextFormat(Qt::PlainText);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    row->addWidget(title);
    row->addStretch(1);
    return header;
}

QWidget* scriptTipsEntryRow(const ScriptTipsEntry& entry, bool stacked) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("scriptTipsEntry"));
    QBoxLayout* layout = stacked ? static_cast<QBoxLayout*>(new QVBoxLayout(row)) : new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    QLabel* name = scriptTipsLabel(entry.name, true);
    name->setObjectName(QStringLiteral("scriptTipsName"));
    UiColors::setThemedTextColor(name, &UiColors::systemBlue);
    if (!stacked) {
        name->setWordWrap(false);
        name->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
    // A wrapping label given an alignment in its layout keeps its one-line
    // size hint and is cut off: stacked texts take the row's width instead.
    if (stacked)
        layout->addWidget(name);
    else
        layout->addWidget(name, 0, Qt::AlignVCenter);
    QLabel* description = scriptTipsLabel(entry.description.text(), entry.descriptionSelectable);
    description->setObjectName(QStringLiteral("scriptTipsDescription"));
    if (entry.name == QStringLiteral("_.")) {
        description->setTextFormat(Qt::RichText);
        description->setText(BatchJsTipsView::lodashDescriptionHtml());
        description->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        description->setOpenExternalLinks(true);
    }
    UiColors::setThemedTextColor(description, &UiColors::secondaryLabel);
    if (stacked)
        layout->addWidget(description);
    else
        layout->addWidget(description, 1, Qt::AlignVCenter);
    return scriptTipsSpaced(row, stacked ? 6 : 0);
}

QFrame* scriptTipsDivider() {
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    return divider;
}

} // namespace

BatchJsTipsView::BatchJsTipsView(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("scriptTipsView"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 20, 12, 12);
    column->setSpacing(16);
    for (const ScriptTipsSection& section : scriptTipsSections()) {
        column->addWidget(scriptTipsSpaced(scriptTipsHeader(section), section.spaceAbove));
        column->addWidget(scriptTipsDivider());
        for (const ScriptTipsEntry& entry : section.entries)
            column->addWidget(scriptTipsEntryRow(entry, section.stacked));
    }
    QLabel* note = scriptTipsLabel(scriptTipsClosingNote().text(), false);
    note->setObjectName(QStringLiteral("scriptTipsNote"));
    UiColors::setThemedTextColor(note, &UiColors::secondaryLabel);
    column->addWidget(scriptTipsSpaced(note, 20));
    column->addStretch(1);
    setWidget(content);
}

QList<HelpExample> BatchJsTipsView::examples() {
    QList<HelpExample> out;
    for (const ScriptTipsSection& section : scriptTipsSections())
        for (const ScriptTipsEntry& entry : section.entries)
            out << HelpExample{entry.name, entry.description.text(), entry.code};
    return out;
}

QList<HelpText> BatchJsTipsView::texts() {
    QList<HelpText> out;
    const auto add = [&out](const ScriptTipsText& text) { out << HelpText{text.key, text.text(), text.kitText}; };
    for (const ScriptTipsSection& section : scriptTipsSections()) {
        add(section.title);
        for (const ScriptTipsEntry& entry : section.entries)
            add(entry.description);
    }
    add(scriptTipsClosingNote());
    return out;
}

QString BatchJsTipsView::lodashDescriptionHtml() {
    // The address is part of the localised text: a full address, or a bare
    // host name, which is opened over https.
    static const QRegularExpression address(
        QStringLiteral(R"((https?://[^\s<>"]+)|\b((?:[A-Za-z0-9-]+\.)+(?:com|org|net|io|dev)(?:/[^\s<>"]*)?))"));
    const QString text = Texts::textDefaultIncludeLodashJsLibMo();
    QString html;
    qsizetype at = 0;
    auto matches = address.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        QString shown = match.captured(0);
        // A sentence's full stop after the address is not part of it.
        while (shown.endsWith(u'.') || shown.endsWith(u',') || shown.endsWith(u';'))
            shown.chop(1);
        const QString href = match.captured(1).isEmpty() ? QStringLiteral("https://") + shown : shown;
        html += text.mid(at, match.capturedStart(0) - at).toHtmlEscaped();
        html += QStringLiteral("<a href=\"%1\">%2</a>").arg(href.toHtmlEscaped(), shown.toHtmlEscaped());
        at = match.capturedStart(0) + shown.size();
    }
    html += text.mid(at).toHtmlEscaped();
    return html;
}
