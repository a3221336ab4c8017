// Loaded into a Qt program on X11 (LD_PRELOAD): the first time the program puts an image on the
// screen, which is how Qt's X11 back end shows a painted window, it writes the monotonic clock's
// nanoseconds to the descriptor named by FIRST_FRAME_FD. Every call goes on to the real function.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <unistd.h>

namespace {

std::atomic<bool> told{false};

void tellFirstFrame() {
    if (told.exchange(true)) {
        return;
    }
    const char* fd = std::getenv("FIRST_FRAME_FD");
    if (fd == nullptr) {
        return;
    }
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    char line[32];
    const int length =
        std::snprintf(line, sizeof line, "%lld\n",
                      static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    if (::write(std::atoi(fd), line, static_cast<size_t>(length)) < 0) {
        std::perror("first frame");
    }
}

// The real function, from the library that holds it: Qt loads its X11 back end, and with it XCB's
// libraries, into a scope of their own, where RTLD_NEXT does not look.
template <typename Function> Function next(const char* library, const char* name) {
    void* handle = ::dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    void* real = handle != nullptr ? ::dlsym(handle, name) : ::dlsym(RTLD_NEXT, name);
    if (real == nullptr) {
        std::fprintf(stderr, "first frame: no %s in %s\n", name, library);
        std::abort();
    }
    return reinterpret_cast<Function>(real);
}

} // namespace

// The functions' own types are opaque here: their arguments pass through unchanged. Both return
// XCB's cookie, one 32-bit sequence number.
extern "C" {

struct Cookie {
    unsigned int sequence;
};

Cookie xcb_shm_put_image(void* c, uint32_t drawable, uint32_t gc, uint16_t total_width,
                         uint16_t total_height, uint16_t src_x, uint16_t src_y, uint16_t src_width,
                         uint16_t src_height, int16_t dst_x, int16_t dst_y, uint8_t depth,
                         uint8_t format, uint8_t send_event, uint32_t shmseg, uint32_t offset) {
    tellFirstFrame();
    using Real =
        Cookie (*)(void*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                   uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t);
    static const Real real = next<Real>("libxcb-shm.so.0", "xcb_shm_put_image");
    return real(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height,
                dst_x, dst_y, depth, format, send_event, shmseg, offset);
}

Cookie xcb_image_put(void* c, uint32_t draw, uint32_t gc, void* image, int16_t x, int16_t y,
                     uint8_t left_pad) {
    tellFirstFrame();
    using Real = Cookie (*)(void*, uint32_t, uint32_t, void*, int16_t, int16_t, uint8_t);
    static const Real real = next<Real>("libxcb-image.so.0", "xcb_image_put");
    return real(c, draw, gc, image, x, y, left_pad);
}
}
