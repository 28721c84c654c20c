#!/usr/bin/python3
"""Draws Tessarine's three symbol fonts and writes them to resources/fonts/.

The program's windows name the symbol fonts "Icon-Works", "Marlett" and "Webdings" and put
one character in a label; at start the program maps those names to these fonts
(src/platform/Fonts.cpp). Every glyph here is drawn from simple shapes in this file: no
outline is taken from another font.

A character code is turned into text through the Windows-1252 code page (code 153 is
U+2122, 249 is U+00F9), so each glyph sits at the Unicode code point of its cp1252
character. Every other printable cp1252 character maps to a blank glyph, so no letter
of another font ever stands in for a symbol.

Developer tool only: the build uses the committed .ttf files. Needs fontTools and shapely
(Debian: python3-fonttools python3-shapely); Pillow for --preview.

    tools/symbol-fonts/make_fonts.py                  # writes resources/fonts/*.ttf
    tools/symbol-fonts/make_fonts.py --preview x.png  # also draws every glyph into a PNG

The output is byte-for-byte reproducible.
"""

import argparse
import math
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import newTable
from shapely import affinity
from shapely.geometry import LineString, MultiPolygon, Point, Polygon
from shapely.geometry import box as _box
from shapely.geometry.polygon import orient
from shapely.ops import unary_union

# ---------------------------------------------------------------------------------------
# Metrics. One em is 1000 units. A line is 1020 units high (ascent 820, descent 200), about
# what the program's layouts expect of these fonts; its middle is at y = 310. Glyphs are
# drawn on a 100 x 100 grid that maps to a 900-unit square centred on that middle, 50 units
# in from each side of a 1000-unit advance.

UPM = 1000
ASCENT = 820
DESCENT = 200
GRID = 9.0                       # font units per grid unit
X0 = 50                          # left side bearing of the grid
Y0 = (ASCENT - DESCENT) / 2 - 50 * GRID   # font y of grid y = 0
SPACE_WIDTH = 500
VERSION = "1.000"
# Fixed time stamp (2024-01-01, seconds since 1904) so that the output is reproducible.
TIMESTAMP = 3787171200

RES = 24                         # segments per quarter circle


# ---------------------------------------------------------------------------------------
# Shapes, in grid units, y up.

def circle(cx, cy, r):
    return Point(cx, cy).buffer(r, resolution=RES)


def rect(x0, y0, x1, y1):
    return _box(x0, y0, x1, y1)


def rrect(x0, y0, x1, y1, r):
    return _box(x0 + r, y0 + r, x1 - r, y1 - r).buffer(r, resolution=RES)


def poly(*points):
    return Polygon(points)


def stroke(points, width, cap="round", join="round"):
    caps = {"round": 1, "flat": 2, "square": 3}
    joins = {"round": 1, "mitre": 2, "bevel": 3}
    return LineString(points).buffer(width / 2.0, resolution=RES, cap_style=caps[cap],
                                     join_style=joins[join], mitre_limit=4.0)


def arc(cx, cy, r, a0, a1, steps=None):
    """Points on a circle from angle a0 to a1 (degrees, counter-clockwise when a1 > a0)."""
    if steps is None:
        steps = max(4, int(abs(a1 - a0) / 90.0 * RES))
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def outline(shape, width):
    """The band of the given width just inside a shape's edge."""
    return shape.difference(shape.buffer(-width, resolution=RES, join_style=2))


def soften(shape, r):
    """Rounds the outer and inner corners of a shape by about r."""
    return shape.buffer(-r, resolution=RES).buffer(2 * r, resolution=RES).buffer(-r, resolution=RES)


def union(*shapes):
    return unary_union(list(shapes))


def cut(shape, cutter, gap=0.0):
    """shape without cutter, leaving a gap around the cutter."""
    return shape.difference(cutter.buffer(gap, resolution=RES) if gap else cutter)


def front(back, fore, gap):
    """fore drawn in front of back, with a clear gap between them."""
    return union(cut(back, fore, gap), fore)


def rotate(shape, degrees, origin=(50, 50)):
    return affinity.rotate(shape, degrees, origin=origin)


def move(shape, dx, dy):
    return affinity.translate(shape, dx, dy)


def scale(shape, f, origin=(50, 50)):
    return affinity.scale(shape, f, f, origin=origin)


