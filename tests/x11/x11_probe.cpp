// x11_probe: what the x11 tests ask of the X server beyond xdotool.
//   x11_probe modes WxH@HZ ...   offers these modes on the first output, the first one in use
//   x11_probe mode               the mode in use, as WxH@HZ
//   x11_probe window ID          the window's inside on the screen and the window manager's frame
//                                round it, as "X Y W H TOP LEFT BOTTOM RIGHT"
//   x11_probe pixel X Y ...      the colour on the screen at each (X, Y), as "R G B" (one line each)
//   x11_probe digest             a hash of the whole screen's pixels, to tell when it holds still
//   x11_probe shot FILE          the whole screen as a binary PPM
//   x11_probe cover MS           lays a window over the whole screen for MS milliseconds, so
//                                that what lay under it must be drawn again (expose)
//   x11_probe has EXTENSION      exit status 0 when the X server has the extension (GLX, ...)
//   x11_probe clicks ID X Y N    N left clicks at (X, Y) of the window, all sent at once, so that
//                                they wait together for the game to take them
//   x11_probe gone ID            says "watching" once it watches the window, then, when the window
//                                is destroyed, the clock's reading in milliseconds (CLOCK_REALTIME,
//                                as date +%s%3N prints it); fails after 10 s
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <poll.h>
#include <unistd.h>

#include <ctime>

