#!/usr/bin/env python3
"""Clicks into a window with xdotool and times when the sound server plays the sound.

Records the monitor of the sound server's sink (parec, raw 44100 Hz stereo 16 bits) and
gives each sample its time on this machine's monotonic clock: the sample count since the
first chunk, anchored at the chunk that arrived least late. A sound's onset is the first
sample above a threshold after a stretch of silence; the latency of a click is its onset
less the moment xdotool was asked to click.

  sound_onsets.py latency PROGRAM DATA WORK SHOTS
  sound_onsets.py burst PROGRAM DATA WORK REPLAY
Needs a display (DISPLAY) and the sound server (PULSE_SERVER) with its sink "null".
"""
import array
import os
import shutil
import statistics
import subprocess
import sys
import threading
import time

RATE = 44100
FRAME = 4  # bytes per stereo frame of 16-bit samples
THRESHOLD = 200  # of 32767: far above dither, far below any sound of the game
SILENT_GAP = 0.03  # seconds of silence that end a sound


class Recorder:
    def __init__(self, source):
        self.proc = subprocess.Popen(
            ["parec", "--raw", "--format=s16le", f"--rate={RATE}", "--channels=2", "--latency-msec=5",
             "-d", source], stdout=subprocess.PIPE, bufsize=0)
        self.frames = 0
        self.anchor = None  # monotonic time of frame 0
        self.loud = []  # (first frame, peak) per block of 1 ms
        self.lock = threading.Lock()
        threading.Thread(target=self.run, daemon=True).start()

    def run(self):
        block = RATE // 1000 * FRAME
        pending = b""
        while True:
            data = self.proc.stdout.read(4096)
            if not data:
                return
            now = time.monotonic()
            pending += data
            with self.lock:
                # The first sample of what has arrived played at most this long ago.
                guess = now - (self.frames + len(pending) // FRAME) / RATE
                self.anchor = guess if self.anchor is None else min(self.anchor, guess)
                while len(pending) >= block:
                    chunk, pending = pending[:block], pending[block:]
                    samples = array.array("h", chunk)
                    peak = max(max(samples), -min(samples))
                    self.loud.append((self.frames, peak))
                    self.frames += len(chunk) // FRAME

    def sounds(self, since, until):
        """(onset, length) of every sound that starts between two monotonic times. A sound
        starts where the level leaps (a new sound cuts the one playing short, with no
        silence between them) and lasts until the next start or a stretch of silence."""
        with self.lock:
            anchor, blocks = self.anchor, list(self.loud)
        peaks = [p for _, p in blocks]
        starts = []
        for i, peak in enumerate(peaks):
            base = max(peaks[max(0, i - 20):max(0, i - 3)], default=0)
            if peak <= max(3 * base, THRESHOLD):
                continue
            first = next(k for k in range(max(0, i - 3), i + 1) if peaks[k] > max(1.5 * base, THRESHOLD))
            if not starts or first - starts[-1] > 50:
                starts.append(first)
        found = []
        for n, start in enumerate(starts):
            end, last, k = starts[n + 1] if n + 1 < len(starts) else len(peaks), start, start
            while k < end and k - last <= SILENT_GAP * 1000:
                if peaks[k] > THRESHOLD:
                    last = k
                k += 1
            t = anchor + blocks[start][0] / RATE
            found.append((t, (last + 1 - start) / 1000))
        return [(t, n) for t, n in found if since <= t <= until]

    def stop(self):
        self.proc.terminate()


def click():
    """A real click (XTEST, as a mouse gives it) where the pointer is; when it was asked for."""
    at = time.monotonic()
    subprocess.run(["xdotool", "click", "1"], check=True)
    return at


def fresh_data(data, folder):
    """A Data folder of its own (pictures shared) without a save file: the title from the start."""
    os.makedirs(folder)
    os.symlink(os.path.join(data, "graphics"), os.path.join(folder, "graphics"))
    for name in os.listdir(data):
        if name.endswith((".dat", ".wav")) and name != "l1hs.dat":
            shutil.copy(os.path.join(data, name), folder)


class Game:
    def __init__(self, program, folder, replay=None):
        self.folder = folder
        args = [program, "--data", folder, "--record", os.path.join(folder, "input.txt")]
        args += ["--replay", replay] if replay else []
        with open(os.path.join(folder, "stderr.txt"), "w") as err:
            self.proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=err)
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.proc.pid),
                                "--name", "Plinkerton"], capture_output=True, text=True, timeout=30)
        self.window = found.stdout.split()[0]

    def point(self, x, y):
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x), str(y)], check=True)

    def close(self):
        self.proc.terminate()
        self.proc.wait()

    def report(self):
        """What the game received and said, for a shot that was not heard."""
        with open(os.path.join(self.folder, "input.txt")) as f:
            clicks = [line.strip() for line in f if " click " in line]
        with open(os.path.join(self.folder, "stderr.txt")) as f:
            said = f.read().strip()
        return f"(the game received: {'; '.join(clicks) or 'no click'}; it said: {said or 'nothing'})"


