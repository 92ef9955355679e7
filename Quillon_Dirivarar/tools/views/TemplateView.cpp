// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/views/TemplateView.h"

#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Templates.h"
#include "shared/MIcons.h"
#include "shared/TypedSave.h"
#include "shared/ui/Notices.h"
#include "shared/ui/TypedSaveNotice.h"
#include "texts/Texts.h"
#include "tools/views/CodeTextView.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"
#include "velkkit/TipPopover.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

// Builds and runs the page that edits one stored export template, and lists the bundled examples
// its menu offers. The short fields and the options go straight to the store, one field per write,
// and the store's change notice brings them back through showStored, so the widgets follow the
// record. The long text goes another way: the code view hands it to the TemplateViewModel, which
// holds the current text and saves it with a delay. The two tests join both, taking the stored
// record with the text as it stands in the model.
QList<TemplateExampleEntry> templateExampleMenu() {
    const QList<std::pair<QString, QString>> fcp{
        {QStringLiteral(" (.fcpxml fps 30)"), QStringLiteral("sys-1")},
        {QStringLiteral(" (.fcpxml fps 23.98)"), QStringLiteral("example-fcp2398")},
        {QStringLiteral(" (.fcpxml fps 60)"), QStringLiteral("example-fcp60")},
        {QStringLiteral(" (.fcpxml fps 24)"), QStringLiteral("example-fcp24")},
        {QStringLiteral(" (.fcpxml fps 25)"), QStringLiteral("example-fcp25")},
        {QStringLiteral(" (.fcpxml fps 29.97)"), QStringLiteral("example-fcp2997")},
        {QStringLiteral(" (.fcpxml fps 30)"), QStringLiteral("example-fcp30")},
        {QStringLiteral(" (.fcpxml fps 50)"), QStringLiteral("example-fcp50")},
        {QStringLiteral(" (.fcpxml fps 59.94)"), QStringLiteral("example-fcp5994")},
    };
    QList<TemplateExampleEntry> menu;
    // Mode 3 leaves the example as shipped, since exampleText rewrites the text for modes 1 and 2
    // alone. The two empty braces are the submenu title and the submenu's entries, which makes
    // this a plain row.
    const auto entry = [&menu](const QString& title, const char* resource, const char* suffix) {
        menu.append({{title, QString::fromUtf8(resource), 3, QString::fromLatin1(suffix)}, {}, {}, false});
    };
    // The flag is what the constructor goes by, and it is tested before the submenu title.
    const auto separator = [&menu] { menu.append({{}, {}, {}, true}); };
    // The same rate list is used three times: here for top-level rows such as "Final Cut Pro
    // (.fcpxml fps 25)", then once in each of the two submenus. A rate added to the list therefore
    // appears in all three places.
    for (const auto& [rate, resource] : fcp)
        menu.append({{QStringLiteral("Final Cut Pro") + rate, resource, 3, QStringLiteral("fcpxml")}, {}, {}, false});
    // Mode 1 makes the rows show the translation, mode 2 the text together with its translation.
    // Both load the same resources as the top-level rows, so the variants need no resource files
    // of their own.
    for (const auto& [text, mode] :
         {std::pair{Texts::textTranslateOnly(), 1}, std::pair{Texts::textOriginalTranslate(), 2}}) {
        // A submenu title that is not empty is what makes the constructor build a submenu; the
        // example part stays empty and is not read.
        TemplateExampleEntry submenu{{}, QStringLiteral("Final Cut Pro - ") + text, {}, false};
        for (const auto& [rate, resource] : fcp)
            submenu.entries.append({text + rate, resource, mode, QStringLiteral("fcpxml")});
        menu.append(submenu);
    }
    separator();
    entry(QStringLiteral("iTunes Timed Text (.itt)"), "example-itt", "itt");
    entry(QStringLiteral("Timed Text Markup Language (.ttml)"), "example-ttml", "ttml");
    entry(QStringLiteral("Adobe Premiere (.xml)"), "example-adobe", "xml");
    entry(QStringLiteral("Avid Media Composer (.xml)"), "example-amc", "xml");
    entry(QStringLiteral("Avid Media Composer > DS Caption File fps 25 (.txt)"), "example-amc-dcf", "txt");
    entry(QStringLiteral("DaVinci Resolve Markers (.edl)"), "example-edl", "edl");
    entry(QStringLiteral("Distribution Format Exchange Profile (.dfxp)"), "example-dfxp", "dfxp");
    entry(QStringLiteral("AutoDesk Subtitle (.xml)"), "example-autodesk", "xml");
    separator();
    entry(QStringLiteral("Advanced SubStation (.ass)"), "example-ass", "ass");
    entry(Texts::textAdvancedSubStationTranslateAss(), "example-ass-translate", "ass");
    separator();
    entry(QStringLiteral("SRT"), "example-srtt", "srt");
    entry(QStringLiteral("CSV"), "example-csv", "csv");
    entry(Texts::textSegmentTxt(), "example-seg", "txt");
    entry(Texts::textTranscriptTxt(), "example-transcript", "txt");
    separator();
    entry(QStringLiteral("Web Video Text (.vtt)"), "example-vtt", "vtt");
    entry(QStringLiteral("SubViewer (.sbv)"), "example-sbv", "sbv");
    entry(QStringLiteral("JSON"), "example-json", "json");
    entry(QStringLiteral("ID3 Lyrics (.lrc)"), "example-lrc", "lrc");
    separator();
    entry(QStringLiteral("Markdown"), "example-md", "md");
    entry(QStringLiteral("Obsidian Markdown"), "example-obsidian", "md");
    entry(Texts::textObsidianMarkdownThumbnail(), "example-obsidian-thumbnail", "md");
    entry(QStringLiteral("HTML"), "example-html", "html");
    entry(Texts::textHtmlThumbnail(), "example-thumbnail-html", "html");
    entry(QStringLiteral("SQL"), "example-sql", "sql");
    entry(QStringLiteral("CUrl"), "example-curl", "sh");
    separator();
    entry(Texts::textSpeakerFilter(), "example-exclude", "srt");
    separator();
    entry(Texts::textProjectArrayMarkdown(), "example-array-md", "md");
    entry(Texts::textProjectArrayCsv(), "example-array-csv", "csv");
    return menu;
}

