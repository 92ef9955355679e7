// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/RTemplate.h"
#include "texts/Texts.h"

namespace {

QString menuNameOrKey(const QString& menuName, const QString& key) {
    return menuName.isEmpty() ? key : menuName;
}

} // namespace

const RTemplate& RecordOps<RTemplate>::self() const {
    return static_cast<const RTemplate&>(*this);
}

QString RecordOps<RTemplate>::displayName() const {
    return menuNameOrKey(self().menuName, self().id);
}

const RJs& RecordOps<RJs>::self() const {
    return static_cast<const RJs&>(*this);
}

QString RecordOps<RJs>::displayName() const {
    return menuNameOrKey(self().menuName, self().id);
}

QString RecordOps<RJs>::scopeLabel() const {
    const QString& rows =
        self().applyWith == RJsApplyWith::selected ? Texts::textSelectedRows() : Texts::textAllSubtitles();
    return QStringLiteral(" -> ") + rows;
}
