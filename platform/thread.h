#pragma once
// Threads with a stack size of the caller's choosing.
#include <cstddef>

namespace zoz {

using ThreadFn = void (*)(void* arg);

// A started thread; empty (impl nil) when none was started or it was joined.
struct ThreadHandle {
    void* impl = nullptr;
};

// Starts fn(arg) on a new thread with a stack of stackBytes bytes. True and a
// filled handle when the thread runs; false and an empty handle when none could start.
bool StartThread(ThreadFn fn, void* arg, std::size_t stackBytes, ThreadHandle& handle);

// Waits until the thread has returned and empties the handle; an empty handle returns at once.
void JoinThread(ThreadHandle& handle);

} // namespace zoz
