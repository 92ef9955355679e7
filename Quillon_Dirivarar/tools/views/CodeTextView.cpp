// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/views/CodeTextView.h"

#include "platform/settings/SettingsStore.h"
#include "scrivel/themes/Themes.h"
#include "scrivel/ts/TreeSitterInternalLanguageMode.h"
#include "scrivel/ts/TreeSitterLanguage.h"
#include "scrivel/views/CodeEditorLook.h"
#include "scrivel/views/TextView.h"
#include "scrivel/views/TextViewState.h"
#include "settings/SettingsKeys_Templates.h"
#include "shared/LogMan.h"
#include "shared/MErr.h"
#include "shared/ui/PasteGate.h"
#include "shared/ui/ShownText.h"
#include "texts/Texts.h"
#include "velkkit/KitSettingsKeys.h"

#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The index of the theme: Tomorrow (3) in the light interface, else Tomorrow Night.
int codeTextViewThemeIndex() {
    return SettingsStore::read(SettingsKey::color_scheme_light) ? 3 : 0;
}

} // namespace

class CodeTextView::Delegate : public Scrivel::TextViewDelegate {
public:
    explicit Delegate(CodeTextView& owner) : m_owner(owner) {}
    void textViewDidChange(Scrivel::TextView& view) override {
        // The reload from the binding puts in what the model already holds.
        if (m_owner.m_reloading)
            return;
        m_owner.m_bound = view.text();
        m_owner.updateColoursNotice();
        emit m_owner.textEdited(m_owner.m_bound);
    }
    void textViewDidRefusePaste(Scrivel::TextView&, qint64 length) override {
        const QLocale locale;
        MErr::showAlert(Texts::textNothingWasPastedTheTextHas1().arg(
            locale.toString(length), locale.toString(CodeTextView::maximumPasteLength)));
    }
    void textViewDidRefusePastedLine(Scrivel::TextView& view, qint64 lineLength) override {
        PasteGate::tellNotPasted(&view, lineLength, ShownText::codeLineChars());
    }

private:
    CodeTextView& m_owner;
};

CodeTextView::CodeTextView(Language language, QWidget* parent)
    : QFrame(parent), m_language(language), m_theme(Scrivel::makeEditorTheme(codeTextViewThemeIndex())),
      m_delegate(std::make_unique<Delegate>(*this)) {
    setObjectName(QStringLiteral("codeTextView"));
    setMinimumHeight(300);
    const bool light = SettingsStore::read(SettingsKey::color_scheme_light);
    setStyleSheet(QStringLiteral("QFrame#codeTextView { border: 1px solid %1; border-radius: 10px; background: %2; }")
                      .arg(light ? QStringLiteral("rgba(0,0,0,26)") : QStringLiteral("rgba(255,255,255,26)"),
                           m_theme->backgroundColor.name()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // Said above the code while the text is too long to be parsed for colours.
    m_coloursOff = new QLabel(Texts::textColoursAreOffTextsOver1MibAreShownWithoutSyn(), this);
    m_coloursOff->setObjectName(QStringLiteral("codeColoursOffNotice"));
    m_coloursOff->setWordWrap(true);
    m_coloursOff->setContentsMargins(6, 2, 6, 2);
    m_coloursOff->setStyleSheet(QStringLiteral("color: %1;").arg(m_theme->textColor.name()));
    m_coloursOff->hide();
    layout->addWidget(m_coloursOff);
    m_view = new Scrivel::TextView(this);
    layout->addWidget(m_view);
    Scrivel::applyCodeEditorLook(*m_view, m_theme);
    m_view->setState(stateFor(QString()), false);
    m_view->editorDelegate = m_delegate.get();
    m_view->maximumPasteLength = maximumPasteLength;
    m_view->maximumPastedLineLength = ShownText::codeLineChars();
    // A click into the code takes the keyboard focus.
    connect(&Scrivel::CodeTextViewFocusNotifier::instance(), &Scrivel::CodeTextViewFocusNotifier::codeTextViewFocus,
            this, [this](Scrivel::TextView* view) {
                if (view == m_view && !m_view->hasFocus())
                    m_view->setFocus(Qt::MouseFocusReason);
            });
}

Scrivel::TextViewState CodeTextView::stateFor(const QString& text) const {
    if (m_language == Language::exportTemplate)
        return Scrivel::TextViewState(text, m_theme, Scrivel::TextViewState::TemplateText{});
    return Scrivel::TextViewState(text, m_theme, Scrivel::TreeSitterLanguage::jsx());
}

CodeTextView::~CodeTextView() {
    m_view->editorDelegate = nullptr;
}

QString CodeTextView::text() const {
    return m_view->text();
}

void CodeTextView::setText(const QString& text) {
    m_bound = text;
    if (text == m_view->text() || m_reloadPending)
        return;
    LogMan::app().trace(QStringLiteral("editor text changed from binding ") + QString::number(text.size()));
    // After the caller's own update is over; the text current then is the one put in.
    m_reloadPending = true;
    QTimer::singleShot(0, this, [this] { reloadFromBinding(); });
}

void CodeTextView::reloadFromBinding() {
    m_reloadPending = false;
    if (m_bound == m_view->text())
        return;
    const QString text = m_bound;
    m_reloading = true;
    m_view->loadTextWithString(text);
    m_view->setState(stateFor(text), false);
    m_reloading = false;
    updateColoursNotice();
}

bool CodeTextView::coloursOff() const {
    return m_language == Language::javaScript &&
           m_bound.size() > Scrivel::TreeSitterInternalLanguageMode::parsedLengthLimit;
}

void CodeTextView::updateColoursNotice() {
    const bool off = coloursOff();
    if (m_coloursOff->isVisibleTo(this) != off)
        m_coloursOff->setVisible(off);
}
