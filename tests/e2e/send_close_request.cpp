// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

// Asks the top-level window with the given title to close, the way a window manager does when its
// close button is clicked: a WM_DELETE_WINDOW message. (Tests run without a window manager.)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <iostream>

namespace
{

Window findWindow(Display* display, Window parent, const char* title)
{
    Window root = 0;
    Window ignored = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &ignored, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int index = 0; index < count && !found; ++index)
    {
        char* name = nullptr;
        if (XFetchName(display, children[index], &name) && name)
        {
            if (std::strcmp(name, title) == 0)
                found = children[index];
            XFree(name);
        }
        if (!found)
            found = findWindow(display, children[index], title);
    }
    if (children)
        XFree(children);
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: send_close_request TITLE\n";
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        std::cerr << "no display\n";
        return 2;
    }
    const Window window = findWindow(display, DefaultRootWindow(display), argv[1]);
    if (!window)
    {
        std::cerr << "no window titled " << argv[1] << "\n";
        XCloseDisplay(display);
        return 1;
    }

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return 0;
}
