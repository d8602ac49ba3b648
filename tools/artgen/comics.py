# The comics' panels: the scenery of each picture of the intro and final comics, drawn in the
# house style (flat colour, one soft gradient per body, dark outlines of a darker shade). The
# actors of a panel (fighters, walkers, the boss) are the game's own pictures, laid over the
# scenery by the comic scene; the panel leaves room for them.
from svgkit import *
import math, random, re

W, H = 800, 520

def write(art, name, doc):
    open('%s/%s.svg' % (art, name), 'w').write(doc.text())

def frame(doc, g, paper):
    """The panel's rounded paper edge: a thick warm frame with a soft inner line."""
    rect(g, 6, 6, W - 12, H - 12, 26, 'none', dark(paper, 0.6), 12)
    rect(g, 18, 18, W - 36, H - 36, 18, 'none', light(paper, 0.5), 3, ' stroke-opacity="0.6"')

def sky(doc, g, top, bottom):
    rect(g, 6, 6, W - 12, H - 12, 26, doc.lgrad([(0, top), (1, bottom)]))

def hill(doc, g, base, amp, seed, col):
    rnd = random.Random(seed)
    pts = [(6 + i * (W - 12) / 8, base - amp * (0.4 + 0.6 * rnd.random())) for i in range(9)]
    d = 'M6 %d L' % (H - 6) + smooth(pts, closed=False)[1:] + ' L%d %d Z' % (W - 6, H - 6)
    path(g, d, doc.lgrad([(0, light(col, 0.2)), (1, dark(col, 0.2))]), dark(col, 0.5), 4)

def cloud(doc, g, cx, cy, s, col='#ffffff'):
    for dx, dy, r in ((-30, 6, 22), (0, -8, 30), (32, 4, 24)):
        circle(g, cx + dx * s, cy + dy * s, r * s, col, dark(col, 0.25), 3)

def grave(doc, g, x, y, s, col='#8a8f9a'):
    path(g, 'M%s %s L%s %s Q%s %s %s %s L%s %s Z' % (fmt(x - 26 * s), fmt(y), fmt(x - 26 * s), fmt(y - 50 * s),
         fmt(x), fmt(y - 90 * s), fmt(x + 26 * s), fmt(y - 50 * s), fmt(x + 26 * s), fmt(y)),
         doc.grad(col, cx=0.35, cy=0.3), dark(col, 0.55), 4)
    line(g, x, y - 62 * s, x, y - 30 * s, dark(col, 0.4), 5 * s)
    line(g, x - 12 * s, y - 50 * s, x + 12 * s, y - 50 * s, dark(col, 0.4), 5 * s)

def hand(doc, g, x, y, s):
    skin = '#9ab08a'
    limb(g, x, y, x + 4 * s, y - 40 * s, 14 * s, skin, dark(skin), 3)
    for a in (-40, -15, 10, 35):
        r = math.radians(a - 90)
        line(g, x + 4 * s, y - 42 * s, x + 4 * s + 16 * s * math.cos(r), y - 42 * s + 16 * s * math.sin(r), dark(skin), 6 * s)

def garden_bed(doc, g, x, y, w):
    soil = '#8a5a32'
    rect(g, x, y, w, 40, 14, doc.lgrad([(0, light(soil, 0.15)), (1, dark(soil, 0.2))]), dark(soil, 0.55), 4)
    for i in range(int(w / 60)):
        cx = x + 30 + i * 60
        path(g, 'M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (fmt(cx), fmt(y + 4), fmt(cx - 18), fmt(y - 20), fmt(cx - 4), fmt(y - 30),
             fmt(cx + 12), fmt(y - 16), fmt(cx), fmt(y + 4)), doc.grad('#5cc040'), dark('#5cc040'), 3)

