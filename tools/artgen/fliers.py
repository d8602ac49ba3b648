# The fliers: the parachute box (a wooden crate under a canopy, one look per fighter kind with
# that fighter's mark on its face, laid out as the 4 x 2 sheet the box's texture offset picks
# from) and the three birds with their clips ("mov", "mov2", the hover "spc_start", "spc_loop",
# "spc_end", the dive "at", "at_loop" and "death"; the quick birds never hover, the sturdy
# fellow has one beat only).
import math
from figkit import *

WOOD = '#b0793e'
CLOTH = '#f2e6c8'
CLOTH_STRIPE = '#d8483a'

# The crate faces by box kind, with their texture offsets ((id mod 4) x 0.25, (1 - id div 4) x 0.25);
# the peas' face sits at offset zero and is the drawing's own look.
KINDS = ['pepper', 'cucumber', 'tomato', 'sunflower', 'peas', 'corn']
BAND = {'pepper': '#d8342a', 'cucumber': '#3f9a3a', 'tomato': '#e2523a',
        'sunflower': '#f2c230', 'peas': '#6cbf3a', 'corn': '#f0b830'}

def offset(i):
    return ((i % 4) * 0.25, (1 - i // 4) * 0.25)

def mark_pepper(g, doc, cx, cy):
    c = '#e0302a'
    path(g, 'M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
        fmt(cx - 4), fmt(cy - 10), fmt(cx + 14), fmt(cy - 8), fmt(cx + 6), fmt(cy + 12),
        fmt(cx + 2), fmt(cy + 16), fmt(cx - 8), fmt(cy + 14), fmt(cx - 12), fmt(cy - 4), fmt(cx - 4), fmt(cy - 10)),
         doc.grad(c, cx=0.35, cy=0.3), dark(c), 2.5)
    path(g, 'M%s %s Q%s %s %s %s' % (fmt(cx - 4), fmt(cy - 10), fmt(cx - 2), fmt(cy - 16), fmt(cx + 4), fmt(cy - 17)), 'none', '#3a8a2a', 3)
    shine(g, cx - 5, cy - 3, 2, 5, -20, 0.5)

def mark_cucumber(g, doc, cx, cy):
    c = '#3d9a3a'
    ellipse(g, cx, cy, 8, 15, doc.grad(c, cx=0.35, cy=0.3), dark(c), 2.5, ' transform="rotate(35 %s %s)"' % (fmt(cx), fmt(cy)))
    for dx, dy in ((-3, -6), (2, 0), (-1, 6), (4, -8)):
        circle(g, cx + dx, cy + dy, 1.3, light(c, 0.5))

def mark_tomato(g, doc, cx, cy):
    c = '#e2402e'
    circle(g, cx, cy + 2, 13, doc.grad(c, cx=0.35, cy=0.3), dark(c), 2.5)
    poly(g, star(cx, cy - 10, 8, 3, 5, -math.pi / 2), '#3f8a2a', dark('#3f8a2a'), 1.5)
    shine(g, cx - 5, cy - 3, 3, 5, -30, 0.5)

def mark_sunflower(g, doc, cx, cy):
    for k in range(10):
        a = 2 * math.pi * k / 10
        ellipse(g, cx + 10 * math.cos(a), cy + 10 * math.sin(a), 5.5, 3,
                '#f6c62a', dark('#f6c62a', 0.35), 1.5, ' transform="rotate(%s %s %s)"' % (fmt(math.degrees(a)), fmt(cx + 10 * math.cos(a)), fmt(cy + 10 * math.sin(a))))
    circle(g, cx, cy, 7.5, doc.grad('#7a4a22'), dark('#7a4a22'), 2)

def mark_peas(g, doc, cx, cy):
    c = '#5cae34'
    path(g, 'M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (fmt(cx - 15), fmt(cy + 4), fmt(cx), fmt(cy - 14), fmt(cx + 15), fmt(cy - 2),
                                                    fmt(cx), fmt(cy + 12), fmt(cx - 15), fmt(cy + 4)), doc.grad(c), dark(c), 2.5)
    for dx in (-7, 0, 7):
        circle(g, cx + dx, cy - 1 + abs(dx) * 0.1, 4, light(c, 0.25), dark(c), 1.5)

def mark_corn(g, doc, cx, cy):
    c = '#f2c030'
    ellipse(g, cx, cy - 2, 7, 14, doc.grad(c), dark(c, 0.4), 2.5)
    for row in range(-3, 4):
        line(g, cx - 5, cy - 2 + row * 3.6, cx + 5, cy - 2 + row * 3.6, dark(c, 0.3), 1)
    path(g, 'M%s %s Q%s %s %s %s' % (fmt(cx - 9), fmt(cy + 14), fmt(cx - 12), fmt(cy), fmt(cx - 6), fmt(cy - 8)), 'none', '#5a9a3a', 3.5)
    path(g, 'M%s %s Q%s %s %s %s' % (fmt(cx + 9), fmt(cy + 14), fmt(cx + 12), fmt(cy), fmt(cx + 6), fmt(cy - 8)), 'none', '#5a9a3a', 3.5)

