// Whether the game's thinking runs on a thread of its own: everywhere but a browser page
// built without threads.
#pragma once

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define MERO_THINKING_ON_THREAD 0
#else
#define MERO_THINKING_ON_THREAD 1
#endif
