#include "ui/desktop/SessionBusCheck.h"

#include "platform/Descriptor.h"
#include "platform/Numbers.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// A value of a D-Bus address with its %XX escapes resolved; nothing for a broken escape.
std::optional<std::string> unescaped(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            out.push_back(value[i]);
            continue;
        }
        if (i + 2 >= value.size() || hexDigitValue(value[i + 1]) < 0 ||
            hexDigitValue(value[i + 2]) < 0) {
            return std::nullopt;
        }
        out.push_back(
            static_cast<char>(hexDigitValue(value[i + 1]) * 16 + hexDigitValue(value[i + 2])));
        i += 2;
    }
    return out;
}

struct SocketAddress {
    sockaddr_un address{};
    socklen_t length = 0; // an abstract name is told by its length, not by a NUL
};

// The socket address of the first "unix:" entry with a path or an abstract name.
std::optional<SocketAddress> socketOf(std::string_view address) {
    while (!address.empty()) {
        const auto end = address.find(';');
        std::string_view entry = address.substr(0, end);
        address = end == std::string_view::npos ? std::string_view{} : address.substr(end + 1);
        if (!entry.starts_with("unix:")) {
            continue;
        }
        entry.remove_prefix(5);
        while (!entry.empty()) {
            const auto comma = entry.find(',');
            const std::string_view pair = entry.substr(0, comma);
            entry = comma == std::string_view::npos ? std::string_view{} : entry.substr(comma + 1);
            const bool abstract = pair.starts_with("abstract=");
            if (!abstract && !pair.starts_with("path=")) {
                continue;
            }
            const auto name = unescaped(pair.substr(pair.find('=') + 1));
            SocketAddress socket;
            socket.address.sun_family = AF_UNIX;
            const std::size_t offset = abstract ? 1 : 0;
            if (!name || name->empty() || name->size() + offset >= sizeof socket.address.sun_path) {
                return std::nullopt;
            }
            std::memcpy(socket.address.sun_path + offset, name->data(), name->size());
            socket.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                                   name->size() + (abstract ? 0 : 1));
            return socket;
        }
    }
    return std::nullopt;
}

// Waits until `fd` is ready for `events` or the deadline has passed.
bool readyBefore(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd watched{fd, events, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready > 0) {
            return true;
        }
        if (ready < 0 && errno != EINTR) {
            return false;
        }
    }
}

} // namespace

BusAnswer askSessionBus(std::string_view address, std::chrono::milliseconds patience) {
    const auto socketAddress = socketOf(address);
    if (!socketAddress) {
        return BusAnswer::unknown;
    }
    const auto deadline = Clock::now() + patience;
    const Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd.valid()) {
        return BusAnswer::unknown;
    }
    const auto* target = reinterpret_cast<const sockaddr*>(&socketAddress->address);
    if (::connect(fd.get(), target, socketAddress->length) != 0) {
        // A full queue of connections nobody takes: a daemon that has stopped answering.
        if (errno == EAGAIN) {
            return BusAnswer::silent;
        }
        if (errno != EINPROGRESS) {
            return BusAnswer::unknown;
        }
        if (!readyBefore(fd.get(), POLLOUT, deadline)) {
            return BusAnswer::silent;
        }
    }
    // The first step of every connection: a NUL byte, then a request to authenticate as this
    // user. Any answer (OK or REJECTED) is a bus that takes part.
    std::string uid = std::to_string(::getuid());
    std::string request(1, '\0');
    request += "AUTH EXTERNAL ";
    static constexpr char hex[] = "0123456789abcdef";
    for (const char digit : uid) {
        request.push_back(hex[(digit >> 4) & 0xF]);
        request.push_back(hex[digit & 0xF]);
    }
    request += "\r\n";
    if (::send(fd.get(), request.data(), request.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(request.size())) {
        return BusAnswer::unknown;
    }
    if (!readyBefore(fd.get(), POLLIN, deadline)) {
        return BusAnswer::silent;
    }
    char answer[64];
    return ::recv(fd.get(), answer, sizeof answer, 0) > 0 ? BusAnswer::answers : BusAnswer::unknown;
}
