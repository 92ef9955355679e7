// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/views/BurnControls.h"

#include "shared/MIcons.h"
#include "shared/ui/UiColors.h"
#include "velkkit/TipPopover.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>

#include <cmath>

namespace BurnControls {

namespace {

// The number a field's text gives, written as the interface language writes
// numbers ("0,5") or in the plain syntax ("0.5"); none for anything else.
std::optional<double> plainNumber(const QString& text) {
    // The interface language is tried first, so it wins where a text can be read both ways.
    // Infinity and NaN are refused even though the parser accepts them.
    for (const QLocale& locale : {QLocale(), QLocale::c()}) {
        bool ok = false;
        const double value = locale.toDouble(text.trimmed(), &ok);
        if (ok && std::isfinite(value))
            return value;
    }
    return std::nullopt;
}

// One fraction digit at most, with the interface language's decimal mark.
QString decimalText(double value) {
    const QLocale locale;
    QString text = locale.toString(value, 'f', 1);
    // Built from the locale's own mark and zero, so that "2,0" loses its ending as "2.0" does,
    // while "2,5" stays whole.
    const QString noFraction = locale.decimalPoint() + locale.zeroDigit();
    if (text.endsWith(noFraction))
        text.chop(noFraction.size());
    return text;
}

// Shows the stored text again unless the user is typing in the field.
void showStored(QLineEdit* field, const QString& text) {
    // Setting a line edit's text moves the cursor to the end and clears its undo history, so equal
    // text is left alone.
    if (field->text() != text)
        field->setText(text);
}

} // namespace

// The lambdas keep a reference to the key, so the setting object must outlive the box. The same
// holds for the two field functions below.
QCheckBox* toggle(const Setting<bool>& key, const QString& text, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    const auto sync = [box, &key] {
        // Without the block, showing a stored value would emit toggled and write that value
        // straight back.
        const QSignalBlocker block(box);
        box->setChecked(SettingsStore::read(key));
    };
    sync();
    QObject::connect(box, &QCheckBox::toggled, box, [&key](bool on) { SettingsStore::write(key, on); });
    SettingsViewBinding(key).onChange(box, sync);
    return box;
}

QLineEdit* integerField(const Setting<qint64>& key, int width, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setMaximumWidth(width);
    const auto sync = [field, &key] { showStored(field, QString::number(SettingsStore::read(key))); };
    sync();
    // editingFinished is used rather than a signal for each keystroke, so a half-typed number is
    // not stored.
    QObject::connect(field, &QLineEdit::editingFinished, field, [field, &key, sync] {
        bool ok = false;
        const qint64 value = QLocale::c().toLongLong(field->text().trimmed(), &ok);
        if (ok)
            SettingsStore::write(key, value);
        // Runs after a failed parse too, which is what puts the stored number back in place of the
        // rejected text. It also tidies accepted input: "007" becomes "7".
        sync();
    });
    SettingsViewBinding(key).onChange(field, sync);
    return field;
}

QLineEdit* decimalField(const Setting<double>& key, int width, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setMaximumWidth(width);
    const auto sync = [field, &key] { showStored(field, decimalText(SettingsStore::read(key))); };
    sync();
    // The value is rounded to tenths before it is written: 1.26 becomes 12.6, then 13, and is
    // stored as 1.3. Text that is no number writes nothing, and sync restores the field.
    QObject::connect(field, &QLineEdit::editingFinished, field, [field, &key, sync] {
        // The field shows one fraction digit at most, and stores what it shows.
        if (const std::optional<double> value = plainNumber(field->text()))
            SettingsStore::write(key, std::round(*value * 10) / 10);
        sync();
    });
    SettingsViewBinding(key).onChange(field, sync);
    return field;
}

QLabel* infoTip(const QString& text, QWidget* parent, int width) {
    QLabel* icon = MIcons::infoIcon(parent);
    // In the secondary colour of the theme, whatever the parent it is made under.
    const auto paint = [icon] {
        icon->setPixmap(MIcons::symbolPixmap(QStringLiteral("info.circle"), 12, UiColors::secondaryLabel()));
    };
    // The colour is baked into the pixmap, so it is drawn once now and again on each theme change.
    paint();
    UiColors::onThemeChanged(icon, paint);
    icon->setCursor(Qt::PointingHandCursor);
    tooltipOnClick(icon, text, width, 6, false);
    return icon;
}

QToolButton* editStyleButton(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(MIcons::symbolIcon(QStringLiteral("square.and.pencil")));
    button->setMinimumSize(24, 20);
    return button;
}

// The content is reparented to the new row, which from then on owns and deletes it.
QWidget* formRow(const QString& objectName, const QString& title, QWidget* content, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(objectName);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(title, row);
    // Stops a title containing markup characters from being shown as rich text.
    label->setTextFormat(Qt::PlainText);
    // A shared minimum width with right alignment lines up the titles of stacked rows, as long as
    // none needs more than 90.
    label->setMinimumWidth(90);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(label);
    content->setParent(row);
    layout->addWidget(content, 1);
    // A screen reader reads the row's controls by the row's title, unless a
    // label of their own stands before them in their strip ("Padding").
    QList<QWidget*> controls = content->findChildren<QWidget*>();
    controls.prepend(content);
    for (QWidget* control : controls) {
        const auto* button = qobject_cast<QAbstractButton*>(control);
        // A button with a caption is left out because its own text already names it; one with only
        // an icon has nothing to be read by.
        const bool operated = qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractSpinBox*>(control) ||
                              qobject_cast<QAbstractSlider*>(control) || (button && button->text().isEmpty());
        // A name given earlier is kept. The line edit inside a spin box is skipped, since the spin
        // box around it is considered on its own.
        if (!operated || !control->accessibleName().isEmpty() ||
            qobject_cast<QAbstractSpinBox*>(control->parentWidget()))
            continue;
        // Looks at the item just before the control in its parent's layout. A control standing
        // first gives index 0 and one outside the layout gives -1; neither has a label before it,
        // so both take the row's title.
        QLayout* holder = control->parentWidget() ? control->parentWidget()->layout() : nullptr;
        const int at = holder ? holder->indexOf(control) : -1;
        if (at > 0 && qobject_cast<QLabel*>(holder->itemAt(at - 1)->widget()))
            continue;
        control->setAccessibleName(title);
    }
    return row;
}

// The strip becomes the parent of the widgets and lays them out in list order. The closing stretch
// takes the spare width, so they stay together at the leading edge.
QWidget* strip(const QList<QWidget*>& widgets, QWidget* parent, int spacing) {
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets) {
        widget->setParent(holder);
        layout->addWidget(widget);
    }
    layout->addStretch(1);
    return holder;
}

} // namespace BurnControls

