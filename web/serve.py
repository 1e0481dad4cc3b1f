#!/usr/bin/env python3
"""Serves the built site on this machine only, until Ctrl-C:
    web/serve.py [--language=fi|en] SITE PORT LOG [IDLE_SECONDS]
PORT 0 takes any free port; the address printed is the one bound. Every
request, and every client that went away, is a line of LOG; the terminal
shows only the address and how to stop, in the language given (Finnish
unless told).

A connection takes a handler thread only once it has something to read,
so clients that connect and say nothing tie up no thread; they are
closed after IDLE_SECONDS (10 unless told), and the oldest of them makes
room when the open connections reach their bound, which stays well
under the limit of open files. The handler threads are a fixed few; a
request that finds them all busy waits its turn.
"""
import errno
import functools
import http.server
import itertools
import os
import queue
import resource
import selectors
import socket
import sys
import threading
import time
import traceback
import urllib.parse

# Each control character (C0, DEL and C1) as \xNN, and the backslash
# doubled, so that nothing a client sends reaches a terminal that shows
# the log as a control sequence.
CONTROL_ESCAPES = {c: f"\\x{c:02x}" for c in itertools.chain(range(0x20), range(0x7F, 0xA0))}
CONTROL_ESCAPES[ord("\\")] = "\\\\"

HANDLERS = 16
MOST_OPEN = 512


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):
        message = (format % args).translate(CONTROL_ESCAPES)
        self.server.log.write(
            f"{self.address_string()} [{self.log_date_time_string()}] {message}\n")

    def end_headers(self):
        # Every answer is checked with the server before it is used again,
        # so a new build shows at once rather than after a browser's guess
        # at how long the last one stays fresh.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        # A NUL cannot name a file; the file system calls would raise on it.
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        if "\0" in urllib.parse.unquote(path):
            self.send_error(400, "NUL in the path")
            return None
        return super().send_head()


class Server:
    def __init__(self, address, handler, idle_seconds, log):
        self.socket = socket.create_server(address, backlog=128)
        self.handler = handler
        self.idle_seconds = idle_seconds
        self.log = log
        soft, _ = resource.getrlimit(resource.RLIMIT_NOFILE)
        # Room for the handlers' open files, the log and Python's own.
        most_open = max(4, min(MOST_OPEN, (soft - HANDLERS - 16) // 2))
        self.slots = threading.BoundedSemaphore(most_open)  # one per open connection
        self.waiting = {}  # connection -> (address, when it came), oldest first
        self.work = queue.SimpleQueue()
        self.selector = selectors.DefaultSelector()
        self.selector.register(self.socket, selectors.EVENT_READ)

    def serve_forever(self):
        for _ in range(HANDLERS):
            threading.Thread(target=self.handle_connections, daemon=True).start()
        while True:
            for key, _ in self.selector.select(self.time_to_next_close()):
                if key.fileobj is self.socket:
                    self.accept()
                elif key.fileobj in self.waiting:  # not closed for room meanwhile
                    self.hand_over(key.fileobj)
            self.close_idle()

    def time_to_next_close(self):
        if not self.waiting:
            return None
        _, came = next(iter(self.waiting.values()))
        return max(0.0, came + self.idle_seconds - time.monotonic())

    def accept(self):
        if not self.slots.acquire(blocking=False):
            if self.waiting:
                self.close(next(iter(self.waiting)),
                           "idle when the connections were at their bound")
            # With none silent, all are with the handlers: the next
            # connection waits in the listening queue until one is done.
            self.slots.acquire()
        try:
            connection, address = self.socket.accept()
        except OSError as e:
            self.slots.release()
            # Out of files all the same (something else holds them): a
            # pause, or the waiting client would be retried at once, again
            # and again.
            if e.errno in (errno.EMFILE, errno.ENFILE):
                time.sleep(0.1)
            return
        self.waiting[connection] = (address, time.monotonic())
        self.selector.register(connection, selectors.EVENT_READ)

    def hand_over(self, connection):
        address, _ = self.waiting.pop(connection)
        self.selector.unregister(connection)
        self.work.put((connection, address))

    def close_idle(self):
        now = time.monotonic()
        while self.waiting:
            connection, (_, came) = next(iter(self.waiting.items()))
            if now - came < self.idle_seconds:
                return
            self.close(connection, f"nothing sent in {self.idle_seconds:g} s")

    def close(self, connection, why):
        address, _ = self.waiting.pop(connection)
        self.selector.unregister(connection)
        connection.close()
        self.slots.release()
        self.note(address, f"closed ({why})")

    def handle_connections(self):
        while True:
            connection, address = self.work.get()
            try:
                # Each read and each write of the answer may wait this long.
                connection.settimeout(self.idle_seconds)
                self.handler(connection, address, self)
            except OSError as e:
                # A reload during a download, say: the client went away.
                self.note(address, f"went away ({e.strerror or type(e).__name__})")
            except Exception:
                self.note(address, "made the handler fail:\n" + traceback.format_exc().rstrip())
            finally:
                connection.close()
                self.slots.release()

    def note(self, address, what):
        stamp = time.strftime("%d/%b/%Y %H:%M:%S")
        self.log.write(f"{address[0]} [{stamp}] {what.translate(CONTROL_ESCAPES)}\n")


# The lines the terminal shows, in the language ./play web was given.
LINES = {
    "fi": ("Vornula ja Vornula 2 selaimessa: {address}",
           "Ctrl-C pysäyttää palvelimen (sen pyynnöt kirjataan tiedostoon {log}).",
           "./play web: porttia {port} ei voi käyttää: {why}"),
    "en": ("Vornula and Vornula 2 in the browser: {address}",
           "Ctrl-C stops the server (its requests are logged in {log}).",
           "./play web: cannot serve on port {port}: {why}"),
}


def main():
    arguments = sys.argv[1:]
    language = "fi"
    if arguments and arguments[0].startswith("--language="):
        language = arguments.pop(0).split("=", 1)[1]
    serving, stopping, refused = LINES[language]
    site, port, log_path = arguments[0], int(arguments[1]), arguments[2]
    idle_seconds = float(arguments[3]) if len(arguments) > 3 else 10.0
    log = open(log_path, "a", buffering=1, encoding="utf-8")
    try:
        server = Server(("127.0.0.1", port), functools.partial(Handler, directory=site),
                        idle_seconds, log)
    except OSError as e:
        sys.exit(refused.format(port=port, why=e.strerror))
    print(serving.format(address=f"http://127.0.0.1:{server.socket.getsockname()[1]}/"))
    shown = os.path.relpath(log_path)
    print(stopping.format(log=log_path if shown.startswith("..") else shown), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        sys.exit(130)


if __name__ == "__main__":
    main()
