/* SPDX-License-Identifier: GPL-3.0-or-later */
/* SPDX-FileCopyrightText: 2026 The RAZU developers */
/* What the NEC-2 engine (nec2c) takes from POSIX and MinGW-w64 lacks: its
   nec2c.h includes this header after <signal.h> and <unistd.h>, and it
   calls nothing else missing. times() measures only the run time the
   report prints; signal() does what nec2c asks of sigaction(). */
#pragma once
#include <time.h>
struct tms { clock_t tms_utime, tms_stime, tms_cutime, tms_cstime; };
static inline clock_t times(struct tms *t)
{ t->tms_utime = clock(); t->tms_stime = t->tms_cutime = t->tms_cstime = 0; return t->tms_utime; }
#define sysconf(name) ((long)CLOCKS_PER_SEC)
struct sigaction { void (*sa_handler)(int); int sa_mask, sa_flags; };
#define sigemptyset(set) (*(set) = 0)
#define sigaction(sig, new_action, old_action) signal((sig), (new_action)->sa_handler)
