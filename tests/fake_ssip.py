#!/usr/bin/env python3
# A stand-in for speech-dispatcher on a Unix socket: it answers the SSIP
# commands as the daemon does and writes each message, cancel and setting it
# received as a JSON line, for tests of what a client would have had said.
# usage: fake_ssip.py SOCKET LOG [--hang-up-after N]
import json
import os
import socket
import sys
import threading

sock_path, log_path = sys.argv[1], sys.argv[2]
hang_up_after = None
if len(sys.argv) > 4 and sys.argv[3] == "--hang-up-after":
    hang_up_after = int(sys.argv[4])

log = open(log_path, "a", encoding="utf-8")
lock = threading.Lock()
spoken = 0


def record(entry):
    with lock:
        log.write(json.dumps(entry, ensure_ascii=False) + "\n")
        log.flush()


def lines(conn):
    buf = b""
    while True:
        while b"\r\n" not in buf:
            chunk = conn.recv(4096)
            if not chunk:
                return
            buf += chunk
        line, buf = buf.split(b"\r\n", 1)
        yield line.decode("utf-8", "replace")


def serve(conn):
    global spoken
    priority, language = "text", None
    reader = lines(conn)
    for line in reader:
        word = line.split(" ")
        upper = [w.upper() for w in word]
        if upper[:1] == ["SPEAK"]:
            conn.sendall(b"230 OK RECEIVING DATA\r\n")
            text = []
            for data in reader:
                if data == ".":
                    break
                text.append(data[1:] if data.startswith("..") else data)
            with lock:
                spoken += 1
                n = spoken
            record({"say": "\n".join(text), "priority": priority, "language": language})
            if hang_up_after is not None and n >= hang_up_after:
                conn.close()
                return
            conn.sendall(b"225-%d\r\n225 OK MESSAGE QUEUED\r\n" % n)
        elif upper[:3] == ["SET", "SELF", "PRIORITY"]:
            priority = word[3].lower()
            conn.sendall(b"202 OK PRIORITY SET\r\n")
        elif upper[:3] == ["SET", "SELF", "LANGUAGE"]:
            language = word[3]
            record({"language": language})
            conn.sendall(b"201 OK LANGUAGE SET\r\n")
        elif upper[:1] == ["CANCEL"]:
            record({"cancel": " ".join(word[1:])})
            conn.sendall(b"210 OK CANCELED\r\n")
        elif upper[:1] == ["QUIT"]:
            conn.sendall(b"231 HAPPY HACKING\r\n")
            break
        else:
            conn.sendall(b"200 OK\r\n")  # CLIENT_NAME and the other settings
    conn.close()


if os.path.exists(sock_path):
    os.unlink(sock_path)
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(sock_path + ".tmp")
server.listen(4)
os.rename(sock_path + ".tmp", sock_path)  # appears only when it listens
while True:
    c, _ = server.accept()
    threading.Thread(target=serve, args=(c,), daemon=True).start()
