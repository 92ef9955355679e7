#!/usr/bin/env python3
# The same round trip as srt_roundtrip with the srt module (Debian's
# python3-srt), for a whole-process comparison:  srt_roundtrip.py IN OUT
import sys

import srt

with open(sys.argv[1], encoding="utf-8-sig") as source:
    cues = list(srt.parse(source.read()))
with open(sys.argv[2], "w", encoding="utf-8") as target:
    target.write(srt.compose(cues, reindex=False))
