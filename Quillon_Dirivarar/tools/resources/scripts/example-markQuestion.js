// Marks the rows that ask a question, so they stand out in the table.
function processRow(row, context) {
    if (row.text.indexOf("?") >= 0 || row.text.indexOf("？") >= 0) {
        row.markHighlight = true;
        return row;
    }
}
