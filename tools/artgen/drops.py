# The air drops: the two parachutes (bomb and box), their loads, the 4 x 4 sheet of the eight
# bonus pictures, and the effects of a box bursting, the bomb's burst and a bonus being taken.
from svgkit import *
import math, random

def write(art, name, doc):
    open('%s/%s.svg' % (art, name), 'w').write(doc.text())

def canopy(main, second):
    """A round canopy with stripes and the shroud lines meeting at the bottom centre."""
    doc = Doc((0, 0, 200, 190)); g = Group()
    top = [(14, 86), (30, 38), (70, 10), (130, 10), (170, 38), (186, 86)]
    d = 'M14 86 C14 30 60 8 100 8 C140 8 186 30 186 86 Q163 74 141 86 Q120 74 100 86 Q80 74 59 86 Q37 74 14 86 Z'
    path(g, d, doc.grad(main, cx=0.4, cy=0.2, hi=0.4), dark(main), 6)
    for x0, x1 in ((59, 78), (100, 100), (141, 122)):
        path(g, 'M%d 84 Q%d 30 100 10' % (x0, x1 + (x0 - 100) * 0.1), 'none', None, 0)
    # two stripes of the second colour between the seams
    path(g, 'M59 86 Q60 26 100 9 Q80 30 78 80 Q69 76 59 86 Z', second, dark(second, 0.4), 3)
    path(g, 'M141 86 Q140 26 100 9 Q120 30 122 80 Q131 76 141 86 Z', second, dark(second, 0.4), 3)
    shine(g, 62, 34, 20, 8, -28, 0.45)
    for x in (18, 59, 100, 141, 182):
        line(g, x, 86, 100, 182, '#5a4a3a', 2.5)
    doc.body = [g.svg()]
    return doc

def aerobomb():
    """An air bomb hanging nose down, its tail fins up by the shroud hook."""
    doc = Doc((0, 0, 84, 120)); g = Group()
    line(g, 42, 2, 42, 14, '#5a4a3a', 3)
    poly(g, [(26, 40), (14, 12), (42, 22), (70, 12), (58, 40)], doc.grad('#7a8a5a'), dark('#7a8a5a'), 4)
    ellipse(g, 42, 70, 26, 44, doc.grad('#6f7f4e', cx=0.35, cy=0.3), dark('#6f7f4e'), 4.5)
    rect(g, 17, 52, 50, 9, 3, '#e8c23a', dark('#e8c23a'), 2.5)
    circle(g, 42, 108, 5, '#d83a2a', dark('#d83a2a'), 2.5)
    shine(g, 32, 58, 5, 12, -20, 0.45)
    doc.body = [g.svg()]
    return doc

def aerobox():
    doc = Doc((0, 0, 100, 100)); g = Group()
    rect(g, 10, 18, 80, 72, 8, doc.grad('#c98a3a', kind='linear'), dark('#c98a3a'), 5)
    for y in (40, 64):
        line(g, 12, y, 88, y, dark('#c98a3a', 0.35), 3)
    rect(g, 40, 18, 20, 72, 2, '#e8342a', dark('#e8342a'), 3)
    path(g, 'M50 18 C34 2 22 8 30 18 M50 18 C66 2 78 8 70 18', 'none', '#e8342a', 6)
    path(g, 'M50 18 C34 2 22 8 30 18 M50 18 C66 2 78 8 70 18', 'none', dark('#e8342a'), 2)
    circle(g, 50, 54, 13, '#ffe38a', '#c8941a', 3)
    path(g, 'M50 44 L50 64 M40 54 L60 54', 'none', '#c8941a', 4)
    doc.body = [g.svg()]
    return doc

def token(g, doc, cx, cy, base):
    circle(g, cx, cy, 40, doc.grad(base, cx=0.35, cy=0.3, hi=0.55), dark(base), 5)
    circle(g, cx, cy, 32, 'none', light(base, 0.5), 2.5, ' stroke-opacity="0.7"')

