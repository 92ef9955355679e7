// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/views/MediaProbeInfoView.h"

#include "shared/ui/SharedViewModifiers.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Shows a list of name and value pairs as rows in a bordered box under a title. The title and the
// box are built once in the constructor; each new list replaces all the rows. Colouring is a
// separate pass, applyColours, which tells names from values by a dynamic property set when the
// row is made, so it has to run again whenever labels are created or the palette changes.
constexpr int kSpacing = 10;
const char* const kRole = "probeInfoRole";

void setForeground(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

MediaProbeInfoView::MediaProbeInfoView(QWidget* parent) : QWidget(parent) {
    setMinimumWidth(250);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(kSpacing);
    outer->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    m_title = new QLabel(Texts::textMediaInfo(), this);
    m_title->setObjectName(QStringLiteral("mediaInfoTitle"));
    m_title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    outer->addWidget(m_title);

    m_box = new QWidget(this);
    m_box->setObjectName(QStringLiteral("mediaInfoRows"));
    m_box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_rows = new QVBoxLayout(m_box);
    m_rows->setSpacing(kSpacing);
    RoundedBorderModifier{8}.apply(m_box);
    outer->addWidget(m_box);
    // Takes up the spare height, so that the box stays directly under the title when the panel is
    // taller than its rows.
    outer->addStretch(1);

    applyColours();
}

void MediaProbeInfoView::setMediaProbeInfos(const QList<QCProbeInfo>& infos) {
    m_infos = infos;
    // The layout gives up its item but does not own the widget in it, so both are deleted here.
    // takeAt returns null on an empty layout, which ends the loop. Deleting at once also keeps the
    // old labels out of the findChildren search in applyColours.
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QCProbeInfo& info : m_infos) {
        auto* row = new QWidget(m_box);
        // The identity becomes the object name, the only link rowWidget has from an entry to its
        // row.
        row->setObjectName(info.uuid);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* name = new QLabel(info.name, row);
        name->setProperty(kRole, QStringLiteral("name"));
        auto* value = new QLabel(info.value, row);
        value->setProperty(kRole, QStringLiteral("value"));
        value->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        value->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(name, 0, Qt::AlignVCenter);
        layout->addWidget(value, 1, Qt::AlignVCenter);
        m_rows->addWidget(row);
    }
    // The new labels still carry their inherited palette.
    applyColours();
}

QWidget* MediaProbeInfoView::rowWidget(const QString& uuid) const {
    for (int i = 0; i < m_rows->count(); ++i) {
        QWidget* row = m_rows->itemAt(i)->widget();
        if (row && row->objectName() == uuid)
            return row;
    }
    return nullptr;
}

void MediaProbeInfoView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The label colours are set explicitly in each label's palette, so a changed application
    // palette does not replace them; they must be fetched and set again.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::ApplicationPaletteChange)
        applyColours();
}

void MediaProbeInfoView::applyColours() {
    setForeground(m_title, UiColors::primaryLabel());
    // The search is recursive and so reaches the labels inside the rows. The title is outside the
    // box and is coloured on its own above.
    for (QLabel* label : m_box->findChildren<QLabel*>()) {
        const bool isName = label->property(kRole).toString() == QLatin1String("name");
        setForeground(label, isName ? UiColors::secondaryLabel() : UiColors::tertiaryLabel());
    }
}
