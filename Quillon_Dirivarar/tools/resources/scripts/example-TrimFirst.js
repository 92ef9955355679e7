// Removes a filler word at the start of a row ("So, ", "Well ", "Um, ").
var fillers = ["so", "well", "um", "uh", "er"];

function processRow(row, context) {
    var match = row.text.match(/^\s*([A-Za-z]+)[,.]?\s+/);
    if (match && fillers.indexOf(match[1].toLowerCase()) >= 0) {
        var rest = row.text.substring(match[0].length);
        row.text = rest.charAt(0).toUpperCase() + rest.substring(1);
        row.markChanged = true;
    }
    return row;
}
