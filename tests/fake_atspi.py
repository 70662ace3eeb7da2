#!/usr/bin/python3
# A stand-in for the AT-SPI bus launcher on a test's session bus: org.a11y.Bus
# answers Properties.Get of org.a11y.Status.ScreenReaderEnabled as MODE says,
# and a monitor connection writes each call to org.a11y.Bus, its answer, and
# the caller's leaving as JSON lines. SIGUSR1 turns the switch over.
# usage: fake_atspi.py LOG MODE
#   MODE: true, false; slow (true, 2 s late); string, int (the switch of a
#   wrong type); bare (a boolean not in a variant); error (an error reply);
#   absent (the name is not taken: only the monitor runs)
import json
import signal
import sys
import threading
import time

from gi.repository import Gio, GLib

log_path, mode = sys.argv[1], sys.argv[2]
log = open(log_path, "a", encoding="utf-8")
lock = threading.Lock()
switch = mode != "false"


def record(entry):
    with lock:
        log.write(json.dumps(entry) + "\n")
        log.flush()


# ---- The monitor: what reaches org.a11y.Bus, and what comes back ----
asks = {}  # serial of a call -> its sender
askers = {}  # sender -> when it last asked


def watch(_conn, message, _incoming):
    kind = message.get_message_type()
    if kind == Gio.DBusMessageType.METHOD_CALL and message.get_destination() == "org.a11y.Bus":
        asks[message.get_serial()] = message.get_sender()
        askers[message.get_sender()] = time.monotonic()
        body = message.get_body()
        record({"ask": message.get_member(), "interface": message.get_interface(),
                "path": message.get_path(), "args": body.unpack() if body else [],
                "auto_start": not message.get_flags() & Gio.DBusMessageFlags.NO_AUTO_START})
    elif kind in (Gio.DBusMessageType.METHOD_RETURN, Gio.DBusMessageType.ERROR):
        if asks.get(message.get_reply_serial()) == message.get_destination():
            record({"error": message.get_error_name()} if kind == Gio.DBusMessageType.ERROR
                   else {"answer": message.get_signature()})
    elif kind == Gio.DBusMessageType.SIGNAL and message.get_member() == "NameOwnerChanged":
        name, _old, new = message.get_body().unpack()
        if name in askers and not new:
            record({"left": name, "after_ms": round(1000 * (time.monotonic() - askers[name]))})
    return None  # a monitor must not answer what it sees


address = Gio.dbus_address_get_for_bus_sync(Gio.BusType.SESSION, None)
monitor = Gio.DBusConnection.new_for_address_sync(
    address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
    Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
monitor.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.Monitoring",
                  "BecomeMonitor", GLib.Variant("(asu)", ([], 0)), None, Gio.DBusCallFlags.NONE, -1, None)
monitor.add_filter(watch)

# ---- The launcher's Properties interface, answered by hand ----
NODE = Gio.DBusNodeInfo.new_for_xml("""
<node><interface name="org.freedesktop.DBus.Properties">
  <method name="Get"><arg direction="in" type="s"/><arg direction="in" type="s"/>
    <arg direction="out" type="v"/></method>
</interface></node>""")
late = []  # the slow answers' invocations, kept until they are given


def answer(invocation):
    if mode == "error":
        invocation.return_dbus_error("org.freedesktop.DBus.Error.AccessDenied", "not for you")
    elif mode == "string":
        invocation.return_value(GLib.Variant("(v)", (GLib.Variant("s", "true"),)))
    elif mode == "int":
        invocation.return_value(GLib.Variant("(v)", (GLib.Variant("i", 1),)))
    elif mode == "bare":
        # The reply message's body set by hand: a boolean where a variant belongs.
        reply = invocation.get_message().new_method_reply()
        reply.set_body(GLib.Variant("(b)", (True,)))
        invocation.get_connection().send_message(reply, Gio.DBusSendMessageFlags.NONE)
    else:
        invocation.return_value(GLib.Variant("(v)", (GLib.Variant("b", switch),)))


def answer_late():
    answer(late.pop(0))
    return False  # once


def on_call(_conn, _sender, _path, _iface, _method, params, invocation):
    if tuple(params.unpack()) != ("org.a11y.Status", "ScreenReaderEnabled"):
        invocation.return_dbus_error("org.freedesktop.DBus.Error.UnknownProperty", "no such property")
    elif mode == "slow":
        late.append(invocation)
        GLib.timeout_add(2000, answer_late)
    else:
        answer(invocation)


def turn_over():
    global switch
    switch = not switch
    record({"now": switch})
    return True


loop = GLib.MainLoop()
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, turn_over)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, lambda: loop.quit() or False)
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
bus.register_object("/org/a11y/bus", NODE.interfaces[0], on_call, None, None)
if mode != "absent":
    owned = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "RequestName", GLib.Variant("(su)", ("org.a11y.Bus", 4)),
                          GLib.VariantType("(u)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    if owned != 1:
        sys.exit("fake_atspi: org.a11y.Bus is taken")
record({"ready": mode})
loop.run()
