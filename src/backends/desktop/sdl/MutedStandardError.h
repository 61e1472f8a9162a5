/*
 * Points the standard error of the whole process at `/dev/null` and puts it back on destruction.
 * Other threads are silenced as well, and nested objects must end in reverse order.
 */
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace velmora::desktop {

/// While it lives, what system libraries write on standard error is dropped.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        // The copy is what the destructor restores. If it cannot be made, nothing is redirected,
        // and -1 tells the destructor to do nothing.
        original_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (original_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

    ~MutedStandardError() {
        if (original_ < 0) return;
        dup2(original_, STDERR_FILENO);
        close(original_);
    }

private:
    int original_ = -1;
};

}  // namespace velmora::desktop
