// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class CancelCallback;

// The cancel flag of one piece of work, shared by every copy: whoever holds a
// copy may cancel, the work reads the flag where it can stop. Cancelling is
// final. A wait that cannot look at the flag (a child process, a condition
// variable) registers a callback that ends it: the callback runs once, on the
// cancelling thread.
class CancelToken {
public:
    // A new token, not cancelled.
    CancelToken();

    // Sets the flag and runs every registered callback; later calls do nothing.
    void cancel() const;
    bool isCancelled() const noexcept;

    // Runs the callback when the token is cancelled; at once, on this thread,
    // when it already is. The callback runs under the token's lock: it must be
    // short and must not use this token. Dropping the returned registration
    // removes the callback, and waits for it when it is running on another
    // thread at that moment, so what the callback uses may go right after.
    [[nodiscard]] CancelCallback onCancel(std::function<void()> callback) const;

private:
    friend class CancelCallback;
    struct State;
    std::shared_ptr<State> m_state;
};

// One callback registered on a token; removes it when dropped.
class CancelCallback {
public:
    CancelCallback() = default;
    CancelCallback(CancelCallback&& other) noexcept;
    CancelCallback& operator=(CancelCallback&& other) noexcept;
    CancelCallback(const CancelCallback&) = delete;
    CancelCallback& operator=(const CancelCallback&) = delete;
    ~CancelCallback();

    void reset();

private:
    friend class CancelToken;
    CancelCallback(std::shared_ptr<CancelToken::State> state, std::uint64_t id);

    std::shared_ptr<CancelToken::State> m_state;
    std::uint64_t m_id = 0;
};
