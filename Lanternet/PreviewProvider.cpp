// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreviewProvider.h"

#include <QFile>
#include <QStringDecoder>

std::variant<PreviewProvider::Reply, PreviewProvider::Failure>
PreviewProvider::providePreview(const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{Failure::Kind::read, QStringLiteral("cannot read %1: %2").arg(filePath, file.errorString())};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Failure{Failure::Kind::read, QStringLiteral("cannot read %1: %2").arg(filePath, file.errorString())};

    // Strict UTF-8: no other encoding is tried, and a byte sequence that is not
    // UTF-8 fails the preview rather than showing replacement characters.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return Failure{Failure::Kind::decoding, QStringLiteral("%1 is not valid UTF-8 text").arg(filePath)};
    return Reply{std::move(bytes), std::move(text)};
}
