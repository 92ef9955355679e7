// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/views/SearchConfigWin.h"

#include "editor/TaskEditorViewModel.h"
#include "pipeline/PipelinePort.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shared/WindowFrameAutosave.h"
#include "shared/ui/SharedViewModifiers.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/Colours.h"
#include "velkkit/MText.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QVBoxLayout>

// ---- The model ----------------------------------------------------------------------------

SearchConfigViewModel::SearchConfigViewModel(PipelineClock& clock, QObject* parent) : QObject(parent), m_clock(clock) {}

// The mark's value has no meaning of its own: SearchConfigWin closes on the signal, so a change in
// either direction closes the window.
void SearchConfigViewModel::toggleWinCloseMark() {
    m_winCloseMark = !m_winCloseMark;
    emit winCloseMarkChanged();
}

// An unchanged value ends here, so showAppliedChanged reports real changes only.
void SearchConfigViewModel::setShowApplied(bool shown) {
    if (m_isShowApplied == shown)
        return;
    m_isShowApplied = shown;
    emit showAppliedChanged(shown);
}

// The reload comes first, so the sign appears once loadSearchKeys() has returned. The view hides
// the Apply button while the sign shows, so a user cannot start a second run before the clock has
// ended the first.
void SearchConfigViewModel::apply(TaskEditorViewModel& editor) {
    editor.loadSearchKeys();
    setShowApplied(true);
    m_clock.after(kAppliedSignMs, this, [this] { setShowApplied(false); });
}

// ---- The content ----------------------------------------------------------------------------

namespace {

constexpr int kConfigCornerRadius = 10;

// A label that wraps, at most so many lines high.
QLabel* configExplanation(const QString& text, int maxLines, bool secondary, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // The cap is in pixels and comes from the label's font: with a line spacing of 17, three lines
    // give 51, and longer text is cut there.
    label->setMaximumHeight(label->fontMetrics().lineSpacing() * maxLines);
    // Ignored keeps a long explanation from dictating the window's width; the label wraps to
    // whatever the column gives it.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    if (secondary)
        UiColors::setThemedTextColor(label, [] { return UiColors::secondaryLabel(); });
    return label;
}

// The text editor, drawn on the frame behind it.
class ConfigTextEdit : public QPlainTextEdit {
public:
    explicit ConfigTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
        setFrameShape(QFrame::NoFrame);
        // A text edit paints its background through the viewport, so the viewport must be clear as
        // well as the widget itself, or a plain rectangle would cover the frame's rounded corners.
        viewport()->setAutoFillBackground(false);
        setAutoFillBackground(false);
        setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    }
};

// The frame behind the editor: the background and the outline.
class ConfigEditorFrame : public QWidget {
public:
    explicit ConfigEditorFrame(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // A pen 1 wide is centred on its path. Moved in by half a pixel, the path of a 200 wide
        // frame runs from 0.5 to 199.5, and the stroke fills the outermost pixels without being
        // cut off.
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kConfigCornerRadius, kConfigCornerRadius);
        painter.fillPath(path, Color::controlBackground());
        QColor outline = isLightColorScheme() ? QColor(Qt::black) : QColor(Qt::white);
        outline.setAlphaF(0.1);
        painter.setPen(QPen(outline, 1));
        painter.drawPath(path);
    }
};

} // namespace

