"""A small PDF writer for text documents in Russian, standard library only.

Cyrillic needs an embedded font: the Liberation Sans TrueType files are subset by emptying
every glyph the document does not use (glyph ids stay as they are, so the CID-to-glyph map is
the identity), then embedded as a CIDFontType2 font with Identity-H encoding and a ToUnicode
map, so that the text can be searched and copied.
"""
import hashlib
import struct
import zlib

FONT_DIR = "/usr/share/fonts/truetype/liberation2/"
PAGE_W, PAGE_H = 595.28, 841.89
MARGIN_L, MARGIN_R, MARGIN_T, MARGIN_B = 62, 50, 60, 56


class TrueType:
    def __init__(self, path):
        self.data = open(path, "rb").read()
        num = struct.unpack(">H", self.data[4:6])[0]
        self.tables = {}
        for i in range(num):
            tag, _, off, length = struct.unpack(">4sIII", self.data[12 + 16 * i: 28 + 16 * i])
            self.tables[tag.decode("latin-1")] = (off, length)
        head = self.table("head")
        self.units = struct.unpack(">H", head[18:20])[0]
        self.bbox = struct.unpack(">hhhh", head[36:44])
        self.long_loca = struct.unpack(">h", head[50:52])[0] == 1
        hhea = self.table("hhea")
        self.ascent, self.descent = struct.unpack(">hh", hhea[4:8])
        self.num_hmetrics = struct.unpack(">H", hhea[34:36])[0]
        self.num_glyphs = struct.unpack(">H", self.table("maxp")[4:6])[0]
        hmtx = self.table("hmtx")
        self.advances = [struct.unpack(">H", hmtx[4 * i: 4 * i + 2])[0] for i in range(self.num_hmetrics)]
        self.cmap = self._cmap()
        loca = self.table("loca")
        if self.long_loca:
            self.loca = list(struct.unpack(f">{self.num_glyphs + 1}I", loca[: 4 * (self.num_glyphs + 1)]))
        else:
            self.loca = [2 * v for v in struct.unpack(f">{self.num_glyphs + 1}H", loca[: 2 * (self.num_glyphs + 1)])]

    def table(self, tag):
        off, length = self.tables[tag]
        return self.data[off: off + length]

    def _cmap(self):
        cmap = self.table("cmap")
        n = struct.unpack(">H", cmap[2:4])[0]
        for i in range(n):
            pid, eid, off = struct.unpack(">HHI", cmap[4 + 8 * i: 12 + 8 * i])
            if (pid, eid) == (3, 1) and struct.unpack(">H", cmap[off: off + 2])[0] == 4:
                return self._format4(cmap[off:])
        raise ValueError("no Unicode BMP cmap")

    @staticmethod
    def _format4(t):
        segs = struct.unpack(">H", t[6:8])[0] // 2
        ends = struct.unpack(f">{segs}H", t[14: 14 + 2 * segs])
        base = 16 + 2 * segs
        starts = struct.unpack(f">{segs}H", t[base: base + 2 * segs])
        deltas = struct.unpack(f">{segs}h", t[base + 2 * segs: base + 4 * segs])
        ro_pos = base + 4 * segs
        offsets = struct.unpack(f">{segs}H", t[ro_pos: ro_pos + 2 * segs])
        out = {}
        for s in range(segs):
            for ch in range(starts[s], ends[s] + 1):
                if ch == 0xFFFF:
                    continue
                if offsets[s] == 0:
                    gid = (ch + deltas[s]) & 0xFFFF
                else:
                    at = ro_pos + 2 * s + offsets[s] + 2 * (ch - starts[s])
                    gid = struct.unpack(">H", t[at: at + 2])[0]
                    if gid:
                        gid = (gid + deltas[s]) & 0xFFFF
                if gid:
                    out[ch] = gid
        return out

    def advance(self, gid):
        return self.advances[min(gid, self.num_hmetrics - 1)]

    def glyph(self, gid):
        glyf_off = self.tables["glyf"][0]
        return self.data[glyf_off + self.loca[gid]: glyf_off + self.loca[gid + 1]]

    def components(self, gid):
        g = self.glyph(gid)
        if len(g) < 10 or struct.unpack(">h", g[:2])[0] >= 0:
            return []
        out, pos = [], 10
        while True:
            flags, comp = struct.unpack(">HH", g[pos: pos + 4])
            out.append(comp)
            pos += 4 + (4 if flags & 0x1 else 2)
            pos += 2 if flags & 0x8 else 4 if flags & 0x40 else 8 if flags & 0x80 else 0
            if not flags & 0x20:
                return out

    def subset(self, gids):
        """The font with every glyph outside gids emptied, loca long, checksums fixed."""
        keep, todo = set(), list(gids | {0})
        while todo:
            g = todo.pop()
            if g not in keep:
                keep.add(g)
                todo.extend(self.components(g))
        glyf, loca = bytearray(), []
        for g in range(self.num_glyphs):
            loca.append(len(glyf))
            if g in keep:
                glyf += self.glyph(g)
                glyf += b"\0" * (-len(glyf) % 4)
        loca.append(len(glyf))
        head = bytearray(self.table("head"))
        head[8:12] = b"\0\0\0\0"
        head[50:52] = struct.pack(">h", 1)
        tables = {"head": bytes(head), "hhea": self.table("hhea"), "maxp": self.table("maxp"),
                  "hmtx": self.table("hmtx"), "loca": struct.pack(f">{len(loca)}I", *loca),
                  "glyf": bytes(glyf)}
        # Viewers that treat the program as a plain TrueType font look for these too; the
        # glyph names of post are dropped (format 3).
        for tag in ("cvt ", "fpgm", "prep", "OS/2", "cmap", "name"):
            if tag in self.tables:
                tables[tag] = self.table(tag)
        if "post" in self.tables:
            tables["post"] = struct.pack(">I", 0x00030000) + self.table("post")[4:32]
        font, offsets = _sfnt(tables)
        adjust = (0xB1B0AFBA - _checksum(font)) & 0xFFFFFFFF
        font = bytearray(font)
        font[offsets["head"] + 8: offsets["head"] + 12] = struct.pack(">I", adjust)
        return bytes(font)


