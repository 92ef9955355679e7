// The common library, evaluated before every processor. Its helpers use only
// the runtime's bridges (console.log, qnLib, _http) and lodash. Everything
// shared is declared with var or function, so processors see it.

// Logs every argument on one line, objects through their toString().
function qnLog() {
    console.log(_.map(_.toArray(arguments), function (v) { return String(v); }).join(" "));
}

// Puts a text on the clipboard.
function qnCopy(text) {
    qnLib.writeClipboard(String(text));
}

// Offers a text to be saved under the proposed file name.
function qnSave(text, fileName) {
    qnLib.saveToFile(String(text), String(fileName || ""));
}

// Words that carry no meaning in a transcript, matched whole and in any case.
var qnFillerWords = ["um", "uh", "uhm", "erm", "er", "ah", "hmm", "mm"];

// The text without filler words (and the comma after one), spaces tidied.
function qnTrimFillers(text, words) {
    var list = words || qnFillerWords;
    var pattern = new RegExp("(^|[\\s,])(?:" + _.map(list, _.escapeRegExp).join("|") + ")(?=$|[\\s,.!?])[,]?", "gi");
    var out = String(text).replace(pattern, "$1");
    return out.replace(/\s{2,}/g, " ").replace(/^[\s,]+/, "").replace(/\s+([,.!?])/g, "$1").trim();
}

// The first letter of the text upper-cased.
function qnCapitalize(text) {
    var s = String(text);
    return s.length ? s.charAt(0).toUpperCase() + s.slice(1) : s;
}
