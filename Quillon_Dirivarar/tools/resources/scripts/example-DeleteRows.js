// Deletes rows that only describe a sound: "[music]", "(applause)", "♪ ... ♪".
function processRow(row, context) {
    var text = row.text.trim();
    if (/^[\[(].*[\])]$/.test(text) || /^♪.*♪$/.test(text)) {
        row.markDeleted = true;
        context.num1 = context.num1 + 1;
    }
    return row;
}

function processFinish(context) {
    console.log("rows deleted: " + context.num1);
}
