// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/views/TranslateServicePanes.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Translation.h"
#include "texts/Texts.h"
#include "translation/BingTranslator.h"
#include "translation/CloudGoogleTranslate.h"
#include "translation/DeepLClient.h"
#include "translation/GoogleTranslate.h"
#include "translation/LibreTranslator.h"
#include "translation/views/TGptView.h"
#include "velkkit/MText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

// ---- DeepL ---------------------------------------------------------------------------------------

TDeeplView::TDeeplView(TranslatePaneHooks hooks, QWidget* parent)
    : TranslateServicePane(Texts::textTestDeepl(), std::move(hooks), parent) {
    setObjectName(QStringLiteral("TDeeplView"));
    using namespace SettingsKey;
    // The row holds a label, the type picker and the address field; the stretch of 1 on the field
    // gives it the width the other two leave.
    auto* hostRow = new QHBoxLayout;
    hostRow->addWidget(new QLabel(Texts::textHost(), this));
    m_type = new QComboBox(this);
    m_type->setObjectName(deepl_host_type.name());
    m_type->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Each item carries its DeepLHostType as item data, and both directions go through that data:
    // a choice is read back with itemData and a stored type is located with findData. The order of
    // the items can therefore change without touching the stored values.
    m_type->addItem(Texts::textFree(), int(DeepLHostType::free));
    m_type->addItem(Texts::textPaid(), int(DeepLHostType::custom));
    m_type->addItem(Texts::textLocal(), int(DeepLHostType::local));
    hostRow->addWidget(m_type);
    m_host = new QLineEdit(this);
    m_host->setObjectName(QStringLiteral("deeplHostField"));
    m_host->setAccessibleName(Texts::textHost());
    hostRow->addWidget(m_host, 1);
    fields()->addLayout(hostRow);

    // The three hint lines sit in one container so that showType can show or hide them with a
    // single call. Its margins are zero to keep the hints in line with the rows around them.
    m_localHints = new QWidget(this);
    auto* hints = new QVBoxLayout(m_localHints);
    hints->setContentsMargins(0, 0, 0, 0);
    hints->setSpacing(3);
    addHint(Texts::textLocalHostTypeSendByJ(), hints);
    addHint(Texts::textSend() + QStringLiteral(" {\"text\":\"Hello World\",\"target_lang\":\"DE\"} "), hints);
    addHint(Texts::textReturn() + QStringLiteral(" {\"code\":200,\"data\":\"Hallo Welt\"}"), hints);
    fields()->addWidget(m_localHints);

    // The key block: its own column so that it hides as a whole.
    m_keyBlock = new QWidget(this);
    auto* keyColumn = new QVBoxLayout(m_keyBlock);
    keyColumn->setContentsMargins(0, 0, 0, 0);
    keyColumn->setSpacing(10);
    fields()->addWidget(m_keyBlock);
    // The row starts with an empty label because its wording depends on the host type; showType
    // fills it in.
    QLineEdit* key = addKeyRow(QString(), deepl_key, keyColumn);
    // addKeyRow returns only the field, so the label is found as the one whose buddy is that
    // field. If none matches, m_keyLabel stays null, which is why showType tests it before use.
    for (QLabel* label : m_keyBlock->findChildren<QLabel*>())
        if (label->buddy() == key)
            m_keyLabel = label;
    addHint(Texts::textYouCanGetAnFreeDeepl(), keyColumn);

    addThreads(deepl_threads, deepl_threads_sleep, Texts::textMoreThreadsWillIncrease());
    finishLayout();

    // With the free type stored, its address is reset to dlHostFree each time the pane is built,
    // so a different stored value does not survive. This runs before the bindings below are
    // connected, so it triggers no redraw of this pane.
    if (SettingsStore::read(deepl_host_type) == DeepLHostType::free)
        SettingsStore::write(deepl_host, dlHostFree);
    // activated fires only when the user picks an item, not when code sets the index, so a redraw
    // cannot come back here as a choice. The handler touches settings only; the widgets follow
    // through the bindings below.
    connect(m_type, &QComboBox::activated, this,
            [this](int index) { applyHostType(DeepLHostType(m_type->itemData(index).toInt())); });
    // textEdited is emitted for typing but not for setText, so an address put in by showType is
    // not written back. The type is read at every edit, so the text lands in the setting of the
    // type that is current then.
    connect(m_host, &QLineEdit::textEdited, this, [](const QString& text) {
        switch (SettingsStore::read(SettingsKey::deepl_host_type)) {
        case DeepLHostType::custom:
            SettingsStore::write(SettingsKey::deepl_host_custom, text);
            break;
        case DeepLHostType::local:
            SettingsStore::write(SettingsKey::deepl_host_local, text);
            break;
        // The free type has no address of the user's to store, so an edit under it writes nothing.
        default:
            break;
        }
    });
    // All four settings the pane draws from lead to the same full redraw, so a change made
    // elsewhere shows here as well.
    const auto redraw = [this] { showType(); };
    SettingsViewBinding(deepl_host_type).onChange(this, redraw);
    SettingsViewBinding(deepl_host).onChange(this, redraw);
    SettingsViewBinding(deepl_host_custom).onChange(this, redraw);
    SettingsViewBinding(deepl_host_local).onChange(this, redraw);
    // The first draw has to come after every widget above exists, since showType uses nearly all
    // of them.
    showType();
}

