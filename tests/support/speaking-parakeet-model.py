#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a Parakeet test model that hears something: whisper.cpp's generator
# of the weightless test model, with a joint network that gives the token "a"
# and a step of one frame for every frame of audio, so that a run of it makes
# text (a letter every 80 ms) and so rows, whatever the sound.
#   speaking-parakeet-model.py <generator.py> <output>
import importlib.util
import sys

import numpy as np

generator_path, output = sys.argv[1], sys.argv[2]
spec = importlib.util.spec_from_file_location("parakeet_test_model", generator_path)
generator = importlib.util.module_from_spec(spec)
spec.loader.exec_module(generator)

written = generator.write_tensor


def write_tensor(fout, name, data):
    if name == "joint.joint_net.2.weight":
        data = np.zeros(data.shape, dtype=np.float32)
    elif name == "joint.joint_net.2.bias":
        # The logits: the tokens (the blank last of them), then the durations.
        data = np.full(data.shape, -5.0, dtype=np.float32)
        data[3] = 5.0  # "a"
        data[-1] = 5.0  # the second duration, one frame
    written(fout, name, data)


generator.write_tensor = write_tensor
generator.generate(output)
