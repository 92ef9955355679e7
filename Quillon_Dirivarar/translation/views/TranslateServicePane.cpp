// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/views/TranslateServicePane.h"

#include "editor/ServiceAnswers.h"
#include "platform/settings/SettingsStore.h"
#include "prefs/PrefViewModel.h"
#include "settings/SettingsKeys_General.h"
#include "shared/ui/CredentialField.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/NumberText.h"
#include "velkkit/TextHead.h"

#include <QButtonGroup>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

// Gives the preference panes of translation services their common parts: rows bound to settings, a
// choice of parallel requests with a pause, and a button that tests the service. Text fields write
// to the settings as the user types and follow changes made elsewhere. A test runs from runTest to
// either finish or stopTest, which share m_testing, m_cancel and the m_stillAsked flag, and both
// end by emitting testFinished. finishLayout creates the button and the waiting line, so it has to
// run before a test can. Hooks left empty get defaults here, except network and prefs, which are
// checked where they are used.
TranslatePaneHooks TranslatePaneHooks::completed() const {
    TranslatePaneHooks out = *this;
    if (!out.projectForTest)
        out.projectForTest = [] { return PrefViewModel::projectForGptTest(); };
    if (!out.showAlert)
        out.showAlert = [](const QString& message) { MacOSKit::showAlert(QString(), message); };
    if (!out.showError)
        out.showError = [](const QString& message) { MacOSKit::showError(message); };
    if (!out.track)
        out.track = [](const QString&) {};
    return out;
}

QString paneNumberText(double value) {
    return Double::fieldText(value, 1);
}

namespace {

QLabel* hintLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("hint"));
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    // Caps the label at five lines plus 30 pixels; with a line spacing of 14 that is 100 pixels.
    label->setMaximumHeight(label->fontMetrics().lineSpacing() * 5 + 30);
    return label;
}

// Shows a stored text unless the field already holds it (keeps the cursor).
void showText(QLineEdit* field, const QString& text) {
    if (field->text() != text)
        field->setText(text);
}

} // namespace

// The fields' layout is placed in the column first, so rows added at any later time still stand
// above the thread section and the test button.
TranslateServicePane::TranslateServicePane(const QString& testText, TranslatePaneHooks hooks, QWidget* parent)
    : QWidget(parent), m_testText(testText), m_hooks(hooks.completed()) {
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(20);
    m_fields = new QVBoxLayout;
    m_fields->setSpacing(10);
    m_column->addLayout(m_fields);
}

// Ends a request that is still waiting. If its reply comes anyway, the callback's QPointer is null
// by then and the reply is dropped.
TranslateServicePane::~TranslateServicePane() {
    if (m_cancel)
        m_cancel();
}

// The spoken names are made when the pane is shown, so an accessible name set after construction
// is included. m_threads and m_sleep are created together in addThreads, so one check covers both.
void TranslateServicePane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_threads)
        return;
    // With the pane named "DeepL", the choice 3 is announced as "DeepL: ", the thread label and
    // "3"; with a blank name the prefix is left out.
    const QString service = accessibleName().simplified();
    const auto named = [&service](const QString& words) {
        return service.isEmpty() ? words : service + QStringLiteral(": ") + words;
    };
    // Each choice reads as what it sets and its number, not as a number alone.
    for (QAbstractButton* choice : m_threads->buttons())
        choice->setAccessibleName(named(m_threadsLabel + u' ' + choice->text()));
    m_sleep->setAccessibleName(named(m_sleepLabel));
}

// Finds a row by its setting's name, which the add functions use as object name. The sleep field
// is not in the list, so asking for it gives null, as does an unknown name.
QLineEdit* TranslateServicePane::field(const QString& settingName) const {
    for (QLineEdit* line : m_fieldList)
        if (line->objectName() == settingName)
            return line;
    return nullptr;
}

