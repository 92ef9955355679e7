// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/views/MoSelExtraOthersView.h"

#include "settings/SettingsKeys_Transcription.h"
#include "shared/MIcons.h"
#include "shared/ui/ConfigurationSection.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Builds four rows of number field, suggestions and message, and carries their values to and from
// the project record. Typed text goes through commit(), which parses and checks it before store();
// a tapped suggestion goes to store() directly. refresh() takes the other direction: it fills the
// fields from the record, compares the values with those in m_seen and copies changed ones to the
// settings. The Row value is the index into all the arrays, so the enum must keep running from 0
// to 3.
struct Suggestion {
    QString text;
    std::optional<double> value; // none: not tappable
};

struct RowSpec {
    QString title;
    QList<Suggestion> suggestions;
    QString help;
};

// The suggested values are written as the interface language writes numbers.
RowSpec spec(MoSelExtraOthersView::Row row) {
    // Having no value, this entry becomes a plain label instead of a clickable one.
    const Suggestion more{QStringLiteral("..."), std::nullopt};
    switch (row) {
    case MoSelExtraOthersView::temperature:
        return {
            Texts::textTemperature(),
            {{QStringLiteral("-1,"), -1.0}, {Double::fieldText(0.1, 1), 0.1}, more, {Double::fieldText(0.4, 1), 0.4}},
            Texts::textWhisperModelParametersTemperature()};
    case MoSelExtraOthersView::beam:
        return {Texts::textBeamSize(),
                {{QStringLiteral("-1"), -1.0}, more, {QStringLiteral("5"), 5.0}},
                Texts::textWhisperModelParametersBeamSize()};
    case MoSelExtraOthersView::entropy:
        return {Texts::textEntropy(),
                {{Double::fieldText(2.4, 1), 2.4}, more, {Double::fieldText(2.8, 1), 2.8}},
                Texts::textWhisperModelParametersEntropyThreshold()};
    case MoSelExtraOthersView::context:
        return {
            MText::sysContext(),
            {{QStringLiteral("0"), 0.0}, more, {QStringLiteral("64"), 64.0}, more, {QStringLiteral("16384"), 16384.0}},
            Texts::textWhisperModelParametersMaxContext()};
    }
    return {};
}

// Brings all four values to double so that refresh() can hold and compare them in one array.
double valueOf(const RProject& p, MoSelExtraOthersView::Row row) {
    switch (row) {
    case MoSelExtraOthersView::temperature:
        return p.temperatureInc;
    case MoSelExtraOthersView::beam:
        return p.beamSize;
    case MoSelExtraOthersView::entropy:
        return p.entropyThold;
    case MoSelExtraOthersView::context:
        return double(p.nMaxTextCtx);
    }
    return 0;
}

// A 32-bit value as the number it was typed as (0.4, not 0.4000000059604645).
double asTyped(double value) {
    // Seven digits are enough to drop the widening error: the float nearest 0.4 prints as "0.4"
    // and is parsed back as the double 0.4. Both calls use the C locale, so the interface language
    // plays no part.
    return QString::number(float(value), 'g', 7).toDouble();
}

bool differs(double a, double b) {
    // NaN is unequal even to itself; without the second test a stored NaN would look like a change
    // at each refresh.
    return !(a == b || (std::isnan(a) && std::isnan(b)));
}

QString shown(MoSelExtraOthersView::Row row, double value) {
    // A context is a whole number and is written in full, with the locale's digit grouping.
    // commit() parses with the same default locale and so can read it back.
    if (row == MoSelExtraOthersView::context)
        return QLocale().toString(qint64(value));
    // Six significant digits show a stored 32-bit value as it was typed.
    return QLocale().toString(value, 'g', 6);
}

// A label that reports a single click.
class TapLabel : public QLabel {
public:
    TapLabel(const QString& text, std::function<void()> tapped, QWidget* parent)
        : QLabel(text, parent), m_tapped(std::move(tapped)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Qt sends the release to the widget that was pressed, even when the pointer has left it.
        // The position test lets a press be called off by dragging away.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_tapped();
        QLabel::mouseReleaseEvent(event);
    }

private:
    std::function<void()> m_tapped;
};

} // namespace

