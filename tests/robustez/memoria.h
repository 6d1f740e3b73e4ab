// Bytes of the heap in use now: the sanitizer's count when built with it,
// else the allocator's. For the soak's check between visits and its report.
#ifndef VYRN_SOAK_MEMORIA_H
#define VYRN_SOAK_MEMORIA_H

#include <malloc.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count (libasan exports it; GCC ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

inline long memoriaEmUso() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long>(mallinfo2().uordblks);
#endif
}

#endif
