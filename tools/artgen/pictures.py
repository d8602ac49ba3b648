from svgkit import *
import math, random

def write(art, name, doc):
    open('%s/%s.svg' % (art, name), 'w').write(doc.text())

def clip_rect(doc, x, y, w, h):
    cid = doc.uid('clip')
    doc.defs.append('<clipPath id="%s"><rect x="%s" y="%s" width="%s" height="%s"/></clipPath>' % (cid, fmt(x), fmt(y), fmt(w), fmt(h)))
    return ' clip-path="url(#%s)"' % cid

# ---------------------------------------------------------------- backgrounds
def hills(g, base_y, amp, n, seed, fill, stroke=None):
    rnd = random.Random(seed)
    pts = [(-20, 660)]
    for i in range(n + 1):
        x = -20 + i * (1320 / n)
        pts.append((x, base_y - amp * (0.5 + 0.5 * rnd.random())))
    pts.append((1300, 660))
    d = 'M-20 660 ' + smooth(pts[1:-1], closed=False)[1:].replace('M', 'L', 1)
    d = 'M-20 660 L' + smooth(pts[1:-1], closed=False)[1:] + ' L1300 660 Z'
    path(g, d, fill, stroke, 3 if stroke else 0)

# The fixed places of the battlefield that have no shelf of their own: the decks at the left
# where the bags stand and the walkers end, the stands the fighters land on, and the ledges at
# the right where the walkers come in. The background is drawn for cells of 80 units (0.8 world
# units) centred on the picture: column c's centre is at x = 640 + (c - 5.5) * 80, and row r's
# walkers stand at y = 320 + (r - 3) * 80.
def cell_x(c):
    return 640 + (c - 5.5) * 80

def floor_y(r):
    return 320 + (r - 3) * 80

def deck(g, doc, x0, x1, r, P):
    """A deep deck whose top runs from the walkers' line (back) to where the bags stand (front)."""
    T = floor_y(r) - 15
    rect(g, x0, T + 3, x1 - x0, 50, 6, doc.lgrad([(0, light(P['top'], 0.25)), (1, P['top'])]), dark(P['top'], 0.5), 3)
    for k, y in enumerate((T + 19, T + 36)):
        line(g, x0 + 4, y, x1 - 4, y, dark(P['top'], 0.25), 2)
    rect(g, x0, T + 50, x1 - x0, 20, 5, doc.lgrad([(0, P['front']), (1, dark(P['front'], 0.25))]), dark(P['front'], 0.5), 3)
    for bx in range(int(x0) + 40, int(x1) - 20, 110):
        poly(g, [(bx - 5, T + 70), (bx + 5, T + 70), (bx + 5, T + 92), (bx - 5, T + 82)], P['bracket'], dark(P['bracket']), 2.5)

def stand(g, doc, c, r, P):
    """The stump a fighter lands on: its top at the middle of the fighter's cell."""
    x, top, bottom = cell_x(c), floor_y(r) - 40, floor_y(r) + 6
    rect(g, x - 34, top + 6, 68, bottom - top - 6, 6, doc.lgrad([(0, P['front']), (1, dark(P['front'], 0.3))], 0, 0, 1, 0), dark(P['front'], 0.5), 3)
    ellipse(g, x, top + 6, 38, 9, doc.lgrad([(0, light(P['top'], 0.3)), (1, P['top'])]), dark(P['top'], 0.5), 3)
    ellipse(g, x, top + 6, 20, 4, 'none', dark(P['top'], 0.3), 1.5)

def ledge(g, doc, x0, x1, r, P):
    """A plank like the shelves' at the right edge, where the walkers come in."""
    T = floor_y(r) - 15
    rect(g, x0, T + 3, x1 - x0, 14, 4, doc.lgrad([(0, light(P['top'], 0.2)), (1, P['top'])]), dark(P['top'], 0.5), 3)
    rect(g, x0, T + 15, x1 - x0, 18, 4, doc.lgrad([(0, P['front']), (1, dark(P['front'], 0.25))]), dark(P['front'], 0.5), 3)
    poly(g, [(x0 + 4, T + 33), (x0 + 12, T + 33), (x0 + 12, T + 58), (x0 + 4, T + 50)], P['bracket'], dark(P['bracket']), 2.5)

def field_places(g, doc, loc):
    P = shelf_palette(loc)
    for r in (2, 4, 6):
        ledge(g, doc, cell_x(10.5), 1300, r, P)
    deck(g, doc, -20, cell_x(1.2), 2, P)
    for r in (4, 6):
        deck(g, doc, -20, cell_x(2.55), r, P)
    for r in (2, 4, 6):
        stand(g, doc, 0.5, r, P)

