// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class ConfigurationSection;
class QScrollArea;

// One entry of a help panel: its title, the text the panel shows after it,
// and the example in that text made runnable (the example alone, without the "ex: "
// lead, the explanation after it or the result it states; placed in the row
// loop when it uses a row, its open blocks closed), which the tests run so the
// help never shows an example that fails.
struct HelpExample {
    QString title;
    QString shown;
    QString code;
};

// A localised text a help panel uses, by its catalogue key, with the text the
// panel shows for it; kitText for a key of the kit's catalogue.
struct HelpText {
    QString key;
    QString text;
    bool kitText = false;
};

// The help panel of the template language, the template editor's sidebar: in
// five collapsible sections the row variables, the project variables, the
// program's filters, the tags and the other syntax of the template engine,
// each entry a name as a template writes it and an example or a short
// explanation. Names and examples are fixed text, explanations localised; the
// texts can be selected and copied, and nothing in the panel acts on the
// template. The only state is whether each section is expanded, an
// application-wide setting per section, so every open panel shows the same
// and a collapsed section stays collapsed across launches.
class TemplateTipsView : public QWidget {
    Q_OBJECT
public:
    enum class Section { rowVariables, projectVariables, filters, tags, otherSyntax };

    explicit TemplateTipsView(QWidget* parent = nullptr);

    QScrollArea* scrollArea() const { return m_scroll; }
    ConfigurationSection* section(Section which) const;
    // The section's setting: true while it is expanded.
    static bool isExpanded(Section which);
    // A click on the section's header: flips its setting.
    void toggle(Section which);

    // Every entry of the five sections (and the row section's introduction),
    // top to bottom, one per example it shows; code is empty for an entry that
    // shows only an explanation or a result.
    static QList<HelpExample> examples();
    // Every localised text of the panel (section titles, introductions,
    // explanations), with the kit's texts under their kit keys.
    static QList<HelpText> texts();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QScrollArea* m_scroll = nullptr;
    QList<ConfigurationSection*> m_sections;
};