QLineEdit* TranslateServicePane::addTextRow(const QString& label, const Setting<QString>& key, QVBoxLayout* into) {
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(label, this);
    auto* line = new QLineEdit(this);
    line->setObjectName(key.name());
    line->setText(SettingsStore::read(key));
    caption->setBuddy(line);
    row->addWidget(caption);
    row->addWidget(line, 1);
    (into ? into : m_fields)->addLayout(row);
    // The handlers keep the key's address, not a copy, so the key passed in has to outlive the
    // pane.
    const Setting<QString>* stored = &key;
    // textEdited reports typing only. The setText in showText does not emit it, so a value coming
    // from the settings is not written back.
    connect(line, &QLineEdit::textEdited, this, [stored](const QString& text) { SettingsStore::write(*stored, text); });
    SettingsViewBinding(key).onChange(line, [line, stored] { showText(line, SettingsStore::read(*stored)); });
    m_fieldList << line;
    return line;
}

// Unlike addTextRow, this never reads or writes the value itself: CredentialField::forSetting gets
// the field, the refusal label and the key, and handles them from there.
QLineEdit* TranslateServicePane::addKeyRow(const QString& label, const SettingsCredentialKey& key, QVBoxLayout* into) {
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(label, this);
    auto* line = new QLineEdit(this);
    line->setObjectName(key.name());
    caption->setBuddy(line);
    row->addWidget(caption);
    row->addWidget(line, 1);
    (into ? into : m_fields)->addLayout(row);
    // Said only when the keychain refuses a key; the key itself is never shown.
    auto* refused = hintLabel(Texts::textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil(), this);
    // Replaces the name "hint" that hintLabel gave it, so this label can be told apart from
    // ordinary hints and found by its key.
    refused->setObjectName(key.name() + QStringLiteral("_refused"));
    UiColors::setThemedTextColor(refused, &UiColors::systemRed);
    (into ? into : m_fields)->addWidget(refused);
    CredentialField::forSetting(line, refused, key);
    m_fieldList << line;
    return line;
}

QLabel* TranslateServicePane::addHint(const QString& text, QVBoxLayout* into) {
    QLabel* label = hintLabel(text, this);
    (into ? into : m_fields)->addWidget(label);
    return label;
}

