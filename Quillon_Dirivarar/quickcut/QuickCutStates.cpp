// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcut/QuickCutStates.h"

// Gives the signed seconds of a playhead step, negative for the backward ones, and tells which
// steps go backward; a value outside the enum moves nothing.
double positionStepSeconds(PositionStep step) {
    switch (step) {
    case PositionStep::forwardShort:
        return 0.1;
    case PositionStep::forwardLong:
        return 5;
    case PositionStep::backwardShort:
        return -0.1;
    case PositionStep::backwardLong:
        return -5;
    }
    return 0;
}

bool isBackward(PositionStep step) {
    return step == PositionStep::backwardShort || step == PositionStep::backwardLong;
}
