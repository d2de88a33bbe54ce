// Whether the device has a network to reach the services through, asked without opening a socket.
#pragma once

namespace zx {

/// True when a network interface other than loopback is up (read from the system's interface
/// list, so asking opens no connection).
bool networkReachable();

}  // namespace zx