// Writes settings only and needs no pane, so it can be static. An open pane picks up the result
// through its bindings.
void TDeeplView::applyHostType(DeepLHostType type) {
    using namespace SettingsKey;
    switch (type) {
    // The free address is overwritten every time, while the other two are filled only when empty.
    // An address typed for the local server thus survives a switch to free and back, and
    // dlHostLocal1 appears only if nothing was stored.
    case DeepLHostType::free:
        SettingsStore::write(deepl_host, dlHostFree);
        break;
    case DeepLHostType::custom:
        if (SettingsStore::read(deepl_host_custom).isEmpty())
            SettingsStore::write(deepl_host_custom, dlHostPro);
        break;
    case DeepLHostType::local:
        if (SettingsStore::read(deepl_host_local).isEmpty())
            SettingsStore::write(deepl_host_local, dlHostLocal1);
        break;
    }
    // The type is written last, so whoever reacts to the change of type already finds a filled
    // address for it.
    SettingsStore::write(deepl_host_type, type);
}

// Draws the whole pane from the settings and writes none of them, so it can be called any number
// of times, also from the change handlers that an edit in this pane sets off.
void TDeeplView::showType() {
    using namespace SettingsKey;
    const DeepLHostType type = SettingsStore::read(deepl_host_type);
    {
        // The blocker lives only to the end of these braces: the picker is moved silently, then
        // signals work again. A stored type that no item carries gives index -1, which leaves the
        // picker without a selection.
        const QSignalBlocker quiet(m_type);
        m_type->setCurrentIndex(m_type->findData(int(type)));
    }
    const QString address = type == DeepLHostType::custom  ? SettingsStore::read(deepl_host_custom)
                            : type == DeepLHostType::local ? SettingsStore::read(deepl_host_local)
                                                           : SettingsStore::read(deepl_host);
    // Typing a character stores the text, which calls this method again while the user is still in
    // the field. By then text and setting are equal, and skipping setText keeps the cursor where
    // it is instead of moving it to the end.
    if (m_host->text() != address)
        m_host->setText(address);
    // The free type's address is DeepL's own and cannot be typed: the field
    // shows it greyed and takes no keys, so that nothing typed looks used.
    const bool typed = type == DeepLHostType::custom || type == DeepLHostType::local;
    m_host->setReadOnly(!typed);
    m_host->setEnabled(typed);
    m_localHints->setVisible(type == DeepLHostType::local);
    // The client decides which types use a key, so the pane and the requests follow one rule.
    m_keyBlock->setVisible(DeepLClient::takesKey(type));
    // Only the custom type gets the paid wording; every other type gets the free one.
    if (m_keyLabel)
        m_keyLabel->setText(type == DeepLHostType::custom ? Texts::textPaidDeeplApiKey()
                                                          : Texts::textFreeDeeplApiKey());
}