// The starting colour is painted but not reported: the callback runs only from choose.
BurnColorWell::BurnColorWell(const QColor& color, std::function<void(const QColor&)> changed, QWidget* parent)
    : QToolButton(parent), m_color(color), m_changed(std::move(changed)) {
    setIconSize(QSize(28, 14));
    setFixedSize(40, 22);
    connect(this, &QToolButton::clicked, this, &BurnColorWell::openDialog);
    paintSwatch();
}

void BurnColorWell::choose(const QColor& color) {
    // The dialog returns an invalid colour when it is dismissed, so a cancel ends here. Choosing
    // the present colour again is not reported either.
    if (!color.isValid() || color == m_color)
        return;
    m_color = color;
    paintSwatch();
    if (m_changed)
        m_changed(m_color);
}

void BurnColorWell::openDialog() {
    const QColor chosen = QColorDialog::getColor(m_color, this, QString(), QColorDialog::ShowAlphaChannel);
    choose(chosen);
}

void BurnColorWell::paintSwatch() {
    QPixmap swatch(iconSize());
    QPainter painter(&swatch);
    // A checked ground, so that a see-through colour shows as one.
    const int cell = 7;
    // A new pixmap has undefined contents, so the squares must cover all of it. At 28 by 14 that
    // is four by two cells: (0, 0) is white, (7, 0) grey and (7, 7) white again.
    for (int y = 0; y < swatch.height(); y += cell)
        for (int x = 0; x < swatch.width(); x += cell)
            painter.fillRect(x, y, cell, cell, ((x + y) / cell) % 2 ? QColor(200, 200, 200) : QColor(255, 255, 255));
    painter.fillRect(swatch.rect(), m_color);
    painter.setPen(QColor(128, 128, 128));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so both are
    // reduced by one to keep the right and bottom edges inside.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    // Ended before the icon takes the pixmap, so that no painter is still active on it.
    painter.end();
    setIcon(QIcon(swatch));
    setToolTip(m_color.name(QColor::HexArgb));
}
