// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>
#include <ostream>
#include <string>

// The one error of the kit and the application: a domain text, a numeric code
// and a description already localised for the user. Each area names its own
// errors as factories and code constants over this type, so a handler needs
// only one catch and the error reporter sees the same three facts for all.
// Thrown inside a job and caught at the boundary of each job and each user
// action, never across a thread or an event handler.
class DomainError : public std::exception {
public:
    // The domain of a bare message thrown as an error; its code is 0.
    static inline const QString kTextDomain = QStringLiteral("Quillon.StringError");

    DomainError(QString domain, qint64 code, QString localizedDescription);

    // A message that is its own description, with no domain of its own.
    static DomainError text(QString message) { return DomainError(kTextDomain, 0, std::move(message)); }

    const QString& domain() const noexcept { return m_domain; }
    qint64 code() const noexcept { return m_code; }
    // Empty when the error was made with an empty description.
    const QString& localizedDescription() const noexcept { return m_description; }
    const char* what() const noexcept override { return m_what.c_str(); }

    bool is(const QString& domain, qint64 code) const noexcept { return m_domain == domain && m_code == code; }
    bool isText() const noexcept { return m_domain == kTextDomain; }

    friend bool operator==(const DomainError& a, const DomainError& b) {
        return a.m_code == b.m_code && a.m_domain == b.m_domain && a.m_description == b.m_description;
    }

private:
    QString m_domain;
    qint64 m_code;
    QString m_description;
    std::string m_what;
};

// Readable test failures and log lines: "domain code: description".
std::ostream& operator<<(std::ostream& out, const DomainError& error);