def background(loc):
    doc = Doc((0, 0, 1280, 640))
    g = Group()
    P = {
        1: dict(sky=('#5aa8e0', '#d4edf7'), far='#9ccc86', near='#72ad5c', ground='#8a6a44', grass='#5e9a44'),
        2: dict(sky=('#e8743a', '#ffd79a'), far='#d09a5a', near='#b86a42', ground='#7a5a44', grass='#8a6a4a'),
        3: dict(sky=('#161c4a', '#5a3a7e'), far='#3a3466', near='#2c2850', ground='#2a2640', grass='#3a5a4a'),
        4: dict(sky=('#4a5a52', '#a8b8a4'), far='#7a8a7c', near='#5e6e62', ground='#46524a', grass='#5a6a5a'),
    }[loc]
    rect(g, -10, -10, 1300, 660, 0, doc.lgrad([(0, P['sky'][0]), (1, P['sky'][1])]))
    if loc == 1:
        circle(g, 1080, 110, 60, doc.rgrad([(0, '#fff8d0', 1), (0.6, '#ffe27a', 1), (1, '#ffe27a', 0)], r=0.5))
        circle(g, 1080, 110, 40, '#fff2b0')
        for cx, cy, s in ((220, 110, 1), (560, 70, 0.8), (860, 150, 0.9)):
            for dx, dy, r in ((-40, 10, 28), (0, 0, 38), (42, 8, 30), (80, 16, 22)):
                circle(g, cx + dx * s, cy + dy * s, r * s, '#f4faff')
    elif loc == 2:
        circle(g, 900, 330, 90, doc.rgrad([(0, '#fff0b0', 1), (0.5, '#ffb45a', 0.9), (1, '#ff8a3a', 0)], r=0.5))
        rnd = random.Random(7)
        x = -10
        while x < 1290:
            w = rnd.randint(60, 130); h = rnd.randint(140, 300)
            col = rnd.choice(['#c98a4a', '#a8553a', '#b8704a', '#9a4a34'])
            rect(g, x, 560 - h, w, h + 90, 0, col, dark(col, 0.3), 3)
            for wy in range(560 - h + 20, 540, 34):
                for wx in range(x + 12, x + w - 14, 24):
                    if rnd.random() < 0.55:
                        rect(g, wx, wy, 12, 18, 2, '#ffd27a' if rnd.random() < 0.6 else dark(col, 0.4))
            x += w + rnd.randint(0, 20)
    elif loc == 3:
        circle(g, 1040, 110, 70, doc.rgrad([(0, '#fffbe0', 0.9), (0.5, '#e8e0ff', 0.4), (1, '#b8a8ff', 0)], r=0.5))
        circle(g, 1040, 110, 38, '#f4f0ff')
        rnd = random.Random(3)
        for i in range(60):
            circle(g, rnd.uniform(0, 1280), rnd.uniform(0, 300), rnd.uniform(0.8, 2.2), '#ffffff', None, 0, ' fill-opacity="%s"' % fmt(rnd.uniform(0.4, 0.9)))
        x = -20
        while x < 1290:
            w = rnd.randint(90, 150); h = rnd.randint(120, 200)
            col = rnd.choice(['#3a2e5e', '#45346a', '#2e2a54'])
            poly(g, [(x, 560), (x, 560 - h), (x + w / 2, 560 - h - 60), (x + w, 560 - h), (x + w, 560)], col, dark(col, 0.4), 3)
            for k in range(2):
                rect(g, x + 18 + k * (w - 52), 560 - h + 30, 16, 22, 3, '#ffcf6a')
            x += w + rnd.randint(10, 40)
        for lx in (140, 480, 820, 1160):
            line(g, lx, 600, lx, 470, '#1a1630', 5)
            circle(g, lx, 462, 26, doc.rgrad([(0, '#ffe08a', 0.9), (1, '#ffb040', 0)], r=0.5))
            rect(g, lx - 8, 452, 16, 20, 4, '#ffd060', '#6a4a20', 2.5)
    else:
        circle(g, 300, 120, 80, doc.rgrad([(0, '#f0f4e8', 0.9), (0.5, '#d8e4d0', 0.35), (1, '#c0d0c0', 0)], r=0.5))
        circle(g, 300, 120, 42, '#eef2e6')
        rnd = random.Random(11)
        for tx in (160, 700, 1120):
            path(g, 'M%d 600 L%d 420 L%d 380 M%d 440 L%d 400 M%d 470 L%d 430' % (tx, tx + 6, tx - 30, tx + 4, tx + 40, tx + 2, tx - 36), 'none', '#3a463e', 9)
        for sx in range(60, 1280, 150):
            x = sx + rnd.randint(-30, 30)
            path(g, 'M%d 600 L%d 545 Q%d 520 %d 545 L%d 600 Z' % (x, x, x + 18, x + 36, x + 36), '#5a6a5e', '#3e4a42', 3)
    hills(g, 470, 120, 7, loc * 10 + 1, P['far'])
    hills(g, 540, 80, 9, loc * 10 + 2, P['near'])
    rect(g, -10, 590, 1300, 60, 0, P['ground'])
    path(g, 'M-10 592 ' + ' '.join('Q%d %d %d 592' % (x + 10, 580, x + 20) for x in range(-10, 1290, 20)), 'none', P['grass'], 6)
    if loc == 4:
        for y, op in ((420, 0.28), (520, 0.35), (600, 0.4)):
            rect(g, -10, y, 1300, 70, 35, '#e4ece0', None, 0, ' fill-opacity="%s"' % op)
    field_places(g, doc, loc)
    doc.body = [g.svg()]
    return doc

