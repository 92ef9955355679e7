// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// While one lives, every request Qt Network makes to a host outside this
// machine goes to a proxy that refuses it, so a client test that strays to the
// network fails with a proxy error instead of reaching out. Requests to
// localhost and loopback addresses go direct. Make it after the
// NetworkAccess under test: that switches Qt to the desktop's proxies.
class OutsideRequestGuard {
public:
    OutsideRequestGuard();
    ~OutsideRequestGuard();
    OutsideRequestGuard(const OutsideRequestGuard&) = delete;
    OutsideRequestGuard& operator=(const OutsideRequestGuard&) = delete;
};
