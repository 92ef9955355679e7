// Merges rows into sentences: every row's text is cut after ".", "?" and "!",
// and each sentence becomes a row of its own, timed from the rows it came from.
function processAllRows(rows, context) {
    _.forEach(rows, function (row) {
        row.mergeOnChars(".|?|!");
    });
    return rows;
}
