// Splits rows that hold several sentences into one row per sentence; the
// row's time is shared out by the sentences' lengths.
function processRow(row, context) {
    var sentences = _.filter(row.sentences, function (s) { return s.trim().length > 0; });
    if (sentences.length < 2)
        return row;
    var total = _.sumBy(sentences, function (s) { return s.length; });
    var start = row.t0;
    var span = row.t1 - row.t0;
    var result = [];
    _.forEach(sentences, function (sentence, i) {
        var piece = i === 0 ? row : row.clone();
        var length = Math.round(span * sentence.length / total);
        piece.text = sentence.trim();
        piece.t0 = start;
        piece.t1 = i === sentences.length - 1 ? row.t1 : start + length;
        start = piece.t1;
        result.push(piece);
    });
    return result;
}