namespace {

int fail(const char* what)
{
    std::fprintf(stderr, "x11_probe: %s\n", what);
    return 1;
}

// A mode's refresh rate as the X server's clients compute it.
double refresh_of(const XRRModeInfo& m)
{
    return m.hTotal && m.vTotal ? static_cast<double>(m.dotClock) / (static_cast<double>(m.hTotal) * m.vTotal) : 0;
}

int add_modes(Display* d, Window root, int count, char** specs)
{
    // The modes must outlive this client, or the server drops them when it disconnects.
    XSetCloseDownMode(d, RetainPermanent);
    XRRScreenResources* res = XRRGetScreenResources(d, root);
    if (!res || res->noutput < 1 || res->ncrtc < 1)
        return fail("no output to add modes to");
    RROutput output = res->outputs[0];
    for (int i = 0; i < count; ++i) {
        unsigned w = 0, h = 0, hz = 0;
        if (std::sscanf(specs[i], "%ux%u@%u", &w, &h, &hz) != 3 || !w || !h || !hz)
            return fail("a mode is WxH@HZ");
        XRRModeInfo m{};
        std::string name = std::to_string(w) + "x" + std::to_string(h) + "_" + std::to_string(hz);
        m.width = w;
        m.height = h;
        m.hSyncStart = w + 16;
        m.hSyncEnd = w + 96;
        m.hTotal = w + 160;
        m.vSyncStart = h + 3;
        m.vSyncEnd = h + 6;
        m.vTotal = h + 30;
        m.dotClock = static_cast<unsigned long>(hz) * m.hTotal * m.vTotal;
        m.name = name.data();
        m.nameLength = static_cast<unsigned>(name.size());
        RRMode mode = XRRCreateMode(d, root, &m);
        XRRAddOutputMode(d, output, mode);
        if (i == 0 && XRRSetCrtcConfig(d, res, res->crtcs[0], CurrentTime, 0, 0, mode, RR_Rotate_0, &output, 1) != 0)
            return fail("the first mode could not be set");
    }
    XSync(d, False);
    XRRFreeScreenResources(res);
    return 0;
}

int print_mode(Display* d, Window root)
{
    XRRScreenResources* res = XRRGetScreenResourcesCurrent(d, root);
    if (!res || res->ncrtc < 1)
        return fail("no screen resources");
    XRRCrtcInfo* crtc = XRRGetCrtcInfo(d, res, res->crtcs[0]);
    for (int i = 0; crtc && i < res->nmode; ++i)
        if (res->modes[i].id == crtc->mode) {
            std::printf("%ux%u@%ld\n", res->modes[i].width, res->modes[i].height,
                        std::lround(refresh_of(res->modes[i])));
            return 0;
        }
    return fail("no mode in use");
}

int print_window(Display* d, Window root, Window w)
{
    XWindowAttributes a;
    Window child;
    int x = 0, y = 0;
    if (!XGetWindowAttributes(d, w, &a) || !XTranslateCoordinates(d, w, root, 0, 0, &x, &y, &child))
        return fail("no such window");
    long frame[4] = {0, 0, 0, 0};  // left, right, top, bottom, as the window manager sets them
    Atom type;
    int format;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    if (XGetWindowProperty(d, w, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data && count == 4)
        for (int i = 0; i < 4; ++i)
            frame[i] = reinterpret_cast<long*>(data)[i];
    if (data)
        XFree(data);
    std::printf("%d %d %d %d %ld %ld %ld %ld\n", x, y, a.width, a.height, frame[2], frame[0], frame[3], frame[1]);
    return 0;
}

void rgb_of(XImage* img, int x, int y, int& r, int& g, int& b)
{
    const unsigned long p = XGetPixel(img, x, y);
    auto channel = [p](unsigned long mask) {
        int shift = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        return mask ? static_cast<int>(((p >> shift) & mask) * 255 / mask) : 0;
    };
    r = channel(img->red_mask);
    g = channel(img->green_mask);
    b = channel(img->blue_mask);
}

int print_pixel(Display* d, Window root, int x, int y)
{
    XImage* img = XGetImage(d, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!img)
        return fail("the screen cannot be read there");
    int r, g, b;
    rgb_of(img, 0, 0, r, g, b);
    std::printf("%d %d %d\n", r, g, b);
    XDestroyImage(img);
    return 0;
}

int print_digest(Display* d, Window root)
{
    XWindowAttributes a;
    XGetWindowAttributes(d, root, &a);
    XImage* img = XGetImage(d, root, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!img)
        return fail("the screen cannot be read");
    unsigned long long hash = 1469598103934665603ull;  // FNV-1a
    const int row_bytes = a.width * img->bits_per_pixel / 8;
    for (int y = 0; y < a.height; ++y) {
        const unsigned char* row = reinterpret_cast<const unsigned char*>(img->data) + y * img->bytes_per_line;
        for (int i = 0; i < row_bytes; ++i)
            hash = (hash ^ row[i]) * 1099511628211ull;
    }
    std::printf("%016llx\n", hash);
    XDestroyImage(img);
    return 0;
}

int write_shot(Display* d, Window root, const char* path)
{
    XWindowAttributes a;
    XGetWindowAttributes(d, root, &a);
    XImage* img = XGetImage(d, root, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    std::FILE* f = img ? std::fopen(path, "wb") : nullptr;
    if (!f)
        return fail("no shot");
    std::fprintf(f, "P6\n%d %d\n255\n", a.width, a.height);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            int r, g, b;
            rgb_of(img, x, y, r, g, b);
            const unsigned char px[3] = {static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                                         static_cast<unsigned char>(b)};
            std::fwrite(px, 1, 3, f);
        }
    std::fclose(f);
    XDestroyImage(img);
    return 0;
}

int cover_screen(Display* d, Window root, int ms)
{
    XWindowAttributes a;
    XGetWindowAttributes(d, root, &a);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;  // not placed nor framed by the window manager
    attributes.background_pixel = WhitePixel(d, DefaultScreen(d));
    const Window w = XCreateWindow(d, root, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), 0,
                                   CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel,
                                   &attributes);
    XMapRaised(d, w);
    XSync(d, False);
    usleep(static_cast<useconds_t>(ms) * 1000);
    XDestroyWindow(d, w);
    XSync(d, False);
    return 0;
}

int send_clicks(Display* d, Window w, int x, int y, int count)
{
    for (int k = 0; k < count; ++k)
        for (const int type : {ButtonPress, ButtonRelease}) {
            XEvent e{};
            e.xbutton.type = type;
            e.xbutton.display = d;
            e.xbutton.window = w;
            e.xbutton.root = DefaultRootWindow(d);
            e.xbutton.x = x;
            e.xbutton.y = y;
            e.xbutton.button = Button1;
            e.xbutton.same_screen = True;
            e.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
            XSendEvent(d, w, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &e);
        }
    XSync(d, False);
    return 0;
}

int watch_until_gone(Display* d, Window w)
{
    XSelectInput(d, w, StructureNotifyMask);
    XSync(d, False);
    std::printf("watching\n");
    std::fflush(stdout);
    const int fd = ConnectionNumber(d);
    for (int waited = 0; waited < 10000;) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == DestroyNotify && e.xdestroywindow.window == w) {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000);
                return 0;
            }
        }
        pollfd ready{fd, POLLIN, 0};
        poll(&ready, 1, 10);
        waited += 10;
    }
    return fail("the window is still there");
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string cmd = argc > 1 ? argv[1] : "";
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return fail("no X display");
    const Window root = DefaultRootWindow(d);
    int status = 2;
    if (cmd == "modes" && argc > 2)
        status = add_modes(d, root, argc - 2, argv + 2);
    else if (cmd == "mode")
        status = print_mode(d, root);
    else if (cmd == "window" && argc == 3)
        status = print_window(d, root, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
    else if (cmd == "pixel" && argc >= 4 && argc % 2 == 0)
        for (int i = 2; i < argc && status != 1; i += 2)
            status = print_pixel(d, root, std::atoi(argv[i]), std::atoi(argv[i + 1]));
    else if (cmd == "digest")
        status = print_digest(d, root);
    else if (cmd == "shot" && argc == 3)
        status = write_shot(d, root, argv[2]);
    else if (cmd == "cover" && argc == 3)
        status = cover_screen(d, root, std::atoi(argv[2]));
    else if (cmd == "has" && argc == 3) {
        int opcode = 0, event = 0, error = 0;
        status = XQueryExtension(d, argv[2], &opcode, &event, &error) ? 0 : 1;
    } else if (cmd == "clicks" && argc == 6)
        status = send_clicks(d, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)), std::atoi(argv[3]),
                             std::atoi(argv[4]), std::atoi(argv[5]));
    else if (cmd == "gone" && argc == 3)
        status = watch_until_gone(d, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
    else
        std::fprintf(
            stderr,
            "usage: x11_probe modes WxH@HZ ... | mode | window ID | pixel X Y ... | digest | shot FILE | cover MS | "
            "has EXTENSION | clicks ID X Y N | gone ID\n");
    XCloseDisplay(d);
    return status;
}
