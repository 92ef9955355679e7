// Merges rows into sentences: the rows' texts are cut at the end marks
// below, and every sentence becomes a row of its own, timed from the rows
// it came from.
function processAllRows(rows, context) {
    _.forEach(rows, function (row) {
        row.mergeOnChars(".|?|!");
    });
    return rows;
}
