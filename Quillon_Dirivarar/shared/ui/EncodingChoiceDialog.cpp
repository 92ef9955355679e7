// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/EncodingChoiceDialog.h"

#include "shared/TextFileDecoding.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A large file is judged by its start: up to a line end, whole code units.
QByteArray sampleFor(const QByteArray& bytes, const QByteArray& charset) {
    constexpr qsizetype kSample = 1 << 20;
    if (bytes.size() <= kSample)
        return bytes;
    // Searches backwards from the last byte of the first MiB and ends just after the line feed.
    // With none found, -1 + 1 gives 0 and the full sample is used.
    qsizetype end = bytes.lastIndexOf('\n', kSample - 1) + 1;
    if (end <= 0)
        end = kSample;
    // The search finds a single byte, which may be only part of a line feed. In little-endian
    // UTF-16 one at byte 6 gives an end of 7, rounded up to 8 to take in its second byte; UTF-32
    // rounds to a multiple of 4.
    const qsizetype unit = charset.startsWith("UTF-32") ? 4 : charset.startsWith("UTF-16") ? 2 : 1;
    end = std::min(bytes.size(), (end + unit - 1) / unit * unit);
    return bytes.left(end);
}

// The first line that holds more than ASCII (the line that tells the charsets
// apart), else the first line with text.
QString tellingLine(const QString& text) {
    QString first;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const QString trimmed = line.trimmed().toString();
        if (trimmed.isEmpty())
            continue;
        // Kept as the fallback while the search goes on for a line beyond ASCII.
        if (first.isEmpty())
            first = trimmed;
        if (std::any_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c.unicode() >= 0x80; }))
            return trimmed;
    }
    return first;
}

// Builds a form with nothing but the charset set, so the name shown is the one TextFileDecoding
// gives it.
QString charsetName(const QByteArray& charset) {
    TextFileDecoding::Form form;
    form.charset = charset;
    return form.displayName();
}

} // namespace

EncodingChoiceDialog::EncodingChoiceDialog(const QString& fileName, const QByteArray& bytes, const QByteArray& current,
                                           QWidget* parent)
    : QDialog(parent), m_bytes(bytes), m_list(new QListWidget(this)), m_preview(new QPlainTextEdit(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    QString title = Texts::textReopenWithEncoding();
    // Drops a closing ellipsis, since the file name follows in the window title.
    if (title.endsWith(QChar(0x2026)))
        title.chop(1);
    setWindowTitle(title + QStringLiteral(" — ") + fileName);
    setObjectName(QStringLiteral("encodingChoice"));
    m_list->setObjectName(QStringLiteral("encodingList"));
    m_preview->setObjectName(QStringLiteral("encodingPreview"));
    m_preview->setReadOnly(true);
    m_preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    QList<QByteArray> charsets = TextFileDecoding::offeredCharsets();
    const QString currentName = charsetName(current);
    // A current charset that is not on offer is put first. The comparison uses display names, so
    // two spellings shown under one name do not make two rows.
    if (!current.isEmpty() && std::none_of(charsets.cbegin(), charsets.cend(),
                                           [&](const QByteArray& c) { return charsetName(c) == currentName; }))
        charsets.prepend(current);
    for (const QByteArray& charset : std::as_const(charsets)) {
        const QString name = charsetName(charset);
        // The sample is cut anew for each charset, because its end depends on the size of the code
        // unit.
        const auto read = TextFileDecoding::decodeAs(sampleFor(bytes, charset), charset);
        auto* item = new QListWidgetItem(m_list);
        // The row's text is for reading only; the charset itself travels in the item's data, where
        // chosenCharset finds it.
        item->setData(Qt::UserRole, charset);
        if (read) {
            const QString line = tellingLine(read->text);
            item->setText(line.isEmpty() ? name : name + QStringLiteral("  —  ") + line.left(60));
        } else {
            item->setText(Texts::text1DoesNotReadThisFile().arg(name));
            // A charset that cannot read the sample stays in the list, with the reason as its
            // text, but cannot be picked.
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        }
        // The current charset is preselected only if it reads the sample.
        if (name == currentName && read)
            m_list->setCurrentItem(item);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 2);
    layout->addWidget(new QLabel(MText::sysPreview(), this));
    layout->addWidget(m_preview, 3);
    layout->addWidget(m_buttons);
    // Connected after the list is filled, so the preselection above does not set off a preview;
    // the call at the end of the constructor shows the first one.
    connect(m_list, &QListWidget::currentItemChanged, this, &EncodingChoiceDialog::showChoice);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] {
        // A double click must not get round the disabled OK button when the current row is no
        // valid choice.
        if (!chosenCharset().isEmpty())
            accept();
    });
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(640, 520);
    showChoice();
}

// An empty array means no choice: either no row is current or the current one is disabled.
QByteArray EncodingChoiceDialog::chosenCharset() const {
    const QListWidgetItem* item = m_list->currentItem();
    return item && item->flags().testFlag(Qt::ItemIsEnabled) ? item->data(Qt::UserRole).toByteArray() : QByteArray();
}

void EncodingChoiceDialog::showChoice() {
    const QByteArray charset = chosenCharset();
    // OK follows the choice, so it cannot be clicked while there is nothing to return.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!charset.isEmpty());
    const auto read =
        charset.isEmpty() ? std::nullopt : TextFileDecoding::decodeAs(sampleFor(m_bytes, charset), charset);
    // The start of the file is enough to judge by.
    m_preview->setPlainText(read ? read->text.left(20000) : QString());
}

// Runs the dialog modally and returns once it is closed. Cancelling gives no value, so the caller
// can tell it from a chosen charset.
std::optional<QByteArray> EncodingChoiceDialog::choose(const QString& fileName, const QByteArray& bytes,
                                                       const QByteArray& current, QWidget* parent) {
    EncodingChoiceDialog dialog(fileName, bytes, current, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.chosenCharset().isEmpty())
        return std::nullopt;
    return dialog.chosenCharset();
}
