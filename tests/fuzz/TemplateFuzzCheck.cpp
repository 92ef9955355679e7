// SPDX-License-Identifier: GPL-3.0-or-later
#include "TemplateFuzzCheck.h"

#include "platform/template/TemplateEngine.h"

#include <QTimeZone>

namespace TemplateFuzz {

namespace {

// Renders fuzz input as a template against one fixed set of values and judges only how the render
// ends. The context is built once and shared by every call to check, while each call makes its own
// environment, so no setting carries over between inputs.
Template::Dict fuzzContext() {
    using namespace Template;
    Dict row;
    row.emplace(QStringLiteral("text"), QStringLiteral("Hello, world"));
    row.emplace(QStringLiteral("t0"), 1500);
    row.emplace(QStringLiteral("speaker"), QStringLiteral("Ann"));
    Dict context;
    context.emplace(QStringLiteral("subtitles"), Array{row, row});
    context.emplace(QStringLiteral("st"), row);
    context.emplace(QStringLiteral("speakers"), Array{QStringLiteral("Ann"), QStringLiteral("Bob")});
    context.emplace(QStringLiteral("empty"), Array{});
    // Five UTF-16 units but four code points and three visible characters, so the ways of counting
    // length disagree.
    context.emplace(QStringLiteral("name"), QStringLiteral("e\u0301\U0001F600x"));
    context.emplace(QStringLiteral("n"), 3);
    context.emplace(QStringLiteral("ratio"), 16.0 / 9.0);
    context.emplace(QStringLiteral("flag"), true);
    context.emplace(QStringLiteral("when"), QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), QTimeZone::utc()));
    return context;
}

} // namespace

std::optional<std::string> check(const QByteArray& bytes) {
    static const Template::Dict context = fuzzContext();
    Template::Environment environment;
    environment.setStepLimit(20000);
    const QString text = QString::fromUtf8(bytes);
    try {
        environment.render(text, context);
    } catch (const Template::Error& error) {
        if (error.reason().isEmpty())
            return "an error without a reason";
        // An empty text still has one line, and "a\nb" has two. The column is checked only from
        // below.
        const int lines = int(text.count(u'\n')) + 1;
        if (error.line() < 1 || error.line() > lines || error.column() < 1)
            return std::string("an error outside the text: ") + error.what();
    }
    return std::nullopt;
}

} // namespace TemplateFuzz
