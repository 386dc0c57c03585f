// How long a program takes to put its window on the screen: starts the command and waits
// for the first top-level window it maps on the X display (DISPLAY), then prints the time
// in milliseconds and leaves the program running.
//   first_map COMMAND [ARGS...]      (prints "MS PID")
// The game shows its window and draws its first frame in the same turn of its loop, so the
// map is when the player first sees it.
#include <X11/Xlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: first_map COMMAND [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "first_map: no X display\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  for (;;) {
    XEvent ev;
    XNextEvent(display, &ev);
    if (ev.type == MapNotify) break;
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.1f %d\n", ms, static_cast<int>(child));
  XCloseDisplay(display);
  return 0;
}