def latency(rec, program, data, work, shots):
    """One game per shot: its title's start prompt plays Shoot.wav when clicked. The first
    shot comes after 10 s of rest at the title, the others after 1.5 s."""
    results = []
    for n in range(shots):
        game = Game(program, fresh_data_folder(data, work, f"latency{n}"))
        time.sleep(1.0)
        game.point(400, 260)
        click()  # past the intro, to the title and its prompt
        time.sleep(10.0 if n == 0 else 1.5)
        game.point(404, 420)
        time.sleep(0.2)
        at = click()
        time.sleep(1.2)
        # From a little before the click: the samples' times are good to a few milliseconds,
        # and a sound that starts within them of the click may seem to come first.
        heard = rec.sounds(at - 0.02, at + 1.0)
        results.append((heard[0][0] - at) * 1000 if heard else None)
        game.close()
        print(f"shot {n + 1}: " + (f"{results[-1]:.1f} ms" if heard else "lost " + game.report()), flush=True)
    heard = sorted(r for r in results if r is not None)
    if heard:
        print(f"click to sound over {shots} shots: median {statistics.median(heard):.1f} ms, worst "
              f"{heard[-1]:.1f} ms, first (after 10 s of rest) "
              + (f"{results[0]:.1f} ms" if results[0] is not None else "lost")
              + f", lost {len(results) - len(heard)}")


def burst(rec, program, data, work, replay):
    """A Normal game: six shots fired at the scene in one second, each starting Shoot.wav,
    which a new sound cuts off; every shot must be heard and the last must play whole."""
    game = Game(program, fresh_data_folder(data, work, "burst"), replay)
    time.sleep(2.5)  # the replay has started the game
    game.point(400, 120)
    time.sleep(0.3)
    times = []
    for _ in range(6):
        times.append(click())
        time.sleep(max(0.0, times[-1] + 1.0 / 6 - time.monotonic()))
    time.sleep(1.5)
    heard = rec.sounds(times[0] - 0.01, times[-1] + 0.15)  # a sound after those is the game's own
    if heard:
        heard[-1] = (heard[-1][0], min(heard[-1][1], max(n for _, n in rec.sounds(heard[-1][0], heard[-1][0]))))
    game.close()
    print("burst: clicks at " + " ".join(f"{(t - times[0]) * 1000:.0f}" for t in times) + " ms")
    print("burst: sounds at " + " ".join(f"{(s - times[0]) * 1000:.0f}" for s, _ in heard) + " ms, lasting "
          + " ".join(f"{n * 1000:.0f}" for _, n in heard) + " ms")
    print(f"burst: {len(heard)} of 6 heard; the last lasts {heard[-1][1] * 1000:.0f} ms" if heard else "burst: none heard")


def fresh_data_folder(data, work, name):
    folder = os.path.join(work, name)
    fresh_data(data, folder)
    return folder


def main():
    what, program, data, work = sys.argv[1:5]
    rec = Recorder("null.monitor")
    time.sleep(1.0)
    if what == "latency":
        latency(rec, program, data, work, int(sys.argv[5]))
    else:
        burst(rec, program, data, work, sys.argv[5])
    rec.stop()


if __name__ == "__main__":
    main()
