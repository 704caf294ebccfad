#!/usr/bin/env python3
"""Writes the seed corpora of the wave and MIDI fuzzers into tests/fuzz/wave_corpus/ and
tests/fuzz/midi_corpus/ (run from anywhere): small files of every shape the readers meet, and
the broken shapes that matter (cut chunks, sizes past the end, odd sizes, rates of 0 and 1)."""
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent
ASSETS = HERE.parent.parent / "assets"


def chunk(tag, body, size=None):
    data = tag + struct.pack("<I", len(body) if size is None else size) + body
    return data + (b"\0" if len(body) % 2 else b"")


def fmt(tag=1, channels=1, rate=11025, bits=8, align=None, byte_rate=None, extra=b""):
    align = align if align is not None else max(1, channels * bits // 8)
    byte_rate = byte_rate if byte_rate is not None else rate * align
    return struct.pack("<HHIIHH", tag, channels, rate, byte_rate, align, bits) + extra


def riff(*chunks, size=None):
    body = b"WAVE" + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body) if size is None else size) + body


def waves():
    tone8 = bytes((128 + (40 if i % 20 < 10 else -40)) & 0xFF for i in range(400))
    tone16 = b"".join(struct.pack("<h", 3000 if i % 20 < 10 else -3000) for i in range(400))
    ima = fmt(0x11, 1, 11025, 4, 256, 5588, struct.pack("<HH", 2, 505))
    msadpcm_coefs = struct.pack("<7h7h", 256, 512, 0, 192, 240, 460, 392, 0, -256, 0, 64, 0, -208, -232)
    ms = fmt(0x02, 1, 11025, 4, 256, 5644, struct.pack("<HHH", 32, 500, 7) + msadpcm_coefs)
    extensible = fmt(0xFFFE, 2, 22050, 16, extra=struct.pack("<HHI", 22, 16, 3) +
                     bytes.fromhex("0100000000001000800000aa00389b71"))
    yield "pcm8_mono", riff(chunk(b"fmt ", fmt()), chunk(b"data", tone8))
    yield "pcm16_stereo", riff(chunk(b"fmt ", fmt(1, 2, 22050, 16)), chunk(b"data", tone16))
    yield "float32", riff(chunk(b"fmt ", fmt(3, 1, 8000, 32)), chunk(b"data", b"\0\0\0\x3f" * 50))
    yield "alaw", riff(chunk(b"fmt ", fmt(6, 1, 8000, 8)), chunk(b"data", tone8))
    yield "mulaw", riff(chunk(b"fmt ", fmt(7, 1, 8000, 8)), chunk(b"data", tone8))
    yield "ima_adpcm", riff(chunk(b"fmt ", ima), chunk(b"fact", struct.pack("<I", 505)),
                            chunk(b"data", bytes(range(256))))
    yield "ms_adpcm", riff(chunk(b"fmt ", ms), chunk(b"data", bytes(256)))
    yield "extensible", riff(chunk(b"fmt ", extensible), chunk(b"data", tone16[:200]))
    yield "list_before_fmt", riff(chunk(b"LIST", b"INFOISFT\x05\0\0\0dakto"), chunk(b"fmt ", fmt()),
                                  chunk(b"data", tone8))
    yield "odd_chunk_padding", riff(chunk(b"junk", b"abc"), chunk(b"fmt ", fmt()), chunk(b"data", tone8[:101]))
    yield "data_before_fmt", riff(chunk(b"data", tone8), chunk(b"fmt ", fmt()))
    yield "fmt_cut_in_byte_rate", riff(chunk(b"fmt ", fmt()))[:12 + 8 + 10]
    yield "fmt_short", riff(chunk(b"fmt ", fmt()[:14]), chunk(b"data", tone8))
    # Read past its own end, this format would come from the data chunk's header and samples.
    yield "fmt_of_no_bytes", riff(chunk(b"fmt ", b""), b"data" + struct.pack("<I", 1) + b"\0\1\x11+", size=28)
    yield "data_past_the_end", riff(chunk(b"fmt ", fmt()), chunk(b"data", tone8, size=0xFFFFFFF0))
    yield "one_hertz", riff(chunk(b"fmt ", fmt(1, 1, 1, 8)), chunk(b"data", tone8))
    yield "zero_rate", riff(chunk(b"fmt ", fmt(1, 1, 0, 8, byte_rate=0)), chunk(b"data", tone8))
    yield "zero_channels", riff(chunk(b"fmt ", fmt(1, 0, 11025, 8, align=1)), chunk(b"data", tone8))
    yield "two_fmt_chunks", riff(chunk(b"fmt ", fmt(1, 1, 44100, 16)), chunk(b"fmt ", fmt(1, 1, 8, 8)),
                                 chunk(b"data", tone8))
    # The mixer takes the first fmt chunk: here it makes 48 seconds of 48 bytes, the second would
    # make a few milliseconds.
    yield "two_fmt_chunks_first_counts", riff(chunk(b"fmt ", fmt(1, 1, 1, 24, align=1, byte_rate=1056853)),
                                              chunk(b"fmt ", fmt(1, 1, 44100, 16)), chunk(b"data", tone8[:48]))
    yield "chunk_size_wraps", riff(chunk(b"junk", b"", size=0xFFFFFFFF), chunk(b"fmt ", fmt()))
    yield "riff_size_short", riff(chunk(b"fmt ", fmt()), chunk(b"data", tone8), size=4)
    yield "riff_only", b"RIFF\0\0\0\0WAVE"
    yield "empty", b""
    yield "click_asset", (ASSETS / "click.wav").read_bytes()


