// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/MViewModel.h"

void MViewModel::setTextFieldFocused(bool focused) {
    emit objectWillChange();
    emit isTextFieldFocusedChanged(focused);
    m_isTextFieldFocused = focused;
}