// The client is built from the stored settings, not from the widgets. Address edits are stored as
// they are typed, so the test uses what the field shows.
CancelRequest TDeeplView::sendTest(TranslateReply reply) {
    return DeepLClient::fromSettings().translate(QStringLiteral("DE"), kSampleText, network(), std::move(reply));
}

// ---- Microsoft -----------------------------------------------------------------------------------

TMicrosoftView::TMicrosoftView(TranslatePaneHooks hooks, QWidget* parent)
    : TranslateServicePane(Texts::textTestMicrosoftTranslator(), std::move(hooks), parent) {
    setObjectName(QStringLiteral("TMicrosoftView"));
    using namespace SettingsKey;
    addTextRow(Texts::textEndPoint(), microsoft_translate_endpoint);
    addKeyRow(Texts::textSubscriptionKey(), microsoft_translate_key);
    addTextRow(Texts::textSubscriptionRegion(), microsoft_translate_region);
    addThreads(microsoft_threads, microsoft_threads_sleep, Texts::textMoreThreadsWillUpSpeedI());
    finishLayout();
}

// An endpoint of blanks only counts as missing, while the key is checked just for being empty. The
// region is not checked, so a test can start without one.
std::optional<QString> TMicrosoftView::precondition() const {
    if (SettingsStore::read(SettingsKey::microsoft_translate_key).isEmpty() ||
        SettingsStore::read(SettingsKey::microsoft_translate_endpoint).trimmed().isEmpty())
        return Texts::textPleaseSetupMicrosoftTra();
    return std::nullopt;
}

// The source language comes before the target here; the cloud client in TGoogleView takes them the
// other way round.
CancelRequest TMicrosoftView::sendTest(TranslateReply reply) {
    return BingTranslator::translate(BingConfig::fromSettings(), kSampleText, QStringLiteral("en"),
                                     QStringLiteral("de"), false, network(), std::move(reply));
}

// ---- Google API ----------------------------------------------------------------------------------

TGoogleView::TGoogleView(TranslatePaneHooks hooks, QWidget* parent)
    : TranslateServicePane(Texts::textTestGoogleTranslate(), std::move(hooks), parent) {
    setObjectName(QStringLiteral("TGoogleView"));
    using namespace SettingsKey;
    addKeyRow(MText::sysApiKey(), google_translate_apikey);
    addThreads(google_threads, google_threads_sleep, Texts::textMoreThreadsWillUpSpeedI());
    finishLayout();
}

// Defined here because destroying the unique_ptr needs the complete CloudGoogleTranslate, which
// the header only declares.
TGoogleView::~TGoogleView() = default;

std::optional<QString> TGoogleView::precondition() const {
    if (SettingsStore::read(SettingsKey::google_translate_apikey).isEmpty())
        return Texts::textPleaseSetupGoogleTransl();
    return std::nullopt;
}

// The client is kept in a member because the answer arrives after this method has returned; a
// local one would be gone by then. Each test builds a new client, which replaces the previous one
// and picks up the key as now stored.
CancelRequest TGoogleView::sendTest(TranslateReply reply) {
    m_client = std::make_unique<CloudGoogleTranslate>(network(), hooks().hosts.googleCloud);
    m_client->start(SettingsStore::read(SettingsKey::google_translate_apikey));
    return m_client->translate(kSampleText, QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("text"),
                               QStringLiteral("base"), std::move(reply));
}

// ---- Google web ----------------------------------------------------------------------------------

TGoogleFreeView::TGoogleFreeView(TranslatePaneHooks hooks, QWidget* parent)
    : TranslateServicePane(Texts::textTestGoogleTranslate(), std::move(hooks), parent) {
    setObjectName(QStringLiteral("TGoogleFreeView"));
    addThreads(SettingsKey::google_threads_web, SettingsKey::google_threads_sleep_web,
               Texts::textMoreThreadsWillUpSpeedI());
    finishLayout();
}

// The call is static, so unlike the cloud pane there is no client to keep alive until the answer.
// The address comes from the hooks, which lets tests point it at another host.
CancelRequest TGoogleFreeView::sendTest(TranslateReply reply) {
    return GoogleTranslate::translate(hooks().hosts.googleWeb, kSampleText, QStringLiteral("de"), network(),
                                      std::move(reply));
}

