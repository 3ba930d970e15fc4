#include "platform/SteadyHeap.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Platform {

namespace {

std::mutex scopesMutex;
int scopes = 0;        // under scopesMutex
bool steadyNow = false;  // under scopesMutex: the first scope set the heap steady
std::atomic<bool> allowed{true};

// A number as the C library reads its settings: decimal, or hexadecimal
// after "0x", or octal after "0"; what follows the digits is ignored.
bool readSize(std::string_view text, std::size_t& value) {
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())))
        return false;
    const std::string digits(text);
    value = std::size_t(std::strtoull(digits.c_str(), nullptr, 0));
    return true;
}

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

#if defined(__GLIBC__)
// The largest block the heap hands out itself while it is steady; larger
// ones are mapped.
constexpr int kHeapBlockLimit = 32 << 20;

int asSetting(std::size_t bytes) { return int(std::min<std::size_t>(bytes, INT_MAX)); }

// The limits of the user's system, read once: the environment stays as the
// C library read it when the process started.
const HeapLimits& userLimits() {
    static const HeapLimits limits =
        HeapLimitsOf(environment("GLIBC_TUNABLES"), environment("MALLOC_MMAP_THRESHOLD_"),
                     environment("MALLOC_TRIM_THRESHOLD_"));
    return limits;
}

void restoreUserLimits() {
    const HeapLimits& user = userLimits();
    // The library refuses a mapping limit above its largest (as it did at
    // start, leaving its default).
    if (!mallopt(M_MMAP_THRESHOLD, asSetting(user.mapFrom)))
        mallopt(M_MMAP_THRESHOLD, asSetting(HeapLimits().mapFrom));
    mallopt(M_TRIM_THRESHOLD, asSetting(user.trimFrom));
}
#endif

}  // namespace

HeapLimits HeapLimitsOf(std::string_view tunables, std::string_view mapVariable, std::string_view trimVariable) {
    HeapLimits limits;
    bool mapGiven = false, trimGiven = false;
    // "name=value:name=value"; a later entry of the same name wins.
    while (!tunables.empty()) {
        const std::size_t colon = tunables.find(':');
        const std::string_view entry = tunables.substr(0, colon);
        tunables = colon == std::string_view::npos ? std::string_view() : tunables.substr(colon + 1);
        const std::size_t equals = entry.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view name = entry.substr(0, equals), value = entry.substr(equals + 1);
        if (name == "glibc.malloc.mmap_threshold")
            mapGiven = readSize(value, limits.mapFrom) || mapGiven;
        else if (name == "glibc.malloc.trim_threshold")
            trimGiven = readSize(value, limits.trimFrom) || trimGiven;
    }
    if (!mapGiven)
        readSize(mapVariable, limits.mapFrom);
    if (!trimGiven)
        readSize(trimVariable, limits.trimFrom);
    return limits;
}

SteadyHeapScope::SteadyHeapScope() {
    const std::lock_guard lock(scopesMutex);
    if (scopes++ != 0 || !allowed)
        return;
    steadyNow = true;
#if defined(__GLIBC__)
    userLimits();  // read before the first change
    mallopt(M_MMAP_THRESHOLD, kHeapBlockLimit);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
#endif
}

SteadyHeapScope::~SteadyHeapScope() {
    const std::lock_guard lock(scopesMutex);
    if (--scopes != 0 || !steadyNow)
        return;
    steadyNow = false;
#if defined(__GLIBC__)
    restoreUserLimits();
    malloc_trim(0);
#endif
}

bool SteadyHeapHeld() {
    const std::lock_guard lock(scopesMutex);
    return steadyNow;
}

void AllowSteadyHeap(bool allow) { allowed = allow; }

}  // namespace Platform