# ---------------------------------------------------------------- shelves
def shelf_palette(loc):
    return {1: dict(top='#d29a5e', front='#a86e3c', grain='#7a4a28', bracket='#8a5a30', extra=None),
            2: dict(top='#c4bcaa', front='#948c7e', grain='#6a645a', bracket='#4a4a54', extra='rivets'),
            3: dict(top='#8a7454', front='#604c38', grain='#3e3024', bracket='#4a3a2a', extra='moss'),
            4: dict(top='#9aa294', front='#6e786c', grain='#4a524a', bracket='#3e463e', extra='web')}[loc]

def shelf(loc):
    doc = Doc((0, 0, 160, 128))
    P = shelf_palette(loc)
    cells = [((0, 0, 60, 64), 'P'), ((60, 0, 50, 64), 0), ((110, 0, 50, 64), 1),
             ((0, 64, 50, 64), 2), ((50, 64, 50, 64), 3), ((100, 64, 60, 64), 'Q')]
    body = []
    for (x, y, w, h), kind in cells:
        g = Group()
        left = x + (10 if kind == 'P' else -4)
        right = x + w - (10 if kind == 'Q' else -4)
        T = y
        # top face (walkers stand at 15 below the tile's top), then the front face
        rect(g, left, T + 3, right - left, 14, 4 if kind in ('P', 'Q') else 0, doc.lgrad([(0, light(P['top'], 0.2)), (1, P['top'])]), dark(P['top'], 0.5), 3)
        rect(g, left, T + 15, right - left, 18, 4 if kind in ('P', 'Q') else 0, doc.lgrad([(0, P['front']), (1, dark(P['front'], 0.25))]), dark(P['front'], 0.5), 3)
        mid = x + w / 2
        if isinstance(kind, int):
            rnd = random.Random(loc * 10 + kind)
            for k in range(2):
                gx = x + 8 + rnd.random() * (w - 16)
                path(g, 'M%s %s Q%s %s %s %s' % (fmt(gx - 10), fmt(T + 22 + k * 5), fmt(gx), fmt(T + 19 + k * 5), fmt(gx + 10), fmt(T + 23 + k * 5)), 'none', P['grain'], 1.5)
            if kind % 2 == 0:
                circle(g, mid, T + 10, 1.8, dark(P['top'], 0.5))
            if kind == 1 or kind == 3:
                # a bracket under the plank
                poly(g, [(mid - 4, T + 33), (mid + 4, T + 33), (mid + 4, T + 52), (mid - 4, T + 44)], P['bracket'], dark(P['bracket']), 2.5)
        else:
            ex = left + 2 if kind == 'P' else right - 2
            poly(g, [(ex, T + 33), (ex + (8 if kind == 'P' else -8), T + 33), (ex + (8 if kind == 'P' else -8), T + 58), (ex, T + 50)], P['bracket'], dark(P['bracket']), 2.5)
            circle(g, ex + (4 if kind == 'P' else -4), T + 24, 2.2, light(P['bracket'], 0.3), dark(P['bracket']), 1.2)
        if P['extra'] == 'rivets':
            for k in range(3):
                circle(g, x + (k + 0.5) * w / 3, T + 24, 1.6, '#d8d8dc', '#4a4a54', 1)
        elif P['extra'] == 'moss':
            rnd = random.Random(loc * 7 + sum(map(ord, str(kind))) % 100)
            for k in range(3):
                mx = x + 6 + rnd.random() * (w - 12)
                if left < mx < right:
                    blob(g, [(mx - 6, T + 30), (mx + 6, T + 30), (mx + 3, T + 30 + rnd.randint(8, 18)), (mx - 2, T + 36)], '#5a8a3a', '#3e6a2a', 1.5)
            path(g, 'M%s %s L%s %s' % (fmt(max(left, x)), fmt(T + 4), fmt(min(right, x + w)), fmt(T + 4)), 'none', '#6a9a44', 3)
        elif P['extra'] == 'web' and kind in (1, 'Q', 2):
            cx = x + w * 0.5
            path(g, 'M%s %s L%s %s M%s %s L%s %s M%s %s Q%s %s %s %s' % (fmt(cx - 14), fmt(T + 33), fmt(cx), fmt(T + 48), fmt(cx + 14), fmt(T + 33), fmt(cx), fmt(T + 48),
                 fmt(cx - 8), fmt(T + 38), fmt(cx), fmt(T + 41), fmt(cx + 8), fmt(T + 38)), 'none', '#e8ece4', 0.8, ' stroke-opacity="0.7"')
        body.append(g.svg(extra=clip_rect(doc, x, y, w, h)))
    doc.body = body
    return doc