SearchConfigView::SearchConfigView(SearchConfigViewModel& vm, TaskEditorViewModel& editor, QWidget* parent)
    : QWidget(parent), m_vm(vm), m_editor(&editor), m_text(new ConfigTextEdit(this)), m_apply(new QPushButton(this)),
      m_applied(new QLabel(this)) {
    setObjectName(QStringLiteral("searchConfigView"));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(20);
    column->addWidget(configExplanation(Texts::textConfigTheFrequentlyUseS(), 8, false, this));
    column->addWidget(configExplanation(Texts::textFindFormatXxxxYyyyRepla(), 3, true, this));
    column->addWidget(configExplanation(Texts::textKeywordSupportOrConditionRu(), 3, true, this));

    auto* frame = new ConfigEditorFrame(this);
    auto* inFrame = new QVBoxLayout(frame);
    inFrame->setContentsMargins(4, 4, 4, 4);
    // The text editor was made as a child of the view, before the frame existed. It has to move
    // into the frame to be drawn on top of its background.
    m_text->setParent(frame);
    m_text->setObjectName(QStringLiteral("searchConfigText"));
    m_text->setAccessibleName(windowTitle().isEmpty() ? MText::sysText() : windowTitle());
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab leaves the field for the next control, so a tab character cannot be typed into the keys.
    m_text->setTabChangesFocus(true);
    // Filled in before textChanged is connected, so opening the window does not write the setting
    // back.
    m_text->setPlainText(SettingsStore::read(SettingsKey::search_replace_conf));
    // Room for a few keys however small the window is made.
    m_text->setMinimumHeight(m_text->fontMetrics().lineSpacing() * 3 + 8);
    inFrame->addWidget(m_text);
    column->addWidget(frame, 1);
    // Every keystroke is stored; Apply only makes the editor read it again.
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
        // The comparison stops an echo: text that the binding below puts in also raises
        // textChanged, but it equals the stored value by then and is not written again.
        const QString text = m_text->toPlainText();
        if (text != SettingsStore::read(SettingsKey::search_replace_conf))
            SettingsStore::write(SettingsKey::search_replace_conf, text);
    });
    // Another window edited the same setting: this one shows it too.
    SettingsViewBinding(SettingsKey::search_replace_conf).onChange(this, [this] {
        // After this window's own keystroke the two texts are equal and nothing is set. Without
        // the test, setPlainText would reset the cursor and the undo history while the user types.
        const QString stored = SettingsStore::read(SettingsKey::search_replace_conf);
        if (m_text->toPlainText() != stored)
            m_text->setPlainText(stored);
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_apply->setObjectName(QStringLiteral("searchConfigApply"));
    m_apply->setText(MText::sysApply());
    m_apply->setDefault(true);
    m_apply->setAutoDefault(true);
    // m_editor is a QPointer and turns null when the editor is destroyed; a click after that does
    // nothing.
    connect(m_apply, &QPushButton::clicked, this, [this] {
        if (m_editor)
            m_vm.apply(*m_editor);
    });
    buttons->addWidget(m_apply);
    m_applied->setObjectName(QStringLiteral("searchConfigApplied"));
    m_applied->setAlignment(Qt::AlignCenter);
    const auto paintSign = [this] {
        m_applied->setPixmap(MIcons::symbolPixmap(QStringLiteral("book.closed"), 16, UiColors::primaryLabel()));
    };
    paintSign();
    // The pixmap has its colour painted in, so it must be made again for each theme.
    UiColors::onThemeChanged(m_applied, paintSign);
    buttons->addWidget(m_applied);
    buttons->addStretch(1);
    auto* buttonRow = new QWidget(this);
    buttonRow->setLayout(buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    // Button and sign take turns in this row. A fixed height keeps the text above from jumping at
    // the swap: a button hint of 32 gives 32, one of 14 gives 20.
    buttonRow->setFixedHeight(std::max(20, m_apply->sizeHint().height()));
    column->addWidget(buttonRow);
    connect(&m_vm, &SearchConfigViewModel::showAppliedChanged, this, &SearchConfigView::showApplied);
    // No signal has come yet, so the first state is set by hand; otherwise button and sign would
    // both show.
    showApplied();
}

void SearchConfigView::showApplied() {
    const bool applied = m_vm.isShowApplied();
    m_applied->setVisible(applied);
    m_apply->setVisible(!applied);
}

// ---- The window ----------------------------------------------------------------------------

SearchConfigWin::SearchConfigWin(TaskEditorViewModel& editor, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_vm(editor.services().clock), m_editor(&editor),
      m_view(new SearchConfigView(m_vm, editor, this)) {
    setObjectName(QStringLiteral("searchConfigWin"));
    setWindowTitle(Texts::textSearchConfig());
    setCentralWidget(m_view);
    // This size must be set before the frame is restored, because it is the fallback and the
    // centring below measures it.
    resize(400, 250);
    LightDarkViewModifier{}.apply(this);
    // Without a stored frame the window is centred: on an available area of 1920 x 1040 at the
    // origin, (959, 519) less (199, 124) puts the top left corner at (760, 395).
    if (!WindowFrameAutosave::restore(this, frameName())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    connect(&m_vm, &SearchConfigViewModel::winCloseMarkChanged, this, &QWidget::close);
    // The window edits for its editor: it goes with it.
    connect(&editor, &QObject::destroyed, this, &QWidget::close);
}

SearchConfigWin::~SearchConfigWin() {
    LogMan::app().trace(QStringLiteral("-- searchConfigWin deinit"));
}

// The window has no parent and deletes itself on closing, so the returned pointer must not be used
// after that.
SearchConfigWin* SearchConfigWin::open(TaskEditorViewModel& editor) {
    auto* window = new SearchConfigWin(editor);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// The title text is part of the key: where Texts gives another title, another frame is remembered.
QString SearchConfigWin::frameName() {
    return Texts::textSearchConfig() + QStringLiteral(" Window 11");
}

void SearchConfigWin::keyPressEvent(QKeyEvent* event) {
    // Return that the text editor left over presses Apply while it shows.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_view->applyButton()->isVisible()) {
        m_view->applyButton()->click();
        event->accept();
        return;
    }
    // While the applied sign shows, the button is hidden and Return passes on here, so a held key
    // does not apply again.
    QMainWindow::keyPressEvent(event);
}

void SearchConfigWin::closeEvent(QCloseEvent* event) {
    WindowFrameAutosave::save(this, frameName());
    QMainWindow::closeEvent(event);
}

void SearchConfigWin::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // The constructor's own placing happens before the window is visible and is not stored; only
    // changes to a shown window are.
    if (isVisible())
        WindowFrameAutosave::save(this, frameName());
}

void SearchConfigWin::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (isVisible())
        WindowFrameAutosave::save(this, frameName());
}