def sun(doc, g, cx, cy, r):
    for i in range(12):
        a = i * math.pi / 6
        poly(g, [(cx + (r + 6) * math.cos(a - 0.12), cy + (r + 6) * math.sin(a - 0.12)),
                 (cx + (r + 34) * math.cos(a), cy + (r + 34) * math.sin(a)),
                 (cx + (r + 6) * math.cos(a + 0.12), cy + (r + 6) * math.sin(a + 0.12))], '#ffe070', '#e0a020', 3)
    circle(g, cx, cy, r, doc.grad('#ffd23a', hi=0.6), '#d09018', 4)

def moon(doc, g, cx, cy, r):
    circle(g, cx, cy, r + 26, '#e8f0ff', None, 0, ' fill-opacity="0.18"')
    circle(g, cx, cy, r, doc.grad('#f0f0d8', hi=0.5), '#a8a890', 4)
    circle(g, cx - r * 0.3, cy + r * 0.2, r * 0.18, '#d8d8c0')
    circle(g, cx + r * 0.35, cy - r * 0.25, r * 0.12, '#d8d8c0')

def fog(doc, g, y, op=0.55):
    for i in range(6):
        ellipse(g, 60 + i * 140, y + (i % 2) * 14, 120, 34, '#c8d4cc', None, 0, ' fill-opacity="%s"' % fmt(op))

def bag(doc, g, x, y, col):
    path(g, 'M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (fmt(x - 40), fmt(y), fmt(x - 50), fmt(y - 70), fmt(x - 20), fmt(y - 96),
         fmt(x + 20), fmt(y - 96), fmt(x + 50), fmt(y - 70), fmt(x + 40), fmt(y)), doc.grad(col), dark(col), 5)
    line(g, x - 24, y - 92, x + 24, y - 92, dark(col, 0.6), 6)

def banner(doc, g, x0, x1, y, col):
    path(g, 'M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (fmt(x0), fmt(y), fmt((x0 + x1) / 2), fmt(y + 26), fmt(x1), fmt(y),
         fmt(x1), fmt(y + 56), fmt((x0 + x1) / 2), fmt(y + 82), fmt(x0), fmt(y + 56)), doc.grad(col, kind='linear'), dark(col), 5)

def firework(doc, g, cx, cy, r, col):
    for i in range(14):
        a = i * 2 * math.pi / 14
        line(g, cx + r * 0.3 * math.cos(a), cy + r * 0.3 * math.sin(a), cx + r * math.cos(a), cy + r * math.sin(a), col, 6)
        circle(g, cx + r * 1.08 * math.cos(a), cy + r * 1.08 * math.sin(a), 5, light(col, 0.5))

def crown(doc, g, cx, cy, s, tilt):
    pts = rot([(cx - 40 * s, cy), (cx - 48 * s, cy - 50 * s), (cx - 20 * s, cy - 24 * s), (cx, cy - 60 * s),
               (cx + 20 * s, cy - 24 * s), (cx + 48 * s, cy - 50 * s), (cx + 40 * s, cy)], tilt, cx, cy)
    poly(g, pts, doc.grad('#f2c230', hi=0.55), dark('#c8941a'), 4)

