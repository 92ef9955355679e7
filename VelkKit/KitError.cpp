/*
 * Builds the error values, each keeping its text in UTF-8 so that what() can return a lasting
 * pointer.
 */
#include "velkkit/KitError.h"

#include <utility>

KitError::KitError(QString domain, qint64 code, QString description)
    : m_domain(std::move(domain)), m_code(code), m_description(std::move(description)), m_what(m_description.toUtf8()) {
}

TextError::TextError(QString text) : m_text(std::move(text)), m_what(m_text.toUtf8()) {}
