// Preloaded into a program under test (LD_PRELOAD): the moment each of its
// SDL_RenderPresent calls returns, in nanoseconds since 1970 (as `date +%s%N`),
// one line each, goes to the file PRESENT_LOG names. The same probe times the
// game, an older build and the bare program alike: the first line is the
// launch's first frame (no program's exit counts), the gaps between lines
// are the frames the player saw.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Renderer SDL_Renderer;

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*real)(SDL_Renderer*);
    static FILE* log;
    if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    if (!log) {
        const char* path = getenv("PRESENT_LOG");
        log = path ? fopen(path, "w") : NULL;
        if (!log) return;
    }
    fprintf(log, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    fflush(log);
}