def bonus_picture(g, doc, kind, cx, cy):
    """One bonus in its 100 x 100 cell: a round token with the kind's sign."""
    if kind == 'reload':
        token(g, doc, cx, cy, '#f2a01a')
        path(g, 'M%s %s A18 18 0 1 1 %s %s' % (fmt(cx - 16), fmt(cy + 8), fmt(cx - 6), fmt(cy + 17)), 'none', '#ffffff', 7)
        poly(g, [(cx - 26, cy + 2), (cx - 10, cy + 4), (cx - 20, cy + 18)], '#ffffff')
        path(g, 'M%s %s L%s %s L%s %s' % (fmt(cx + 2), fmt(cy - 14), fmt(cx - 6), fmt(cy + 2), fmt(cx + 6), fmt(cy + 2)), 'none', '#fff2a0', 4)
    elif kind == 'health':
        token(g, doc, cx, cy, '#4ab84a')
        rect(g, cx - 7, cy - 22, 14, 44, 3, '#ffffff'); rect(g, cx - 22, cy - 7, 44, 14, 3, '#ffffff')
    elif kind == 'froze':
        token(g, doc, cx, cy, '#5ab8e8')
        for k in range(3):
            a = k * math.pi / 3
            line(g, cx - 24 * math.cos(a), cy - 24 * math.sin(a), cx + 24 * math.cos(a), cy + 24 * math.sin(a), '#ffffff', 5)
        for k in range(6):
            a = k * math.pi / 3
            x, y = cx + 15 * math.cos(a), cy + 15 * math.sin(a)
            line(g, x, y, x + 7 * math.cos(a + 0.8), y + 7 * math.sin(a + 0.8), '#ffffff', 3)
    elif kind == 'slow':
        token(g, doc, cx, cy, '#4a6ae0')
        for x in (-14, 2):
            path(g, 'M%s %s L%s %s L%s %s' % (fmt(cx + x + 12), fmt(cy - 16), fmt(cx + x), fmt(cy), fmt(cx + x + 12), fmt(cy + 16)), 'none', '#ffffff', 7)
    elif kind in ('coin_silver', 'coin_gold'):
        base = '#c8ccd8' if kind == 'coin_silver' else '#f2c230'
        circle(g, cx, cy, 40, doc.grad(base, cx=0.35, cy=0.3, hi=0.6), dark(base, 0.45), 5)
        circle(g, cx, cy, 28, 'none', dark(base, 0.3), 4)
        # the value in stroked figures (no font: every picture is shapes alone)
        ink = dark(base, 0.5)
        if kind == 'coin_silver':
            path(g, 'M%s %s L%s %s L%s %s' % (fmt(cx - 14), fmt(cy - 6), fmt(cx - 8), fmt(cy - 12), fmt(cx - 8), fmt(cy + 12)), 'none', ink, 5)
        else:
            path(g, 'M%s %s C%s %s %s %s %s %s L%s %s L%s %s' % (fmt(cx - 17), fmt(cy - 6), fmt(cx - 16), fmt(cy - 16), fmt(cx - 1), fmt(cy - 14), fmt(cx - 4), fmt(cy - 3), fmt(cx - 17), fmt(cy + 12), fmt(cx - 2), fmt(cy + 12)), 'none', ink, 5)
        ellipse(g, cx + 9, cy, 7, 11, 'none', ink, 5)
        shine(g, cx - 16, cy - 18, 6, 10, -30, 0.7)
    elif kind == 'poison':
        token(g, doc, cx, cy, '#7ac83a')
        poly(g, [(cx - 9, cy - 26), (cx + 9, cy - 26), (cx + 9, cy - 12), (cx + 20, cy + 16), (cx + 14, cy + 24), (cx - 14, cy + 24), (cx - 20, cy + 16), (cx - 9, cy - 12)], '#ffffff', dark('#7ac83a'), 3)
        circle(g, cx - 4, cy + 12, 5, '#9ae83a'); circle(g, cx + 6, cy + 6, 3.5, '#9ae83a')
    else:  # earthquake
        token(g, doc, cx, cy, '#9a7a5a')
        blob(g, [(cx - 22, cy + 10), (cx - 16, cy - 8), (cx - 2, cy - 14), (cx + 8, cy - 4), (cx + 4, cy + 14), (cx - 12, cy + 18)], '#c8b8a0', dark('#9a7a5a'), 3)
        blob(g, [(cx + 6, cy + 14), (cx + 12, cy - 2), (cx + 24, cy + 2), (cx + 22, cy + 18)], '#b8a890', dark('#9a7a5a'), 3)
        path(g, 'M%s %s L%s %s L%s %s L%s %s' % (fmt(cx - 28), fmt(cy - 20), fmt(cx - 18), fmt(cy - 26), fmt(cx - 10), fmt(cy - 20), fmt(cx), fmt(cy - 28)), 'none', '#ffffff', 3)