namespace {

// A label, a field and its info icon that opens the tip.
QWidget* templateViewFieldGroup(QWidget* parent, const QString& label, QLineEdit* field, const QString& tip) {
    auto* group = new QWidget(parent);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(new QLabel(label, group));
    // The field comes in without a parent and is taken over by the group, which belongs to the
    // page. Label, field and icon then share one parent, so showStored can hide all three by
    // hiding the group.
    field->setParent(group);
    row->addWidget(field);
    QLabel* info = MIcons::infoIcon(group);
    info->setForegroundRole(QPalette::PlaceholderText);
    info->setCursor(Qt::PointingHandCursor);
    info->setToolTip(tip);
    tooltipOnClick(info, tip, 300, 4, false);
    row->addWidget(info);
    return group;
}

} // namespace

// The page keeps a reference to the editor's view model, also inside the tracking hook, so that
// object must outlive the page. Of the template passed in, the page itself keeps just the id; its
// fields are read from the store by that id, and the text comes from the TemplateViewModel made
// here.
TemplateView::TemplateView(TaskEditorViewModel& editor, const RTemplate& tmpl, const TemplateEditorHooks& hooks,
                           QWidget* parent)
    : QWidget(parent), m_editor(editor), m_templateId(tmpl.id) {
    setObjectName(QStringLiteral("templateView:") + tmpl.id);
    TemplateViewModel::Hooks modelHooks;
    // Passed on even when it is unset; the model then refuses to put an example over a text that
    // is not empty.
    modelHooks.confirm = hooks.confirm;
    modelHooks.track = [&editor](const QString& event) { editor.services().port.trackEvent(event, false); };
    m_model = new TemplateViewModel(tmpl, editor.services().clock, modelHooks, this);
    // Field writes get a TypedSave of their own, apart from the one the model uses for the text.
    // The notice at the bottom of the page is given both, so that a refusal of either kind can be
    // shown there.
    m_fieldSave = new TypedSave(this);

    auto* column = new QVBoxLayout(this);
    column->setSpacing(16);

    // Top bar: the fields and the options on the left, the examples on the right.
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    auto* left = new QVBoxLayout;
    auto* fields = new QHBoxLayout;
    fields->setSpacing(18);
    m_menuName = new QLineEdit;
    m_menuName->setFixedWidth(140);
    m_menuName->setObjectName(QStringLiteral("menuName"));
    fields->addWidget(templateViewFieldGroup(this, Texts::textMenuName(), m_menuName,
                                             Texts::textIfTheMenuNameIsEmptyItWillNotBeIncludedInThe()));
    m_fileName = new QLineEdit;
    m_fileName->setMinimumWidth(60);
    m_fileName->setMaximumWidth(160);
    m_fileName->setObjectName(QStringLiteral("fileName"));
    m_fileNameGroup = templateViewFieldGroup(this, Texts::textDefaultFileName(), m_fileName,
                                             Texts::textIfLeftEmptyTheProjectNameWillBeUsedByDefault() +
                                                 QStringLiteral(" {{projectName}}_{{date1}}"));
    fields->addWidget(m_fileNameGroup);
    m_suffix = new QLineEdit;
    m_suffix->setFixedWidth(60);
    m_suffix->setPlaceholderText(QStringLiteral("srt,fcpxml,pdf,docx"));
    m_suffix->setObjectName(QStringLiteral("suffix"));
    m_suffixGroup = templateViewFieldGroup(this, Texts::textSuffix() + QStringLiteral(" ."), m_suffix,
                                           Texts::textSupportsExportingFilesInPdfAndDocxFormatsOnl());
    fields->addWidget(m_suffixGroup);
    m_options = new QToolButton(this);
    m_options->setText(QStringLiteral("🚦") + MText::sysOptions());
    m_options->setPopupMode(QToolButton::InstantPopup);
    m_options->setObjectName(QStringLiteral("options"));
    fields->addWidget(m_options);
    fields->addStretch();
    left->addLayout(fields);
    m_selection = new QLabel(this);
    m_selection->setToolTip(Texts::textThisIsAnDemoNotMeansAlwaysS());
    left->addWidget(m_selection);
    top->addLayout(left);
    top->addStretch();
    m_examples = new QToolButton(this);
    m_examples->setText(QStringLiteral("🚀") + Texts::textExamples());
    m_examples->setPopupMode(QToolButton::InstantPopup);
    m_examples->setObjectName(QStringLiteral("examples"));
    top->addWidget(m_examples, 0, Qt::AlignTop);
    column->addLayout(top);

    // The options menu: the custom file name switch and the two pickers.
    auto* options = new QMenu(m_options);
    auto* custom = options->addAction(Texts::textCustomDefaultExportFileName());
    custom->setCheckable(true);
    options->addSection(MText::sysOutput() + QStringLiteral(":"));
    // An action group is exclusive by default, so picking one output unchecks the other. The rows
    // picker below has a separate group, otherwise choosing the rows would clear the output.
    auto* outputs = new QActionGroup(options);
    auto* toFile = options->addAction(MText::sysFile());
    auto* toClipboard = options->addAction(MText::sysClipboard());
    for (QAction* action : {toFile, toClipboard}) {
        action->setCheckable(true);
        outputs->addAction(action);
    }
    options->addSection(Texts::textSubtitles() + QStringLiteral(":"));
    auto* rows = new QActionGroup(options);
    auto* allRows = options->addAction(MText::sysAll());
    auto* selectedRows = options->addAction(MText::sysSelected());
    for (QAction* action : {allRows, selectedRows}) {
        action->setCheckable(true);
        rows->addAction(action);
    }
    m_options->setMenu(options);
    // The check marks are set from the record each time the menu is about to open, because
    // showStored does not touch them. Without a record they stay as they were.
    connect(options, &QMenu::aboutToShow, this, [this, custom, toFile, toClipboard, allRows, selectedRows] {
        const auto tmpl = stored();
        if (!tmpl)
            return;
        custom->setChecked(tmpl->customFileName);
        // A stored test-result output shows no choice.
        toFile->setChecked(tmpl->outputType == RTemplateOutputType::file);
        toClipboard->setChecked(tmpl->outputType == RTemplateOutputType::clipboard);
        allRows->setChecked(tmpl->applyWith == RTemplateApplyWith::all);
        selectedRows->setChecked(tmpl->applyWith == RTemplateApplyWith::selected);
    });
    // toggled also fires when the handler above changes the mark with setChecked, and then writes
    // back the value just read. This does not go round in a circle, since showStored leaves the
    // action alone.
    connect(custom, &QAction::toggled, this, [this](bool on) { writeField(&RTemplate::customFileName, on); });
    // triggered, unlike toggled, does not fire for setChecked, so setting the marks of the two
    // pickers as the menu opens writes nothing.
    connect(toFile, &QAction::triggered, this,
            [this] { writeField(&RTemplate::outputType, RTemplateOutputType::file); });
    connect(toClipboard, &QAction::triggered, this,
            [this] { writeField(&RTemplate::outputType, RTemplateOutputType::clipboard); });
    connect(allRows, &QAction::triggered, this, [this] { writeField(&RTemplate::applyWith, RTemplateApplyWith::all); });
    connect(selectedRows, &QAction::triggered, this,
            [this] { writeField(&RTemplate::applyWith, RTemplateApplyWith::selected); });

    // The examples menu.
    auto* examples = new QMenu(m_examples);
    // The click handler keeps its own copy of the example, because the list from
    // templateExampleMenu is a temporary that is gone once the menu is built.
    const auto addExample = [this](QMenu* menu, const TemplateExample& example) {
        // A title's "&" is text, not a shortcut mark.
        QAction* action = menu->addAction(QString(example.title).replace(u'&', QStringLiteral("&&")));
        // The same resource is offered in several modes, so the mode is part of the name: sys-1
        // gives example:sys-1:3 at the top level, and example:sys-1:1 and example:sys-1:2 in the
        // submenus.
        action->setObjectName(QStringLiteral("example:%1:%2").arg(example.resource).arg(example.mode));
        // The suffix is written after the text went in, so a declined question or a missing
        // resource leaves both as they were. Picking CUrl, for instance, hands the suffix sh to
        // the store at once through writeField, while the text follows with the model's delayed
        // save.
        connect(action, &QAction::triggered, this, [this, example] {
            // The template writes the example's kind of file.
            if (m_model->loadExample(example.resource, example.mode) && !example.suffix.isEmpty())
                writeField(&RTemplate::suffix, example.suffix);
        });
    };
    for (const TemplateExampleEntry& item : templateExampleMenu()) {
        if (item.separator)
            examples->addSeparator();
        else if (!item.submenu.isEmpty()) {
            QMenu* submenu = examples->addMenu(item.submenu);
            for (const TemplateExample& example : item.entries)
                addExample(submenu, example);
        } else
            addExample(examples, item.example);
    }
    // A built-in template edited by the person is theirs; its bundled text comes back from here.
    if (const std::optional<RTemplate>& builtIn = m_model->builtIn()) {
        examples->addSeparator();
        QAction* restore = examples->addAction(
            Texts::textRestoreTheBuiltIn1().arg(builtIn->displayName()).replace(u'&', QStringLiteral("&&")));
        restore->setObjectName(QStringLiteral("restoreBuiltIn"));
        // The model asks before it replaces a text, and the restored text reaches the code view
        // through textContentChanged like an example does.
        connect(restore, &QAction::triggered, m_model, &TemplateViewModel::restoreBuiltIn);
    }
    m_examples->setMenu(examples);

    // The text.
    m_code = new CodeTextView(CodeTextView::Language::exportTemplate, this);
    m_code->setText(m_model->textContent());
    column->addWidget(m_code, 1);
    // These two connections form a ring: an edit goes to the model, and the model's signal sets
    // the text on the view again. setTextContent ignores a text equal to the one it holds, which
    // ends the round.
    connect(m_code, &CodeTextView::textEdited, m_model, &TemplateViewModel::setTextContent);
    connect(m_model, &TemplateViewModel::textContentChanged, m_code, &CodeTextView::setText);

    // Bottom bar.
    auto* bottom = new QHBoxLayout;
    auto* sidebar = new QToolButton(this);
    sidebar->setText(QStringLiteral("\u25E7"));
    sidebar->setObjectName(QStringLiteral("sidebar"));
    sidebar->setToolTip(MText::sysToggleSidebar());
    sidebar->setAutoRaise(true);
    // With an icon the button shows the icon alone, which is a tool button's default style; the
    // character set above is what appears when there is none.
    if (const QIcon icon = MIcons::symbolIcon(QStringLiteral("sidebar.leading")); !icon.isNull())
        sidebar->setIcon(icon);
    bottom->addWidget(sidebar);
    // The click just flips a stored setting and changes nothing on this page, so whatever shows
    // the sidebar has to follow that setting.
    connect(sidebar, &QToolButton::clicked, this, [] {
        SettingsStore::write(SettingsKey::template_sidebar, !SettingsStore::read(SettingsKey::template_sidebar));
    });
    bottom->addStretch();
    auto* test = new QPushButton(Texts::textTestResult(), this);
    test->setObjectName(QStringLiteral("testResult"));
    m_testExport = new QPushButton(this);
    m_testExport->setObjectName(QStringLiteral("testExport"));
    auto* save = new QPushButton(Texts::textSaveTemplate(), this);
    save->setObjectName(QStringLiteral("save"));
    save->setDefault(true);
    bottom->addWidget(test);
    bottom->addWidget(m_testExport);
    bottom->addWidget(save);
    bottom->addStretch();
    m_saved = new QLabel(Texts::textSaveDone(), this);
    m_saved->setForegroundRole(QPalette::PlaceholderText);
    // The notice comes and goes without moving the buttons.
    QSizePolicy keep = m_saved->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_saved->setSizePolicy(keep);
    m_saved->setVisible(false);
    Notices::mark(m_saved);
    bottom->addWidget(m_saved);
    column->addLayout(bottom);
    // A text or a field the store refused is said here, and kept where it was typed.
    column->addWidget(new TypedSaveNotice({&m_model->typedSave(), m_fieldSave}, this));
    connect(test, &QPushButton::clicked, this, &TemplateView::testResult);
    connect(m_testExport, &QPushButton::clicked, this, &TemplateView::testExport);
    connect(save, &QPushButton::clicked, this, &TemplateView::saveTemplate);
    connect(m_model, &TemplateViewModel::showSavedChanged, m_saved, &QLabel::setVisible);

    // Fields are written as they change; the page follows the stored record.
    connect(m_menuName, &QLineEdit::textEdited, this,
            [this](const QString& text) { writeField(&RTemplate::menuName, text); });
    // textEdited fires for the person's typing and not for setText, so showStored can fill the
    // fields without causing a write.
    connect(m_fileName, &QLineEdit::textEdited, this,
            [this](const QString& text) { writeField(&RTemplate::fileName, text); });
    connect(m_suffix, &QLineEdit::textEdited, this,
            [this](const QString& text) { writeField(&RTemplate::suffix, text); });
    // The change passed in is ignored: showStored reads the record again by id, so it does not
    // matter which record or field the notice was about.
    ObjectStore::observe<RTemplate>(this, [this](const RecordChange&) { showStored(); });
    // The label with the number of selected rows depends on the editor's selection, which changes
    // without any change to the template.
    connect(&m_editor, &TaskEditorViewModel::stSelectionChanged, this, [this] { showStored(); });
    // This first fill has to come last, since showStored uses the field groups, the export button
    // and the selection label made above.
    showStored();
}

