// SPDX-License-Identifier: GPL-3.0-or-later
#include "realtime/views/ORealSettingsView.h"

#include "platform/settings/SettingsStore.h"
#include "realtime/views/ORealTestViewModel.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/ui/ConfigurationSection.h"
#include "shared/ui/CredentialField.h"
#include "shared/ui/SharedViewModifiers.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the realtime settings form and keeps it in step with SettingsStore in both directions.
// Edits and clicks write to the store; the store's change bindings bring the new value back,
// either into the one text field concerned or into refresh(). refresh() works out the checked
// kind, the visible rows, the guide address and the connect button from the stored values and the
// view model's connect mark, and it touches nearly every widget, so the constructor creates them
// all before calling it. Text handlers compare before they write, which keeps the two directions
// from chasing each other.
QFont footnote(QFont font) {
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

// A field showing the text setting and storing every edit of it.
QLineEdit* textField(const Setting<QString>& key, const QString& prompt, QWidget* parent) {
    // The lambdas below hold the key by reference, so it must outlive the field; callers pass the
    // long-lived SettingsKey objects, not temporaries.
    auto* field = new QLineEdit(SettingsStore::read(key), parent);
    field->setObjectName(key.name());
    field->setPlaceholderText(prompt);
    // textEdited fires for the user's typing but not for setText(), so a value arriving from the
    // store is not written straight back.
    QObject::connect(field, &QLineEdit::textEdited, field,
                     [&key](const QString& text) { SettingsStore::write(key, text); });
    // The user's own keystroke comes back here with equal text and is skipped. Without the
    // comparison setText() would move the cursor to the end after each letter typed in the middle.
    SettingsViewBinding(key).onChange(field, [field, &key] {
        if (field->text() != SettingsStore::read(key))
            field->setText(SettingsStore::read(key));
    });
    return field;
}

// A masked field over a key kept in the keychain; `refused` shows while the
// keychain does not keep what was typed.
QLineEdit* keyField(const SettingsCredentialKey& key, QLabel* refused, QWidget* parent) {
    // Unlike textField(), nothing is read or stored here: the field starts empty and
    // CredentialField is handed the field, the label and the key.
    auto* field = new QLineEdit(parent);
    field->setObjectName(key.name());
    CredentialField::forSetting(field, refused, key);
    return field;
}

// Block formats belong to the paragraphs present at the time of the call, so this has to run again
// whenever the whole text is replaced.
void setLineSpacing(QPlainTextEdit* editor, double pixels) {
    QTextCursor cursor(editor->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    // LineDistanceHeight adds the pixels between lines on top of the font's own height, so 6 stays
    // a gap of 6 at any font size.
    format.setLineHeight(pixels, QTextBlockFormat::LineDistanceHeight);
    // Merging changes the line height alone and leaves the blocks' other properties as they were.
    cursor.mergeBlockFormat(format);
}

} // namespace

QString ORealSettingsView::openAIGuideAddress() {
    return QStringLiteral("https://platform.openai.com/docs/guides/realtime");
}

QString ORealSettingsView::azureGuideAddress() {
    return QStringLiteral("https://learn.microsoft.com/azure/ai-services/openai/realtime-audio-quickstart");
}

// Shown as the placeholder of the Azure base field, so it illustrates the expected form without
// being stored as a value.
QString ORealSettingsView::azureExampleAddress() {
    return QStringLiteral("wss://my-resource.openai.azure.com");
}

// The view model is kept by reference and must outlive this view.
ORealSettingsView::ORealSettingsView(ORealTestViewModel& vm, QWidget* parent) : QWidget(parent), m_vm(vm) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);

    m_notice = new QLabel(Texts::textTheCurrentOpenaiRealTimeApiIsPreviewVersionA(), this);
    m_notice->setObjectName(QStringLiteral("realtimeNotice"));
    m_notice->setWordWrap(true);
    m_notice->setFont(footnote(m_notice->font()));
    m_notice->setContentsMargins(6, 6, 6, 6);
    m_notice->setMaximumHeight(100);
    m_notice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    UiColors::setThemedTextColor(m_notice, &UiColors::tertiaryLabel);
    column->addWidget(m_notice);

    auto* form = new QWidget(this);
    m_form = new QFormLayout(form);
    m_form->setContentsMargins(0, 0, 0, 0);
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    column->addWidget(form);

    // The kind: two buttons of one segmented choice, and the simple-mode chevron.
    auto* kinds = new QWidget(form);
    auto* kindRow = new QHBoxLayout(kinds);
    kindRow->setContentsMargins(0, 0, 0, 0);
    kindRow->setSpacing(0);
    m_openAI = new QPushButton(QStringLiteral("OpenAI"), kinds);
    m_azure = new QPushButton(QStringLiteral("Azure"), kinds);
    auto* group = new QButtonGroup(kinds);
    // autoDefault is off so that neither button takes Return in a dialog; that key belongs to the
    // connect button, which refresh() makes the default.
    for (QPushButton* button : {m_openAI, m_azure}) {
        button->setCheckable(true);
        button->setAutoDefault(false);
        group->addButton(button);
        kindRow->addWidget(button);
    }
    // Exclusive means that clicking the checked kind again leaves it checked, so one of the two is
    // always chosen once refresh() has run.
    group->setExclusive(true);
    // The click only stores the kind. The binding on this setting, made at the end of the
    // constructor, calls refresh(), which swaps the rows.
    connect(m_openAI, &QPushButton::clicked, this,
            [] { SettingsStore::write(SettingsKey::openai_realtime_server, ORealTimeAPIServer::openAI); });
    connect(m_azure, &QPushButton::clicked, this,
            [] { SettingsStore::write(SettingsKey::openai_realtime_server, ORealTimeAPIServer::azure); });
    kindRow->addStretch();
    m_simple = new QToolButton(kinds);
    m_simple->setObjectName(QStringLiteral("realtimeSimple"));
    m_simple->setAutoRaise(true);
    // An arrow alone: a screen reader says the mode it switches.
    m_simple->setAccessibleName(Texts::textSimple());
    // The stored value is read at the click and inverted, so the toggle is right even if the
    // setting was changed elsewhere meanwhile.
    connect(m_simple, &QToolButton::clicked, this, [] {
        SettingsStore::write(SettingsKey::openai_realtime_simple,
                             !SettingsStore::read(SettingsKey::openai_realtime_simple));
    });
    kindRow->addWidget(m_simple);
    m_form->addRow(Texts::textActiveServer(), kinds);

    // One label serves both key fields, of which at most one shows at a time. It is made before
    // them because keyField() takes it.
    m_keyRefused = new QLabel(Texts::textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil(), form);
    m_keyRefused->setObjectName(QStringLiteral("realtimeKeyRefused"));
    m_keyRefused->setWordWrap(true);
    m_keyRefused->hide();
    UiColors::setThemedTextColor(m_keyRefused, &UiColors::systemRed);

    // Here the placeholder is the setting's own default; the fields below show sample values,
    // which are not stored.
    m_apiUrl =
        textField(SettingsKey::openai_realtime_api_url, SettingsKey::openai_realtime_api_url.defaultValue(), form);
    m_model = textField(SettingsKey::openai_realtime_model, QStringLiteral("gpt-4o-realtime-preview-2025-06-03"), form);
    m_token = keyField(SettingsKey::openai_realtime_api_token, m_keyRefused, form);
    m_azureBase = textField(SettingsKey::openai_realtime_azure_base_url, azureExampleAddress(), form);
    m_deployment =
        textField(SettingsKey::openai_realtime_azure_deployment, QStringLiteral("gpt-4o-realtime-preview"), form);
    m_apiVersion = textField(SettingsKey::openai_realtime_azure_apiversion, QStringLiteral("2024-12-17-preview"), form);
    m_azureKey = keyField(SettingsKey::openai_realtime_azure_apikey, m_keyRefused, form);
    // The rows of both kinds are added once and stay in the form. Two labels occur twice, but
    // refresh() shows only one kind's rows, so the twins do not appear together.
    m_form->addRow(MText::sysBaseURL(), m_apiUrl);
    m_form->addRow(MText::sysModel(), m_model);
    m_form->addRow(MText::sysApiKey(), m_token);
    m_form->addRow(MText::sysBaseURL(), m_azureBase);
    m_form->addRow(MText::sysDeployment(), m_deployment);
    m_form->addRow(MText::sysAPIVersion(), m_apiVersion);
    m_form->addRow(MText::sysApiKey(), m_azureKey);
    m_form->addRow(QString(), m_keyRefused);

    m_document = new QLabel(form);
    m_document->setObjectName(QStringLiteral("realtimeDocument"));
    // Plain text shows the address as it is, to be selected and copied, with no markup read into
    // it.
    m_document->setTextFormat(Qt::PlainText);
    m_document->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_form->addRow(new MFormLabel(Texts::textDocument(), m_document, form));

    // The system prompt, in a rounded box with its reset below.
    auto* box = new QWidget(this);
    auto* boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(10, 10, 10, 10);
    m_prompt = new QPlainTextEdit(SettingsStore::read(SettingsKey::openai_realtime_system_prompt), box);
    m_prompt->setObjectName(SettingsKey::openai_realtime_system_prompt.name());
    m_prompt->setMinimumHeight(60);
    m_prompt->setAccessibleName(Texts::textSystemPrompt());
    m_prompt->setFrameShape(QFrame::NoFrame);
    m_prompt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Done before textChanged is connected, so this first formatting does not reach the handler.
    setLineSpacing(m_prompt, 6);
    connect(m_prompt, &QPlainTextEdit::textChanged, this, [this] {
        // textChanged also fires when only formatting is applied, as setLineSpacing() does. The
        // comparison lets just a real change of text through to the store.
        if (SettingsStore::read(SettingsKey::openai_realtime_system_prompt) != m_prompt->toPlainText())
            SettingsStore::write(SettingsKey::openai_realtime_system_prompt, m_prompt->toPlainText());
    });
    SettingsViewBinding(SettingsKey::openai_realtime_system_prompt).onChange(m_prompt, [this] {
        const QString stored = SettingsStore::read(SettingsKey::openai_realtime_system_prompt);
        // An edit made in this editor comes back with the same text and stops here. Replacing the
        // text anyway would lose the cursor and the undo history at every keystroke.
        if (m_prompt->toPlainText() != stored) {
            m_prompt->setPlainText(stored);
            // setPlainText() starts the document afresh without the earlier block formats, so the
            // spacing is applied again.
            setLineSpacing(m_prompt, 6);
        }
    });
    boxColumn->addWidget(m_prompt);
    auto* promptRow = new QHBoxLayout;
    auto* promptLabel = new QLabel(QStringLiteral("👆 ") + Texts::textSystemPrompt(), box);
    UiColors::setThemedTextColor(promptLabel, &UiColors::tertiaryLabel);
    promptRow->addWidget(promptLabel);
    promptRow->addStretch();
    m_resetPrompt = new QPushButton(MText::sysResetToDefault(), box);
    m_resetPrompt->setFlat(true);
    m_resetPrompt->setAutoDefault(false);
    connect(m_resetPrompt, &QPushButton::clicked, this, [this] { m_vm.resetSystemPrompt(true); });
    promptRow->addWidget(m_resetPrompt);
    boxColumn->addLayout(promptRow);
    RoundedBorderModifier{10}.apply(box);
    column->addWidget(box);

    m_connect = new QPushButton(this);
    m_connect->setObjectName(QStringLiteral("realtimeConnect"));
    // Only the mark is switched here. The button's label follows through connectMarkChanged and
    // refresh().
    connect(m_connect, &QPushButton::clicked, this, [this] { m_vm.toggleConnectMark(); });
    auto* connectRow = new QHBoxLayout;
    connectRow->addWidget(m_connect);
    connectRow->addStretch();
    column->addLayout(connectRow);

    connect(&m_vm, &ORealTestViewModel::connectMarkChanged, this, &ORealSettingsView::refresh);
    SettingsViewBinding(SettingsKey::openai_realtime_server).onChange(this, [this] { refresh(); });
    SettingsViewBinding(SettingsKey::openai_realtime_simple).onChange(this, [this] { refresh(); });
    // The first drawing: until now both kinds' rows are visible, neither kind is checked and the
    // connect button has no text.
    refresh();
}