# The cells of the sheet by kind, (column, row from the top), matching the texture offsets
# the game picks them by (offset x = column / 4, offset y = (3 - row) / 4).
CELLS = {'reload': (2, 0), 'health': (1, 1), 'froze': (3, 0), 'slow': (1, 2),
         'coin_silver': (2, 1), 'coin_gold': (3, 1), 'poison': (0, 1), 'earthquake': (0, 2)}

def bonus_sheet():
    doc = Doc((0, 0, 400, 400)); g = Group()
    for kind, (c, r) in CELLS.items():
        bonus_picture(g, doc, kind, c * 100 + 50, r * 100 + 50)
    doc.body = [g.svg()]
    return doc

def bonus_taken():
    doc = Doc((0, 0, 120, 120)); g = Group()
    circle(g, 60, 60, 46, 'none', '#fff6c0', 6, ' stroke-opacity="0.8"')
    for k in range(8):
        a = k * math.pi / 4
        blob(g, star(60 + 40 * math.cos(a), 60 + 40 * math.sin(a), 11, 3, 4, a), '#fff6c0', '#ffd040', 2)
    circle(g, 60, 60, 14, '#ffffff', None, 0, ' fill-opacity="0.9"')
    doc.body = [g.svg()]
    return doc

def box_burst():
    doc = Doc((0, 0, 120, 120)); g = Group()
    rnd = random.Random(3)
    for k in range(7):
        a = k * 2 * math.pi / 7 + 0.3
        x, y = 60 + 34 * math.cos(a), 60 + 34 * math.sin(a)
        pts = rot([(x - 12, y - 4), (x + 12, y - 4), (x + 12, y + 4), (x - 12, y + 4)], math.degrees(a) + rnd.uniform(-30, 30), x, y)
        poly(g, pts, '#c98a3a', dark('#c98a3a'), 2.5)
    blob(g, star(60, 60, 26, 14, 8, 0.2), '#fff2a0', '#ffb030', 3)
    doc.body = [g.svg()]
    return doc

def aerobomb_burst():
    doc = Doc((0, 0, 240, 240)); g = Group()
    smokeg = doc.rgrad([(0, '#8a8a8a', 0.9), (0.7, '#5e5a5a', 0.8), (1, '#4a4646', 0)], cx=0.4, cy=0.35, r=0.6)
    for k in range(9):
        a = k * 2 * math.pi / 9
        circle(g, 120 + 70 * math.cos(a), 120 + 64 * math.sin(a), 40, smokeg)
    core = doc.rgrad([(0, '#ffffff', 1), (0.35, '#fff3a0', 1), (0.7, '#ffb030', 1), (1, '#ff5a1a', 1)])
    blob(g, star(120, 120, 92, 62, 11, 0.1), core, '#e8461a', 6)
    circle(g, 120, 120, 34, '#ffffff', None, 0, ' fill-opacity="0.9"')
    doc.body = [g.svg()]
    return doc

def write_all(art):
    write(art, 'parachute_bomb', canopy('#e8eef0', '#d83a2a'))
    write(art, 'parachute_box', canopy('#f2d23a', '#4ab84a'))
    write(art, 'aerobomb', aerobomb())
    write(art, 'aerobox', aerobox())
    write(art, 'bonus_sheet', bonus_sheet())
    write(art, 'bonus_taken', bonus_taken())
    write(art, 'box_burst', box_burst())
    write(art, 'aerobomb_burst', aerobomb_burst())