# ---------------------------------------------------------------- blast and fire sheets
def boom():
    doc = Doc((0, 0, 400, 400))
    body = []
    core = doc.rgrad([(0, '#ffffff', 1), (0.35, '#fff3a0', 1), (0.7, '#ffb030', 1), (1, '#ff5a1a', 1)])
    smokeg = doc.rgrad([(0, '#8a8a8a', 1), (0.7, '#5e5a5a', 1), (1, '#4a4646', 1)], cx=0.4, cy=0.35, r=0.6)
    for i in range(16):
        cx, cy = (i % 4) * 100 + 50, (i // 4) * 100 + 50
        g = Group()
        p = i / 15
        rnd = random.Random(i)
        if i >= 4:
            # smoke puffs grow and thin out
            n = 7
            for k in range(n):
                a = k * 2 * math.pi / n + 0.4
                rr = 12 + 18 * min(1, (p - 0.2) * 1.6)
                pr = 14 + 16 * p
                op = max(0, min(0.9, 1.3 - p * 1.1)) if i > 6 else 0.8
                circle(g, cx + rr * math.cos(a), cy + rr * math.sin(a) - 6 * p, min(pr, 49 - rr), smokeg, None, 0, ' fill-opacity="%s"' % fmt(op))
        if i <= 10:
            r = [14, 26, 36, 42, 44, 44, 42, 38, 32, 24, 14][i]
            op = 1 if i < 7 else 1 - (i - 6) * 0.2
            spikes = star(cx, cy, r * 1.12, r * 0.78, 9, rnd.random())
            blob(g, spikes, core, '#e8461a', 3, ' fill-opacity="%s" stroke-opacity="%s"' % (fmt(op), fmt(op)))
            if i < 6:
                circle(g, cx, cy, r * 0.45, '#ffffff', None, 0, ' fill-opacity="0.9"')
        if i < 5:
            for k in range(6):
                a = k * math.pi / 3 + 0.3
                r0, r1 = 16 + i * 7, 24 + i * 8
                line(g, cx + r0 * math.cos(a), cy + r0 * math.sin(a), cx + min(46, r1) * math.cos(a), cy + min(46, r1) * math.sin(a), '#fff6c0', 3)
        body.append(g.svg(extra=clip_rect(doc, cx - 50, cy - 50, 100, 100)))
    doc.body = body
    return doc

def fire():
    doc = Doc((0, 0, 400, 400))
    body = []
    fg = doc.rgrad([(0, '#fffbe0', 1), (0.3, '#ffe060', 1), (0.65, '#ff9a2a', 1), (1, '#e8401a', 1)])
    eg = doc.rgrad([(0, '#ffb040', 1), (0.6, '#c83a1a', 1), (1, '#5a2a1a', 1)])
    for k in range(12):
        cell = k - 1 if k >= 1 else 11
        cx, cy = (cell % 4) * 100 + 50, (cell // 4) * 100 + 50
        g = Group()
        rnd = random.Random(k * 3)
        if k == 0:
            body.append(g.svg(extra=clip_rect(doc, cx - 50, cy - 50, 100, 100)))
            continue
        if k <= 7:
            s = k / 7
            grad = fg
        else:
            s = 1 - (k - 7) * 0.2
            grad = eg if k >= 10 else fg
        r = 12 + 32 * s
        pts = []
        for j in range(14):
            a = j * 2 * math.pi / 14 + rnd.random() * 0.2
            rr = r * (1.05 if j % 2 == 0 else 0.7) * (0.9 + 0.2 * rnd.random())
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        blob(g, pts, grad, '#c8341a' if k < 10 else '#5a2a1a', 3, ' fill-opacity="%s"' % fmt(1 if k < 10 else 0.85))
        circle(g, cx, cy, r * 0.35, '#fffbe8' if k <= 8 else '#ffcf6a', None, 0, ' fill-opacity="0.85"')
        body.append(g.svg(extra=clip_rect(doc, cx - 50, cy - 50, 100, 100)))
    doc.body = body
    return doc

# ---------------------------------------------------------------- fertilizer bags
def bag(label):
    doc = Doc((0, 0, 200, 200))
    body = []
    sack = '#c8a06a'
    for h in (3, 2, 1):
        i = 3 - h
        x0 = i * 62.5
        cx = x0 + 31.25
        g = Group()
        sag = (3 - h) * 4
        sg = doc.grad(sack, cx=0.35, cy=0.3)
        pts = [(cx - 18, 24), (cx - 25, 50 + sag), (cx - 26, 88), (cx, 95), (cx + 26, 88), (cx + 25, 50 + sag), (cx + 18, 24), (cx, 28)]
        blob(g, pts, sg, dark(sack), 4)
        # the tied neck
        poly(g, [(cx - 12, 24), (cx - 16, 10), (cx - 4, 16), (cx, 8), (cx + 4, 16), (cx + 16, 10), (cx + 12, 24)], sack, dark(sack), 3.5)
        rect(g, cx - 13, 21, 26, 5, 2.5, '#8a6a3a', dark('#8a6a3a'), 2)
        # label with a sprouting leaf
        rect(g, cx - 16, 44 + sag, 32, 28, 5, '#f4ead0', dark('#f4ead0', 0.4), 2.5)
        path(g, 'M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (fmt(cx), fmt(66 + sag), fmt(cx - 12), fmt(58 + sag), fmt(cx - 2), fmt(48 + sag), fmt(cx + 10), fmt(56 + sag), fmt(cx), fmt(66 + sag)), label, dark(label), 2)
        line(g, cx, 66 + sag, cx, 70 + sag, dark(label), 2)
        shine(g, cx - 14, 38, 3, 9, 10, 0.35)
        if h <= 2:
            blob(g, [(cx + 8, 78), (cx + 18, 74), (cx + 20, 86), (cx + 10, 88)], '#5a3a1e', dark('#5a3a1e'), 2)
            for k in range(5):
                circle(g, cx + 12 + k * 3, 90 + (k % 2) * 3, 1.8, '#6a4a2a')
            rect(g, cx - 24, 74, 12, 10, 2, '#a8c878', dark('#a8c878'), 2, ' transform="rotate(-15 %s 79)"' % fmt(cx - 18))
        if h == 1:
            blob(g, [(cx - 22, 56), (cx - 10, 50), (cx - 8, 66), (cx - 20, 70)], '#5a3a1e', dark('#5a3a1e'), 2)
            for k in range(8):
                circle(g, cx - 26 + k * 2.5, 93 + (k % 3), 2, '#6a4a2a')
            path(g, 'M%s 34 L%s 40 L%s 36' % (fmt(cx + 4), fmt(cx + 10), fmt(cx + 16)), 'none', dark(sack), 2)
        body.append(g.svg(extra=clip_rect(doc, x0, 0, 62.5, 100)))
    doc.body = body
    return doc

# ---------------------------------------------------------------- bubbles, words, icons
def bubble(kind):
    doc = Doc((0, 0, 140, 100))
    g = Group()
    path(g, 'M22 8 L118 8 Q132 8 132 22 L132 62 Q132 76 118 76 L48 76 L26 94 L32 76 L22 76 Q8 76 8 62 L8 22 Q8 8 22 8 Z',
         doc.lgrad([(0, '#ffffff'), (1, '#e8eef4')]), '#3a4a5e', 4)
    if kind == 'reload':
        path(g, 'M56 30 A16 16 0 1 1 52 50', 'none', '#3a8a3a', 6)
        poly(g, [(46, 44), (58, 50), (48, 58)], '#3a8a3a', '#3a8a3a', 2)
        for k in range(3):
            ellipse(g, 88 + k * 10, 42 + (k % 2) * 4, 4, 6.5, '#4a3a30', '#1f1a1a', 1.5, ' transform="rotate(20 %d 42)"' % (88 + k * 10))
    elif kind == 'exclaim':
        rect(g, 64, 18, 12, 34, 5, '#e8a01a', dark('#e8a01a'), 3)
        circle(g, 70, 62, 6, '#e8a01a', dark('#e8a01a'), 3)
    elif kind == 'laugh':
        for x in (40, 80):
            path(g, 'M%d 30 L%d 56 M%d 43 L%d 43 M%d 30 L%d 56' % (x, x, x, x + 16, x + 16, x + 16), 'none', '#3a8a3a', 5)
    elif kind == 'dots':
        for x in (46, 70, 94):
            circle(g, x, 42, 6, '#3a4a5e')
    elif kind == 'angry':
        path(g, 'M38 30 L52 52 L62 34 L74 54 L84 32 L98 52', 'none', '#d8341a', 5)
        circle(g, 108, 30, 5, '#d8341a')
    doc.body = [g.svg()]
    return doc


GLYPHS = {
    'A': [[(0, 6), (2, 0), (4, 6)], [(0.8, 4), (3.2, 4)]],
    'B': [[(0, 0), (0, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)], [(0, 0), (2.6, 0), (3.6, 0.8), (3.6, 2.2), (2.6, 3)]],
    'C': [[(4, 0.8), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5.2)]],
    'D': [[(0, 0), (0, 6), (2.5, 6), (4, 4.5), (4, 1.5), (2.5, 0), (0, 0)]],
    'E': [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    'F': [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    'G': [[(4, 0.8), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3.4), (2.2, 3.4)]],
    'H': [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    'I': [[(2, 0), (2, 6)], [(0.8, 0), (3.2, 0)], [(0.8, 6), (3.2, 6)]],
    'K': [[(0, 0), (0, 6)], [(4, 0), (0, 3.6)], [(1.2, 2.6), (4, 6)]],
    'L': [[(0, 0), (0, 6), (4, 6)]],
    'M': [[(0, 6), (0, 0), (2, 3.5), (4, 0), (4, 6)]],
    'N': [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    'O': [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)]],
    'P': [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2.4), (3, 3.4), (0, 3.4)]],
    'R': [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2.2), (3, 3.2), (0, 3.2)], [(2, 3.2), (4, 6)]],
    'S': [[(4, 0.8), (3, 0), (1, 0), (0, 1), (0, 2), (1, 3), (3, 3), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5.2)]],
    'T': [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    'U': [[(0, 0), (0, 5), (1, 6), (3, 6), (4, 5), (4, 0)]],
    'W': [[(0, 0), (1, 6), (2, 2.5), (3, 6), (4, 0)]],
    'Z': [[(0, 0), (4, 0), (0, 6), (4, 6)]],
    '!': [[(1, 0), (1, 4)], [(1, 5.9), (1, 6)]],
}

