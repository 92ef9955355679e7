// Replaces words or signs everywhere: each pair is what to find and what to
// put instead.
var replacements = [
    ["gonna", "going to"],
    ["wanna", "want to"],
    ["...", "…"],
];

function processRow(row, context) {
    var text = row.text;
    _.forEach(replacements, function (pair) {
        text = text.split(pair[0]).join(pair[1]);
    });
    if (text !== row.text) {
        row.text = text;
        row.markChanged = true;
    }
    return row;
}