def panel(kind):
    doc = Doc((0, 0, W, H)); g = Group()
    if kind == 'intro_1':  # a quiet sunny valley and its garden
        sky(doc, g, '#7ec8f0', '#d8f0ff'); sun(doc, g, 640, 110, 46)
        cloud(doc, g, 200, 110, 1.1); cloud(doc, g, 420, 70, 0.8)
        hill(doc, g, 330, 80, 1, '#7cc850'); hill(doc, g, 400, 50, 2, '#5aa83a')
        garden_bed(doc, g, 80, 430, 640)
        paper = '#f6e2b0'
    elif kind == 'intro_2':  # night: the graves open
        sky(doc, g, '#1c2048', '#4a3a78'); moon(doc, g, 620, 110, 50)
        for i in range(30):
            rnd = random.Random(i); circle(g, 30 + rnd.random() * 740, 30 + rnd.random() * 200, 2 + rnd.random() * 2, '#fff6c0')
        hill(doc, g, 380, 40, 3, '#3a4a48')
        for x, y, s in ((160, 440, 1.0), (360, 420, 0.8), (560, 450, 1.1)):
            grave(doc, g, x, y, s)
        for x, y in ((250, 470), (460, 460), (680, 480)):
            hand(doc, g, x, y, 1.2)
        fog(doc, g, 470, 0.5)
        paper = '#c8b8e8'
    elif kind == 'intro_3':  # the horde marches on the fertilizer
        sky(doc, g, '#6a7a70', '#b8c4b0')
        hill(doc, g, 360, 60, 4, '#6a7a58'); fog(doc, g, 300, 0.45)
        path(g, 'M300 514 Q420 380 520 330 L600 330 Q560 400 560 514 Z', doc.grad('#a89070', kind='linear'), dark('#a89070'), 4)
        bag(doc, g, 120, 470, '#4ab84a'); bag(doc, g, 220, 480, '#3b82d0')
        paper = '#d8e0c8'
    elif kind == 'intro_4':  # dawn: the vegetables take up arms
        sky(doc, g, '#ff9a50', '#ffe0a0'); sun(doc, g, 400, 330, 70)
        hill(doc, g, 380, 30, 5, '#6aa840'); hill(doc, g, 440, 20, 6, '#4a8a2a')
        banner(doc, g, 150, 650, 40, '#e8341a')
        paper = '#ffd8a0'
    elif kind == 'final_1':  # the last king falls
        sky(doc, g, '#48304a', '#c87a5a'); hill(doc, g, 420, 40, 7, '#5a4a3a')
        for x, y, r in ((200, 200, 60), (560, 160, 80)):
            firework(doc, g, x, y, r, '#ffb03a')
        crown(doc, g, 600, 460, 1.2, 24)
        paper = '#e8c0a8'
    elif kind == 'final_2':  # the horde runs into the fog
        sky(doc, g, '#8a9aa0', '#d0dcd8'); hill(doc, g, 380, 60, 8, '#7a8a6a')
        fog(doc, g, 340, 0.6); fog(doc, g, 400, 0.5)
        paper = '#d0dcd0'
    else:  # final_3: the garden is safe, a party
        sky(doc, g, '#1c2a58', '#5a4a98')
        for x, y, r, c in ((160, 140, 70, '#ff5a7a'), (400, 100, 90, '#ffd23a'), (640, 150, 70, '#5ae0ff')):
            firework(doc, g, x, y, r, c)
        hill(doc, g, 400, 40, 9, '#4a8a3a'); garden_bed(doc, g, 80, 440, 640)
        paper = '#f0d8f8'
    frame(doc, g, paper)
    doc.body = [g.svg()]
    return doc

def skip_arrow():
    doc = Doc((0, 0, 80, 80)); g = Group()
    for dx in (0, 26):
        poly(g, [(16 + dx, 18), (44 + dx, 40), (16 + dx, 62)], doc.grad('#ffffff', hi=0.2), '#3a2a1a', 5)
    doc.body = [g.svg()]
    return doc

def actor(art, figure):
    """A figure's drawing as the comics show it: standing, unhurt, without its parachute."""
    text = open('%s/%s.svg' % (art, figure)).read()
    return re.sub(r'<g id="(parachute|[a-z_]+_hurt)"[^>]*>.*?</g>', '', text, flags=re.S)

PANELS = ['intro_1', 'intro_2', 'intro_3', 'intro_4', 'final_1', 'final_2', 'final_3']

def write_all(art):
    for p in PANELS:
        write(art, 'comic_' + p, panel(p))
    write(art, 'comic_skip', skip_arrow())
    for name, figure in (('walker', 'infantry'), ('shuffler', 'shuffler'), ('boss', 'boss_default')):
        open('%s/comic_%s.svg' % (art, name), 'w').write(actor(art, figure))