// ---- LibreTranslate ------------------------------------------------------------------------------

TLibreView::TLibreView(TranslatePaneHooks hooks, QWidget* parent)
    : TranslateServicePane(MText::sysTest() + QStringLiteral(" LibreTranslate"), std::move(hooks), parent) {
    setObjectName(QStringLiteral("TLibreView"));
    using namespace SettingsKey;
    addTextRow(Texts::textHost(), libretranslate_host);
    QVBoxLayout* threads =
        addThreads(libretranslate_threads, libretranslate_threads_sleep, Texts::textMoreThreadsWillUpSpeedI());
    // The project's page under the threads hint.
    auto* link = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(projectPage), this);
    link->setObjectName(QStringLiteral("projectLink"));
    // The text is marked as rich text explicitly, so that the anchor is rendered without relying
    // on format detection. With external links switched on, the label opens the page itself and
    // needs no handler.
    link->setTextFormat(Qt::RichText);
    link->setOpenExternalLinks(true);
    threads->addWidget(link);
    finishLayout();
}

// Out of line for the same reason as in TGoogleView: LibreTranslator is complete only in this
// source file.
TLibreView::~TLibreView() = default;

// Trimming serves the check alone; sendTest passes the address on as stored.
std::optional<QString> TLibreView::precondition() const {
    if (SettingsStore::read(SettingsKey::libretranslate_host).trimmed().isEmpty())
        return Texts::textPleaseSetupTranslateEngineP();
    return std::nullopt;
}

// The member keeps the client alive until the answer comes, and the next test replaces it. The
// nullopt stands for the absent key.
CancelRequest TLibreView::sendTest(TranslateReply reply) {
    m_client = std::make_unique<LibreTranslator>(SettingsStore::read(SettingsKey::libretranslate_host), std::nullopt,
                                                 network());
    return m_client->translate(kSampleText, QStringLiteral("en"), QStringLiteral("de"), std::move(reply));
}

// ---- On-device -----------------------------------------------------------------------------------

TAppleViewUnavailable::TAppleViewUnavailable(QWidget* parent) : QWidget(parent) {
    // A plain QWidget rather than a TranslateServicePane, so it takes no hooks and has neither
    // threads nor a test button.
    setObjectName(QStringLiteral("TAppleViewUnavailable"));
    auto* column = new QVBoxLayout(this);
    auto* notice = new QLabel(Texts::textNotAvailableOnThisSystem(), this);
    notice->setObjectName(QStringLiteral("notice"));
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    column->addWidget(notice);
}

// ---- By engine switch ----------------------------------------------------------------------------

QWidget* makeTranslationPane(const QString& switchName, const TranslatePaneHooks& hooks, QWidget* parent) {
    using namespace SettingsKey;
    // Names are compared with those of the setting keys themselves, so renaming a key needs no
    // change here. The hooks are copied into each pane, and the given parent owns the result.
    if (switchName == translate_engine_enable_deepl.name())
        return new TDeeplView(hooks, parent);
    if (switchName == translate_engine_enable_google.name())
        return new TGoogleView(hooks, parent);
    if (switchName == translate_engine_enable_google_web.name())
        return new TGoogleFreeView(hooks, parent);
    if (switchName == translate_engine_enable_microsoft.name())
        return new TMicrosoftView(hooks, parent);
    if (switchName == translate_engine_enable_libre.name())
        return new TLibreView(hooks, parent);
    // Both on-device switches lead to the same notice.
    if (switchName == translate_engine_enable_apple.name() || switchName == translate_engine_enable_apple26.name())
        return new TAppleViewUnavailable(parent);
    // The three GPT switches share one class; the engine passed in tells the panes apart.
    if (switchName == translate_engine_enable_gpt.name())
        return new TGptView(TransEngine::gpt, hooks, parent);
    if (switchName == translate_engine_enable_gpt2.name())
        return new TGptView(TransEngine::gpt2, hooks, parent);
    if (switchName == translate_engine_enable_gpt3.name())
        return new TGptView(TransEngine::gpt3, hooks, parent);
    // A caller has to check for null before using the pane.
    return nullptr;
}
