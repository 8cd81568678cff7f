// Waits until text is on the X screen and prints the wall-clock time it first was, for
// bench/peers.sh, which measures every editor the same way with it.
//
//   bench_text_on_screen TIMEOUT_SECONDS
//
// Every 5 ms it reads the middle of the screen (the middle two fifths across and down, where a
// maximised editor's text area is, below its menus and tool bars and above its status line)
// and counts its light and its dark pixels. Text is on screen once at least a quarter of the
// region is light (a page's background) and at least one pixel in 400 is dark (the strokes of
// its letters): the screen's black background alone, a grey empty window area or a splash
// window have not the light area, and an empty white page has no dark strokes; a read with a
// dark run of 64 pixels or more across (a window not yet drawn, which is black) shows no text,
// and text counts once two reads in a row show it. Prints the seconds since the epoch
// (CLOCK_REALTIME, as `date +%s.%N`) of the first of those two reads; exits with 1 when none
// showed text within the time allowed.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int LongestStroke = 64;

double now() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

bool showsText(XImage* image) {
    long light = 0;
    long dark = 0;
    for (int y = 0; y < image->height; ++y) {
        int run = 0;
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const unsigned long r = (pixel >> 16) & 0xFF;
            const unsigned long g = (pixel >> 8) & 0xFF;
            const unsigned long b = pixel & 0xFF;
            const unsigned long luma = (299 * r + 587 * g + 114 * b) / 1000;
            if (luma >= 200) ++light;
            run = luma < 110 ? run + 1 : 0;
            if (run > 0) ++dark;
            // Letters make short dark strokes; a long dark run is a part of a window that is
            // not drawn yet (a new window is black until it paints).
            if (run >= LongestStroke) return false;
        }
    }
    const long all = static_cast<long>(image->width) * image->height;
    return light * 4 >= all && dark * 400 >= all;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TIMEOUT_SECONDS\n", argv[0]);
        return 2;
    }
    const double deadline = now() + std::atof(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen);
    const int height = DisplayHeight(display, screen);
    const Window root = RootWindow(display, screen);
    const timespec pause{0, 5'000'000};
    double first = 0;
    while (now() < deadline) {
        const double taken = now();
        XImage* image = XGetImage(display, root, width * 3 / 10, height * 3 / 10,
                                  static_cast<unsigned>(width * 2 / 5),
                                  static_cast<unsigned>(height * 2 / 5), AllPlanes, ZPixmap);
        if (image != nullptr) {
            const bool text = showsText(image);
            XDestroyImage(image);
            // Text counts once two reads in a row show it: a window in the middle of being
            // drawn is not taken for it.
            if (text && first > 0) {
                std::printf("%.3f\n", first);
                XCloseDisplay(display);
                return 0;
            }
            first = text ? taken : 0;
        }
        nanosleep(&pause, nullptr);
    }
    XCloseDisplay(display);
    return 1;
}
