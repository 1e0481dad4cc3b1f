#!/usr/bin/env python3
"""./play web's server (web/serve.py, behind web/serve.sh) run for real on
a small site of its own, on a free port, its terminal and its log read
back. Each case is a test of its own:
    server_test.py ServerTest.test_NAME
"""
import os
import resource
import socket
import subprocess
import sys
import tempfile
import time
import unittest

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SERVER = os.path.join(TOP, "web", "serve.py")
BIG = 16 << 20  # more than the sockets' buffers hold, so a download takes several writes


class Server:
    """The server on its own site, started as ./play web starts it."""

    def __init__(self, idle_seconds=30, open_files=None, language=None):
        self.folder = tempfile.TemporaryDirectory()
        site = os.path.join(self.folder.name, "site")
        os.mkdir(site)
        with open(os.path.join(site, "index.html"), "w") as f:
            f.write("<!doctype html><title>t</title>\n")
        with open(os.path.join(site, "big.wasm"), "wb") as f:
            f.truncate(BIG)
        self.log_path = os.path.join(self.folder.name, "requests.log")

        def limit_files():
            if open_files:
                resource.setrlimit(resource.RLIMIT_NOFILE, (open_files, open_files))

        self.process = subprocess.Popen(
            [sys.executable, SERVER, *([f"--language={language}"] if language else []),
             site, "0", self.log_path, str(idle_seconds)],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
            preexec_fn=limit_files)
        self.first_line = self.process.stdout.readline()
        self.second_line = self.process.stdout.readline()
        address = self.first_line.rsplit("http://", 1)[-1].strip().rstrip("/")
        host, _, port = address.partition(":")
        self.address = (host, int(port or 0))

    def stop(self):
        """The server stopped; what it printed on its terminal after its two lines."""
        self.process.terminate()
        out, err = self.process.communicate(timeout=10)
        self.folder_log = self.log()
        self.folder.cleanup()
        return out, err

    def log(self):
        with open(self.log_path, encoding="utf-8") as f:
            return f.read()

    def wait_for_log(self, text, seconds=10):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if text in self.log():
                return True
            time.sleep(0.05)
        return False

    def cpu_seconds(self):
        with open(f"/proc/{self.process.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def ask(self, request, timeout=5):
        """The whole answer to REQUEST (bytes), as the server sent it."""
        with socket.create_connection(self.address, timeout=timeout) as s:
            s.sendall(request)
            answer = b""
            while chunk := s.recv(65536):
                answer += chunk
        return answer


def get(path, *headers):
    lines = [f"GET {path} HTTP/1.0", *headers, "", ""]
    return "\r\n".join(lines).encode("latin-1")


class ServerTest(unittest.TestCase):
    def start(self, **options):
        server = Server(**options)
        self.addCleanup(lambda: server.process.poll() is None and server.stop())
        self.assertNotEqual(server.address[1], 0, server.first_line)
        return server

    def assert_quiet_terminal(self, server):
        out, err = server.stop()
        self.assertEqual((out, err), ("", ""))
        self.assertTrue(server.second_line.startswith("Ctrl-C pysäyttää palvelimen"),
                        server.second_line)

    def test_idle_connections_leave_others_served(self):
        # Far more silent clients than the handlers and the open files
        # allow: a new client is still answered at once, and the server
        # waits without spinning.
        server = self.start(open_files=128)
        idle = []
        self.addCleanup(lambda: [s.close() for s in idle])
        for _ in range(300 // 20):  # a few at a time, as the server takes them
            for _ in range(20):
                idle.append(socket.socket())
                idle[-1].setblocking(False)
                idle[-1].connect_ex(server.address)
            time.sleep(0.2)
        began = time.monotonic()
        answer = server.ask(get("/"), timeout=3)
        self.assertTrue(answer.startswith(b"HTTP/1.0 200"), answer[:100])
        self.assertLess(time.monotonic() - began, 1.5)
        cpu = server.cpu_seconds()
        time.sleep(2)
        self.assertLess(server.cpu_seconds() - cpu, 0.3)

    def test_requests_over_the_bound_wait_their_turn(self):
        # Downloads that are never read hold every handler and every
        # connection the open files allow; one more request waits until
        # the stalled ones time out, and is answered then.
        server = self.start(idle_seconds=2, open_files=64)
        stalled = []
        self.addCleanup(lambda: [s.close() for s in stalled])
        for _ in range(24):
            stalled.append(socket.create_connection(server.address, timeout=5))
            stalled[-1].sendall(get("/big.wasm"))
        time.sleep(0.5)
        answer = server.ask(get("/"), timeout=15)
        self.assertTrue(answer.startswith(b"HTTP/1.0 200"), answer[:100])
        self.assert_quiet_terminal(server)

    def test_idle_connection_is_closed(self):
        # Whether it says nothing or stops halfway through its request.
        server = self.start(idle_seconds=1)
        for said in (b"", b"GET / HTTP/1.0\r\n"):
            with self.subTest(said=said), socket.create_connection(server.address) as s:
                s.sendall(said)
                s.settimeout(10)
                began = time.monotonic()
                while s.recv(65536):
                    pass
                self.assertLess(time.monotonic() - began, 5)
        self.assert_quiet_terminal(server)

    def test_client_gone_mid_download_is_one_line_of_the_log(self):
        server = self.start()
        with socket.create_connection(server.address) as s:
            s.sendall(get("/big.wasm"))
            s.recv(65536)
            # Reset rather than closed, as a reload does to a download.
            s.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, b"\1\0\0\0\0\0\0\0")
        self.assertTrue(server.wait_for_log("went away"), server.log())
        self.assert_quiet_terminal(server)
        gone = [line for line in server.folder_log.splitlines() if "went away" in line]
        self.assertEqual(len(gone), 1, server.folder_log)
        self.assertNotIn("Traceback", server.folder_log)

    def test_nul_in_the_path_is_a_bad_request(self):
        server = self.start()
        for path in ("/%00", "/index.html%00.png", "/a/%00/"):
            with self.subTest(path=path):
                answer = server.ask(get(path))
                self.assertTrue(answer.startswith(b"HTTP/1.0 400 "), answer[:100])
        self.assert_quiet_terminal(server)

    def test_control_characters_are_escaped_in_the_log(self):
        server = self.start()
        server.ask("GET /\x1b]0;owned\x07\x1b[2J\x9b31m\\x1b HTTP/1.0\r\n\r\n".encode("latin-1"))
        self.assertTrue(server.wait_for_log("owned"), server.log())
        log = server.log()
        self.assertIn(r"/\x1b]0;owned\x07\x1b[2J\x9b31m\\x1b", log)
        self.assertEqual([c for c in log if c != "\n" and (ord(c) < 0x20 or 0x7F <= ord(c) < 0xA0)],
                         [])

    def test_every_answer_says_no_cache(self):
        server = self.start()
        # A 304 needs the date the file was last changed, as the 200 says it.
        first = server.ask(get("/"))
        modified = [line for line in first.split(b"\r\n") if line.startswith(b"Last-Modified:")]
        self.assertEqual(len(modified), 1, first)
        date = modified[0].split(b": ", 1)[1].decode()
        cases = [(get("/"), b"200"), (get("/missing.js"), b"404"),
                 (get("/", f"If-Modified-Since: {date}"), b"304"),
                 (b"BREW / HTTP/1.0\r\n\r\n", b"501")]
        for request, status in cases:
            with self.subTest(status=status):
                answer = server.ask(request)
                head = answer.split(b"\r\n\r\n", 1)[0].split(b"\r\n")
                self.assertTrue(head[0].startswith(b"HTTP/1.0 " + status), head[0])
                self.assertIn(b"Cache-Control: no-cache", head)

    def test_the_terminal_lines_follow_the_language(self):
        cases = [(None, "Vornula ja Vornula 2 selaimessa: http://127.0.0.1:",
                  "Ctrl-C pysäyttää palvelimen (sen pyynnöt kirjataan tiedostoon "),
                 ("en", "Vornula and Vornula 2 in the browser: http://127.0.0.1:",
                  "Ctrl-C stops the server (its requests are logged in ")]
        for language, serving, stopping in cases:
            with self.subTest(language=language):
                server = self.start(language=language)
                self.assertTrue(server.first_line.startswith(serving), server.first_line)
                self.assertTrue(server.second_line.startswith(stopping), server.second_line)
                self.assertIn("requests.log).", server.second_line)
                server.stop()

    def test_port_out_of_range_is_refused_before_building(self):
        # web/serve.sh checks the port before anything is built; the
        # address printed is the port bound (every case here asks for 0).
        # Its usage is ./play's, where a player sees it.
        for port in ("0", "00", "65536", "70000", "99999999999999999999", "8o80", "-1",
                     "--language=de", "8080 8081"):
            with self.subTest(port=port):
                done = subprocess.run([os.path.join(TOP, "play"), "web", *port.split()],
                                      capture_output=True, text=True, timeout=30)
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stdout, "")
                self.assertEqual(done.stderr, "usage: ./play web [PORT] [--language=en]"
                                 "   (PORT from 1 to 65535)\n")


if __name__ == "__main__":
    unittest.main()
