#include "media/views/MediaAlerts.h"

#include "shared/MErr.h"
#include "velkkit/DomainError.h"

namespace MediaAlerts {

void showError(const DomainError& error) {
    MErr::report(error.localizedDescription(), std::nullopt, true);
}

} // namespace MediaAlerts
