/*
 * Keeps one program-wide list of caption windows, unique by form name; each name is looked up
 * before it is added.
 */
#include "core/windows/CaptionWindows.h"

#include <algorithm>

namespace {

// A local static is built on first use, so registration works however early it is called.
std::vector<CaptionWindow>& registered() {
    static std::vector<CaptionWindow> windows;
    return windows;
}

}  // namespace

void RegisterCaptionWindows(const std::vector<CaptionWindow>& windows) {
    std::vector<CaptionWindow>& list = registered();
    for (const CaptionWindow& window : windows) {
        const auto same = std::find_if(list.begin(), list.end(),
                                       [&](const CaptionWindow& w) { return w.FormName == window.FormName; });
        if (same != list.end())
            *same = window;
        else
            list.push_back(window);
    }
}

const std::vector<CaptionWindow>& CaptionWindows() { return registered(); }
