// Upper-cases the speaker name of every row that has one.
function processRow(row, context) {
    if (!row.speaker)
        return;
    var upper = row.speaker.toUpperCase();
    if (upper === row.speaker)
        return;
    row.speaker = upper;
    return row;
}
