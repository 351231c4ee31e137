#include "spawn.h"

#include "clock.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

ChildRun runChildProcess(ChildMode mode, int rounds)
{
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    const std::string roundsText = std::to_string(rounds);
    ChildRun run;
    run.spawnedAt = nowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        const char *argv[] = {"orvalen-bench", "--child", childModeName(mode), roundsText.c_str(), nullptr};
        execv("/proc/self/exe", const_cast<char **>(argv));
        _exit(127);
    }
    close(out[1]);

    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, n);
    close(out[0]);

    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "orvalen-bench: child %s failed (status %d)\n", childModeName(mode), status);
        std::exit(1);
    }
    run.maxRssKiB = usage.ru_maxrss;

    size_t begin = 0;
    while (begin < text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(begin, end - begin);
        const size_t space = line.rfind(' ');
        if (space != std::string::npos)
            run.lines.emplace_back(line.substr(0, space), std::stoll(line.substr(space + 1)));
        begin = end + 1;
    }
    return run;
}

} // namespace bench
