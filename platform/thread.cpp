/*
 * Starts and joins SDL threads, passing function and argument through a heap record that the new
 * thread takes over.
 */
#include "platform/thread.h"

#include <SDL2/SDL.h>

namespace zoz {
namespace {

struct ThreadStart {
    ThreadFn fn;
    void* arg;
};

int ThreadEntry(void* data) {
    ThreadStart start = *static_cast<ThreadStart*>(data);
    // Freed before fn runs, so the record does not live as long as the thread.
    delete static_cast<ThreadStart*>(data);
    start.fn(start.arg);
    return 1;
}

} // namespace

bool StartThread(ThreadFn fn, void* arg, std::size_t stackBytes, ThreadHandle& handle) {
    handle.impl = nullptr;
    if (!fn) return false;
    auto* start = new ThreadStart{fn, arg};
    SDL_Thread* t = SDL_CreateThreadWithStackSize(ThreadEntry, "zoz", stackBytes, start);
    if (!t) {
        // ThreadEntry never ran, so ownership is still here.
        delete start;
        return false;
    }
    handle.impl = t;
    return true;
}

void JoinThread(ThreadHandle& handle) {
    if (!handle.impl) return;
    SDL_WaitThread(static_cast<SDL_Thread*>(handle.impl), nullptr);
    handle.impl = nullptr;
}

} // namespace zoz
