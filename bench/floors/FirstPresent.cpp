// A probe preloaded into a program that presents with SDL (the game or the hello-window floor): when
// each of the first two SDL_RenderPresent calls has returned, it writes a line of the steady clock
// and the CPU time that the whole process (all its threads) has used so far, in nanoseconds, to the
// file named by TESS_FIRST_PRESENT_FILE. bench/floors.sh reads the clock against the moment it
// started the program. Both programs get the same probe, so what it costs is the same on both sides.
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

struct SDL_Renderer;

namespace {

long long Nanoseconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

int g_reported = 0;

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (real) real(renderer);
    if (g_reported == 2) return;
    const long long wall = Nanoseconds(CLOCK_MONOTONIC);
    const long long cpu = Nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
    const char* path = std::getenv("TESS_FIRST_PRESENT_FILE");
    if (!path) return;
    if (std::FILE* out = std::fopen(path, g_reported++ == 0 ? "w" : "a")) {
        std::fprintf(out, "%lld %lld\n", wall, cpu);
        std::fclose(out);
    }
}
