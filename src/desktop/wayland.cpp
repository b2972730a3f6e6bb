// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/wayland.h"

#include <QByteArray>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace wayland {

bool compositorListens(const QByteArray &path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // A path filling sun_path would leave no terminating zero after the copy, so it is refused
    // rather than cut short.
    if (size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Only whether connect succeeds counts; nothing is exchanged with the compositor before
    // closing.
    const bool reached =
        fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return reached;
}

} // namespace wayland
