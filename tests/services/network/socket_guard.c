/* Preloaded into the game to note every network socket it asks for, one line each, in the file
 * named by ZX_SOCKET_LOG. Local sockets (the display, the sound server) are not noted. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/socket.h>

int socket(int domain, int type, int protocol) {
    static int (*real)(int, int, int);
    if (!real) *(void**)(&real) = dlsym(RTLD_NEXT, "socket");
    if (domain == AF_INET || domain == AF_INET6) {
        const char* path = getenv("ZX_SOCKET_LOG");
        FILE* log = path ? fopen(path, "a") : NULL;
        if (log) {
            fprintf(log, "socket domain %d type %d\n", domain, type);
            fclose(log);
        }
    }
    return real(domain, type, protocol);
}
