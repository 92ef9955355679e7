#pragma once

#include <QString>

// The application's own interface texts, looked up by key in the interface
// language. A key the installed translations lack reads as its English text,
// and a key nobody wrote a text for reads as itself.
namespace AppText {

QString text(const char* key);

} // namespace AppText
