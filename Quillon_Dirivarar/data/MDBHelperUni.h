// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RMediaFormat.h"

#include <QString>

#include <optional>

// The stored media formats of web projects.
namespace MDBHelperUni {

// The first format stored for the project under the download source's format
// identifier, whatever its state.
std::optional<RMediaFormat> mediaFormat(const QString& projectId, const QString& downId);

} // namespace MDBHelperUni
