#include "platform/Accounts.h"

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <vector>

namespace {

// Calls `lookup` (a getpwuid_r or getgrgid_r) with a buffer that grows
// while it is too small; the record found, else nullptr.
template <typename Record, typename Lookup>
Record* lookedUp(Record& record, std::vector<char>& buffer, Lookup lookup) {
    for (buffer.resize(4096); buffer.size() <= 16 * 1024 * 1024; buffer.resize(buffer.size() * 4)) {
        Record* found = nullptr;
        const int error = lookup(&record, buffer.data(), buffer.size(), &found);
        if (error != ERANGE)
            return error == 0 ? found : nullptr;
    }
    return nullptr;
}

// The account of `user`, kept in `record` and `buffer`; nullptr where there is none.
passwd* accountOf(uid_t user, passwd& record, std::vector<char>& buffer) {
    return lookedUp(record, buffer, [user](passwd* r, char* at, size_t size, passwd** result) {
        return getpwuid_r(user, r, at, size, result);
    });
}

}  // namespace

namespace Platform {

QString AccountName(uid_t user) {
    passwd account {};
    std::vector<char> buffer;
    const passwd* found = accountOf(user, account, buffer);
    return found ? QString::fromLocal8Bit(found->pw_name) : QString::number(user);
}

bool IsOwnGroup(gid_t group, uid_t user) {
    passwd account {};
    std::vector<char> accountBuffer;
    const passwd* owner = accountOf(user, account, accountBuffer);
    if (!owner || owner->pw_gid != group)
        return false;
    struct group entry {};
    std::vector<char> groupBuffer;
    const struct group* found =
        lookedUp(entry, groupBuffer, [group](struct group* record, char* at, size_t size, struct group** result) {
            return getgrgid_r(group, record, at, size, result);
        });
    if (!found || std::strcmp(found->gr_name, owner->pw_name) != 0)
        return false;
    for (char** member = found->gr_mem; member && *member; ++member)
        if (std::strcmp(*member, owner->pw_name) != 0)
            return false;
    return true;
}

}  // namespace Platform
