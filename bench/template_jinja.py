#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The yardstick of bench_template: renders the template file over the rows of
# the JSON file with jinja2, once for each line read from stdin, and answers
# each with the nanoseconds the render took (a new environment, the template
# compiled, the text rendered). "write PATH" writes one render to PATH instead.
import json
import sys
import time

import jinja2


def hms(ms):
    return "%02d:%02d:%02d" % (ms // 3600000, ms // 60000 % 60, ms // 1000 % 60)


def millis(ms):
    return "%03d" % (ms % 1000)


def render(text, rows):
    environment = jinja2.Environment(loader=None, autoescape=False, keep_trailing_newline=True)
    environment.filters["hms"] = hms
    environment.filters["millis"] = millis
    return environment.from_string(text).render(subtitles=rows)


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        text = f.read()
    with open(sys.argv[2], encoding="utf-8") as f:
        rows = json.load(f)
    print("ready", flush=True)
    for line in sys.stdin:
        line = line.strip()
        if line.startswith("write "):
            with open(line[6:], "w", encoding="utf-8") as f:
                f.write(render(text, rows))
            print("written", flush=True)
            continue
        start = time.perf_counter_ns()
        output = render(text, rows)
        print(time.perf_counter_ns() - start, len(output), flush=True)


main()
