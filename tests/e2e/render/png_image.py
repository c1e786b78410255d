"""A PNG reader on the standard library: 8-bit RGB or RGBA, not interlaced (what the game writes)."""

import struct
import zlib

_SIGNATURE = b"\x89PNG\r\n\x1a\n"
_CHANNELS = {2: 3, 6: 4}  # colour type -> bytes per pixel


class Image:
    def __init__(self, width, height, channels, rows):
        self.width = width
        self.height = height
        self._channels = channels
        self._rows = rows

    def pixel(self, x, y):
        row = self._rows[y]
        start = x * self._channels
        return tuple(row[start:start + 3])

    def alpha(self, x, y):
        """How opaque the pixel is, 0 to 255; pictures without alpha are opaque."""
        return self._rows[y][x * self._channels + 3] if self._channels == 4 else 255

    def pixels(self, box, step=1):
        """The RGB pixels inside box = (left, top, right, bottom) as fractions of the picture."""
        left, top, right, bottom = box
        x0, x1 = int(left * self.width), max(int(right * self.width), int(left * self.width) + 1)
        y0, y1 = int(top * self.height), max(int(bottom * self.height), int(top * self.height) + 1)
        return [self.pixel(x, y) for y in range(y0, y1, step) for x in range(x0, x1, step)]


def _unfilter(kind, line, previous, bpp):
    out = bytearray(line)
    if kind == 0:
        return out
    for i in range(len(out)):
        left = out[i - bpp] if i >= bpp else 0
        up = previous[i]
        upper_left = previous[i - bpp] if i >= bpp else 0
        if kind == 1:
            guess = left
        elif kind == 2:
            guess = up
        elif kind == 3:
            guess = (left + up) // 2
        elif kind == 4:
            p = left + up - upper_left
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
            guess = left if pa <= pb and pa <= pc else up if pb <= pc else upper_left
        else:
            raise ValueError(f"unknown row filter {kind}")
        out[i] = (out[i] + guess) & 0xFF
    return out


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(_SIGNATURE):
        raise ValueError(f"{path}: not a PNG file")
    pos, header, compressed = len(_SIGNATURE), None, bytearray()
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        elif kind == b"IEND":
            break
    if header is None:
        raise ValueError(f"{path}: no IHDR chunk")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in _CHANNELS or interlace != 0:
        raise ValueError(f"{path}: only 8-bit RGB/RGBA without interlacing is read "
                         f"(depth {depth}, colour type {colour}, interlace {interlace})")
    bpp = _CHANNELS[colour]
    raw = zlib.decompress(bytes(compressed))
    stride = width * bpp
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        previous = _unfilter(raw[start], raw[start + 1:start + 1 + stride], previous, bpp)
        rows.append(bytes(previous))
    return Image(width, height, bpp, rows)