def lettering(g, text, cx, cy, height, fill, outline, tilt=-6):
    """Block letters drawn as thick round strokes: a dark outline under a light face."""
    k = height / 6
    adv = [(2 if ch == '!' else 4) * k + k * 1.6 for ch in text]
    total = sum(adv) - k * 1.6
    x = cx - total / 2
    strokes = []
    for ch, a in zip(text, adv):
        for st in GLYPHS[ch]:
            pts = [(x + px * k, cy - height / 2 + py * k) for px, py in st]
            pts = rot(pts, tilt, cx, cy)
            strokes.append('M' + ' L'.join('%s %s' % (fmt(p[0]), fmt(p[1])) for p in pts))
        x += a
    d = ' '.join(strokes)
    path(g, d, 'none', outline, k * 2.6)
    path(g, d, 'none', fill, k * 1.2)

WORDS = [('kaboom', 'KABOOM!', '#ff7a1a'), ('godlike', 'GODLIKE!', '#c040e0'), ('smashed', 'SMASHED!', '#e8341a'),
         ('clink', 'CLINK!', '#8ab8d8'), ('pow', 'POW!', '#ffd21a'), ('flash', 'FLASH!', '#fff07a'), ('freeze', 'FREEZE!', '#9ae8ff'),
         ('stun', 'STUN!', '#ffb0e0'), ('poison', 'POISON!', '#8ae83a'), ('seeds', 'SEEDS!', '#ffc928'), ('rocks', 'ROCKS!', '#b8a890'),
         ('coins_silver', 'COINS!', '#d8dce4'), ('coins_gold', 'GOLD!', '#f2c230'), ('attack', 'ATTACK!', '#ff4a3a')]

