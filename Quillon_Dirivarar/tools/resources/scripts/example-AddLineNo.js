// Puts the row's number in front of its text: "1. Hello".
function processRow(row, context) {
    row.text = (row.idx + 1) + ". " + row.text;
    return row;
}