def fit(shape, limit=98.0):
    """The shape centred on the grid and, when larger than limit, scaled down to it."""
    x0, y0, x1, y1 = shape.bounds
    shape = move(shape, 50 - (x0 + x1) / 2, 50 - (y0 + y1) / 2)
    size = max(x1 - x0, y1 - y0)
    return scale(shape, limit / size) if size > limit else shape


def triangle_right(x0, x1, cy, h):
    return poly((x0, cy - h / 2), (x1, cy), (x0, cy + h / 2))


def triangle_left(x0, x1, cy, h):
    return poly((x1, cy - h / 2), (x0, cy), (x1, cy + h / 2))


# ---------------------------------------------------------------------------------------
# Weather pieces.

def cloud_shape():
    """A cloud about 84 wide and 50 high, flat-bottomed, lower-left corner near (8, 22)."""
    return soften(union(
        rrect(8, 22, 92, 50, 14),
        circle(34, 50, 16),
        circle(57, 56, 22),
        circle(78, 46, 12),
    ), 1.5)


def sun_shape(cx, cy, r, ray_in, ray_out, ray_width, rays=8, start=0.0, hidden_by=None):
    """A disc with rays; rays that would touch hidden_by are left out."""
    parts = [circle(cx, cy, r)]
    for i in range(rays):
        a = math.radians(start + 360.0 * i / rays)
        ray = stroke([(cx + ray_in * math.cos(a), cy + ray_in * math.sin(a)),
                      (cx + ray_out * math.cos(a), cy + ray_out * math.sin(a))], ray_width)
        if hidden_by is None or not ray.intersects(hidden_by):
            parts.append(ray)
    return union(*parts)


def raised_cloud():
    """The cloud a little smaller and moved up, leaving room below it for rain, snow or lightning."""
    return move(scale(cloud_shape(), 0.92), 0, 21)


def snowflake(cx, cy, r, w):
    arms = []
    for i in range(3):
        a = math.radians(90 + 60 * i)
        arms.append(stroke([(cx - r * math.cos(a), cy - r * math.sin(a)),
                            (cx + r * math.cos(a), cy + r * math.sin(a))], w))
    return union(*arms)


# ---------------------------------------------------------------------------------------
# Icon-Works glyphs.

def pencil():
    # Built along the x axis, point to the left, then turned to point down-left.
    tip = poly((-50, 0), (-25, -11), (-25, 11))
    body = rect(-21, -11, 34, 11)
    groove = rect(-21, -1.6, 34, 1.6)
    ferrule = rrect(38, -11, 50, 11, 3)
    lead = poly((-50, 0), (-41, -4), (-41, 4))
    p = union(cut(tip, lead, 2.2), lead, cut(body, groove), ferrule)
    return move(rotate(p, 45, origin=(0, 0)), 50, 50)


def gear():
    teeth = []
    for i in range(8):
        t = poly((30, -9.5), (45, -6.5), (45, 6.5), (30, 9.5))
        teeth.append(rotate(t, 22.5 + 45 * i, origin=(0, 0)))
    g = union(circle(0, 0, 35), *teeth)
    g = soften(g, 1.8)
    g = cut(g, circle(0, 0, 14))
    return move(g, 50, 50)


def page_with_lines():
    page = poly((18, 4), (18, 96), (60, 96), (82, 74), (82, 4))
    fold = poly((56, 96), (56, 70), (82, 70))
    frame = union(outline(page, 8), fold)
    lines = union(*[stroke([(31, y), (69, y)], 7, cap="flat") for y in (52, 37, 22)])
    return union(frame, lines)


def folder():
    back = union(rrect(4, 14, 86, 80, 6), poly((4, 70), (4, 88), (34, 88), (44, 76), (4, 76)))
    back = soften(back, 1.5)
    flap = soften(poly((10, 14), (84, 14), (98, 60), (24, 60)), 2.5)
    return front(back, flap, 4.5)


def floppy():
    body = soften(poly((8, 8), (8, 92), (78, 92), (92, 78), (92, 8)), 3)
    body = cut(body, rect(28, 62, 68, 85))                    # the shutter's window
    notch = rect(54, 66, 63, 81)
    body = cut(body, rrect(20, 8, 80, 48, 3))                 # the label
    lines = union(stroke([(30, 36), (70, 36)], 5, cap="flat"), stroke([(30, 24), (70, 24)], 5, cap="flat"))
    return union(body, notch, rect(20, 8, 80, 14), lines)


