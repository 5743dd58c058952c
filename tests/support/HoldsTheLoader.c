/* A library whose loading holds the dynamic loader's lock for as long as a
 * test wants: its constructor (run under that lock) says it has started on
 * one pipe and returns only once the other pipe is written to, or after 20
 * seconds, which it then tells (blockpuzzle_hold_ran_out). The pipes' ends
 * come in BLOCKPUZZLE_HOLD_PIPES, "STARTED_FD RELEASE_FD". */
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

int blockpuzzle_hold_ran_out = 0;

__attribute__((constructor)) static void HoldTheLoader(void) {
    const char* pipes = getenv("BLOCKPUZZLE_HOLD_PIPES");
    int started = -1, release = -1;
    if (!pipes || sscanf(pipes, "%d %d", &started, &release) != 2) return;
    char byte = 1;
    if (write(started, &byte, 1) != 1) return;
    struct pollfd wait = {release, POLLIN, 0};
    blockpuzzle_hold_ran_out = poll(&wait, 1, 20000) != 1;
}