MARKS = dict(pepper=mark_pepper, cucumber=mark_cucumber, tomato=mark_tomato,
             sunflower=mark_sunflower, peas=mark_peas, corn=mark_corn)

def crate(doc, kind):
    g = Group()
    x, y, w, h = -28, 48, 56, 50
    rect(g, x, y, w, h, 5, doc.grad(WOOD, kind='linear'), dark(WOOD), 4)
    for k in (1, 2):
        line(g, x + 3, y + k * h / 3, x + w - 3, y + k * h / 3, dark(WOOD, 0.3), 1.6)
    # the kind's band across the top and corner brackets: the colour and the mark say it twice
    rect(g, x + 2, y + 2, w - 4, 8, 3, BAND[kind], dark(BAND[kind]), 2)
    for bx in (x + 2, x + w - 10):
        rect(g, bx, y + h - 10, 8, 8, 2, '#8a8a90', dark('#8a8a90'), 2)
    circle(g, 0, y + 29, 17, '#fbf6ea', dark('#fbf6ea', 0.35), 2.5)
    MARKS[kind](g, doc, 0, y + 29)
    return g

def aero_enemy():
    f = Figure('aero_enemy', (0.74, 0.96), WOOD, (-70, -70, 140, 180),
               looks=[(k, offset(i)) for i, k in enumerate(KINDS) if k != 'peas'])
    def canopy(doc, look):
        g = Group()
        path(g, 'M-58 0 Q-56 -58 0 -62 Q56 -58 58 0 Q44 -10 29 0 Q15 -10 0 0 Q-15 -10 -29 0 Q-44 -10 -58 0 Z',
             doc.grad(CLOTH, cx=0.4, cy=0.2), dark(CLOTH), 4)
        path(g, 'M-29 -1 Q-24 -48 0 -61 Q24 -48 29 -1 Q15 -10 0 -1 Q-15 -10 -29 -1 Z', CLOTH_STRIPE, dark(CLOTH_STRIPE), 2.5)
        shine(g, -30, -34, 6, 14, 30, 0.35)
        return g
    def cords(doc, look):
        g = Group()
        for x0, x1 in ((-56, -26), (-28, -10), (28, 10), (56, 26)):
            line(g, x0, -1, x1, 49, dark(CLOTH, 0.45), 1.8)
        return g
    f.part('canopy', '', (0, -10), 2, CLOTH, canopy)
    f.part('cords', '', (0, 24), 1, dark(CLOTH, 0.45), cords)
    f.part('crate', '', (0, 73), 0, WOOD, lambda doc, look: crate(doc, look or 'peas'), looks=[k for k in KINDS if k != 'peas'])
    f.clip('idle', 1.2, True, [
        K('canopy', 0, scale=(1, 1)), K('canopy', 0.6, scale=(1.04, 0.95)), K('canopy', 1.2, scale=(1, 1)),
        K('crate', 0, angle=-3), K('crate', 0.6, angle=3), K('crate', 1.2, angle=-3)])
    return f