// Asks the form which rows show instead of repeating the rule in refresh(). With simple mode off
// this gives three fields for OpenAI and four for Azure; in simple mode the list is empty.
QList<QLineEdit*> ORealSettingsView::visibleFields() const {
    QList<QLineEdit*> shown;
    for (QLineEdit* field : {m_apiUrl, m_model, m_token, m_azureBase, m_deployment, m_apiVersion, m_azureKey})
        if (m_form->isRowVisible(field))
            shown << field;
    return shown;
}

// Derives everything from stored state and keeps none of its own, so it may be called at any time
// and any number of times once the widgets exist.
void ORealSettingsView::refresh() {
    const bool simple = SettingsStore::read(SettingsKey::openai_realtime_simple);
    // Any stored kind other than azure is shown as OpenAI.
    const bool azure = SettingsStore::read(SettingsKey::openai_realtime_server) == ORealTimeAPIServer::azure;
    m_notice->setVisible(!simple);
    // setChecked() does not emit clicked, so drawing the kind does not store it again. An
    // exclusive group ignores unchecking its checked button; checking the other one is what
    // releases it, so the pair ends up right in either order.
    m_openAI->setChecked(!azure);
    m_azure->setChecked(azure);
    m_simple->setArrowType(simple ? Qt::RightArrow : Qt::DownArrow);
    // Hiding a row through the form hides its label too. With Azure and simple mode off these
    // three rows go and the next four show; in simple mode both conditions are false and all seven
    // go.
    for (QLineEdit* field : {m_apiUrl, m_model, m_token})
        m_form->setRowVisible(field, !simple && !azure);
    for (QLineEdit* field : {m_azureBase, m_deployment, m_apiVersion, m_azureKey})
        m_form->setRowVisible(field, !simple && azure);
    // Only the hiding is done here, because the message would stand without its field. Leaving
    // simple mode does not bring it back.
    if (simple)
        m_keyRefused->hide();
    m_document->setText(azure ? azureGuideAddress() : openAIGuideAddress());
    const bool on = m_vm.connectMark();
    m_connect->setText(on ? MText::sysDisconnect() : MText::sysConnect());
    // While off it is the window's default action: Return presses it.
    m_connect->setDefault(!on);
}
