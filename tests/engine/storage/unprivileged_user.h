#pragma once

#include <unistd.h>

namespace engine::testing {

// Root ignores permission bits, so a test run as root looks at files as nobody would while this
// lives. For any other user it changes nothing.
class UnprivilegedUser {
public:
    UnprivilegedUser() {
        if (geteuid() != 0) return;
        wasRoot_ = true;
        ok_ = setegid(kNobody) == 0 && seteuid(kNobody) == 0;
    }
    ~UnprivilegedUser() {
        if (!wasRoot_) return;
        ok_ = seteuid(0) == 0 && setegid(0) == 0;
    }
    UnprivilegedUser(const UnprivilegedUser&) = delete;
    UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

    bool ok() const { return ok_; }

private:
    static constexpr uid_t kNobody = 65534;
    bool wasRoot_ = false;
    bool ok_ = true;
};

}  // namespace engine::testing
