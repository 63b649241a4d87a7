#!/usr/bin/env python3
"""The end-to-end run's sound checks: turns ALSA's raw capture (32-bit float little-endian,
interleaved, CHANNELS at RATE) into a proper 32-bit float WAV file, and names the notes heard.

  capture.py wav RAW OUT.wav [--rate 48000] [--channels 2]
  capture.py notes WAV [--span 0.4]   names the note of each sounding stretch (C4, C5, other)
"""
import math
import struct
import sys


def write_wav(raw_path, out_path, rate, channels):
    with open(raw_path, "rb") as f:
        data = f.read()
    data = data[: len(data) - len(data) % (4 * channels)]
    header = b"RIFF" + struct.pack("<I", 36 + 8 + 12 + len(data)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 3, channels, rate, rate * 4 * channels, 4 * channels, 32)
    header += b"fact" + struct.pack("<II", 4, len(data) // (4 * channels))
    header += b"data" + struct.pack("<I", len(data))
    tmp = out_path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(header + data)
    import os
    os.replace(tmp, out_path)


def read_wav(path):
    with open(path, "rb") as f:
        data = f.read()
    pos, rate, channels, samples = 12, 48000, 2, b""
    while pos + 8 <= len(data):
        tag, size = data[pos : pos + 4], struct.unpack("<I", data[pos + 4 : pos + 8])[0]
        body = data[pos + 8 : pos + 8 + size]
        if tag == b"fmt ":
            channels, rate = struct.unpack("<HI", body[2:8])
        elif tag == b"data":
            samples = body
        pos += 8 + size + (size & 1)
    n = len(samples) // (4 * channels)
    values = struct.unpack("<%df" % (n * channels), samples[: n * channels * 4])
    mono = [sum(values[i * channels : i * channels + min(channels, 2)]) / min(channels, 2) for i in range(n)]
    return mono, rate


def goertzel(x, rate, freq):
    w = 2 * math.pi * freq / rate
    c = 2 * math.cos(w)
    s1 = s2 = 0.0
    for v in x:
        s0 = v + c * s1 - s2
        s2, s1 = s1, s0
    return math.sqrt(max(0.0, s1 * s1 + s2 * s2 - c * s1 * s2)) / max(1, len(x))


def segments(mono, rate, threshold=0.01, gap=0.2):
    """Start times of the sounding stretches, each after at least `gap` seconds of quiet."""
    block = rate // 100
    starts, quiet = [], gap
    for i in range(0, len(mono) - block, block):
        loud = max(abs(v) for v in mono[i : i + block]) > threshold
        if loud and quiet >= gap:
            starts.append(i / rate)
        quiet = 0.0 if loud else quiet + block / rate
    return starts


NOTES = {"C4": 261.63, "C5": 523.25}


def band_power(x, rate, freq):
    """Power near `freq`, averaged over 0.1 s windows: wide enough for detuned unison voices."""
    size = max(1, rate // 10)
    powers = [goertzel(x[i : i + size], rate, freq) ** 2 for i in range(0, max(1, len(x) - size + 1), size // 2)]
    return sum(powers) / max(1, len(powers))


def name_note(x, rate):
    rms = math.sqrt(sum(v * v for v in x) / max(1, len(x)))
    if rms < 0.005:
        return "silent"
    low, high = band_power(x, rate, NOTES["C4"]), band_power(x, rate, NOTES["C5"])
    # A saw-like C4 has its fundamental above its octave; a C5 has nothing at C4.
    if low > 0.3 * high:
        return "C4"
    if low < 0.05 * high:
        return "C5"
    return "other"


def main(argv):
    if len(argv) < 3 or argv[1] not in ("wav", "notes"):
        print(__doc__)
        return 1
    if argv[1] == "wav":
        rate = int(argv[argv.index("--rate") + 1]) if "--rate" in argv else 48000
        channels = int(argv[argv.index("--channels") + 1]) if "--channels" in argv else 2
        write_wav(argv[2], argv[3], rate, channels)
        return 0
    mono, rate = read_wav(argv[2])
    span = float(argv[argv.index("--span") + 1]) if "--span" in argv else 0.6
    names = []
    for t in segments(mono, rate):
        a = int((t + 0.15) * rate)
        names.append(name_note(mono[a : a + int(span * rate)], rate))
    print("notes=%s" % ",".join(names))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