def printer():
    paper_top = outline(rect(26, 58, 74, 94), 7)
    body = rrect(6, 24, 94, 66, 9)
    light = circle(82, 54, 4)
    body = cut(body, light)
    sheet = rect(22, 4, 78, 42)
    body = cut(body, sheet, 0)
    sheet_frame = outline(sheet, 7)
    sheet_lines = union(stroke([(33, 28), (67, 28)], 5, cap="flat"), stroke([(33, 17), (67, 17)], 5, cap="flat"))
    return union(cut(paper_top, body.buffer(0.01)), body, sheet_frame, sheet_lines)


def cross():
    return union(stroke([(18, 18), (82, 82)], 17), stroke([(18, 82), (82, 18)], 17))


def magnifier():
    ring = circle(40, 60, 32).difference(circle(40, 60, 21))
    handle = stroke([(64, 36), (89, 11)], 15)
    return union(ring, handle)


def spelling():
    w = 6.5
    a = union(stroke([(4, 56), (16, 94), (28, 56)], w, join="mitre"), stroke([(9, 69), (23, 69)], w * 0.9, cap="flat"))
    b = stroke([(38, 75), (38, 94)] + arc(45, 85.5, 8.5, 90, -90) + [(38, 77)]
               + arc(47, 66.5, 10.5, 90, -90) + [(38, 56), (38, 75)], w, join="round")
    c = stroke(arc(76, 75, 16, 42, 318), w, cap="flat")
    tick = stroke([(24, 34), (44, 12), (88, 50)], 13, join="round")
    return union(a, b, c, tick)


def letter_t(x0, x1, y0, y1, bar, stem, serif):
    cx = (x0 + x1) / 2.0
    top = rect(x0, y1 - bar, x1, y1)
    ends = union(rect(x0, y1 - bar - serif, x0 + bar * 0.75, y1), rect(x1 - bar * 0.75, y1 - bar - serif, x1, y1))
    stem_r = rect(cx - stem / 2, y0, cx + stem / 2, y1)
    foot = rect(cx - stem * 1.35, y0, cx + stem * 1.35, y0 + bar * 0.6)
    return soften(union(top, ends, stem_r, foot), 0.6)


def text_t():
    return letter_t(12, 88, 6, 94, 16, 18, 9)


def text_box():
    frame = outline(rrect(4, 4, 96, 96, 10), 7)
    return union(frame, letter_t(25, 75, 19, 81, 12, 13, 7))


def picture():
    frame = outline(rrect(4, 12, 96, 88, 6), 7)
    hills = poly((11, 19), (38, 54), (50, 40), (66, 62), (89, 19))
    sun = circle(29, 66, 8.5)
    return union(frame, hills, sun)


def pen():
    # A marker along the x axis, nib to the left, then turned to point down-left. It is
    # drawn solid: the label's colour is the pen's colour.
    nib = poly((-50, -3), (-50, 3.5), (-36, 9), (-36, -9))
    collar = poly((-33, -11), (-33, 11), (-22, 15), (-22, -15))
    body = rrect(-19, -15, 38, 15, 4)
    cap_end = rrect(41, -13, 50, 13, 4)
    grip = rect(-19, -15, -14, 15)
    p = union(nib, collar, cut(body, grip), cap_end)
    return move(rotate(p, 45, origin=(0, 0)), 50, 52)


def eraser():
    # A block lying at a slant: the rubber end drawn as an outline, the sleeve solid.
    block = rrect(-42, -17, 42, 17, 5)
    sleeve = cut(block, rect(-60, -30, 4, 30))
    rubber = outline(block.intersection(rect(-60, -30, 0, 30)).buffer(0), 7)
    rubber = union(rubber, rect(-3, -17, 0.5, 17).intersection(block))
    e = move(rotate(union(sleeve, rubber), 35, origin=(0, 0)), 52, 58)
    floor = stroke([(8, 7), (92, 7)], 6, cap="round")
    return union(e, floor)


