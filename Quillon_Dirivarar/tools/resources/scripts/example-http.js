// Translates every row through another language model service that speaks
// the common chat-completions format. Change the address, the model and the
// key to those of your service first: the values below are placeholders and
// reach no service.
var address = "https://llm.example.invalid/v1/chat/completions";
var model = "your-model";
var key = "YOUR-API-KEY";

function processRow(row, context) {
    if (key === "YOUR-API-KEY") {
        console.log("Set the address, model and key of your service first.");
        return;
    }
    _http.header("Authorization", "Bearer " + key);
    var answer = _http.post(address, {
        model: model,
        messages: [
            { role: "system", content: "Translate the user's text into English. Answer with the translation only." },
            { role: "user", content: row.text },
        ],
    });
    var choice = answer.choices && answer.choices[0];
    if (choice && choice.message && choice.message.content) {
        row.text1 = choice.message.content.trim();
        return row;
    }
    console.log("no answer for row " + (row.idx + 1));
}