MoSelExtraOthersView::MoSelExtraOthersView(const QString& projectId, QWidget* parent)
    : ProjectPanel(projectId, parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    for (const Row row : {temperature, beam, entropy, context}) {
        const RowSpec s = spec(row);
        auto* content = new QWidget(this);
        auto* lines = new QVBoxLayout(content);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        auto* line = new QHBoxLayout;
        auto* field = new QLineEdit(content);
        field->setFixedWidth(60);
        // Return and loss of focus both emit this signal, so one entry can arrive twice; commit()
        // ignores the second through the field's modified flag.
        connect(field, &QLineEdit::editingFinished, this, [this, row] { commit(row); });
        line->addWidget(field);
        auto* strip = new QHBoxLayout;
        strip->setSpacing(0);
        for (const Suggestion& suggestion : s.suggestions) {
            QLabel* label = nullptr;
            if (suggestion.value) {
                // The value is copied into the lambda, because the row's specification ends with
                // this pass of the loop while the label lives on.
                label = new TapLabel(
                    suggestion.text, [this, row, v = *suggestion.value] { store(row, v); }, content);
                m_suggestions[row].append(label);
            } else {
                label = new QLabel(suggestion.text, content);
            }
            QFont font = label->font();
            font.setPointSizeF(font.pointSizeF() * 0.85);
            label->setFont(font);
            label->setForegroundRole(QPalette::PlaceholderText);
            strip->addWidget(label);
        }
        line->addLayout(strip);
        line->addWidget(new KInfoIcon(s.help, 600, content));
        line->addStretch();
        lines->addLayout(line);
        auto* error = new QLabel(content);
        error->setWordWrap(true);
        error->setStyleSheet(QStringLiteral("color: #d9534f;"));
        error->hide();
        lines->addWidget(error);
        m_fields[row] = field;
        m_errors[row] = error;
        column->addWidget(new MFormLabel(s.title, content, this));
    }
    // Comes after the loop because refresh() uses all the fields. It could not be left to the base
    // constructor, from where a virtual call does not reach this class.
    startFollowing();
}

QString MoSelExtraOthersView::error(Row row) const {
    // isHidden() tells whether the label itself was hidden. isVisible() would also be false while
    // the panel is off screen, and the message would be lost.
    return m_errors[row]->isHidden() ? QString() : m_errors[row]->text();
}

std::optional<QString> MoSelExtraOthersView::refusal(Row row, double value) {
    // The locale's parser can accept "nan" and "inf" as numbers, so a successful parse is not
    // enough.
    if (!std::isfinite(value))
        return Texts::textEnterANumber();
    // For a beam size, -1 and 1 pass, while 0, 0.5 and -2 are refused. Temperature and entropy
    // need only be finite.
    if (row == beam && value != -1.0 && value < 1.0)
        return Texts::textBeamSizeIs1ForGreedyDecodingOrAtLeast1();
    if (row == context && value < 0)
        return Texts::textContextIs0OrMoreTokens();
    return std::nullopt;
}

void MoSelExtraOthersView::commit(Row row) {
    QLineEdit* field = m_fields[row];
    // Set by the person's editing and cleared by setText(), so merely passing through a field
    // stores nothing. This matters because the shown text may be rounded.
    if (!field->isModified())
        return;
    // Must be cleared before refresh() runs, which skips modified fields: otherwise a refused text
    // would stay in place of the stored value.
    field->setModified(false);
    const QString text = field->text().trimmed();
    bool ok = false;
    double value = 0;
    // Parsed as an integer, so a fraction such as 64.5 is refused as not a number.
    if (row == context)
        value = double(QLocale().toLongLong(text, &ok));
    else
        value = QLocale().toDouble(text, &ok);
    const std::optional<QString> refused = ok ? refusal(row, value) : Texts::textEnterANumber();
    m_errors[row]->setText(refused.value_or(QString()));
    m_errors[row]->setVisible(refused.has_value());
    if (refused) {
        // A refusal leaves the record unchanged, so the stored value is put back by hand.
        refresh();
        return;
    }
    store(row, value);
}

void MoSelExtraOthersView::store(Row row, double value) {
    // A tapped suggestion does not pass through commit(), so an old refusal has to be cleared here
    // as well.
    m_errors[row]->hide();
    write([row, value](RProject& p) {
        switch (row) {
        case temperature:
            p.temperatureInc = float(value);
            break;
        case beam:
            p.beamSize = float(value);
            break;
        case entropy:
            p.entropyThold = float(value);
            break;
        case context:
            p.nMaxTextCtx = qint64(value);
            break;
        }
    });
}

void MoSelExtraOthersView::refresh() {
    const RProject p = project();
    std::array<double, 4> now{};
    for (const Row row : {temperature, beam, entropy, context}) {
        now[row] = valueOf(p, row);
        // A field with uncommitted typing keeps its text when the record changes.
        if (!m_fields[row]->isModified())
            m_fields[row]->setText(shown(row, now[row]));
    }
    // Mirrored only on a change seen while shown, never on first sight.
    if (m_seen) {
        // The comparison is between record values, so it does not matter which code made the
        // change. Each value is judged alone: a beam size going from -1 to 5 writes the beam key
        // and leaves the other three.
        if (differs((*m_seen)[temperature], now[temperature]))
            SettingsStore::write(SettingsKey::whisper_temperature_inc, asTyped(now[temperature]));
        if (differs((*m_seen)[beam], now[beam]))
            SettingsStore::write(SettingsKey::whisper_beam_size, asTyped(now[beam]));
        if (differs((*m_seen)[entropy], now[entropy]))
            SettingsStore::write(SettingsKey::whisper_entropy_thold, asTyped(now[entropy]));
        // Stored as an integer, so it needs no asTyped().
        if (differs((*m_seen)[context], now[context]))
            SettingsStore::write(SettingsKey::whisper_n_max_text_ctx, qint64(now[context]));
    }
    // Replaced only after the comparisons; done earlier, both sides would be equal and nothing
    // would be mirrored.
    m_seen = now;
}
