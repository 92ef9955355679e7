// Trims filler words ("um", "uh", ...) from every row. A row that was only
// filler is marked for a fix, not emptied silently.
function processRow(row, context) {
    var trimmed = qnTrimFillers(row.text);
    if (trimmed === row.text)
        return;
    if (trimmed.length === 0) {
        row.markNeedFix = true;
        return row;
    }
    row.text = qnCapitalize(trimmed);
    row.markChanged = true;
    return row;
}
