#include "platform/core/HelperThread.h"

#include <sched.h>

namespace tg {

int HelperThread::CurrentProcessor() { return sched_getcpu(); }

void HelperThread::LeaveProcessor(int processor) {
    if (processor < 0 || sched_getcpu() != processor) return;
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || !CPU_ISSET(processor, &allowed) ||
        CPU_COUNT(&allowed) < 2)
        return;
    cpu_set_t others = allowed;
    CPU_CLR(processor, &others);
    // Narrowing the set moves the thread at once; widening it again leaves it where it went.
    if (sched_setaffinity(0, sizeof others, &others) == 0) sched_setaffinity(0, sizeof allowed, &allowed);
}

} // namespace tg
