// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/views/FindBar.h"

#include "scrivel/EditorResources.h"
#include "scrivel/views/TextView.h"
#include "scrivel/views/TextViewController.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace Scrivel {

namespace {

QColor findBarMatchColour() {
    return QColor(255, 204, 0, 110);
}

QToolButton* findBarButton(QWidget* parent, const QString& text, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

FindBar::FindBar(TextView* textView) : QWidget(textView), m_textView(textView) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(6, 4, 6, 4);
    rows->setSpacing(4);

    auto* findRow = new QHBoxLayout;
    m_find = new QLineEdit(this);
    m_find->setPlaceholderText(EditorResources::text("find.placeholder", "Find"));
    m_find->setClearButtonEnabled(true);
    m_find->installEventFilter(this);
    m_status = new QLabel(this);
    m_matchCase = new QCheckBox(EditorResources::text("find.match_case", "Match Case"), this);
    auto* previous = findBarButton(this, QStringLiteral("\u25C0"), EditorResources::text("find.previous", "Previous"));
    auto* next = findBarButton(this, QStringLiteral("\u25B6"), EditorResources::text("find.next", "Next"));
    auto* done = new QPushButton(EditorResources::text("find.done", "Done"), this);
    findRow->addWidget(m_find, 1);
    findRow->addWidget(m_status);
    findRow->addWidget(previous);
    findRow->addWidget(next);
    findRow->addWidget(m_matchCase);
    findRow->addWidget(done);
    rows->addLayout(findRow);

    m_replaceRow = new QWidget(this);
    auto* replaceRow = new QHBoxLayout(m_replaceRow);
    replaceRow->setContentsMargins(0, 0, 0, 0);
    m_replace = new QLineEdit(m_replaceRow);
    m_replace->setPlaceholderText(EditorResources::text("find.replace_placeholder", "Replace"));
    m_replace->installEventFilter(this);
    auto* replace = new QPushButton(EditorResources::text("find.replace", "Replace"), m_replaceRow);
    auto* all = new QPushButton(EditorResources::text("find.replace_all", "All"), m_replaceRow);
    replaceRow->addWidget(m_replace, 1);
    replaceRow->addWidget(replace);
    replaceRow->addWidget(all);
    rows->addWidget(m_replaceRow);
    m_replaceRow->hide();

    connect(m_find, &QLineEdit::textChanged, this, [this] {
        // Finding as one types stays at the match where the selection
        // starts, or the next one after it.
        const qint64 from = m_textView->selectedRange().location;
        search();
        if (m_matches.isEmpty())
            return;
        const auto at = std::find_if(m_matches.cbegin(), m_matches.cend(),
                                     [from](const Utf16Range& match) { return match.location >= from; });
        const Utf16Range chosen = at == m_matches.cend() ? m_matches.first() : *at;
        m_textView->setSelectedRange(chosen);
        m_textView->scrollRangeToVisible(chosen);
        m_status->setText(statusText());
    });
    connect(m_matchCase, &QCheckBox::toggled, this, [this] { search(); });
    connect(previous, &QToolButton::clicked, this, [this] { selectNext(false); });
    connect(next, &QToolButton::clicked, this, [this] { selectNext(true); });
    connect(done, &QPushButton::clicked, this, [this] {
        m_textView->performTextFinderAction(TextFinderAction::hideFindInterface);
    });
    connect(replace, &QPushButton::clicked, this, [this] { replaceCurrent(); });
    connect(all, &QPushButton::clicked, this, [this] { replaceAll(); });
    connect(m_textView, &TextView::textChanged, this, [this] {
        if (isVisible())
            search();
    });
}

QSize FindBar::sizeHint() const {
    return layout()->sizeHint();
}

bool FindBar::isReplaceVisible() const {
    return isVisible() && m_replaceRow->isVisible();
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            m_textView->performTextFinderAction(TextFinderAction::hideFindInterface);
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (watched == m_replace)
                replaceCurrent();
            else
                selectNext(!(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FindBar::perform(TextFinderAction action) {
    switch (action) {
    case TextFinderAction::showFindInterface:
    case TextFinderAction::showReplaceInterface: {
        if (action == TextFinderAction::showReplaceInterface)
            m_replaceRow->show();
        const bool wasVisible = isVisible();
        show();
        // A selection on one line becomes the text to find.
        const auto selected = m_textView->textIn(m_textView->selectedRange());
        if (selected && !selected->contains(u'\n') && !selected->contains(u'\r'))
            m_find->setText(*selected);
        m_find->setFocus(Qt::ShortcutFocusReason);
        m_find->selectAll();
        search();
        if (!wasVisible || action == TextFinderAction::showReplaceInterface)
            emit heightChanged();
        break;
    }
    case TextFinderAction::hideFindInterface:
        hide();
        m_replaceRow->hide();
        m_matches.clear();
        m_textView->setHighlightedRanges({});
        m_textView->setFocus(Qt::OtherFocusReason);
        emit heightChanged();
        break;
    case TextFinderAction::hideReplaceInterface:
        m_replaceRow->hide();
        emit heightChanged();
        break;
    case TextFinderAction::nextMatch:
    case TextFinderAction::previousMatch:
        if (!isVisible()) {
            perform(TextFinderAction::showFindInterface);
            return;
        }
        selectNext(action == TextFinderAction::nextMatch);
        break;
    case TextFinderAction::replace:
    case TextFinderAction::replaceAndFind:
        replaceCurrent();
        break;
    case TextFinderAction::replaceAll:
    case TextFinderAction::replaceAllInSelection:
        replaceAll();
        break;
    case TextFinderAction::setSearchString: {
        const auto selected = m_textView->textIn(m_textView->selectedRange());
        if (selected)
            m_find->setText(*selected);
        break;
    }
    case TextFinderAction::selectAll:
    case TextFinderAction::selectAllInSelection:
        if (!m_matches.isEmpty())
            m_textView->setSelectedRange(m_matches.first());
        break;
    }
}

void FindBar::search() {
    m_matches.clear();
    const QString needle = m_find->text();
    if (!needle.isEmpty()) {
        const QString haystack = m_textView->textFinderClient().string();
        const Qt::CaseSensitivity cs = m_matchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
        for (qsizetype at = haystack.indexOf(needle, 0, cs); at >= 0; at = haystack.indexOf(needle, at + needle.size(), cs))
            m_matches.append({at, needle.size()});
    }
    showMatches();
}

void FindBar::showMatches() {
    QList<HighlightedRange> ranges;
    ranges.reserve(m_matches.size());
    for (qsizetype i = 0; i < m_matches.size(); ++i)
        ranges.append(HighlightedRange{QStringLiteral("find-%1").arg(i), m_matches.at(i), findBarMatchColour(), 3});
    m_textView->setHighlightedRanges(ranges);
    m_status->setText(statusText());
}

std::optional<qint64> FindBar::currentMatch() const {
    const Utf16Range selection = m_textView->selectedRange();
    for (qsizetype i = 0; i < m_matches.size(); ++i)
        if (m_matches.at(i) == selection)
            return i;
    return std::nullopt;
}

QString FindBar::statusText() const {
    if (m_find->text().isEmpty())
        return {};
    if (m_matches.isEmpty())
        return EditorResources::text("find.not_found", "Not found");
    if (const auto current = currentMatch())
        return EditorResources::text("find.match_of", "%1 of %2").arg(*current + 1).arg(m_matches.size());
    return EditorResources::text("find.matches", "%1 matches").arg(m_matches.size());
}

void FindBar::selectNext(bool forward) {
    if (m_matches.isEmpty()) {
        m_status->setText(statusText());
        return;
    }
    const Utf16Range selection = m_textView->selectedRange();
    Utf16Range chosen = forward ? m_matches.first() : m_matches.last();
    if (forward) {
        for (const Utf16Range& match : std::as_const(m_matches))
            if (match.location >= selection.end() && !(match == selection)) {
                chosen = match;
                break;
            }
    } else {
        for (auto it = m_matches.crbegin(); it != m_matches.crend(); ++it)
            if (it->end() <= selection.location && !(*it == selection)) {
                chosen = *it;
                break;
            }
    }
    m_textView->setSelectedRange(chosen);
    m_textView->scrollRangeToVisible(chosen);
    m_status->setText(statusText());
}

void FindBar::replaceCurrent() {
    if (const auto current = currentMatch()) {
        const Utf16Range match = m_matches.at(*current);
        m_textView->controller().replaceTextUndoably(match, m_replace->text());
        search();
    }
    selectNext(true);
}

void FindBar::replaceAll() {
    if (m_matches.isEmpty())
        return;
    TimedUndoManager& undo = m_textView->undoManager();
    // One undo step for the lot; from the last match back, so the earlier
    // ranges stay where they were found.
    undo.endUndoGrouping();
    undo.beginUndoGrouping();
    const QList<Utf16Range> matches = m_matches;
    for (auto it = matches.crbegin(); it != matches.crend(); ++it)
        m_textView->controller().replaceTextUndoably(*it, m_replace->text());
    undo.endUndoGrouping();
    search();
}

} // namespace Scrivel