def _checksum(data):
    data = data + b"\0" * (-len(data) % 4)
    return sum(struct.unpack(f">{len(data) // 4}I", data)) & 0xFFFFFFFF


def _sfnt(tables):
    tags = sorted(tables)
    n = len(tags)
    es = n.bit_length() - 1
    out = struct.pack(">IHHHH", 0x00010000, n, 16 << es, es, n * 16 - (16 << es))
    offset = 12 + 16 * n
    dir_, body, offsets = b"", b"", {}
    for tag in tags:
        t = tables[tag]
        offsets[tag] = offset + len(body)
        dir_ += struct.pack(">4sIII", tag.encode("latin-1"), _checksum(t), offsets[tag], len(t))
        body += t + b"\0" * (-len(t) % 4)
    return out + dir_ + body, offsets


class Font:
    def __init__(self, name, file, postscript):
        self.name = name
        self.postscript = postscript
        self.tt = TrueType(FONT_DIR + file)
        self.used = {}

    def gid(self, ch):
        g = self.tt.cmap.get(ord(ch), 0)
        self.used[g] = ch
        return g

    def width(self, text, size):
        return sum(self.tt.advance(self.tt.cmap.get(ord(c), 0)) for c in text) * size / self.tt.units

    def encode(self, text):
        return "".join(f"{self.gid(c):04X}" for c in text)


def _wrap(font, text, size, width):
    lines, line = [], ""
    for word in text.split(" "):
        candidate = word if not line else line + " " + word
        if font.width(candidate, size) <= width or not line:
            line = candidate
        else:
            lines.append(line)
            line = word
    lines.append(line)
    return lines