// Meant to be called at most once for a pane: the members hold one button group and one sleep
// field, and the handlers reach the field through them, so a second call would redirect the first
// section's handlers to the new field.
QVBoxLayout* TranslateServicePane::addThreads(const Setting<qint64>& threads, const Setting<double>& sleep,
                                              const QString& hint) {
    auto* section = new QVBoxLayout;
    section->setSpacing(10);
    auto* row = new QHBoxLayout;
    m_threadsLabel = Texts::textApiConcurrent();
    row->addWidget(new QLabel(m_threadsLabel, this));
    m_threads = new QButtonGroup(this);
    m_threads->setExclusive(true);
    const QList<int> choices = m_hooks.prefs ? m_hooks.prefs->deeplThreadsNums() : QList<int>{1, 2, 3, 4, 5};
    auto* segmentRow = new QWidget(this);
    segmentRow->setStyleSheet(QStringLiteral(
        "QToolButton:checked { background-color: palette(highlight); color: palette(highlighted-text); }"));
    auto* segments = new QHBoxLayout(segmentRow);
    segments->setContentsMargins(0, 0, 0, 0);
    segments->setSpacing(0);
    for (int n : choices) {
        auto* choice = new QToolButton(segmentRow);
        choice->setText(QString::number(n));
        choice->setCheckable(true);
        choice->setObjectName(threads.name() + QStringLiteral("_%1").arg(n));
        // The button's id is the number itself, so a click delivers the value to store and
        // showThreads can compare ids with the stored value.
        m_threads->addButton(choice, n);
        segments->addWidget(choice);
    }
    row->addWidget(segmentRow);
    row->addSpacing(16);
    m_sleepLabel = Texts::textSleep();
    row->addWidget(new QLabel(m_sleepLabel, this));
    m_sleep = new QLineEdit(this);
    m_sleep->setObjectName(sleep.name());
    // The upper bound of 3600 exists only in this validator; the handler below limits the value at
    // zero and rounds it, but does not cap it.
    auto* validator = new QDoubleValidator(0, 3600, 1, m_sleep);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(Double::fieldLocale());
    m_sleep->setValidator(validator);
    m_sleep->setMaximumWidth(80);
    row->addWidget(m_sleep);
    row->addStretch(1);
    section->addLayout(row);
    addHint(hint, section);
    m_column->addLayout(section);

    const Setting<qint64>* threadKey = &threads;
    const Setting<double>* sleepKey = &sleep;
    const auto showThreads = [this, threadKey] {
        const qint64 stored = SettingsStore::read(*threadKey);
        // A stored value outside the choices selects none.
        m_threads->setExclusive(false);
        // An exclusive group refuses to uncheck its current button, so exclusivity is off during
        // this loop. A stored 3 checks the button 3, while a stored 9 clears them all. setChecked
        // does not emit idClicked, so showing a value does not store it again.
        for (QAbstractButton* button : m_threads->buttons())
            button->setChecked(m_threads->id(button) == stored);
        m_threads->setExclusive(true);
    };
    const auto showSleep = [this, sleepKey] { m_sleep->setText(paneNumberText(SettingsStore::read(*sleepKey))); };
    showThreads();
    showSleep();
    connect(m_threads, &QButtonGroup::idClicked, this,
            [threadKey](int n) { SettingsStore::write(*threadKey, qint64(n)); });
    connect(m_sleep, &QLineEdit::editingFinished, this, [this, sleepKey] {
        // Text that is no number stores nothing. Otherwise negative values become 0 and the rest
        // is rounded to one decimal: 1.26 becomes 12.6, then 13, and is stored as 1.3.
        if (const auto value = Double::fieldValue(m_sleep->text()))
            SettingsStore::write(*sleepKey, std::round(std::max(0.0, *value) * 10) / 10);
        // Shows what is really stored, so rounded input appears rounded and unreadable input turns
        // back into the previous value.
        m_sleep->setText(paneNumberText(SettingsStore::read(*sleepKey)));
    });
    SettingsViewBinding(threads).onChange(this, showThreads);
    // A change from elsewhere must not replace the text under the user's cursor; when editing
    // finishes, the field is filled from the store anyway.
    SettingsViewBinding(sleep).onChange(this, [this, showSleep] {
        if (!m_sleep->hasFocus())
            showSleep();
    });
    return section;
}

// Call it after the other parts are added, because the button, waiting line and closing stretch go
// to the end of the column.
void TranslateServicePane::finishLayout() {
    auto* row = new QHBoxLayout;
    m_testButton = new QPushButton(m_testText, this);
    m_testButton->setObjectName(QStringLiteral("testButton"));
    m_testButton->setMinimumSize(24, 20);
    MenuBarButton2DModifier{}.apply(m_testButton);
    row->addStretch(1);
    row->addWidget(m_testButton);
    row->addStretch(1);
    m_column->addLayout(row);
    m_waitLine = new QLabel(this);
    m_waitLine->setObjectName(QStringLiteral("testWaitLine"));
    m_waitLine->setAlignment(Qt::AlignCenter);
    m_waitLine->setWordWrap(true);
    m_waitLine->hide();
    m_column->addWidget(m_waitLine);
    m_column->addStretch(1);
    connect(m_testButton, &QPushButton::clicked, this, [this] {
        if (m_testing)
            stopTest();
        else
            runTest();
    });
    // One tick a second, so the tick count doubles as the number of seconds waited.
    m_waitTick.setInterval(1000);
    connect(&m_waitTick, &QTimer::timeout, this, [this] {
        ++m_waitedSeconds;
        showWaited();
    });
}

void TranslateServicePane::showWaited() {
    m_waitLine->setText(Texts::textWaitingForTheServiceSAnswer1S().arg(m_waitedSeconds));
    m_waitLine->show();
}

