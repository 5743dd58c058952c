/*
 * Runs a program by fork and execv, either to its end, with its standard output and exit status
 * collected, or in the background until it is killed and reaped.
 */
#include "ChildProcess.h"

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

pid_t ChildProcess::Spawn(const std::vector<std::string>& args, int stdoutFd) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t child = fork();
    if (child == 0) {
        int devNull = open("/dev/null", O_WRONLY);
        dup2(stdoutFd >= 0 ? stdoutFd : devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

ChildProcess::ChildProcess(const std::vector<std::string>& args) { pid = Spawn(args, -1); }

ChildProcess::~ChildProcess() { Kill(); }

void ChildProcess::Kill() {
    // Passing -1 to kill would signal every process the user may signal, so the guard matters; it
    // also lets the destructor follow an explicit Kill.
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
}

int ChildProcess::Run(const std::vector<std::string>& args, std::string* out) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    pid_t child = Spawn(args, pipeFds[1]);
    // While the parent holds a write end, the read loop below never sees end of file.
    close(pipeFds[1]);
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        if (out) out->append(buffer, (size_t)n);
    close(pipeFds[0]);
    int status = 0;
    if (waitpid(child, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
