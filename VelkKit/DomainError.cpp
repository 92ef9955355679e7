// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/DomainError.h"

#include <utility>

// m_what is built from the member, since the parameter has been moved from by then; m_description
// must stay declared before m_what for this to hold.
DomainError::DomainError(QString domain, qint64 code, QString localizedDescription)
    : m_domain(std::move(domain)), m_code(code), m_description(std::move(localizedDescription)),
      m_what(m_description.toStdString()) {}

std::ostream& operator<<(std::ostream& out, const DomainError& error) {
    return out << error.domain().toStdString() << ' ' << error.code() << ": "
               << error.localizedDescription().toStdString();
}
