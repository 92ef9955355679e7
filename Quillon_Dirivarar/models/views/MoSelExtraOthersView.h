// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/views/ProjectPanel.h"

#include <QList>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;

// The four whisper.cpp decoding values of a project, typed or picked from a
// few suggestions: temperature step, beam size, entropy threshold and text
// context. A typed value is checked before it is stored (a beam size is -1
// for greedy decoding or at least 1; a context is never below 0); a value that
// fails the check or does not parse is refused with a message, and the field
// shows the stored value again. Every value that changes while the panel is
// shown is also kept as the starting value of new projects.
class MoSelExtraOthersView : public ProjectPanel {
    Q_OBJECT
public:
    enum Row { temperature, beam, entropy, context };

    explicit MoSelExtraOthersView(const QString& projectId, QWidget* parent = nullptr);

    QLineEdit* field(Row row) const { return m_fields[row]; }
    // The tappable suggestions of a row, in order (the "..." texts are not among them).
    QList<QLabel*> suggestions(Row row) const { return m_suggestions[row]; }
    // The refusal of the last typed value of a row; empty when none.
    QString error(Row row) const;

    // Why a typed value of the row cannot be stored; none when it can.
    static std::optional<QString> refusal(Row row, double value);

protected:
    void refresh() override;

private:
    void commit(Row row);
    void store(Row row, double value);

    std::array<QLineEdit*, 4> m_fields{};
    std::array<QLabel*, 4> m_errors{};
    std::array<QList<QLabel*>, 4> m_suggestions;
    std::optional<std::array<double, 4>> m_seen;
};