def star(cx, cy, r_out, r_in, points=5, start=90.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start + 180.0 * i / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return Polygon(pts)


def icon_star():
    return soften(star(50, 46, 50, 21), 2.0)


def calendar():
    body = rrect(6, 4, 94, 84, 8)
    header = body.intersection(rect(0, 60, 100, 100))
    frame = union(outline(body, 7), header)
    rings = union(rrect(24, 70, 34, 98, 4), rrect(66, 70, 76, 98, 4))
    frame = front(frame, rings, 3.5)
    days = []
    for row, y in enumerate((40, 26, 12)):
        for col, x in enumerate((17, 35, 53, 71)):
            days.append(rect(x, y, x + 12, y + 9))
    return union(frame, *days)


def refresh():
    r = 31
    band = stroke(arc(50, 50, r, 58, 330), 13, cap="flat")
    a = math.radians(58)
    p = (50 + r * math.cos(a), 50 + r * math.sin(a))
    t = (math.sin(a), -math.cos(a))          # clockwise direction at the arc's end
    n = (math.cos(a), math.sin(a))
    base = (p[0] - t[0] * 1, p[1] - t[1] * 1)
    head = poly((base[0] + n[0] * 19, base[1] + n[1] * 19),
                (base[0] + t[0] * 22, base[1] + t[1] * 22),
                (base[0] - n[0] * 19, base[1] - n[1] * 19))
    return soften(union(band, head), 1.0)


def arrow_left():
    head = poly((6, 50), (46, 90), (46, 10))
    shaft = rrect(40, 34, 94, 66, 5)
    return soften(union(head, shaft), 2.5)


def arrow_right():
    return affinity.scale(arrow_left(), -1, 1, origin=(50, 50))


def play():
    return soften(poly((18, 6), (18, 94), (92, 50)), 4)


def w_sun():
    return sun_shape(50, 50, 21, 31, 45, 9)


def w_sun_cloud():
    cl = move(scale(cloud_shape(), 0.86, origin=(50, 36)), 9, -16)
    sun = sun_shape(36, 64, 17, 25.5, 36, 7.5, start=22.5, hidden_by=cl.buffer(5))
    return front(sun, cl, 5)


def w_cloud():
    return move(cloud_shape(), 0, 6)


def w_rain():
    cl = raised_cloud()
    drops = union(*[stroke([(x, 38), (x - 8, 12)], 8) for x in (30, 52, 74)])
    return front(drops, cl, 4)


def w_snow():
    cl = raised_cloud()
    flakes = union(snowflake(26, 24, 10, 5), snowflake(52, 14, 10, 5), snowflake(77, 24, 10, 5))
    return union(cl, cut(flakes, cl, 3))


def w_storm():
    cl = raised_cloud()
    bolt = soften(poly((54, 60), (30, 28), (47, 28), (36, 0), (72, 38), (54, 38), (66, 60)), 0.8)
    return front(cl, bolt, 4.5)


def w_wind():
    w = 8.5
    top = stroke([(8, 62), (62, 62)] + arc(62, 73, 11, -90, 180), w)
    mid = stroke([(4, 44), (86, 44)], w)
    low = stroke([(18, 26), (58, 26)] + arc(58, 15, 11, 90, -180), w)
    return union(top, mid, low)


def w_moon():
    return soften(circle(46, 50, 38).difference(circle(66, 64, 33)), 0.8)


# ---------------------------------------------------------------------------------------
# Marlett and Webdings glyphs.

def size_grip():
    dots = []
    for i, x in enumerate((24, 56, 88)):
        for j, y in enumerate((12, 44, 76)):
            if i + (2 - j) >= 2:
                dots.append(rrect(x - 8, y - 8, x + 8, y + 8, 2.5))
    return union(*dots)


def font_mark():
    a = poly((4, 10), (38, 94), (62, 94), (96, 10), (74, 10), (66, 32), (34, 32), (26, 10))
    a = cut(a, poly((41, 49), (59, 49), (50, 74)))
    return soften(a, 1.2)


def double_left():
    return union(triangle_left(8, 48, 50, 64), triangle_left(46, 86, 50, 64))


def double_right():
    return affinity.scale(double_left(), -1, 1, origin=(47, 50))


def single_left():
    return triangle_left(24, 70, 50, 72)


def single_right():
    return triangle_right(30, 76, 50, 72)


# ---------------------------------------------------------------------------------------
# The fonts. Each glyph: cp1252 code, glyph name, drawing, advance in grid units (the
# grid's 0..advance spans the glyph's width; 100 is a square glyph), and its meaning.

ICON_WORKS = [
    (74, "alarms", pencil, 100, "edit alarms"),
    (106, "settings", gear, 100, "settings"),
    (68, "newdoc", page_with_lines, 100, "new note / new board"),
    (69, "open", folder, 100, "open files"),
    (125, "save", floppy, 100, "save"),
    (64, "print", printer, 100, "print"),
    (249, "close", cross, 100, "close / delete / stop live stream"),
    (75, "find", magnifier, 100, "find / preview as wallpaper"),
    (217, "spelling", spelling, 100, "spelling"),
    (66, "text", text_t, 100, "insert text (notes)"),
    (58, "picture", picture, 100, "insert picture"),
    (110, "pen", pen, 100, "pen"),
    (48, "eraser", eraser, 100, "eraser"),
    (80, "icon", icon_star, 100, "insert icon"),
    (123, "textbox", text_box, 100, "insert text (boards)"),
    (70, "month", calendar, 100, "this month"),
    (49, "refresh", refresh, 100, "refresh"),
    (121, "prevcam", arrow_left, 100, "previous camera"),
    (89, "nextcam", arrow_right, 100, "next camera"),
    (153, "play", play, 100, "play live stream"),
    (236, "sun", w_sun, 100, "weather: sun"),
    (201, "suncloud", w_sun_cloud, 100, "weather: sun behind a cloud"),
    (232, "cloud", w_cloud, 100, "weather: cloud, fog, haze"),
    (233, "rain", w_rain, 100, "weather: rain"),
    (204, "snow", w_snow, 100, "weather: snow and sleet"),
    (207, "storm", w_storm, 100, "weather: thunderstorm"),
    (228, "wind", w_wind, 100, "weather: wind"),
    (237, "moon", w_moon, 100, "weather: night"),
]

MARLETT = [
    (112, "sizegrip", size_grip, 100, "size grip"),
    (51, "arrowleft", lambda: triangle_left(0, 36, 50, 62), 36, "left arrowhead"),
    (52, "arrowright", lambda: triangle_right(0, 36, 50, 62), 36, "right arrowhead"),
]

WEBDINGS = [
    (62, "fonts", font_mark, 100, "fonts panel"),
    (55, "prevyear", double_left, 94, "previous year"),
    (51, "prevmonth", single_left, 94, "previous month"),
    (52, "nextmonth", single_right, 94, "next month"),
    (56, "nextyear", double_right, 94, "next year"),
]

# File, family, description, glyphs, and whether each glyph is centred on its square
# (Marlett's size grip keeps to the bottom-right corner, its arrowheads to their own width).
FONTS = [
    ("TessarineIcons.ttf", "Tessarine Icons", "Toolbar, settings and weather symbols", ICON_WORKS, True),
    ("TessarineMarks.ttf", "Tessarine Marks", "Size grip and arrowheads", MARLETT, False),
    ("TessarineDings.ttf", "Tessarine Dings", "Calendar and fonts-panel symbols", WEBDINGS, False),
]


def cp1252(code):
    """Unicode character of a Windows-1252 byte; None for the five bytes it leaves undefined."""
    try:
        return bytes([code]).decode("cp1252")
    except UnicodeDecodeError:
        return None


def to_glyph(shape):
    """TrueType glyph of a shape in grid units: outer contours clockwise, holes counter-clockwise."""
    pen = TTGlyphPen(None)
    if isinstance(shape, Polygon):
        polys = [shape]
    elif isinstance(shape, MultiPolygon):
        polys = list(shape.geoms)
    else:
        polys = [g for g in getattr(shape, "geoms", []) if isinstance(g, Polygon)]
    polys = [p for p in polys if not p.is_empty and p.area > 0.5]
    polys.sort(key=lambda p: (-p.bounds[3], p.bounds[0]))
    for p in polys:
        p = orient(p.simplify(0.08, preserve_topology=True), sign=-1.0)
        for ring in [p.exterior] + list(p.interiors):
            pts = []
            for x, y in list(ring.coords)[:-1]:
                q = (round(X0 + GRID * x), round(Y0 + GRID * y))
                if not pts or pts[-1] != q:
                    pts.append(q)
            while len(pts) > 1 and pts[0] == pts[-1]:
                pts.pop()
            pts = drop_collinear(pts)
            if len(pts) < 3:
                continue
            pen.moveTo(pts[0])
            for q in pts[1:]:
                pen.lineTo(q)
            pen.closePath()
    return pen.glyph()


def drop_collinear(pts):
    changed = True
    while changed and len(pts) > 3:
        changed = False
        out = []
        n = len(pts)
        for i in range(n):
            a, b, c = pts[i - 1], pts[i], pts[(i + 1) % n]
            cross_ab = (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0])
            dot = (b[0] - a[0]) * (c[0] - b[0]) + (b[1] - a[1]) * (c[1] - b[1])
            if cross_ab == 0 and dot > 0:
                changed = True
                continue
            out.append(b)
        pts = out
    return pts


