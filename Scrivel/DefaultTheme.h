// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/EditorResources.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <initializer_list>
#include <optional>

// The theme every editor component starts with before the application gives
// its own: the system's monospaced font, the editor's named colours in the
// appearance the view asks for, keywords in bold.
namespace Scrivel {

// The bold and italic traits of a highlighted token, as a set.
class FontTraits {
public:
    static constexpr qint64 bold = 1;
    static constexpr qint64 italic = 2;

    constexpr FontTraits() = default;
    constexpr explicit FontTraits(qint64 raw) : m_raw(raw) {}
    constexpr FontTraits(std::initializer_list<qint64> traits) {
        for (qint64 trait : traits)
            m_raw |= trait;
    }
    constexpr qint64 rawValue() const { return m_raw; }
    constexpr bool isEmpty() const { return m_raw == 0; }
    constexpr bool contains(qint64 trait) const { return (m_raw & trait) == trait; }
    constexpr bool isSubset(FontTraits other) const { return (m_raw & ~other.m_raw) == 0; }
    constexpr bool isSuperset(FontTraits other) const { return other.isSubset(*this); }
    constexpr bool isDisjoint(FontTraits other) const { return (m_raw & other.m_raw) == 0; }
    constexpr void insert(qint64 trait) { m_raw |= trait; }
    constexpr void remove(qint64 trait) { m_raw &= ~trait; }
    friend constexpr FontTraits operator|(FontTraits a, FontTraits b) { return FontTraits(a.m_raw | b.m_raw); }
    friend constexpr FontTraits operator&(FontTraits a, FontTraits b) { return FontTraits(a.m_raw & b.m_raw); }
    friend constexpr FontTraits operator^(FontTraits a, FontTraits b) { return FontTraits(a.m_raw ^ b.m_raw); }
    friend constexpr FontTraits operator-(FontTraits a, FontTraits b) { return FontTraits(a.m_raw & ~b.m_raw); }
    friend constexpr bool operator==(FontTraits, FontTraits) = default;

private:
    qint64 m_raw = 0;
};

// The width of a hairline on the primary screen: 1 over its pixel ratio.
double screenHairlineWidth();

class DefaultTheme {
public:
    explicit DefaultTheme(Appearance appearance = Appearance::dark);

    QFont font;
    QColor textColor;
    QColor gutterBackgroundColor;
    QColor gutterHairlineColor;
    QColor lineNumberColor;
    QFont lineNumberFont;
    QColor selectedLineBackgroundColor;
    QColor selectedLinesLineNumberColor;
    QColor selectedLinesGutterBackgroundColor;
    QColor invisibleCharactersColor;
    QColor pageGuideHairlineColor;
    QColor pageGuideBackgroundColor;
    QColor markedTextBackgroundColor;
    QColor selectionColor;

    double gutterHairlineWidth() const { return screenHairlineWidth(); }
    double pageGuideHairlineWidth() const { return screenHairlineWidth(); }
    double markedTextBackgroundCornerRadius() const { return 0; }
    // The colour of a capture name's most specific known prefix; none for
    // "variable" and for names the theme does not know.
    std::optional<QColor> textColorFor(const QString& highlightName) const;
    std::optional<QFont> fontFor(const QString&) const { return std::nullopt; }
    FontTraits fontTraits(const QString& highlightName) const;

private:
    Appearance m_appearance;
};

} // namespace Scrivel
