/*
 * Starts the opener as a child process with the address as its last argument. The result tells
 * whether it started or, with waitForOpener, whether it exited with code 0.
 */
#include "platform/sdl/AppServicesDesktop.h"

#include "platform/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

extern char** environ;

namespace eng {

bool AppServicesDesktop::launch(const std::string& url) {
    if (openerCommand.empty()) return false;
    std::vector<std::string> args = openerCommand;
    args.push_back(url);
    std::vector<char*> argv;
    // These pointers reach into args, which must not grow from here on.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself instead of setting errno.
    if (rc != 0) {
        Log::error("cannot start " + openerCommand.front() + ": " + std::strerror(rc));
        return false;
    }
    if (waitForOpener) {
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // Reap the opener when it exits so it does not linger as a zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

} // namespace eng
