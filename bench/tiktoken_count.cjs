// SPDX-License-Identifier: GPL-3.0-or-later
// The tiktoken package's own cl100k_base encoder counting the tokens of one
// text file: node tiktoken_count.cjs <package folder> <file> [rounds].
// One warm-up encode, then each round timed alone; prints the count and the
// median milliseconds of a round as JSON.
const path = require("path");
const fs = require("fs");
const { get_encoding } = require(path.join(process.argv[2], "tiktoken.cjs"));
const text = fs.readFileSync(process.argv[3], "utf8");
const rounds = Number(process.argv[4] || 5);
const encoder = get_encoding("cl100k_base");
let count = encoder.encode_ordinary(text).length;
const times = [];
for (let i = 0; i < rounds; ++i) {
    const start = process.hrtime.bigint();
    count = encoder.encode_ordinary(text).length;
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
}
times.sort((a, b) => a - b);
encoder.free();
console.log(JSON.stringify({ count, ms: times[Math.floor(times.length / 2)] }));
