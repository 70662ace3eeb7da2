// The screen reader's switch read over D-Bus with libdbus, loaded at run time
// (libdbus-1.so.3): one property, on a private connection, closed at once.
#include "hosts/sdl/screen_reader.h"

#include <dbus/dbus.h>
#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdlib>

namespace pc {
namespace {

constexpr int kTimeoutMs = 500;  // per call: registering, and the property

// Each pointer takes its type from the declaration in dbus.h, so calls are checked by the compiler
// although nothing links to libdbus. The pointers may be used only after Load has returned true.
struct Dbus {
  decltype(dbus_error_init)* error_init;
  decltype(dbus_error_free)* error_free;
  decltype(dbus_connection_open_private)* open_private;
  decltype(dbus_connection_close)* close;
  decltype(dbus_connection_unref)* conn_unref;
  decltype(dbus_message_new_method_call)* new_call;
  decltype(dbus_message_append_args)* append_args;
  decltype(dbus_message_set_auto_start)* set_auto_start;
  decltype(dbus_connection_send_with_reply_and_block)* send_and_wait;
  decltype(dbus_message_unref)* msg_unref;
  decltype(dbus_message_iter_init)* iter_init;
  decltype(dbus_message_iter_get_arg_type)* iter_type;
  decltype(dbus_message_iter_recurse)* iter_recurse;
  decltype(dbus_message_iter_get_basic)* iter_basic;
  decltype(dbus_message_get_type)* msg_type;
};

// F is deduced from the table's field, so the cast always matches the slot being filled; the name
// string must be that same function's, as the compiler cannot check it.
template <typename F>
bool Find(void* lib, F** f, const char* name) {
  *f = reinterpret_cast<F*>(dlsym(lib, name));
  return *f != nullptr;
}

// The chain stops at the first missing symbol and leaves the later pointers null, so one absent
// function makes the whole table unusable.
bool Load(void* lib, Dbus* d) {
  return Find(lib, &d->error_init, "dbus_error_init") && Find(lib, &d->error_free, "dbus_error_free") &&
         Find(lib, &d->open_private, "dbus_connection_open_private") &&
         Find(lib, &d->close, "dbus_connection_close") &&
         Find(lib, &d->conn_unref, "dbus_connection_unref") &&
         Find(lib, &d->new_call, "dbus_message_new_method_call") &&
         Find(lib, &d->append_args, "dbus_message_append_args") &&
         Find(lib, &d->set_auto_start, "dbus_message_set_auto_start") &&
         Find(lib, &d->send_and_wait, "dbus_connection_send_with_reply_and_block") &&
         Find(lib, &d->msg_unref, "dbus_message_unref") && Find(lib, &d->iter_init, "dbus_message_iter_init") &&
         Find(lib, &d->iter_type, "dbus_message_iter_get_arg_type") &&
         Find(lib, &d->iter_recurse, "dbus_message_iter_recurse") &&
         Find(lib, &d->iter_basic, "dbus_message_iter_get_basic") &&
         Find(lib, &d->msg_type, "dbus_message_get_type");
}

// Sends a call and waits for its reply; null on an error or the timeout.
DBusMessage* Call(const Dbus& d, DBusConnection* c, DBusMessage* call) {
  // Lets a caller pass the result of new_call straight in, null included.
  if (!call) return nullptr;
  DBusError e;
  d.error_init(&e);
  // Without this the bus would launch the service that owns the called name, and the question
  // itself would start it.
  d.set_auto_start(call, false);
  DBusMessage* reply = d.send_and_wait(c, call, kTimeoutMs, &e);
  // The call message is used up here whether or not a reply came, so callers must not release it
  // again; the reply is theirs to release.
  d.msg_unref(call);
  d.error_free(&e);
  return reply;
}

// The boolean in a Properties.Get reply (a variant holding it).
bool ReplyTrue(const Dbus& d, DBusMessage* reply) {
  DBusMessageIter it, inner;
  // The types are checked at both levels because iter_basic copies raw bytes and does not convert.
  if (!d.iter_init(reply, &it) || d.iter_type(&it) != DBUS_TYPE_VARIANT) return false;
  d.iter_recurse(&it, &inner);
  if (d.iter_type(&inner) != DBUS_TYPE_BOOLEAN) return false;
  // Must be dbus_bool_t, which is four bytes wide: iter_basic would write past the end of a C++
  // bool.
  dbus_bool_t on = false;
  d.iter_basic(&inner, &on);
  return on;
}

// Makes two blocking calls in turn, so with kTimeoutMs at 500 the longest wait for replies is
// about 1000 ms.
bool Ask(const Dbus& d, DBusConnection* c) {
  // A private connection must say Hello before the bus routes its calls.
  DBusMessage* hello = Call(d, c, d.new_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                             "org.freedesktop.DBus", "Hello"));
  if (!hello) return false;
  d.msg_unref(hello);
  DBusMessage* get = d.new_call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get");
  if (!get) return false;
  const char* iface = "org.a11y.Status";
  const char* prop = "ScreenReaderEnabled";
  // append_args wants the address of each value, hence pointers to the string pointers, and
  // DBUS_TYPE_INVALID ends the list. On failure the message has not reached Call, so it is
  // released here.
  if (!d.append_args(get, DBUS_TYPE_STRING, &iface, DBUS_TYPE_STRING, &prop, DBUS_TYPE_INVALID)) {
    d.msg_unref(get);
    return false;
  }
  DBusMessage* reply = Call(d, c, get);
  if (!reply) return false;
  const bool on = d.msg_type(reply) == DBUS_MESSAGE_TYPE_METHOD_RETURN && ReplyTrue(d, reply);
  d.msg_unref(reply);
  return on;
}

}  // namespace

std::string SessionBusAddress() {
  // A variable that is set but empty falls through to the socket, while an autolaunch address
  // gives up at once without trying it.
  if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a && *a)
    return std::string(a).rfind("autolaunch:", 0) == 0 ? "" : a;
  const char* run = std::getenv("XDG_RUNTIME_DIR");
  if (!run || !*run) return "";
  const std::string path = std::string(run) + "/bus";
  struct stat st {};
  // With XDG_RUNTIME_DIR=/run/user/1000 the result is unix:path=/run/user/1000/bus, provided that
  // path is a socket and not a plain file.
  if (stat(path.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) return "";
  return "unix:path=" + path;
}

bool ScreenReaderEnabled() {
  const std::string address = SessionBusAddress();
  if (address.empty()) return false;
  void* lib = dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_LOCAL);
  if (!lib) return false;
  Dbus d{};
  bool on = false;
  // Even error_init comes from the table, so nothing of libdbus can be called before this
  // succeeds.
  if (Load(lib, &d)) {
    DBusError e;
    d.error_init(&e);
    if (DBusConnection* c = d.open_private(address.c_str(), &e)) {
      on = Ask(d, c);
      // libdbus requires a private connection to be closed before its last reference is dropped.
      d.close(c);
      d.conn_unref(c);
    }
    d.error_free(&e);
  }
  // libdbus stays loaded: it may keep process-wide state (its thread locks).
  return on;
}

}  // namespace pc
