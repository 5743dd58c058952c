#pragma once
// ChildProcess: the built game binary run as a separate process, as a
// player's device runs it (and kills it).
//
//   ChildProcess::Run(args, out)     runs to the end; its standard output in `out`; the exit status
//   ChildProcess child(args)         starts it, output discarded
//   child.Kill()                     SIGKILL, the power cut; waits for it to be gone
#include <string>
#include <vector>

#include <sys/types.h>

class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& args);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    void Kill();

    static int Run(const std::vector<std::string>& args, std::string* out = nullptr);

private:
    static pid_t Spawn(const std::vector<std::string>& args, int stdoutFd);
    pid_t pid = -1;
};
