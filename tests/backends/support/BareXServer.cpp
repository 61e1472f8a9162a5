/*
 * Starts Xvfb as a child process, learns its display number through a pipe, and ends it in the
 * destructor. The child gets the write end and the parent reads from the other until a newline or
 * the end of the pipe. display_ is set only after a number has come, so a constructed object has a
 * server that takes clients.
 */
#include "backends/support/BareXServer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

extern char** environ;

namespace velmora::desktop {

BareXServer::BareXServer(int width, int height) {
    std::array<int, 2> ready{};
    if (pipe(ready.data()) != 0) throw std::runtime_error("no pipe for Xvfb");
    // Xvfb writes the number of the display that it chose there, once it takes clients.
    const std::string readyFd = std::to_string(ready[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::array<const char*, 9> arguments{"Xvfb",         "-displayfd", readyFd.c_str(), "-screen", "0",
                                               screen.c_str(), "-nolisten",  "tcp",           nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Closes the read end in the child at exec; the write end has to survive it for Xvfb to write
    // to.
    fcntl(ready[0], F_SETFD, FD_CLOEXEC);
    const int spawned = posix_spawnp(&process_, "Xvfb", &quiet, nullptr, const_cast<char**>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&quiet);
    // Without this the parent's own copy would keep the pipe open, and read would block for good
    // if Xvfb ended without an answer.
    close(ready[1]);

    std::array<char, 16> number{};
    std::size_t length = 0;
    for (ssize_t got = 1; spawned == 0 && got > 0 && length < number.size();) {
        got = read(ready[0], &number[length], 1);
        if (got > 0 && number[length] == '\n') break;
        if (got > 0) ++length;
    }
    close(ready[0]);
    if (spawned != 0 || length == 0) {
        // The destructor does not run after a throw from the constructor, so the child is reaped
        // here.
        if (spawned == 0) waitpid(process_, nullptr, 0);
        process_ = 0;
        throw std::runtime_error("Xvfb could not be started: ./test installs it");
    }
    display_ = ":" + std::string(number.data(), length);
}

BareXServer::~BareXServer() {
    if (process_ == 0) return;
    kill(process_, SIGTERM);
    waitpid(process_, nullptr, 0);
}

}  // namespace velmora::desktop
