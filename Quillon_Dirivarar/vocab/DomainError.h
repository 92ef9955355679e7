#pragma once

#include <QString>

#include <exception>
#include <string>

// The error the application throws: a domain text, a numeric code and a
// description already localised for the user. Caught at the boundary of each
// job and each user action, never across a thread or an event handler.
class DomainError : public std::exception {
public:
    DomainError(QString domain, qint64 code, QString localizedDescription)
        : m_domain(std::move(domain)), m_code(code), m_description(std::move(localizedDescription)),
          m_what(m_description.toStdString()) {}

    const QString& domain() const { return m_domain; }
    qint64 code() const { return m_code; }
    const QString& localizedDescription() const { return m_description; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_domain;
    qint64 m_code;
    QString m_description;
    std::string m_what;
};
