// Copies the rows' texts, one per line, to the clipboard.
function processRow(row, context) {
    context.appendBuffer(row.text);
}

function processFinish(context) {
    qnLib.writeClipboard(context.buffer.join("\n"));
}
