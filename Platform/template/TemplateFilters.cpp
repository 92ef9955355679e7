// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/template/TemplateFilters.h"

namespace Template {

namespace {

// Gives the fallback both for a missing argument and for one that is not text, so a number passed
// as a separator counts as none.
QString textArgument(const Array& arguments, qsizetype at, const QString& fallback) {
    return at < arguments.size() && arguments.at(at).isText() ? arguments.at(at).text() : fallback;
}

} // namespace

std::shared_ptr<Extension> builtInFilters(const Environment& environment) {
    // The filters are built anew for each environment, because "filter" below keeps a reference to
    // the one given here. They must not be called after that environment is gone.
    auto extension = std::make_shared<Extension>();

    // The first argument when the value is absent.
    extension->registerFilter(QStringLiteral("default"), Filter([](const Value& value, const Array& arguments) {
                                  // Only absence counts here. Without an argument even an absent
                                  // value goes through as it is.
                                  if (!value.isAbsent() || arguments.isEmpty())
                                      return value;
                                  return arguments.first();
                              }));
    // The first character in upper case, the rest as it is.
    extension->registerFilter(QStringLiteral("capitalize"), Filter([](const Value& value, const Array&) {
                                  if (!value.isText() || value.text().isEmpty())
                                      return value;
                                  // The first grapheme may take several QChars, and its upper case
                                  // may have another length. The rest is therefore cut by the size
                                  // of the original piece: "ßa" gives "SSa".
                                  const QStringList pieces = graphemes(value.text());
                                  return Value(pieces.first().toUpper() + value.text().mid(pieces.first().size()));
                              }));
    extension->registerFilter(QStringLiteral("uppercase"), Filter([](const Value& value, const Array&) {
                                  return value.isText() ? Value(value.text().toUpper()) : value;
                              }));
    extension->registerFilter(QStringLiteral("lowercase"), Filter([](const Value& value, const Array&) {
                                  return value.isText() ? Value(value.text().toLower()) : value;
                              }));
    // An array's items printed and joined by the argument (nothing between them
    // without one).
    extension->registerFilter(QStringLiteral("join"), Filter([](const Value& value, const Array& arguments) {
                                  const Array* items = value.array();
                                  // Anything but an array passes through unchanged instead of
                                  // failing.
                                  if (!items)
                                      return value;
                                  const QString separator = textArgument(arguments, 0, QString());
                                  QString joined;
                                  for (qsizetype i = 0; i < items->size(); ++i) {
                                      if (i > 0)
                                          joined += separator;
                                      // Each item is appended straight to the result. An empty
                                      // array gives an empty text, and a single item is printed
                                      // without a separator.
                                      items->at(i).printTo(joined);
                                  }
                                  return Value(joined);
                              }));
    // A text cut at each occurrence of the argument (a space without one).
    extension->registerFilter(QStringLiteral("split"), Filter([](const Value& value, const Array& arguments) {
                                  if (!value.isText())
                                      return value;
                                  const QString separator = textArgument(arguments, 0, QStringLiteral(" "));
                                  Array parts;
                                  // An empty separator cuts between graphemes. QString::split
                                  // would cut between QChars here and add an empty part at both
                                  // ends.
                                  if (separator.isEmpty()) {
                                      for (const QString& piece : graphemes(value.text()))
                                          parts.append(piece);
                                  } else {
                                      // Separators next to each other give empty parts: "a,,b"
                                      // split at "," has three parts, the middle one empty.
                                      for (const QString& part : value.text().split(separator))
                                          parts.append(part);
                                  }
                                  return Value(parts);
                              }));
    // indent:width,text,first: every line but the first (and the first too when
    // the third argument is true) gets width copies of the text (4 spaces
    // without arguments); empty lines stay empty.
    extension->registerFilter(QStringLiteral("indent"), Filter([](const Value& value, const Array& arguments) {
                                  if (!value.isText())
                                      return value;
                                  // A width that is missing or not an integer counts as 4.
                                  const qint64 width =
                                      arguments.size() > 0 && arguments.at(0).isInt() ? arguments.at(0).toInt() : 4;
                                  const QString unit = textArgument(arguments, 1, QStringLiteral(" "));
                                  const bool first = arguments.size() > 2 && arguments.at(2).toBool();
                                  // The clamp bounds the memory a template can ask for: a width of
                                  // -3 gives no prefix, 1000 gives 256 copies of the unit.
                                  const QString prefix = unit.repeated(qsizetype(std::clamp<qint64>(width, 0, 256)));
                                  QStringList lines = value.text().split(u'\n');
                                  // With a width of 2, the lines "a", "" and "b" become "a", ""
                                  // and "  b": the first is skipped and the empty one gets no
                                  // trailing spaces.
                                  for (qsizetype i = first ? 0 : 1; i < lines.size(); ++i)
                                      if (!lines.at(i).isEmpty())
                                          lines[i].prepend(prefix);
                                  return Value(lines.join(u'\n'));
                              }));
    // filter:"name",arguments...: the named filter applied with the rest of
    // the arguments.
    extension->registerFilter(
        QStringLiteral("filter"),
        ContextFilter([&environment](const Value& value, const Array& arguments, Context& context) {
            if (arguments.isEmpty() || !arguments.first().isText())
                throw Error(QStringLiteral("'filter' needs the name of a filter, example: filter:\"uppercase\""));
            const QString name = arguments.first().text();
            // The search runs at each call, so filters that extensions added after the built-ins
            // are found too. "filter" itself is refused, which keeps this filter from calling
            // itself.
            const Environment::FilterEntry* entry = name == u"filter" ? nullptr : environment.filter(name);
            if (!entry)
                throw Error(QStringLiteral("Unknown filter '%1'.").arg(name));
            const Array rest = arguments.mid(1);
            // An entry holds one of the two functions, depending on which overload registered it.
            // The arguments are passed on without the name, so the named filter counts its own
            // from 0.
            return entry->withContext ? entry->withContext(value, rest, context) : entry->plain(value, rest);
        }));
    return extension;
}

} // namespace Template
