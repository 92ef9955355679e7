// Saves the rows with their times as a text file; a save panel asks where.
function processRow(row, context) {
    context.appendBuffer(row.timeRange() + "  " + row.text);
}

function processFinish(context) {
    qnLib.saveToFile(context.buffer.join("\n"), context.projectName + ".txt");
}
