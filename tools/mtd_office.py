"""Minimal OOXML writers (.docx, .xlsx) and a checker, standard library only.

The files are deterministic (fixed zip times, fixed order), so regenerating them changes
nothing unless the content changed.
"""
import re
import zipfile
from xml.etree import ElementTree as ET
from xml.sax.saxutils import escape

ZIP_TIME = (2024, 1, 1, 0, 0, 0)

W_NS = "http://schemas.openxmlformats.org/wordprocessingml/2006/main"
S_NS = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
R_NS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PR_NS = "http://schemas.openxmlformats.org/package/2006/relationships"
CT_NS = "http://schemas.openxmlformats.org/package/2006/content-types"
REL_DOC = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument"
REL_CORE = "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties"
REL_APP = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties"
REL_STYLES = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles"
REL_SHEET = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet"

XML_HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'


def _x(text):
    return escape(text, {'"': "&quot;"})


def write_zip(path, parts):
    """parts: list of (name, text); [Content_Types].xml first, as Office writes it."""
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for name, text in parts:
            info = zipfile.ZipInfo(name, ZIP_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            z.writestr(info, text.encode("utf-8"))


def _core(title):
    return (XML_HEAD +
            '<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" '
            'xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/" '
            'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">'
            f'<dc:title>{_x(title)}</dc:title><dc:creator>АО «Велтара»</dc:creator>'
            '<dcterms:created xsi:type="dcterms:W3CDTF">2024-01-01T00:00:00Z</dcterms:created>'
            '</cp:coreProperties>')


def _app(application):
    return (XML_HEAD +
            '<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties">'
            f'<Application>{application}</Application></Properties>')


def _rels(rels):
    body = "".join(f'<Relationship Id="{i}" Type="{t}" Target="{_x(target)}"/>' for i, t, target in rels)
    return XML_HEAD + f'<Relationships xmlns="{PR_NS}">{body}</Relationships>'


def _content_types(overrides):
    body = ('<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
            '<Default Extension="xml" ContentType="application/xml"/>')
    body += "".join(f'<Override PartName="{p}" ContentType="{t}"/>' for p, t in overrides)
    return XML_HEAD + f'<Types xmlns="{CT_NS}">{body}</Types>'


def _package_rels(main_part):
    return _rels([("rId1", REL_DOC, main_part), ("rId2", REL_CORE, "docProps/core.xml"),
                  ("rId3", REL_APP, "docProps/app.xml")])


# ---------------------------------------------------------------- Word

WORD_STYLES = XML_HEAD + f'''<w:styles xmlns:w="{W_NS}">
<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:cs="Times New Roman" w:eastAsia="Times New Roman"/><w:sz w:val="24"/><w:szCs w:val="24"/><w:lang w:val="ru-RU"/></w:rPr></w:rPrDefault>
<w:pPrDefault><w:pPr><w:spacing w:after="120" w:line="264" w:lineRule="auto"/><w:jc w:val="both"/></w:pPr></w:pPrDefault></w:docDefaults>
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/></w:style>
<w:style w:type="paragraph" w:styleId="Title"><w:name w:val="Title"/><w:basedOn w:val="Normal"/><w:qFormat/><w:pPr><w:spacing w:after="60"/><w:jc w:val="center"/></w:pPr><w:rPr><w:b/><w:sz w:val="28"/><w:szCs w:val="28"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Subtitle"><w:name w:val="Subtitle"/><w:basedOn w:val="Normal"/><w:qFormat/><w:pPr><w:spacing w:after="240"/><w:jc w:val="center"/></w:pPr><w:rPr><w:b/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Normal"/><w:qFormat/><w:pPr><w:keepNext/><w:spacing w:before="240" w:after="120"/><w:jc w:val="left"/><w:outlineLvl w:val="0"/></w:pPr><w:rPr><w:b/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Bullet"><w:name w:val="Bullet"/><w:basedOn w:val="Normal"/><w:pPr><w:spacing w:after="60"/><w:ind w:left="567" w:hanging="283"/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="Right"><w:name w:val="Right"/><w:basedOn w:val="Normal"/><w:pPr><w:jc w:val="right"/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="Small"><w:name w:val="Small"/><w:basedOn w:val="Normal"/><w:pPr><w:spacing w:after="0"/><w:jc w:val="left"/></w:pPr><w:rPr><w:sz w:val="20"/><w:szCs w:val="20"/></w:rPr></w:style>
<w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/><w:tblPr><w:tblInd w:w="0" w:type="dxa"/><w:tblCellMar><w:top w:w="0" w:type="dxa"/><w:left w:w="108" w:type="dxa"/><w:bottom w:w="0" w:type="dxa"/><w:right w:w="108" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style>
<w:style w:type="table" w:styleId="Grid"><w:name w:val="Table Grid"/><w:basedOn w:val="TableNormal"/><w:tblPr><w:tblBorders><w:top w:val="single" w:sz="4" w:space="0" w:color="000000"/><w:left w:val="single" w:sz="4" w:space="0" w:color="000000"/><w:bottom w:val="single" w:sz="4" w:space="0" w:color="000000"/><w:right w:val="single" w:sz="4" w:space="0" w:color="000000"/><w:insideH w:val="single" w:sz="4" w:space="0" w:color="000000"/><w:insideV w:val="single" w:sz="4" w:space="0" w:color="000000"/></w:tblBorders></w:tblPr></w:style>
</w:styles>'''


def _runs(text, size=None):
    """Text with **bold** parts, tabs and line breaks; each piece is one run, so a %Name%
    placeholder that contains none of these marks stays whole inside one w:t."""
    out = []
    for i, piece in enumerate(text.split("**")):
        if not piece:
            continue
        props = ("<w:b/>" if i % 2 else "") + (f'<w:sz w:val="{size}"/><w:szCs w:val="{size}"/>' if size else "")
        rpr = f"<w:rPr>{props}</w:rPr>" if props else ""
        inner = []
        for j, line in enumerate(piece.split("\n")):
            if j:
                inner.append("<w:br/>")
            for k, chunk in enumerate(line.split("\t")):
                if k:
                    inner.append("<w:tab/>")
                if chunk:
                    inner.append(f'<w:t xml:space="preserve">{_x(chunk)}</w:t>')
        out.append(f"<w:r>{rpr}{''.join(inner)}</w:r>")
    return "".join(out)


def _para(text, style=None, align=None, size=None, tabs=None):
    ppr = ""
    if style:
        ppr += f'<w:pStyle w:val="{style}"/>'
    if tabs:
        ppr += "<w:tabs>" + "".join(f'<w:tab w:val="{kind}" w:pos="{pos}"/>' for kind, pos in tabs) + "</w:tabs>"
    if align:
        ppr += f'<w:jc w:val="{align}"/>'
    return f"<w:p>{'<w:pPr>' + ppr + '</w:pPr>' if ppr else ''}{_runs(text, size)}</w:p>"


def _table(rows, widths, header=True):
    grid = "".join(f'<w:gridCol w:w="{w}"/>' for w in widths)
    body = []
    for r, row in enumerate(rows):
        cells = []
        for c, value in enumerate(row):
            text = f"**{value}**" if header and r == 0 and value else value
            cells.append(f'<w:tc><w:tcPr><w:tcW w:w="{widths[c]}" w:type="dxa"/></w:tcPr>'
                         f'{_para(text, "Small")}</w:tc>')
        body.append(f"<w:tr>{''.join(cells)}</w:tr>")
    return (f'<w:tbl><w:tblPr><w:tblStyle w:val="Grid"/><w:tblW w:w="{sum(widths)}" w:type="dxa"/>'
            f'<w:tblLayout w:type="fixed"/></w:tblPr><w:tblGrid>{grid}</w:tblGrid>{"".join(body)}</w:tbl>'
            + _para("", "Small"))


def docx(path, title, blocks, landscape=False):
    """blocks: ("title"|"subtitle"|"h"|"p"|"b"|"right"|"small", text), ("table", rows, widths),
    ("sign", left, right) for a two-column signature line, ("blank",) for an empty line."""
    body = []
    for b in blocks:
        kind = b[0]
        if kind == "title":
            body.append(_para(b[1], "Title"))
        elif kind == "subtitle":
            body.append(_para(b[1], "Subtitle"))
        elif kind == "h":
            body.append(_para(b[1], "Heading1"))
        elif kind == "p":
            body.append(_para(b[1]))
        elif kind == "b":
            body.append(_para("•\t" + b[1], "Bullet", tabs=[("left", 567)]))
        elif kind == "right":
            body.append(_para(b[1], "Right"))
        elif kind == "small":
            body.append(_para(b[1], "Small"))
        elif kind == "sign":
            body.append(_para(b[1] + "\t" + b[2], align="left", tabs=[("left", 5100)]))
        elif kind == "blank":
            body.append(_para(""))
        elif kind == "table":
            body.append(_table(b[1], b[2], header=b[3] if len(b) > 3 else True))
        else:
            raise ValueError(kind)
    w, h = (16838, 11906) if landscape else (11906, 16838)
    orient = ' w:orient="landscape"' if landscape else ""
    sect = (f'<w:sectPr><w:pgSz w:w="{w}" w:h="{h}"{orient}/><w:pgMar w:top="1134" w:right="850" '
            'w:bottom="1134" w:left="1418" w:header="708" w:footer="708" w:gutter="0"/></w:sectPr>')
    document = (XML_HEAD + f'<w:document xmlns:w="{W_NS}" xmlns:r="{R_NS}"><w:body>'
                + "".join(body) + sect + "</w:body></w:document>")
    main = "application/vnd.openxmlformats-officedocument.wordprocessingml"
    parts = [
        ("[Content_Types].xml", _content_types([
            ("/word/document.xml", main + ".document.main+xml"),
            ("/word/styles.xml", main + ".styles+xml"),
            ("/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml"),
            ("/docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml")])),
        ("_rels/.rels", _package_rels("word/document.xml")),
        ("docProps/core.xml", _core(title)),
        ("docProps/app.xml", _app("tools/make_mtd.py")),
        ("word/_rels/document.xml.rels", _rels([("rId1", REL_STYLES, "styles.xml")])),
        ("word/document.xml", document),
        ("word/styles.xml", WORD_STYLES),
    ]
    write_zip(path, parts)


# ---------------------------------------------------------------- Excel

# Cell styles (index into cellXfs).
S_PLAIN, S_BOLD, S_TITLE, S_BOX, S_HEAD, S_WRAP, S_RIGHT, S_BOXWRAP, S_CENTER, S_FILL = range(10)

EXCEL_STYLES = XML_HEAD + f'''<styleSheet xmlns="{S_NS}">
<fonts count="3"><font><sz val="10"/><name val="Arial"/><family val="2"/><charset val="204"/></font><font><b/><sz val="10"/><name val="Arial"/><family val="2"/><charset val="204"/></font><font><b/><sz val="12"/><name val="Arial"/><family val="2"/><charset val="204"/></font></fonts>
<fills count="3"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill><fill><patternFill patternType="solid"><fgColor rgb="FFDDE5F0"/><bgColor indexed="64"/></patternFill></fill></fills>
<borders count="2"><border><left/><right/><top/><bottom/><diagonal/></border><border><left style="thin"><color auto="1"/></left><right style="thin"><color auto="1"/></right><top style="thin"><color auto="1"/></top><bottom style="thin"><color auto="1"/></bottom><diagonal/></border></borders>
<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>
<cellXfs count="10">
<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>
<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"/>
<xf numFmtId="0" fontId="2" fillId="0" borderId="0" xfId="0" applyFont="1" applyAlignment="1"><alignment horizontal="center"/></xf>
<xf numFmtId="0" fontId="0" fillId="0" borderId="1" xfId="0" applyBorder="1" applyAlignment="1"><alignment vertical="top"/></xf>
<xf numFmtId="0" fontId="1" fillId="2" borderId="1" xfId="0" applyFont="1" applyFill="1" applyBorder="1" applyAlignment="1"><alignment horizontal="center" vertical="center" wrapText="1"/></xf>
<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0" applyAlignment="1"><alignment vertical="top" wrapText="1"/></xf>
<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0" applyAlignment="1"><alignment horizontal="right"/></xf>
<xf numFmtId="0" fontId="0" fillId="0" borderId="1" xfId="0" applyBorder="1" applyAlignment="1"><alignment vertical="top" wrapText="1"/></xf>
<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0" applyAlignment="1"><alignment horizontal="center"/></xf>
<xf numFmtId="0" fontId="1" fillId="2" borderId="1" xfId="0" applyFont="1" applyFill="1" applyBorder="1" applyAlignment="1"><alignment horizontal="left" vertical="center" wrapText="1"/></xf>
</cellXfs>
<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>
</styleSheet>'''


def col_index(letters):
    n = 0
    for ch in letters:
        n = n * 26 + ord(ch) - 64
    return n


def col_letters(n):
    s = ""
    while n:
        n, r = divmod(n - 1, 26)
        s = chr(65 + r) + s
    return s


def split_ref(ref):
    m = re.fullmatch(r"([A-Z]+)(\d+)", ref)
    return m.group(1), int(m.group(2))


def xlsx(path, title, cells, widths=None, heights=None, merges=(), landscape=False, sheet="Лист1"):
    """cells: {ref: (value, style)}; value None makes an empty cell that carries its style
    (a cell the program writes), a str is inline text, an int or float a number."""
    rows = {}
    for ref, (value, style) in cells.items():
        col, row = split_ref(ref)
        rows.setdefault(row, []).append((col_index(col), ref, value, style))
    heights = heights or {}
    max_col = max(c for r in rows.values() for c, *_ in r)
    max_row = max(rows)
    out = []
    for r in sorted(set(rows) | set(heights)):
        attrs = f' ht="{heights[r]}" customHeight="1"' if r in heights else ""
        cs = []
        for _, ref, value, style in sorted(rows.get(r, [])):
            s = f' s="{style}"' if style else ""
            if value is None or value == "":
                cs.append(f'<c r="{ref}"{s}/>')
            elif isinstance(value, (int, float)):
                cs.append(f'<c r="{ref}"{s}><v>{value}</v></c>')
            else:
                cs.append(f'<c r="{ref}"{s} t="inlineStr"><is><t xml:space="preserve">{_x(value)}</t></is></c>')
        out.append(f'<row r="{r}"{attrs}>{"".join(cs)}</row>')
    cols = ""
    if widths:
        cols = "<cols>" + "".join(
            f'<col min="{col_index(c)}" max="{col_index(c)}" width="{w}" customWidth="1"/>'
            for c, w in sorted(widths.items(), key=lambda kv: col_index(kv[0]))) + "</cols>"
    merge = ""
    if merges:
        merge = f'<mergeCells count="{len(merges)}">' + "".join(f'<mergeCell ref="{m}"/>' for m in merges) + "</mergeCells>"
    orient = "landscape" if landscape else "portrait"
    sheet_xml = (XML_HEAD + f'<worksheet xmlns="{S_NS}" xmlns:r="{R_NS}">'
                 f'<sheetPr><pageSetUpPr fitToPage="1"/></sheetPr>'
                 f'<dimension ref="A1:{col_letters(max_col)}{max_row}"/>'
                 '<sheetViews><sheetView workbookViewId="0"/></sheetViews>'
                 '<sheetFormatPr defaultRowHeight="12.75"/>' + cols +
                 f'<sheetData>{"".join(out)}</sheetData>' + merge +
                 '<pageMargins left="0.4" right="0.4" top="0.5" bottom="0.5" header="0.3" footer="0.3"/>'
                 f'<pageSetup paperSize="9" orientation="{orient}" fitToWidth="1" fitToHeight="0"/>'
                 '</worksheet>')
    workbook = (XML_HEAD + f'<workbook xmlns="{S_NS}" xmlns:r="{R_NS}"><bookViews><workbookView/></bookViews>'
                f'<sheets><sheet name="{_x(sheet)}" sheetId="1" r:id="rId1"/></sheets></workbook>')
    main = "application/vnd.openxmlformats-officedocument.spreadsheetml"
    parts = [
        ("[Content_Types].xml", _content_types([
            ("/xl/workbook.xml", main + ".sheet.main+xml"),
            ("/xl/worksheets/sheet1.xml", main + ".worksheet+xml"),
            ("/xl/styles.xml", main + ".styles+xml"),
            ("/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml"),
            ("/docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml")])),
        ("_rels/.rels", _package_rels("xl/workbook.xml")),
        ("docProps/core.xml", _core(title)),
        ("docProps/app.xml", _app("tools/make_mtd.py")),
        ("xl/workbook.xml", workbook),
        ("xl/_rels/workbook.xml.rels", _rels([("rId1", REL_SHEET, "worksheets/sheet1.xml"),
                                              ("rId2", REL_STYLES, "styles.xml")])),
        ("xl/worksheets/sheet1.xml", sheet_xml),
        ("xl/styles.xml", EXCEL_STYLES),
    ]
    write_zip(path, parts)


# ---------------------------------------------------------------- checks

def _parse_all(z):
    trees = {}
    for name in z.namelist():
        if name.endswith(".xml") or name.endswith(".rels"):
            trees[name] = ET.fromstring(z.read(name))
    return trees


def check_package(path):
    """Every part parses, every part has a content type, every relationship target exists."""
    problems = []
    with zipfile.ZipFile(path) as z:
        bad = z.testzip()
        if bad:
            return [f"{path}: damaged member {bad}"]
        try:
            trees = _parse_all(z)
        except ET.ParseError as e:
            return [f"{path}: XML does not parse: {e}"]
        names = set(z.namelist())
        ct = trees.get("[Content_Types].xml")
        if ct is None:
            return [f"{path}: no [Content_Types].xml"]
        defaults = {e.get("Extension") for e in ct if e.tag == f"{{{CT_NS}}}Default"}
        overrides = {e.get("PartName").lstrip("/") for e in ct if e.tag == f"{{{CT_NS}}}Override"}
        for n in names:
            if n != "[Content_Types].xml" and n not in overrides and n.rsplit(".", 1)[-1] not in defaults:
                problems.append(f"{path}: {n} has no content type")
        for o in overrides:
            if o not in names:
                problems.append(f"{path}: content type for missing part {o}")
        for n, tree in trees.items():
            if not n.endswith(".rels"):
                continue
            base = n.replace("_rels/", "").removesuffix(".rels")
            folder = base.rsplit("/", 1)[0] + "/" if "/" in base else ""
            for rel in tree:
                target = folder + rel.get("Target")
                if rel.get("TargetMode") != "External" and target not in names:
                    problems.append(f"{path}: relationship {n} -> missing {target}")
    return problems


def docx_texts(path):
    """The text of every w:t element of the document, in order."""
    with zipfile.ZipFile(path) as z:
        root = ET.fromstring(z.read("word/document.xml"))
    return [t.text or "" for t in root.iter(f"{{{W_NS}}}t")]


def xlsx_cells(path):
    """{ref: text} of the first sheet (empty text for an empty cell)."""
    with zipfile.ZipFile(path) as z:
        root = ET.fromstring(z.read("xl/worksheets/sheet1.xml"))
    out = {}
    for c in root.iter(f"{{{S_NS}}}c"):
        text = "".join(t.text or "" for t in c.iter(f"{{{S_NS}}}t"))
        v = c.find(f"{{{S_NS}}}v")
        out[c.get("r")] = text or (v.text if v is not None else "")
    return out
