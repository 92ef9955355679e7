// Starts every row with a capital letter.
function processRow(row, context) {
    var text = row.text;
    var first = text.search(/\S/);
    if (first < 0)
        return row;
    row.text = text.substring(0, first) + text.charAt(first).toUpperCase() + text.substring(first + 1);
    return row;
}
