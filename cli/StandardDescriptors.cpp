// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/StandardDescriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

TStandardDescriptors ClaimStandardDescriptors() {
    TStandardDescriptors Found;
    for (int Fd = 0; Fd < 3; ++Fd) {
        if (::fcntl(Fd, F_GETFD) != -1 || errno != EBADF) continue;
        Found.Closed[Fd] = true;
        // The lowest free number: Fd itself, as the lower ones are open by now.
        const int StandIn = ::open("/", O_RDONLY | O_DIRECTORY);
        if (StandIn >= 0 && StandIn != Fd) {
            ::dup2(StandIn, Fd);
            ::close(StandIn);
        }
    }
    return Found;
}
