#pragma once
#include <functional>

// Runs `work` on a thread of its own while the calling thread calls `tell`
// about every `everyMs` milliseconds until the work is done, and returns
// what the work returned. A long step that needs no window (joining a
// book's parts, putting its file in place, releasing its pages) so leaves
// the calling thread free to keep the windows painted and to say what is
// being done. Without `tell` the work runs on the calling thread. The work
// must not throw and must not touch what `tell` touches.
bool RunBeside(const std::function<bool()>& work, const std::function<void()>& tell, int everyMs = 40);
