// The session bus tried before SDL starts: the socket read from a D-Bus
// address, and the probe's verdict on buses that answer, stay silent or fail.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "hosts/sdl/session_bus.h"

namespace {

using pc::BusAnswer;
using pc::BusSocketOf;

TEST(SessionBusTest, AddressGivesTheSocketOfItsFirstEntry) {
  struct Case {
    const char* address;
    const char* path;  // nullptr: no socket
    bool abstract;
  };
  const Case cases[] = {
      {"unix:path=/run/user/1000/bus", "/run/user/1000/bus", false},
      {"unix:abstract=/tmp/dbus-Xy,guid=0123abcd", "/tmp/dbus-Xy", true},
      {"unix:guid=0123,path=/tmp/a%20b%2cc", "/tmp/a b,c", false},
      {"unix:path=/tmp/first;unix:path=/tmp/second", "/tmp/first", false},
      {"tcp:host=localhost,port=1234", nullptr, false},
      {"tcp:host=localhost;unix:path=/tmp/second", nullptr, false},
      {"unix:tmpdir=/tmp", nullptr, false},
      {"disabled:", nullptr, false},
      {"", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    const auto s = BusSocketOf(c.address);
    ASSERT_EQ(s.has_value(), c.path != nullptr);
    if (!s) continue;
    EXPECT_EQ(s->path, c.path);
    EXPECT_EQ(s->abstract, c.abstract);
  }
}

// A listening socket in a folder of its own.
class Listener {
 public:
  Listener() {
    char tmpl[] = "/tmp/divebomb-bus-XXXXXX";
    dir_ = mkdtemp(tmpl);
    path_ = dir_ + "/bus";
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un sa{};
    sa.sun_family = AF_UNIX;
    path_.copy(sa.sun_path, sizeof sa.sun_path - 1);
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&sa), sizeof sa), 0);
    EXPECT_EQ(listen(fd_, 4), 0);
  }
  ~Listener() {
    close(fd_);
    unlink(path_.c_str());
    rmdir(dir_.c_str());
  }
  // Takes the next connection and reads the greeting's first bytes; then
  // writes `answer` (nothing when empty) and closes it.
  std::thread Serve(std::string answer, std::string* greeting) {
    return std::thread([this, answer, greeting] {
      const int c = accept(fd_, nullptr, nullptr);
      char buf[64];
      const ssize_t n = read(c, buf, sizeof buf);
      if (n > 0) greeting->assign(buf, size_t(n));
      if (!answer.empty()) {
        EXPECT_EQ(write(c, answer.data(), answer.size()), ssize_t(answer.size()));
      }
      close(c);
    });
  }
  pc::BusSocket socket() const { return {path_, false}; }

 private:
  std::string dir_, path_;
  int fd_ = -1;
};

TEST(SessionBusTest, ABusThatAnswersTheGreetingAnswers) {
  Listener bus;
  std::string greeting;
  std::thread server = bus.Serve("OK 0123456789abcdef\r\n", &greeting);
  EXPECT_EQ(pc::ProbeBus(bus.socket(), 10000), BusAnswer::Answers);
  server.join();
  // A NUL, then the user's id in hex as libdbus sends it.
  std::string uid_hex;
  for (char d : std::to_string(getuid())) uid_hex += "3" + std::string(1, d);
  EXPECT_EQ(greeting, std::string(1, '\0') + "AUTH EXTERNAL " + uid_hex + "\r\n");
}

TEST(SessionBusTest, ABusThatTakesTheConnectionAndSaysNothingIsSilent) {
  Listener bus;  // never accepts: the connection waits in its queue
  EXPECT_EQ(pc::ProbeBus(bus.socket(), 0), BusAnswer::Silent);
}

TEST(SessionBusTest, ABusThatIsAbsentOrHangsUpFails) {
  EXPECT_EQ(pc::ProbeBus({"/nonexistent/divebomb/bus", false}, 10000), BusAnswer::Fails);
  EXPECT_EQ(pc::ProbeBus({"", false}, 10000), BusAnswer::Fails);
  EXPECT_EQ(pc::ProbeBus({std::string(200, 'x'), false}, 10000), BusAnswer::Fails);
  Listener bus;
  std::string greeting;
  std::thread server = bus.Serve("", &greeting);
  EXPECT_EQ(pc::ProbeBus(bus.socket(), 10000), BusAnswer::Fails);
  server.join();
}

}  // namespace