def comic(word, text, col):
    doc = Doc((0, 0, 180, 90))
    g = Group()
    rnd = random.Random(word)
    pts = []
    for i in range(22):
        a = i * 2 * math.pi / 22
        r = 1.0 if i % 2 == 0 else 0.72 + 0.08 * rnd.random()
        pts.append((90 + 84 * r * math.cos(a), 45 + 40 * r * math.sin(a)))
    poly(g, pts, doc.grad(col, cx=0.4, cy=0.35, hi=0.5, lo=0.2), dark(col, 0.6), 4)
    h = min(34, 150 / (0.95 * len(text)))
    lettering(g, text, 90, 45, h, '#ffffff', dark(col, 0.7))
    doc.body = [g.svg()]
    return doc

def icon(name):
    if name == 'point_coin':
        doc = Doc((0, 0, 40, 40)); g = Group()
        circle(g, 20, 20, 16, doc.grad('#f2c230', cx=0.35, cy=0.3, hi=0.55), dark('#c8941a'), 3)
        circle(g, 20, 20, 10, 'none', dark('#c8941a', 0.3), 2)
        shine(g, 14, 13, 3, 5, -30, 0.7)
    elif name == 'heal_icon':
        doc = Doc((0, 0, 50, 50)); g = Group()
        circle(g, 25, 25, 20, doc.grad('#4ab84a', cx=0.35, cy=0.3, hi=0.5), dark('#4ab84a'), 3.5)
        rect(g, 21, 13, 8, 24, 2, '#ffffff'); rect(g, 13, 21, 24, 8, 2, '#ffffff')
    elif name == 'sparkle':
        doc = Doc((0, 0, 60, 60)); g = Group()
        blob(g, star(30, 30, 27, 6, 4, -math.pi / 2), '#fff6c0', '#ffd040', 2)
        circle(g, 30, 30, 6, '#ffffff')
    elif name == 'smoke':
        doc = Doc((0, 0, 60, 60)); g = Group()
        for cx, cy, r in ((22, 34, 14), (36, 30, 16), (30, 20, 12)):
            circle(g, cx, cy, r, '#b8b4b0', '#8a8480', 2, ' fill-opacity="0.85"')
    elif name == 'reload_dial':
        # the reload circle under a fighter: its radial fill shows this much of the dial
        doc = Doc((0, 0, 40, 40)); g = Group()
        circle(g, 20, 20, 17, doc.grad('#fff2c4', cx=0.35, cy=0.3, hi=0.6, lo=0.1), dark('#c8941a'), 3)
        circle(g, 20, 20, 4, dark('#c8941a', 0.3))
    elif name == 'aim_dot':
        doc = Doc((0, 0, 20, 20)); g = Group()
        circle(g, 10, 10, 8, doc.rgrad([(0, '#ffffff', 1), (0.6, '#ffffff', 1), (1, '#ffffff', 0)]))
    elif name == 'pumpkin_arrow':
        # where the pumpkin will land: an orange arrow over a ring on the shelf
        doc = Doc((0, 0, 60, 80)); g = Group()
        ellipse(g, 30, 68, 24, 8, 'none', '#e8641a', 4, ' stroke-opacity="0.9"')
        poly(g, [(20, 4), (40, 4), (40, 34), (52, 34), (30, 62), (8, 34), (20, 34)], doc.grad('#ff9a2a', cx=0.4, cy=0.3), dark('#e8641a'), 3.5)
    elif name == 'gadget_glow':
        # the glow a gadget gives a fighter: a soft white halo, tinted by the gadget level
        doc = Doc((0, 0, 100, 60)); g = Group()
        ellipse(g, 50, 30, 48, 28, doc.rgrad([(0, '#ffffff', 0.9), (0.55, '#ffffff', 0.45), (1, '#ffffff', 0)]))
        for x, y in ((22, 18), (78, 22), (50, 8)):
            blob(g, star(x, y, 7, 2, 4, -math.pi / 2), '#ffffff', None, 0)
    elif name == 'burn_flames':
        # the flames of a walker burning away: three tongues of fire over a glowing base
        doc = Doc((0, 0, 80, 80)); g = Group()
        ellipse(g, 40, 64, 30, 10, doc.rgrad([(0, '#ffe060', 0.9), (1, '#ff7a1a', 0)]))
        for x, h, c in ((22, 40, '#ff7a1a'), (58, 44, '#ff7a1a'), (40, 62, '#ff9a2a')):
            path(g, 'M%d 68 Q%d %d %d %d Q%d %d %d 68 Z' % (x - 12, x - 14, 68 - h * 0.5, x, 68 - h, x + 14, 68 - h * 0.5, x + 12),
                 doc.lgrad([(0, '#fff2a0'), (1, c)], 0, 1, 0, 0), dark(c, 0.3), 2.5)
    elif name == 'target_arrow':
        doc = Doc((0, 0, 50, 60)); g = Group()
        poly(g, [(16, 6), (34, 6), (34, 30), (44, 30), (25, 54), (6, 30), (16, 30)], doc.grad('#ffd21a', cx=0.4, cy=0.3), '#a8741a', 3.5)
    elif name == 'freeze_ice':
        doc = Doc((0, 0, 90, 100)); g = Group()
        poly(g, [(12, 20), (40, 6), (78, 16), (84, 60), (70, 94), (22, 96), (6, 62)], '#bff0ff', '#5ab8e0', 3.5, ' fill-opacity="0.55"')
        path(g, 'M24 30 L40 22 M60 30 L70 50 M30 70 L44 80', 'none', '#ffffff', 3, ' stroke-opacity="0.8"')
    elif name == 'slow_mark':
        doc = Doc((0, 0, 70, 30)); g = Group()
        for x in (12, 30, 48):
            path(g, 'M%d 6 L%d 15 L%d 24' % (x + 10, x, x + 10), 'none', '#4a8ae8', 5)
    elif name in ('ammo_loaded', 'ammo_spent'):
        doc = Doc((0, 0, 30, 30)); g = Group()
        if name == 'ammo_loaded':
            circle(g, 15, 15, 11, doc.grad('#f2c230', cx=0.35, cy=0.3, hi=0.55), dark('#c8941a'), 3)
            shine(g, 11, 10, 2.5, 4, -30, 0.7)
        else:
            circle(g, 15, 15, 11, '#6a6a72', '#3a3a44', 3, ' fill-opacity="0.6"')
    elif name == 'no_cursor':
        doc = Doc((0, 0, 60, 60)); g = Group()
        circle(g, 30, 30, 22, 'none', '#e8341a', 7)
        line(g, 15, 45, 45, 15, '#e8341a', 7)
    elif name == 'quake_stone':
        doc = Doc((0, 0, 60, 60)); g = Group()
        blob(g, [(10, 36), (16, 16), (34, 8), (50, 18), (52, 40), (36, 52), (18, 50)], doc.grad('#9a8e7e', cx=0.35, cy=0.3), dark('#9a8e7e'), 4)
        path(g, 'M24 20 L30 30 L26 40 M38 22 L42 34', 'none', dark('#9a8e7e', 0.35), 2)
        shine(g, 22, 20, 3, 6, -30, 0.4)
    elif name == 'fog':
        doc = Doc((0, 0, 1280, 640)); g = Group()
        fade = doc.lgrad([(0, '#e8f0e4', 0), (0.18, '#e8f0e4', 0.75), (1, '#e8f0e4', 0.85)], 0, 0, 1, 0)
        rnd = random.Random(5)
        for k in range(7):
            y = 40 + k * 90
            rect(g, 0, y, 1280, 70 + rnd.randint(0, 30), 40, fade, None, 0, ' fill-opacity="%s"' % fmt(0.45 + 0.1 * (k % 3)))
    else:  # poison_bubbles
        doc = Doc((0, 0, 60, 60)); g = Group()
        for cx, cy, r in ((18, 40, 9), (36, 30, 12), (28, 14, 6), (46, 48, 5)):
            circle(g, cx, cy, r, '#9ae83a', '#4a8a1a', 2, ' fill-opacity="0.8"')
            circle(g, cx - r * 0.35, cy - r * 0.35, r * 0.25, '#ffffff', None, 0, ' fill-opacity="0.8"')
    doc.body = [g.svg()]
    return doc

def write_all(art):
    for loc in (1, 2, 3, 4):
        write(art, 'background_%d' % loc, background(loc))
        write(art, 'shelf_%d' % loc, shelf(loc))
    write(art, 'boom', boom())
    write(art, 'fire', fire())
    write(art, 'bag', bag('#4ab84a'))
    write(art, 'bag_lower', bag('#3b82d0'))
    write(art, 'bubble', bubble(''))
    write(art, 'bubble_reload', bubble('reload'))
    write(art, 'bubble_angry', bubble('angry'))
    for k in ('exclaim', 'laugh', 'dots'):
        write(art, 'bubble_' + k, bubble(k))
    for w, t, c in WORDS:
        write(art, 'comic_' + w, comic(w, t, c))
    for n in ('ammo_loaded', 'ammo_spent', 'no_cursor', 'quake_stone', 'fog', 'point_coin', 'heal_icon', 'sparkle', 'smoke', 'reload_dial', 'aim_dot', 'target_arrow', 'freeze_ice', 'slow_mark', 'poison_bubbles',
              'pumpkin_arrow', 'gadget_glow', 'burn_flames'):
        write(art, n, icon(n))
