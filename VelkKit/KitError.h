#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The kit's error value: a domain, a numeric code and a description, which is
// all it tells the user (no failure reason, recovery suggestion or underlying
// error). An empty description gives an empty localizedDescription().
class KitError : public std::exception {
public:
    KitError(QString domain, qint64 code, QString description);

    const QString& domain() const noexcept { return m_domain; }
    qint64 code() const noexcept { return m_code; }
    const QString& localizedDescription() const noexcept { return m_description; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_domain;
    qint64 m_code;
    QString m_description;
    QByteArray m_what;
};

// A text thrown as an error: `throw TextError(message)`. Its description is the text itself.
class TextError : public std::exception {
public:
    explicit TextError(QString text);

    const QString& text() const noexcept { return m_text; }
    const QString& localizedDescription() const noexcept { return m_text; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_text;
    QByteArray m_what;
};