def empty_glyph():
    return TTGlyphPen(None).glyph()


def build_font(path, family, description, glyph_specs, centre):
    order = [".notdef", "space", "blank"]
    glyphs = {".notdef": empty_glyph(), "space": empty_glyph(), "blank": empty_glyph()}
    widths = {".notdef": SPACE_WIDTH, "space": SPACE_WIDTH, "blank": SPACE_WIDTH}
    cmap = {}
    for code in range(0x21, 0x100):
        ch = cp1252(code)
        if ch is not None and code != 0xA0 and ch.isprintable():
            cmap[ord(ch)] = "blank"
    cmap[0x20] = "space"
    cmap[0xA0] = "space"
    for code, name, draw, advance, _meaning in glyph_specs:
        glyphs[name] = to_glyph(fit(draw()) if centre else draw())
        widths[name] = round(GRID * advance + 2 * X0)
        order.append(name)
        cmap[ord(cp1252(code))] = name

    fb = FontBuilder(UPM, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    glyf = fb.font["glyf"]
    fb.setupHorizontalMetrics({n: (widths[n], getattr(glyf[n], "xMin", 0)) for n in order})
    fb.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    ps_name = family.replace(" ", "") + "-Regular"
    fb.setupNameTable({
        "copyright": "Drawn for the Tessarine project; same licence as Tessarine",
        "familyName": family,
        "styleName": "Regular",
        "uniqueFontIdentifier": "%s %s" % (ps_name, VERSION),
        "fullName": family + " Regular",
        "psName": ps_name,
        "version": "Version " + VERSION,
        "description": description + " of the Tessarine program, drawn by tools/symbol-fonts/make_fonts.py",
        "licenseDescription": "Part of Tessarine and under the same licence; every outline is "
                              "drawn by the project's own script.",
    }, mac=False)
    fb.setupOS2(
        version=4, achVendID="TSRN", usWeightClass=400, usWidthClass=5, fsType=0,
        fsSelection=0x40, sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0,
        usWinAscent=ASCENT, usWinDescent=DESCENT, sxHeight=500, sCapHeight=700,
        ulUnicodeRange1=0b11, ulCodePageRange1=1,
        usDefaultChar=0, usBreakChar=0x20, usMaxContext=0,
    )
    fb.setupPost(isFixedPitch=0)
    gasp = newTable("gasp")
    gasp.gaspRange = {0xFFFF: 0x000F}
    fb.font["gasp"] = gasp
    head = fb.font["head"]
    head.created = head.modified = TIMESTAMP
    head.fontRevision = float(VERSION)
    fb.font.recalcTimestamp = False
    fb.save(path)


def preview(font_paths, out):
    from PIL import Image, ImageDraw, ImageFont
    sizes = (16, 24, 37, 96)
    label_font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 11)
    rows = []
    for path, family, specs in font_paths:
        for code, name, _draw, _adv, meaning in specs:
            rows.append((path, code, name, meaning))
    img = Image.new("RGB", (230 + 130 * len(sizes), 10 + 104 * len(rows)), "white")
    draw = ImageDraw.Draw(img)
    fonts = {}
    y = 5
    for path, code, name, meaning in rows:
        draw.text((6, y + 40), "%d %s" % (code, meaning), fill="black", font=label_font)
        x = 230
        for s in sizes:
            f = fonts.setdefault((path, s), ImageFont.truetype(path, s))
            text = cp1252(code) * (2 if path.endswith("Marks.ttf") and code in (51, 52) else 1)
            w = f.getlength(text)
            asc, desc = f.getmetrics()
            draw.rectangle((x, y, x + w, y + asc + desc), outline=(200, 220, 255))
            draw.text((x, y), text, fill=(30, 30, 30), font=f)
            x += 130
        y += 104
    img.save(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.normpath(os.path.join(here, "..", "..", "resources", "fonts")))
    parser.add_argument("--preview", help="also write a PNG showing every glyph")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    made = []
    for file_name, family, description, specs, centre in FONTS:
        path = os.path.join(args.out, file_name)
        build_font(path, family, description, specs, centre)
        made.append((path, family, specs))
        print("%s: %d glyphs, %d bytes" % (path, len(specs), os.path.getsize(path)))
    if args.preview:
        preview(made, args.preview)
        print("preview:", args.preview)
    return 0


if __name__ == "__main__":
    sys.exit(main())
