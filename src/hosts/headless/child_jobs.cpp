// Child processes for independent work: each child runs one piece and writes
// its result into a pipe; the parent reads the pipes in order.
#include "hosts/headless/child_jobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <deque>

namespace pc {

namespace {

struct Child {
  int n;
  pid_t pid;
  int fd;  // read end of the child's pipe
};

// Starts a child for work(n); pid -1 if it could not be started.
Child Start(int n, const std::function<std::string(int)>& work) {
  int fds[2];
  if (pipe(fds) != 0) return {n, -1, -1};
  std::fflush(nullptr);  // nothing buffered is written twice
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const std::string out = work(n);
    size_t at = 0;
    while (at < out.size()) {
      const ssize_t k = write(fds[1], out.data() + at, out.size() - at);
      if (k <= 0) _exit(1);
      at += size_t(k);
    }
    _exit(0);
  }
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return {n, -1, -1};
  }
  return {n, pid, fds[0]};
}

// Reads the child's whole result and waits for it; false if it failed.
bool Finish(const Child& c, std::string& out) {
  out.clear();
  if (c.pid < 0) return false;
  char buf[4096];
  for (;;) {
    const ssize_t k = read(c.fd, buf, sizeof buf);
    if (k > 0) {
      out.append(buf, size_t(k));
    } else if (k == 0) {
      break;
    } else if (errno != EINTR) {
      break;
    }
  }
  close(c.fd);
  int status = 0;
  while (waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
  }
  const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!ok) out.clear();
  return ok;
}

}  // namespace

bool RunInChildren(int from, int to, int jobs, const std::function<std::string(int)>& work,
                   const std::function<void(int, const std::string&)>& done) {
  if (jobs < 1) jobs = 1;
  std::deque<Child> running;
  int next = from;
  bool all_ok = true;
  std::string out;
  while (next <= to || !running.empty()) {
    while (next <= to && int(running.size()) < jobs) running.push_back(Start(next++, work));
    const Child c = running.front();
    running.pop_front();
    all_ok &= Finish(c, out);
    done(c.n, out);
  }
  return all_ok;
}

}  // namespace pc