# ---------------------------------------------------------------- the birds
def bird(name, P, scale, hover, second_beat):
    s = scale
    f = Figure(name, (0.74 * s, 0.62 * s), P['body'], (-80, -110, 160, 120))
    def wing(c, far):
        def draw(doc, look):
            g = Group()
            pts = [(-4, -46), (22, -86), (44, -92), (40, -72), (30, -52), (12, -40)]
            if far:
                pts = [(x + 6, y - 4) for x, y in pts]
            blob(g, pts, doc.grad(c, cx=0.4, cy=0.3), dark(c), 3.5)
            for k in range(3):
                line(g, 14 + k * 8, -52 - k * 4, 26 + k * 7, -78 - k * 3, dark(c, 0.3), 1.6)
            if not far:
                # a moth-eaten patch: these are zombie birds
                circle(g, 30, -70, 4, P['patch'], dark(P['patch']), 1.5)
            return g
        return draw
    def tail(doc, look):
        g = Group()
        poly(g, [(26, -40), (60, -54), (64, -40), (58, -30), (26, -30)], doc.grad(dark(P['body'], 0.15)), dark(P['body']), 3.5)
        return g
    def body(doc, look):
        g = Group()
        blob(g, [(-30, -40), (-16, -58), (14, -58), (34, -44), (28, -24), (-6, -18), (-26, -26)],
             doc.grad(P['body'], cx=0.4, cy=0.3), dark(P['body']), 4)
        blob(g, [(-20, -30), (-4, -38), (14, -34), (10, -22), (-10, -20)], light(P['body'], 0.35))
        # stitches on the belly
        for k in range(3):
            line(g, -6 + k * 7, -26, -2 + k * 7, -20, dark(P['body'], 0.5), 1.6)
        for x in (-6, 6):
            line(g, x, -20, x - 3, -6, '#d89a3a', 3)
            line(g, x - 3, -6, x - 9, -4, '#d89a3a', 2.5)
        return g
    def head(doc, look):
        g = Group()
        circle(g, -32, -58, 18, doc.grad(P['head'], cx=0.35, cy=0.3), dark(P['head']), 4)
        poly(g, [(-46, -62), (-66, -54), (-46, -50)], '#f0a83a', dark('#f0a83a'), 3)
        # big droopy eyes with heavy lids
        ellipse(g, -38, -62, 7, 8, '#fffbe8', dark('#fffbe8', 0.4), 2)
        circle(g, -40, -60, 3, '#2a1a28')
        path(g, 'M-46 -66 Q-38 -72 -30 -64 L-30 -61 Q-38 -66 -46 -62 Z', dark(P['head'], 0.2), dark(P['head']), 1.5)
        path(g, 'M-44 -74 L-30 -70', 'none', dark(P['head'], 0.5), 3)
        if P.get('crest'):
            poly(g, [(-30, -74), (-26, -90), (-20, -76), (-14, -88), (-14, -70)], P['crest'], dark(P['crest']), 3)
        if P.get('helmet'):
            path(g, 'M-50 -66 Q-48 -84 -30 -84 Q-14 -82 -14 -66 Z', doc.grad(P['helmet'], cx=0.35, cy=0.25), dark(P['helmet']), 3.5)
            rect(g, -52, -68, 40, 5, 2, dark(P['helmet'], 0.2), dark(P['helmet']), 2)
        return g
    f.part('wing_back', 'body', (6, -46), 2, dark(P['wing'], 0.15), wing(dark(P['wing'], 0.15), True))
    f.part('tail', 'body', (28, -36), 1, P['body'], tail)
    f.part('body', '', (0, -38), 0, P['body'], body)
    f.part('head', 'body', (-24, -52), -1, P['head'], head)
    f.part('wing_front', 'body', (2, -44), -2, P['wing'], wing(P['wing'], False))
    def flap(length, up, down, bob):
        h = length / 2
        return [K('wing_front', 0, angle=up), K('wing_front', h, angle=down), K('wing_front', length, angle=up),
                K('wing_back', 0, angle=up * 0.8), K('wing_back', h, angle=down * 0.8), K('wing_back', length, angle=up * 0.8),
                K('body', 0, offset=(0, 0)), K('body', h, offset=(0, bob)), K('body', length, offset=(0, 0)),
                K('tail', 0, angle=-4), K('tail', h, angle=6), K('tail', length, angle=-4)]
    f.clip('mov', 0.5, True, flap(0.5, -30, 70, 0.06) + [K('head', 0, angle=0), K('head', 0.25, angle=-6), K('head', 0.5, angle=0)])
    if second_beat:
        # a lazy glide: the wings held high, the head looking round
        f.clip('mov2', 0.5, True, [
            K('wing_front', 0, angle=-30), K('wing_front', 0.2, angle=-10), K('wing_front', 0.5, angle=-30),
            K('wing_back', 0, angle=-24), K('wing_back', 0.2, angle=-8), K('wing_back', 0.5, angle=-24),
            K('head', 0, angle=0), K('head', 0.25, angle=14), K('head', 0.5, angle=0),
            K('body', 0, offset=(0, 0), angle=0), K('body', 0.25, offset=(0, -0.03), angle=4), K('body', 0.5, offset=(0, 0), angle=0)])
    if hover:
        f.clip('spc_start', 0.4, False, [
            K('body', 0, angle=0), K('body', 0.3, angle=-24), K('body', 0.4, angle=-20),
            K('wing_front', 0, angle=-30), K('wing_front', 0.2, angle=80), K('wing_front', 0.4, angle=-40),
            K('wing_back', 0, angle=-24), K('wing_back', 0.2, angle=64), K('wing_back', 0.4, angle=-32),
            K('tail', 0, angle=0), K('tail', 0.4, angle=30), K('head', 0.4, angle=14)])
        f.clip('spc_loop', 0.36, True, [
            K('body', 0, angle=-20, offset=(0, 0)), K('body', 0.18, angle=-18, offset=(0, 0.05)), K('body', 0.36, angle=-20, offset=(0, 0)),
            K('wing_front', 0, angle=-40), K('wing_front', 0.09, angle=60), K('wing_front', 0.18, angle=-40), K('wing_front', 0.27, angle=60), K('wing_front', 0.36, angle=-40),
            K('wing_back', 0, angle=-32), K('wing_back', 0.09, angle=48), K('wing_back', 0.18, angle=-32), K('wing_back', 0.27, angle=48), K('wing_back', 0.36, angle=-32),
            K('tail', 0, angle=30), K('tail', 0.18, angle=24), K('tail', 0.36, angle=30),
            K('head', 0, angle=14), K('head', 0.18, angle=8), K('head', 0.36, angle=14)])
        f.clip('spc_end', 0.4, False, [
            K('body', 0, angle=-20), K('body', 0.4, angle=0), K('tail', 0, angle=30), K('tail', 0.4, angle=0),
            K('wing_front', 0, angle=-40), K('wing_front', 0.2, angle=70), K('wing_front', 0.4, angle=-30),
            K('wing_back', 0, angle=-32), K('wing_back', 0.2, angle=56), K('wing_back', 0.4, angle=-24),
            K('head', 0, angle=14), K('head', 0.4, angle=0)])
    # the dive: a beat of anticipation, then the wings tucked back
    f.clip('at', 0.3, False, [
        K('wing_front', 0, angle=-30), K('wing_front', 0.12, angle=-60), K('wing_front', 0.3, angle=-110),
        K('wing_back', 0, angle=-24), K('wing_back', 0.12, angle=-50), K('wing_back', 0.3, angle=-100),
        K('head', 0, angle=0), K('head', 0.12, angle=10), K('head', 0.3, angle=-16),
        K('body', 0, scale=(1, 1)), K('body', 0.12, scale=(0.95, 1.06)), K('body', 0.3, scale=(1.08, 0.92))])
    f.clip('at_loop', 0.2, True, [
        K('wing_front', 0, angle=-110), K('wing_front', 0.1, angle=-100), K('wing_front', 0.2, angle=-110),
        K('wing_back', 0, angle=-100), K('wing_back', 0.1, angle=-92), K('wing_back', 0.2, angle=-100),
        K('head', 0, angle=-16), K('body', 0, scale=(1.08, 0.92)), K('tail', 0, angle=-10), K('tail', 0.1, angle=-4), K('tail', 0.2, angle=-10)])
    # knocked out: a jolt, then a limp tumble
    f.clip('death', 0.8, False, [
        K('body', 0, angle=0, scale=(1, 1)), K('body', 0.1, angle=-20, scale=(1.1, 0.9)), K('body', 0.26, angle=40, scale=(1, 1)), K('body', 0.8, angle=160),
        K('head', 0, angle=0), K('head', 0.26, angle=30), K('head', 0.8, angle=40),
        K('wing_front', 0, angle=-30), K('wing_front', 0.1, angle=90), K('wing_front', 0.4, angle=20), K('wing_front', 0.8, angle=60),
        K('wing_back', 0, angle=-24), K('wing_back', 0.1, angle=70), K('wing_back', 0.4, angle=10), K('wing_back', 0.8, angle=50),
        K('tail', 0, angle=0), K('tail', 0.8, angle=24)])
    return f

