#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The kit's general error: it carries a message, which is its whole description.
class AppError : public std::exception {
public:
    explicit AppError(QString message) : m_message(std::move(message)), m_what(m_message.toUtf8()) {}

    const QString& message() const noexcept { return m_message; }
    const QString& localizedDescription() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};
