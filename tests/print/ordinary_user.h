// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <pwd.h>
#include <sys/fsuid.h>
#include <unistd.h>

// While it lives, this thread reaches files as a user whom file modes stop:
// root takes the file system identity of "nobody", which also sets aside
// root's power over file modes; anyone else stays who they are. Prints run
// on the thread of the window, which is the test's.
class OrdinaryUser {
public:
    OrdinaryUser()
    {
        if (geteuid() != 0)
            return;
        if (const passwd* nobody = getpwnam("nobody")) {
            setfsgid(nobody->pw_gid);
            setfsuid(nobody->pw_uid);
            m_switched = true;
        }
    }
    ~OrdinaryUser()
    {
        if (m_switched) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    // Whether this thread now reaches files as someone other than root. An
    // invalid identity changes nothing and returns the current one.
    static bool InEffect() { return setfsuid(static_cast<uid_t>(-1)) != 0; }

private:
    bool m_switched = false;
};
