#!/usr/bin/python3
"""Records what the sound server plays while sound_cuts cuts the game's sounds short, and
looks where a sound is cut for silence and for clicks.

Records the monitor of the sound server's sink (parec, raw 44100 Hz stereo 16 bits), which
records only while a sound plays, and finds each start where the recording matches the
first 60 ms of its sound (a run's starts after the last run's sound). For
each run of starts (the chainsaw every 525 ms, every 425 ms, bursts of shots) it prints the
longest silence from the first start to the last (every sample 60 dB down: a gap when it
lasts over 5 ms), and the largest change from one sample to the next where a sound is cut:
the recording less the new sound, from 2 ms before its start to 8 ms after (the fade
included), against the largest change within the sound file itself.

  sound_cuts.py SOUND_CUTS DATA
Needs the sound server (PULSE_SERVER) with its sink "null", and Debian's python3-numpy.
"""
import os
import subprocess
import sys
import threading
import time
import wave

import numpy as np

RATE = 44100
FRAME = 4  # bytes per stereo frame of 16-bit samples
QUIET = 33  # of 32767: 60 dB down
GAP_MS = 5


class Recorder:
    def __init__(self, source):
        self.proc = subprocess.Popen(
            ["parec", "--raw", "--format=s16le", f"--rate={RATE}", "--channels=2", "--latency-msec=5",
             "-d", source], stdout=subprocess.PIPE, bufsize=0)
        self.data = bytearray()
        self.lock = threading.Lock()
        threading.Thread(target=self.run, daemon=True).start()

    def run(self):
        while True:
            data = self.proc.stdout.read(4096)
            if not data:
                return
            with self.lock:
                self.data += data

    def samples(self):
        with self.lock:
            data = bytes(self.data[:len(self.data) // FRAME * FRAME])
        return np.frombuffer(data, dtype="<i2").reshape(-1, 2).astype(np.float64) / 32768

    def stop(self):
        self.proc.terminate()
        self.proc.wait()


def sound(path):
    """A WAV file's first channel at the recording's rate."""
    with wave.open(path) as w:
        channels, rate = w.getnchannels(), w.getframerate()
        s = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2")[::channels].astype(np.float64) / 32768
    if rate != RATE:
        s = np.interp(np.arange(int(len(s) * RATE / rate)) * rate / RATE, np.arange(len(s)), s)
    return s


def likeness(left, template):
    """How much the recording is like the template from each sample on (1: the same)."""
    n = len(left) + len(template)
    size = 1 << (n - 1).bit_length()
    corr = np.fft.irfft(np.fft.rfft(left, size) * np.conj(np.fft.rfft(template, size)), size)[:len(left) - len(template) + 1]
    energy = np.convolve(left ** 2, np.ones(len(template)), mode="valid") * np.dot(template, template)
    return corr / np.sqrt(energy + 1e-12)


def runs(starts):
    """Consecutive starts of one sound, split where the pause is longer than 2 s."""
    groups = []
    for at, name in starts:
        if groups and groups[-1][-1][1] == name and at - groups[-1][-1][0] < 2.0:
            groups[-1].append((at, name))
        else:
            groups.append([(at, name)])
    return groups


def find_starts(left, group, template, after):
    """Where the starts of a run are in the recording: the first place after sample `after`
    where the recording is the start of the sound, then the others where it is most like it
    within the run's length (the first sound of a run opens the device and may start late,
    the others keep the times sound_cuts printed, to the mixer's 23 ms)."""
    head = template[:int(0.06 * RATE)]
    like = likeness(left[after:], head)
    gap = int(0.03 * RATE)
    # Places where the recording is the sound's start: like it, and more than around them.
    peaks = [i for i in np.flatnonzero(like > 0.9) if like[i] == like[max(0, i - gap):i + gap].max()]
    if not peaks:
        print(f"  (no start of {group[0][1]} was heard)")
        return [after]
    last = peaks[0] + int((group[-1][0] - group[0][0] + 0.3) * RATE)
    found = sorted(sorted((i for i in peaks if i <= last), key=lambda i: -like[i])[:len(group)])
    if len(found) < len(group):
        print(f"  ({len(group) - len(found)} of the {len(group)} starts of {group[0][1]} were not heard)")
    return [after + int(i) for i in found]


def measure(left_right, cuts, name, template, asked):
    left = left_right[:, 0]
    first, last = cuts[0], cuts[-1]
    quiet = np.all(np.abs(left_right[first:last]) <= QUIET / 32768, axis=1)
    longest = run = ends = 0
    for i, q in enumerate(quiet):
        run = run + 1 if q else 0
        if run > longest:
            longest, ends = run, first + i + 1
    # Where the gap is says what made it: the sound's end before a start, or a sound
    # server that fell behind (a machine too busy) anywhere.
    where = min((ends - c for c in cuts), key=abs) / RATE * 1000 if longest else 0
    # At each cut (every start but the first, which starts from silence) the new sound is
    # taken out of the recording: what is left is how the sound it cut ends.
    cut_step = 0
    for c in cuts[1:]:
        a, b = c - int(0.002 * RATE), c + int(0.008 * RATE)
        rest = left[a:b].copy()
        n = min(b - c, len(template))
        rest[c - a:c - a + n] -= template[:n]
        cut_step = max(cut_step, np.max(np.abs(np.diff(rest))))
    own_step = np.max(np.abs(np.diff(template)))
    gap = longest / RATE * 1000
    every = np.median(np.diff(cuts)) / RATE * 1000 if len(cuts) > 1 else 0
    print(f"{name} started {asked} times, heard {len(cuts)} every {every:.0f} ms: longest gap {gap:.1f} ms "
          f"({'over' if gap > GAP_MS else 'within'} {GAP_MS} ms{f', ending {where:+.0f} ms from a start' if gap > GAP_MS else ''}); largest step where it is cut {cut_step:.3f}, "
          f"within the sound {own_step:.3f} ({'larger' if cut_step > own_step else 'not larger'})")
    return gap <= GAP_MS and cut_step <= own_step and len(cuts) == asked


def main():
    program, data = sys.argv[1:3]
    # A stream of silence keeps the sink running, so that its monitor records all along
    # (an idle sink's monitor dropped the first seconds).
    with open("/dev/zero", "rb") as zero:
        silence = subprocess.Popen(["pacat", "--playback", "--raw", "--format=s16le", f"--rate={RATE}",
                                    "--channels=2", "-d", "null"], stdin=zero)
    time.sleep(0.5)
    rec = Recorder("null.monitor")
    time.sleep(1.0)
    out = subprocess.run([program, data], capture_output=True, text=True, check=True).stdout
    time.sleep(0.5)
    rec.stop()
    silence.terminate()
    silence.wait()
    samples = rec.samples()
    starts = [(float(t), name) for t, name in (line.split() for line in out.splitlines())]
    if os.environ.get("SOUND_CUTS_SAVE"):  # the recording and the starts, to look at again
        np.save(os.environ["SOUND_CUTS_SAVE"], samples)
        with open(os.environ["SOUND_CUTS_SAVE"] + ".starts", "w") as f:
            f.write(out)
    ok, after = True, 0
    for group in runs(starts):
        name = group[0][1]
        template = sound(os.path.join(data, name))
        cuts = find_starts(samples[:, 0], group, template, after)
        if len(cuts) > 1:  # a sound alone opens the device for the run after it
            ok = measure(samples, cuts, name, template, len(group)) and ok
        after = max(cuts[-1], cuts[-1] + len(template) - int(0.2 * RATE))
    print("cuts: " + ("no gap over 5 ms, no step at a cut larger than within the sounds" if ok else "FAULTS above"))


if __name__ == "__main__":
    main()