void TranslateServicePane::stopTest() {
    if (!m_testing)
        return;
    // The request ends here; its late reply, if any, finds no test.
    if (m_stillAsked)
        *m_stillAsked = false;
    // The member is emptied before the function runs, so neither the destructor nor another stop
    // can cancel the same request twice. The flag above is already false, so a reply delivered
    // during the cancel is ignored.
    if (const CancelRequest cancel = std::exchange(m_cancel, {}))
        cancel();
    m_testing = false;
    m_waitTick.stop();
    showBusy();
    m_waitLine->setText(Texts::textStoppedBeforeTheServiceAnswered());
    m_waitLine->show();
    emit testFinished();
}

QString TranslateServicePane::successMessage(const QString& translation) {
    return QStringLiteral("🎉 ") + Texts::textTestComplete() + QStringLiteral(": Hello world -> [DE] ") + translation;
}

// Returns nothing when the answer is acceptable, otherwise the message to show. Blank answers have
// already been handled by finish at this point.
std::optional<QString> TranslateServicePane::testAnswerProblem(const QString& answer) {
    // Judged as a run judges a row's answer to its text.
    if (const auto problem = ServiceAnswers::answerProblem(kSampleText, answer))
        return Texts::textTheTestSAnswerIsNoTranslation1().arg(*problem);
    return std::nullopt;
}

QString TranslateServicePane::emptyMessage() {
    return QStringLiteral("⚠️") + Texts::textResponseResultIsEmpty() + QStringLiteral("⚠️");
}

// Takes the caption from m_testing, so callers update that flag first.
void TranslateServicePane::showBusy() {
    // A focused button that is disabled hands the focus on, and the scroll
    // area around the pane would scroll to wherever it lands.
    // While a test waits, the button is its Stop.
    m_testButton->setText(m_testing ? Texts::textStop() : m_testText);
}

void TranslateServicePane::runTest() {
    if (m_testing)
        return;
    // A pane that is not set up shows its message and returns before any test state changes, so
    // there is nothing to undo.
    if (const auto setUp = precondition()) {
        m_hooks.showAlert(*setUp);
        return;
    }
    if (!m_hooks.network) {
        m_hooks.showError(Texts::textNotAvailableOnThisSystem());
        return;
    }
    // The whole test state is in place before sendTest, because the reply may come during that
    // call. Set afterwards, m_testing would stay true for a test that finish had already closed.
    m_testing = true;
    showBusy();
    m_waitedSeconds = 0;
    showWaited();
    m_waitTick.start();
    QPointer<TranslateServicePane> self(this);
    // Lives on the heap because the callback may run long after this function has returned.
    auto answered = std::make_shared<bool>(false);
    // A stopped test's late reply, if it comes, is no outcome of this test.
    auto current = std::make_shared<bool>(true);
    // Each test gets its own flag. A reply of a stopped test still holds the old one, which
    // stopTest set to false, so it cannot finish a newer test.
    m_stillAsked = current;
    CancelRequest cancel = sendTest([self, answered, current](TranslateOutcome outcome) {
        *answered = true;
        if (self && *current)
            self->finish(outcome);
    });
    // A reply that came before the call returned has already finished the test.
    if (!*answered)
        m_cancel = std::move(cancel);
}

// Closes the test state before any message appears, so the pane is ready for a new test by then.
// The checks go from failure to blank text to an answer that is no translation, and only what
// passes all three counts as success.
void TranslateServicePane::finish(const TranslateOutcome& outcome) {
    m_cancel = {};
    m_testing = false;
    m_waitTick.stop();
    m_waitLine->hide();
    showBusy();
    if (const auto* failure = std::get_if<TranslateFailure>(&outcome)) {
        m_hooks.showError(failure->message);
    } else if (const QString& text = std::get<QString>(outcome); TextHead::isBlank(text)) {
        m_hooks.showError(emptyMessage());
    } else if (const auto problem = testAnswerProblem(text)) {
        m_hooks.showError(*problem);
    } else {
        m_hooks.showAlert(successMessage(text));
        // Reported only for a successful test and only while analytics are enabled; a failed test
        // is not tracked.
        if (SettingsStore::read(SettingsKey::enable_analytics))
            m_hooks.track(QStringLiteral("Translate Test Success"));
    }
    emit testFinished();
}