// Reads the record anew on each call, so a caller sees the latest stored values. The result is
// empty when the store has no record of this id, and callers must check for that.
std::optional<RTemplate> TemplateView::stored() const {
    return ObjectStore::object<RTemplate>(m_templateId);
}

template <class T> void TemplateView::writeField(T RTemplate::*member, const T& value) {
    // Named by the field (its member pointer's bytes); the write holds what it writes, to wait when refused.
    const QString field =
        QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(&member), sizeof(member)).toHex());
    m_fieldSave->save(QStringLiteral("template ") + m_templateId + u' ' + field, [id = m_templateId, member, value] {
        // One member is set and the rest of the record is left alone, so a write that waited does
        // not put back old values of the text or of other fields.
        ObjectStore::write([&](WriteTxn& txn) { txn.setFields<RTemplate>(id, {WriteTxn::assign(member, value)}); });
    });
}

void TemplateView::showStored() {
    const auto tmpl = stored();
    if (!tmpl)
        return;
    // Each typed character is stored and comes back here through the observer. Setting the same
    // text again would move the cursor to the end and clear the undo history, so typing in the
    // middle of a name would jump.
    const auto show = [](QLineEdit* field, const QString& text) {
        if (field->text() != text)
            field->setText(text);
    };
    show(m_menuName, tmpl->menuTitle());
    show(m_fileName, tmpl->fileName);
    show(m_suffix, tmpl->suffix);
    // Both groups matter to a file alone. With the clipboard as output they are hidden even if
    // customFileName is set, and the stored values stay for the next switch back to file.
    const bool toFile = tmpl->outputType == RTemplateOutputType::file;
    m_fileNameGroup->setVisible(toFile && tmpl->customFileName);
    m_suffixGroup->setVisible(toFile);
    m_testExport->setText(toFile ? Texts::textTestExportToFile() : Texts::textTestExportToClipboard());
    const bool selected = tmpl->applyWith == RTemplateApplyWith::selected;
    m_selection->setVisible(selected);
    if (selected)
        m_selection->setText(Texts::textSelectedRows() + QStringLiteral(": ") +
                             QString::number(m_editor.stSelection().size()));
}