def midis():
    header = lambda length=6, body=struct.pack(">HHH", 0, 1, 96): b"MThd" + struct.pack(">I", length) + body
    track = lambda events: b"MTrk" + struct.pack(">I", len(events)) + events
    end = b"\0\xff\x2f\0"
    notes = b"\0\x90\x3c\x40\x60\x80\x3c\x40" + end
    yield "format0", header() + track(notes)
    yield "format1_two_tracks", header(body=struct.pack(">HHH", 1, 2, 480)) + track(b"\0\xff\x51\x03\x07\xa1\x20" + end) + track(notes)
    yield "header_7_bytes", header(7, struct.pack(">HHHB", 0, 1, 96, 0)) + track(end)
    yield "header_1024", header(1024, bytes(1024)) + track(end)
    yield "header_1025", header(1025, bytes(1025)) + track(end)
    yield "header_5", header(5, bytes(5)) + track(end)
    yield "header_huge", header(0xFFFFFFFF, bytes(6)) + track(end)
    yield "no_track", header()
    yield "track_cut", header() + b"MTr"
    yield "junk_then_track", header() + b"XTrk" + bytes(4)
    yield "riff_rmid", b"RIFF" + struct.pack("<I", 30) + b"RMIDdata" + struct.pack("<I", 22) + header() + track(end)
    yield "mthd_only", b"MThd"
    # Files whose header passes a glance but that the synthesiser's player refuses while playing.
    yield "running_status_without_status", header() + track(b"\0\x3c\x40" + notes)
    yield "running_status_after_meta", header() + track(b"\0\xff\x01\x01a\0\x3c\x40" + end)
    yield "smpte_division", header(body=struct.pack(">HHH", 0, 1, 0xE728)) + track(notes)
    yield "division_zero", header(body=struct.pack(">HHH", 0, 1, 0)) + track(notes)
    yield "chunk_inside_chunk", header(body=struct.pack(">HHH", 1, 2, 96)) + track(notes) + b"XFIH" + struct.pack(">I", 4) + b"abcd" + track(notes)
    yield "track_inside_track", header(body=struct.pack(">HHH", 1, 2, 96)) + track(b"\0\xff\x7f" + bytes([len(track(notes))]) + track(notes) + end)
    yield "more_tracks_than_present", header(body=struct.pack(">HHH", 1, 3, 96)) + track(notes) + track(notes)
    yield "tracks_255", header(body=struct.pack(">HHH", 1, 255, 96)) + track(end) * 255
    yield "tempo_of_two_bytes", header() + track(b"\0\xff\x51\x02\x07\xa1" + notes)
    yield "end_of_track_with_data", header() + track(b"\0\xff\x2f\x01\0")
    yield "system_message", header() + track(b"\0\xf1\x10" + notes)
    yield "delta_of_five_bytes", header() + track(b"\x81\x81\x81\x81\0\x90\x3c\x40" + end)
    yield "event_past_track_end", header(body=struct.pack(">HHH", 1, 2, 96)) + b"MTrk" + struct.pack(">I", 2) + b"\0\x90\x3c\x40" + end + track(notes)
    yield "chords_of_400", header() + track(b"".join(b"\0\x90" + bytes([16 + k % 96, 100]) for k in range(400)) + b"\x60\xb0\x7b\0" + end)
    yield "empty", b""
    yield "orlo_asset", (ASSETS / "orlo.mid").read_bytes()


def write(folder, files):
    out = HERE / folder
    out.mkdir(exist_ok=True)
    for name, data in files:
        (out / name).write_bytes(data)


write("wave_corpus", waves())
write("midi_corpus", midis())
