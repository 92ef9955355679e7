// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <optional>

class QDialogButtonBox;
class QListWidget;
class QPlainTextEdit;

// The choice of the charset a file is read in, as subtitle editors offer it
// for a guessed encoding: every offered charset, each with the file's first
// line beyond ASCII as it reads in it, so that the one giving the language's
// letters stands out; a charset that does not read the file is marked and
// cannot be chosen. The file as the selected charset reads it shows below.
class EncodingChoiceDialog : public QDialog {
    Q_OBJECT
public:
    EncodingChoiceDialog(const QString& fileName, const QByteArray& bytes, const QByteArray& current,
                         QWidget* parent = nullptr);

    // The charset selected in the list; empty while none that reads the file is.
    QByteArray chosenCharset() const;
    QListWidget* charsetList() const { return m_list; }
    QPlainTextEdit* preview() const { return m_preview; }
    QDialogButtonBox* buttons() const { return m_buttons; }

    // Asked modally over parent; none when cancelled.
    static std::optional<QByteArray> choose(const QString& fileName, const QByteArray& bytes, const QByteArray& current,
                                            QWidget* parent);

private:
    void showChoice();

    QByteArray m_bytes;
    QListWidget* m_list;
    QPlainTextEdit* m_preview;
    QDialogButtonBox* m_buttons;
};