// Stores the text without waiting for the throttle. The fields need no step here, as they were
// written while being typed, and the result can be dropped because a refusal is shown by the
// notice on the page.
void TemplateView::saveTemplate() {
    m_model->save();
}

// The tests render the text in the editor, saved or not, and store nothing.
std::optional<RTemplate> TemplateView::asEdited() const {
    // This is a copy, so replacing its content changes nothing in the store. The other fields come
    // from the record, which means a field write still waiting after a refusal is not part of the
    // test.
    std::optional<RTemplate> tmpl = stored();
    if (tmpl)
        tmpl->content = m_model->textContent();
    return tmpl;
}

// The export starts from the event loop, after the click has been handled, and uses the text as it
// is then. With the page as the timer's context, nothing runs if the page is destroyed first. The
// output is testResult whatever the template has stored.
void TemplateView::testResult() {
    QTimer::singleShot(0, this, [this] {
        if (const auto tmpl = asEdited())
            m_editor.exportWithTemplate(*tmpl, RTemplateOutputType::testResult);
    });
}

void TemplateView::testExport() {
    const auto tmpl = asEdited();
    if (!tmpl)
        return;
    // Anything but file counts as the clipboard, a stored testResult too, which agrees with the
    // label showStored puts on the button.
    const RTemplateOutputType output =
        tmpl->outputType == RTemplateOutputType::file ? RTemplateOutputType::file : RTemplateOutputType::clipboard;
    // The output is the one chosen at the click, while record and text are read again when the
    // timer fires. The record may have gone in between, hence the second check.
    QTimer::singleShot(0, this, [this, output] {
        if (const auto edited = asEdited())
            m_editor.exportWithTemplate(*edited, output);
    });
}