def pdf(path, title, blocks):
    """blocks: ("title"|"subtitle"|"h"|"p"|"b"|"small", text)."""
    regular = Font("F1", "LiberationSans-Regular.ttf", "LiberationSans")
    bold = Font("F2", "LiberationSans-Bold.ttf", "LiberationSans-Bold")
    styles = {  # font, size, indent, space before, space after, centred
        "title": (bold, 15, 0, 0, 4, True),
        "subtitle": (bold, 11.5, 0, 0, 14, True),
        "h": (bold, 11.5, 0, 10, 4, False),
        "p": (regular, 10.5, 0, 0, 6, False),
        "b": (regular, 10.5, 16, 0, 3, False),
        "small": (regular, 9, 0, 6, 2, False),
    }
    pages, ops, y = [], [], PAGE_H - MARGIN_T
    text_w = PAGE_W - MARGIN_L - MARGIN_R
    for kind, text in blocks:
        font, size, indent, before, after, centred = styles[kind]
        lead = size * 1.32
        lines = _wrap(font, text, size, text_w - indent)
        y -= before
        for i, line in enumerate(lines):
            if y - lead < MARGIN_B:
                pages.append(ops)
                ops, y = [], PAGE_H - MARGIN_T
            y -= lead
            x = MARGIN_L + indent
            if centred:
                x = MARGIN_L + (text_w - font.width(line, size)) / 2
            if kind == "b" and i == 0:
                ops.append(f"BT /{regular.name} {size} Tf {MARGIN_L + 4:.2f} {y:.2f} Td <{regular.encode('•')}> Tj ET")
            ops.append(f"BT /{font.name} {size} Tf {x:.2f} {y:.2f} Td <{font.encode(line)}> Tj ET")
        y -= after
    pages.append(ops)
    for n, page in enumerate(pages, 1):
        footer = f"{title} — стр. {n} из {len(pages)}"
        page.append(f"BT /F1 8 Tf {MARGIN_L:.2f} 30 Td <{regular.encode(footer)}> Tj ET")

    objects = {}

    def add(body):
        objects[len(objects) + 1] = body
        return len(objects)

    def stream(data, extra=""):
        packed = zlib.compress(data, 9)
        return f"<< /Length {len(packed)} /Filter /FlateDecode {extra}>>\nstream\n".encode() + packed + b"\nendstream"

    catalog = add(None)
    pages_obj = add(None)
    font_refs = {}
    for f in (regular, bold):
        gids = set(f.used)
        tag = "".join(chr(65 + b % 26) for b in hashlib.sha1(repr(sorted(gids)).encode()).digest()[:6])
        base = f"{tag}+{f.postscript}"
        program = f.tt.subset(gids)
        file_obj = add(stream(program, f"/Length1 {len(program)} "))
        x0, y0, x1, y1 = (v * 1000 // f.tt.units for v in f.tt.bbox)
        desc = add((f"<< /Type /FontDescriptor /FontName /{base} /Flags 32 /FontBBox [{x0} {y0} {x1} {y1}] "
                    f"/ItalicAngle 0 /Ascent {f.tt.ascent * 1000 // f.tt.units} "
                    f"/Descent {f.tt.descent * 1000 // f.tt.units} /CapHeight 729 "
                    f"/StemV {120 if f is bold else 80} /FontFile2 {file_obj} 0 R >>").encode())
        widths = " ".join(f"{g} [{f.tt.advance(g) * 1000 // f.tt.units}]" for g in sorted(gids))
        cid = add((f"<< /Type /Font /Subtype /CIDFontType2 /BaseFont /{base} "
                   "/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> "
                   f"/FontDescriptor {desc} 0 R /W [{widths}] /CIDToGIDMap /Identity >>").encode())
        pairs = sorted(f.used.items())
        chunks = []
        for i in range(0, len(pairs), 100):
            part = pairs[i: i + 100]
            chunks.append(f"{len(part)} beginbfchar\n" +
                          "\n".join(f"<{g:04X}> <{ord(c):04X}>" for g, c in part) + "\nendbfchar")
        cmap = ("/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n" + "\n".join(chunks) +
                "\nendcmap\nCMapName currentdict /CMap defineresource pop\nend\nend")
        to_unicode = add(stream(cmap.encode()))
        font_refs[f.name] = add((f"<< /Type /Font /Subtype /Type0 /BaseFont /{base} /Encoding /Identity-H "
                                 f"/DescendantFonts [{cid} 0 R] /ToUnicode {to_unicode} 0 R >>").encode())
    resources = " ".join(f"/{k} {v} 0 R" for k, v in font_refs.items())
    kids = []
    for page in pages:
        content = add(stream("\n".join(page).encode()))
        kids.append(add((f"<< /Type /Page /Parent {pages_obj} 0 R /MediaBox [0 0 {PAGE_W} {PAGE_H}] "
                         f"/Resources << /Font << {resources} >> >> /Contents {content} 0 R >>").encode()))
    objects[catalog] = f"<< /Type /Catalog /Pages {pages_obj} 0 R >>".encode()
    objects[pages_obj] = (f"<< /Type /Pages /Kids [{' '.join(f'{k} 0 R' for k in kids)}] "
                          f"/Count {len(kids)} >>").encode()
    title_hex = "FEFF" + title.encode("utf-16-be").hex().upper()
    info = add(f"<< /Title <{title_hex}> /Producer (tools/make_mtd.py) >>".encode())

    out = bytearray(b"%PDF-1.7\n%\xe2\xe3\xcf\xd3\n")
    offsets = {}
    for num in sorted(objects):
        offsets[num] = len(out)
        out += f"{num} 0 obj\n".encode() + objects[num] + b"\nendobj\n"
    xref = len(out)
    out += f"xref\n0 {len(objects) + 1}\n0000000000 65535 f \n".encode()
    for num in sorted(objects):
        out += f"{offsets[num]:010d} 00000 n \n".encode()
    out += (f"trailer\n<< /Size {len(objects) + 1} /Root {catalog} 0 R /Info {info} 0 R >>\n"
            f"startxref\n{xref}\n%%EOF\n").encode()
    with open(path, "wb") as fh:
        fh.write(out)


def check_pdf(path):
    """The cross-reference table points at every object, and every stream inflates."""
    data = open(path, "rb").read()
    problems = []
    if not data.startswith(b"%PDF-") or not data.rstrip().endswith(b"%%EOF"):
        return [f"{path}: not a complete PDF"]
    start = int(data[data.rindex(b"startxref") + 9:].split()[0])
    if not data[start:].startswith(b"xref"):
        return [f"{path}: startxref does not point at the table"]
    lines = data[start:].split(b"\n")
    count = int(lines[1].split()[1])
    for num in range(1, count):
        off = int(lines[2 + num].split()[0])
        if not data[off:].startswith(f"{num} 0 obj".encode()):
            problems.append(f"{path}: object {num} not at {off}")
    pos = 0
    while (pos := data.find(b">>\nstream\n", pos)) >= 0:
        pos += 3
        end = data.find(b"\nendstream", pos)
        try:
            zlib.decompress(data[pos + 7: end])
        except zlib.error as e:
            problems.append(f"{path}: stream at {pos} does not inflate: {e}")
        pos = end
    return problems


def pdf_text(path):
    """The text of the page contents, decoded through the ToUnicode maps (for checks)."""
    import re
    data = open(path, "rb").read()
    streams = []
    pos = 0
    while (pos := data.find(b">>\nstream\n", pos)) >= 0:
        pos += 3
        end = data.find(b"\nendstream", pos)
        streams.append(zlib.decompress(data[pos + 7: end]))
        pos = end
    # The ToUnicode maps come in font order: F1, then F2.
    maps = []
    for s in streams:
        if s.startswith(b"/CIDInit"):
            maps.append({int(g, 16): chr(int(u, 16))
                         for g, u in re.findall(rb"<([0-9A-F]{4})> <([0-9A-F]{4})>", s)})
    text = []
    for s in streams:
        for font, hexrun in re.findall(rb"/F(\d) [\d.]+ Tf [\d. ]+ Td <([0-9A-F]+)> Tj", s):
            m = maps[int(font) - 1]
            text.append("".join(m.get(int(hexrun[i: i + 4], 16), "?") for i in range(0, len(hexrun), 4)))
    return "\n".join(text)
