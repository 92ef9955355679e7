// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <optional>
#include <string>

// What the template engine promises for any text whatever, shared by the fuzz
// test that runs with the other tests and by the standing fuzz target.
namespace TemplateFuzz {

// Parses the bytes (as UTF-8) as a template and renders it over a fixed
// context of every kind of value, with a bound on the render's steps. The
// outcome must be a text or an error with a reason and a place inside the
// text. Returns the broken promise, or none.
std::optional<std::string> check(const QByteArray& bytes);

} // namespace TemplateFuzz
