"""The game under its automation driver, and the local content server, for the scripts that
play the game: scripts/tour, scripts/make-answer-sample and scripts/soak.

    game = Game(binary, data_dir, ["--content-url", server.url("/stages.json")])
    game.wait_ready()
    game.do(cmd="call", op="Play", case=0, section=0)

Commands and answers are those of docs/automation.md, one JSON line each way.
"""
import json
import os
import subprocess
import urllib.request

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LAYERS = "Canvas/Layers/"
DIALOGS = "Canvas/Dialogs/"
FULL_SCREEN_ADS = {"interstitial": "AdCanvas/Interstitial", "rewarded": "AdCanvas/Rewarded"}
HOUSE_CLOSE = "AdManager/AdCanvas/AdImage/btn_close"  # the in-house interstitial's close button


class GameEnded(RuntimeError):
    """The game process ended while a command waited for its answer."""


class Game:
    """One game process under automation, one command at a time. `stderr` is a file object
    (the game's log and any sanitizer report) or DEVNULL; `verbose` prints taps that missed."""

    def __init__(self, binary, data_dir, args=(), stderr=subprocess.DEVNULL, env=None, verbose=False, trace=None):
        full_env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        full_env.update(env or {})
        self.proc = subprocess.Popen([binary, "--automation", "--data-dir", data_dir, *args],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=stderr,
                                     text=True, encoding="utf-8", cwd=ROOT, env=full_env)
        self.verbose = verbose
        self.trace = trace  # a text file: every command and the first part of its answer


    @property
    def pid(self):
        return self.proc.pid

    def do(self, **command):
        try:
            self.proc.stdin.write(json.dumps(command, ensure_ascii=False) + "\n")
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError) as e:
            raise GameEnded("the game ended before %s (%s)" % (command.get("cmd"), e)) from None
        line = self.proc.stdout.readline()
        if self.trace:
            self.trace.write("> %s\n< %s\n" % (json.dumps(command, ensure_ascii=False), line[:300].rstrip()))
        if not line:
            raise GameEnded("the game ended unexpectedly during %s" % command.get("cmd"))
        return json.loads(line)

    def advance(self, seconds):
        return self.do(cmd="advance", seconds=seconds)

    def state(self):
        return self.do(cmd="state")

    def exists(self, path):
        answer = self.do(cmd="find", path=path)
        return answer.get("exists", False) and answer.get("active", False)

    def tap(self, path, settle=0.0):
        hit = self.do(cmd="tap", path=path).get("hit", False)
        if not hit and self.verbose:
            print("  (tap on %s did not reach it)" % path)
        if settle:
            self.advance(settle)
        return hit

    def wait_ready(self, attempts=120):
        """Waits for the content and the progress (LoadDone), as real transfers arrive. The
        offline dialog that six failed checks bring up is closed, which downloads again."""
        for _ in range(attempts):
            self.do(cmd="settle", timeout=20)
            self.advance(1.0)
            s = self.state()
            if s.get("LoadDone"):
                return True
            if "OffLineDialog" in s.get("dialogs", []):
                self.tap(DIALOGS + "OffLineDialog/btn_close", 0.5)
        return False

    def close_full_screen_ads(self, s=None, settle=0.6):
        """Closes a shown interstitial, rewarded video or in-house ad (they take every tap) as a
        player would."""
        closed = 0
        for ad in (s or self.state()).get("ads", []):
            if ad.get("visible") and ad.get("format") in FULL_SCREEN_ADS:
                self.tap(FULL_SCREEN_ADS[ad["format"]] + "/btn_close", settle)
                closed += 1
            elif ad.get("visible") and ad.get("format") == "house" and ad.get("phase") == "shown":
                self.tap(HOUSE_CLOSE, settle)
                closed += 1
        return closed

    def close_over_play(self, rounds=6):
        """Closes the dialogs and full-screen ads that open over the play screen; returns how many."""
        total = 0
        for _ in range(rounds):
            s = self.state()
            closed = self.close_full_screen_ads(s)
            for dialog in reversed(s.get("dialogs", [])):
                for button in ("btn_close", "btn_no", "btn_ok"):
                    if self.exists(DIALOGS + dialog + "/" + button):
                        self.tap(DIALOGS + dialog + "/" + button, 0.9)
                        closed += 1
                        break
            total += closed
            if not closed:
                break
        return total

    def quit(self, timeout=60):
        """Asks for the clean quit and returns the exit code (negative: the signal that ended it)."""
        try:
            self.do(cmd="quit")
        except GameEnded:
            pass
        try:
            return self.proc.wait(timeout=timeout)
        finally:
            self.proc.stdin.close()
            self.proc.stdout.close()


class ContentServer:
    """build/tools/content-server/content-server on a free port (docs/content-server.md)."""

    def __init__(self, binary, root=os.path.join(ROOT, "content"), args=(), stderr=subprocess.DEVNULL):
        self.proc = subprocess.Popen([binary, "--root", root, "--port", "0", *args],
                                     stdout=subprocess.PIPE, stderr=stderr, text=True)
        first = self.proc.stdout.readline().strip()
        if not first.startswith("listening "):
            self.proc.kill()
            raise RuntimeError("the content server did not start (%r)" % first)
        self.base = "http://" + first.split(" ", 1)[1]

    def url(self, path):
        return self.base + path

    def post(self, path, body=None):
        data = json.dumps(body).encode() if body is not None else b""
        with urllib.request.urlopen(urllib.request.Request(self.url(path), data=data, method="POST"), timeout=10) as r:
            return json.loads(r.read() or b"{}")

    def stop(self):
        self.proc.terminate()
        code = self.proc.wait(timeout=30)
        self.proc.stdout.close()
        return code


def word_tiles(section, rng, right):
    """The tiles (1-based) to tap in order: the right word, or it with one character swapped."""
    tiles = [section.get("w%d" % k, "") for k in range(1, 11)]
    order = []
    for ch in section["correct"]:
        order.append(next(i for i, t in enumerate(tiles) if t == ch and i not in order))
    if not right:
        at = rng.randrange(len(order))
        others = [i for i, t in enumerate(tiles) if t and i not in order and t != section["correct"][at]]
        if others:
            order[at] = rng.choice(others)
    return [i + 1 for i in order]