def figures():
    return [
        aero_enemy(),
        bird('intelligent', dict(body='#4a8ac8', head='#5a9ad6', wing='#3a6aa8', patch='#c8b070', crest='#2a4a88'), 1.0, False, True),
        bird('elusive', dict(body='#c8443a', head='#d65a48', wing='#a8322a', patch='#7a9a5a'), 1.05, False, True),
        bird('sturdy_fellow', dict(body='#e0b030', head='#e8c048', wing='#c08a20', patch='#8a6a9a', helmet='#6a7a5a'), 1.3, True, False),
    ]

# ---------------------------------------------------------------- the briefing's pictures
def write_icons(art_dir):
    """The briefing's square pictures: each bird at rest, and a crate under its canopy."""
    for name, icon in (('intelligent', 'icon_bird_blue'), ('elusive', 'icon_bird_red'),
                       ('sturdy_fellow', 'icon_bird_yellow')):
        text = open('%s/%s.svg' % (art_dir, name)).read()
        start = text.index('viewBox="') + len('viewBox="')
        end = text.index('"', start)
        open('%s/%s.svg' % (art_dir, icon), 'w').write(text[:start] + '-74 -124 148 148' + text[end:])
    doc = Doc((-66, -72, 132, 180))
    f = aero_enemy()
    parts = {p['id']: p for p in f.parts}
    body = []
    for pid in ('canopy', 'cords'):
        body.append(parts[pid]['groups'][''].svg())
    body.append(crate(f.doc, 'sunflower').svg())
    doc.defs = f.doc.defs
    doc.body = body
    text = doc.text().replace('viewBox="-66 -72 132 180"', 'viewBox="-90 -72 180 180"')
    open('%s/icon_crate.svg' % art_dir, 'w').write(text)
