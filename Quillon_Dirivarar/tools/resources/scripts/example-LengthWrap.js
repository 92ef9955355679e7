// Wraps long rows: a row longer than maxLength characters is cut at the
// last space before that length, and the rest goes on a second line.
var maxLength = 42;

function processRow(row, context) {
    var text = row.text;
    if (text.length <= maxLength || text.indexOf("\n") >= 0)
        return row;
    var cut = text.lastIndexOf(" ", maxLength);
    if (cut <= 0)
        return row;
    row.text = text.substring(0, cut) + "\n" + text.substring(cut + 1);
    row.markChanged = true;
    return row;
}
