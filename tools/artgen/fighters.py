from figkit import *
import math

POT = '#c8643c'

def eyes(g, x1, x2, y, r, col='#2e2438', look_dx=1.5, brow=None, sleepy=False, outline='#3a2a1a'):
    for x in (x1, x2):
        ellipse(g, x, y, r * 0.82, r, '#ffffff', outline, 2.2)
        circle(g, x + look_dx, y + 0.5, r * 0.5, col)
        circle(g, x + look_dx - r * 0.2, y - r * 0.25, r * 0.18, '#ffffff')
        if sleepy:
            path(g, 'M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (fmt(x - r * 0.9), fmt(y - r * 0.05), fmt(x), fmt(y + r * 0.2),
                 fmt(x + r * 0.9), fmt(y - r * 0.05), fmt(x + r * 0.9), fmt(y - r * 1.1), fmt(x), fmt(y - r * 1.35), fmt(x - r * 0.9), fmt(y - r * 1.1)),
                 sleepy, dark(sleepy), 2)
    if brow:
        for x, s in ((x1, -1), (x2, 1)):
            path(g, 'M%s %s L%s %s' % (fmt(x - r * 0.9), fmt(y - r * 1.35 + (brow * s if False else brow)), fmt(x + r * 0.9), fmt(y - r * 1.35 - brow)),
                 'none', outline, 2.6)

def pot(doc, look):
    g = Group()
    path(g, 'M-20 -20 L20 -20 L16 0 Q0 3 -16 0 Z', doc.grad(POT, cx=0.3, cy=0.2), dark(POT), 4)
    rect(g, -24, -26, 48, 9, 4, light(POT, 0.1), dark(POT), 4)
    shine(g, -10, -10, 2.5, 6, 10, 0.35)
    ellipse(g, 0, -25, 19, 3, '#5a3a22')
    return g

def stem(doc, look, top=-58, col='#4f9a34', leaves=True):
    g = Group()
    path(g, 'M0 -22 Q-5 %s 0 %s' % (fmt((top - 22) / 2), fmt(top)), 'none', dark(col), 10)
    path(g, 'M0 -22 Q-5 %s 0 %s' % (fmt((top - 22) / 2), fmt(top)), 'none', col, 5)
    return g

def leaf(side, y, col='#5dae3c', size=1.0):
    def draw(doc, look):
        g = Group()
        s = side
        L = 22 * size
        pts = [(0, y), (s * L * 0.4, y - 9 * size), (s * L, y - 5 * size), (s * L * 0.55, y + 4 * size)]
        blob(g, pts, doc.grad(col, cx=0.4, cy=0.3), dark(col), 3.5)
        path(g, 'M%s %s Q%s %s %s %s' % (fmt(s * 2), fmt(y), fmt(s * L * 0.5), fmt(y - 4 * size), fmt(s * L * 0.85), fmt(y - 4.5 * size)), 'none', dark(col, 0.35), 1.6)
        return g
    return draw

def helmet(cx, cy, r, band):
    def draw(doc, look):
        g = Group()
        c = '#6d7a3f'
        path(g, 'M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (fmt(cx - r), fmt(cy), fmt(cx - r), fmt(cy - r * 1.05), fmt(cx), fmt(cy - r * 1.05),
             fmt(cx + r), fmt(cy - r * 1.05), fmt(cx + r), fmt(cy)), doc.grad(c, cx=0.35, cy=0.2), dark(c), 3.5)
        rect(g, cx - r - 4, cy - 3, 2 * r + 8, 5, 2.5, c, dark(c), 3)
        rect(g, cx - r + 2, cy - r * 0.45, 2 * r - 4, 4.5, 1.5, band, dark(band), 1.8)
        shine(g, cx - r * 0.4, cy - r * 0.7, r * 0.18, r * 0.3, -30, 0.45)
        return g
    return draw

def medal(cx, cy):
    def draw(doc, look):
        g = Group()
        poly(g, [(cx - 5, cy - 12), (cx - 1, cy - 2), (cx + 1, cy - 2), (cx + 5, cy - 12)], '#3b6fd0', dark('#3b6fd0'), 2)
        circle(g, cx, cy + 3, 7, doc.grad('#f2c230', cx=0.35, cy=0.3), dark('#c8941a'), 2.5)
        poly(g, star(cx, cy + 3, 4.5, 2, 5, -math.pi / 2), '#fff1a8')
        return g
    return draw

def fighter_clips(f, head='head', extra_leaves=('leaf_l', 'leaf_r')):
    leaves = list(extra_leaves)
    def lk(t, a):
        return [K(l, t, angle=a * (1 if i % 2 == 0 else -1)) for i, l in enumerate(leaves)]
    f.clip('idle', 1.2, True, [
        K('body', 0, scale=(1, 1)), K('body', 0.6, scale=(1.02, 1.04)), K('body', 1.2, scale=(1, 1)),
        K(head, 0, angle=0), K(head, 0.6, angle=3), K(head, 1.2, angle=0)] + lk(0, 0) + lk(0.6, 8) + lk(1.2, 0))
    f.clip('at_start', 0.25, False, [
        K('body', 0, scale=(1, 1)), K('body', 0.25, scale=(1.06, 0.93)), K(head, 0, angle=0), K(head, 0.25, angle=8, offset=(-0.02, -0.02))] + lk(0.25, 14))
    f.clip('aim_loop', 0.6, True, [
        K('body', 0, scale=(1.06, 0.93)), K('body', 0.3, scale=(1.05, 0.95)), K('body', 0.6, scale=(1.06, 0.93)),
        K(head, 0, angle=0, offset=(-0.02, -0.02)), K(head, 0.3, angle=1.5, offset=(-0.02, -0.015)), K(head, 0.6, angle=0, offset=(-0.02, -0.02))] + lk(0, 14) + lk(0.3, 10) + lk(0.6, 14))
    for name in ('at', 'at_loop'):
        f.clip(name, 0.3, False, [
            K('body', 0, scale=(1.06, 0.93)), K('body', 0.08, scale=(0.94, 1.08)), K('body', 0.3, scale=(1.02, 0.98)),
            K(head, 0, offset=(0.03, 0), angle=-4), K(head, 0.08, offset=(-0.05, 0.01), angle=6), K(head, 0.3, offset=(-0.01, 0), angle=0)] + lk(0.08, -10) + lk(0.3, 4))
    f.clip('at_end', 0.3, False, [
        K('body', 0, scale=(1.02, 0.98)), K('body', 0.15, scale=(0.98, 1.03)), K('body', 0.3, scale=(1, 1)),
        K(head, 0, offset=(-0.01, 0)), K(head, 0.15, offset=(0.01, 0.01), angle=-3), K(head, 0.3, offset=(0, 0), angle=0)] + lk(0.15, 6) + lk(0.3, 0))
    f.clip('rel_start', 0.3, False, [
        K(head, 0, angle=0), K(head, 0.3, angle=-14, offset=(0, -0.04)), K('body', 0.3, scale=(1.04, 0.95))] + lk(0.3, 25))
    f.clip('rel_loop', 0.5, True, [
        K(head, 0, angle=-14, offset=(0, -0.04), scale=(1, 1)), K(head, 0.25, angle=-10, offset=(0, -0.02), scale=(1.05, 0.96)), K(head, 0.5, angle=-14, offset=(0, -0.04), scale=(1, 1)),
        K('body', 0, scale=(1.04, 0.95)), K('body', 0.25, scale=(1.0, 1.0)), K('body', 0.5, scale=(1.04, 0.95))] + lk(0, 25) + lk(0.25, 10) + lk(0.5, 25))
    f.clip('rel_end', 0.3, False, [
        K(head, 0, angle=-14, offset=(0, -0.04)), K(head, 0.15, angle=5, offset=(0, 0.03)), K(head, 0.3, angle=0, offset=(0, 0)),
        K('body', 0, scale=(1.04, 0.95)), K('body', 0.15, scale=(0.96, 1.06)), K('body', 0.3, scale=(1, 1))] + lk(0.15, -8) + lk(0.3, 0))
    f.clip('victory', 1.0, True, [
        K('body', 0, scale=(1.1, 0.88), offset=(0, 0)), K('body', 0.2, scale=(0.92, 1.1), offset=(0, 0.12)), K('body', 0.45, scale=(1, 1), offset=(0, 0.2)),
        K('body', 0.7, scale=(0.95, 1.06), offset=(0, 0.05)), K('body', 0.8, scale=(1.12, 0.86), offset=(0, 0)), K('body', 1.0, scale=(1.1, 0.88), offset=(0, 0)),
        K(head, 0, angle=0), K(head, 0.45, angle=10), K(head, 0.8, angle=-4), K(head, 1.0, angle=0)] + lk(0, 0) + lk(0.45, 40) + lk(1.0, 0))

def standard(name, color, head_draw, head_pivot, mouth, helmet_at, stem_top=-58, head_looks=(), looks=(), mouth_draw=None, leaf_y=-38, leaf_col='#5dae3c', stem_col='#4f9a34'):
    f = Figure(name, (0.95, 0.95), color, (-70, -130, 140, 140), looks=looks)
    f.part('pot', '', (0, -10), 3, POT, pot)
    f.part('body', '', (0, -22), 2, stem_col, lambda d, l: stem(d, l, stem_top, stem_col))
    f.part('leaf_l', 'body', (0, leaf_y), 1, leaf_col, leaf(-1, leaf_y, leaf_col))
    f.part('leaf_r', 'body', (0, leaf_y + 6), 1, leaf_col, leaf(1, leaf_y + 6, leaf_col, 0.9))
    f.part('head', 'body', head_pivot, -1, color, head_draw, looks=head_looks)
    f.part('mouth', 'head', mouth, -2, color, mouth_draw)
    hx_, hy_, hr = helmet_at
    f.part('upgrade1', 'head', (hx_, hy_), -3, '#6d7a3f', helmet(hx_, hy_, hr, color))
    f.part('upgrade2', 'pot', (8, -16), -4, '#f2c230', medal(8, -16))
    fighter_clips(f)
    return f

def sunflower():
    def head(doc, look):
        g = Group()
        cx, cy = 4, -78
        petal = '#ffc928'
        pg = doc.grad(petal, cx=0.4, cy=0.3, hi=0.35)
        for i in range(12):
            a = i * 30
            pts = rot([(cx, cy - 14), (cx - 7, cy - 24), (cx, cy - 34), (cx + 7, cy - 24)], a, cx, cy)
            blob(g, pts, pg, dark(petal, 0.45), 3)
        circle(g, cx, cy, 17, doc.grad('#8a5426', cx=0.35, cy=0.3), dark('#8a5426'), 4)
        for i in range(14):
            a = i * 2.4
            rr = 3 + (i % 5) * 2.6
            circle(g, cx + rr * math.cos(a) - 4, cy + 7 + rr * math.sin(a) * 0.4, 1.1, dark('#8a5426', 0.4))
        eyes(g, cx - 3, cx + 9, cy - 4, 5.5, outline='#4a2c14')
        path(g, 'M%s %s Q%s %s %s %s' % (fmt(cx - 2), fmt(cy + 7), fmt(cx + 5), fmt(cy + 12), fmt(cx + 12), fmt(cy + 6)), 'none', '#4a2c14', 2.5)
        return g
    return standard('sunflower', '#ffc928', head, (0, -58), (20, -76), (4, -92, 14))

def peas():
    def head(doc, look):
        g = Group()
        pod = '#4f9e34'
        pea = '#7ccf4a'
        # the open pod behind, like a hood
        blob(g, [(-22, -58), (-26, -80), (-12, -98), (8, -100), (4, -90), (-12, -84), (-14, -64)], doc.grad(pod, cx=0.3, cy=0.3), dark(pod), 4)
        circle(g, 4, -72, 20, doc.grad(pea, cx=0.35, cy=0.3, hi=0.5), dark(pea), 4)
        shine(g, -4, -82, 4, 7, -35, 0.6)
        eyes(g, 0, 12, -76, 5.5, outline='#2e4a1e')
        circle(g, 21, -66, 4.5, '#2e4a1e', dark(pea), 2.5)
        # two spare peas in the pod
        circle(g, -18, -74, 5, pea, dark(pea), 2.5)
        circle(g, -14, -88, 4.5, pea, dark(pea), 2.5)
        return g
    return standard('peas', '#7ccf4a', head, (0, -56), (24, -66), (4, -90, 14))

def cucumber():
    def head(doc, look):
        g = Group()
        c = '#3f9a3c'
        path(g, smooth([(-14, -30), (-16, -70), (-10, -100), (4, -106), (15, -96), (16, -64), (13, -30), (0, -26)]), doc.grad(c, cx=0.3, cy=0.25), dark(c), 4)
        for x in (-7, 1, 9):
            path(g, 'M%s -36 Q%s -68 %s -98' % (fmt(x), fmt(x - 2), fmt(x)), 'none', light(c, 0.3), 2.2, ' stroke-opacity="0.7"')
        for x, y in ((-12, -50), (12, -44), (-11, -84), (13, -80), (2, -40), (-4, -62), (8, -58)):
            circle(g, x, y, 1.6, light(c, 0.55))
        shine(g, -6, -90, 3, 7, 10, 0.5)
        eyes(g, -3, 9, -82, 5.5, outline='#1f4a1e')
        path(g, 'M-6 -92 L2 -90 M6 -90 L14 -93', 'none', '#1f4a1e', 2.6)
        path(g, 'M0 -68 Q6 -64 12 -68', 'none', '#1f4a1e', 2.5)
        return g
    return standard('cucumber', '#3f9a3c', head, (0, -34), (17, -68), (2, -104, 12), stem_top=-32)

def corn_head(doc, look):
    g = Group()
    col = '#f5c53a' if look != 'super' else '#ff6a2a'
    hot = look == 'super'
    if hot:
        for i, x in enumerate((-12, -2, 8)):
            blob(g, [(x - 6, -92), (x, -116 + (i % 2) * 6), (x + 6, -92)], '#ffb03a', '#e0541c', 2.5, ' fill-opacity="0.9"')
    path(g, smooth([(-15, -36), (-17, -70), (-10, -98), (2, -104), (14, -96), (17, -68), (14, -36), (0, -32)]),
         doc.grad(col, cx=0.35, cy=0.3, hi=0.5), dark(col, 0.5), 4)
    for row in range(9):
        y = -42 - row * 6.6
        for k in range(-2, 3):
            x = k * 6 + (row % 2) * 3 - 1.5
            if abs(x) > 13 - (row > 6) * (row - 6) * 3:
                continue
            ellipse(g, x, y, 2.6, 2.9, light(col, 0.25) if not hot else '#ffd36a', dark(col, 0.3), 1)
    shine(g, -7, -88, 3, 8, 10, 0.45)
    eyes(g, -3, 9, -78, 5.5, outline='#6a3a10')
    path(g, 'M-1 -64 Q5 -59 11 -64', '#6a3a10' if hot else 'none', '#6a3a10', 2.5)
    return g

def corn():
    def body(doc, look):
        g = stem(doc, look, -34, '#5aa83a')
        husk = '#7cc04a'
        for s in (-1, 1):
            blob(g, [(s * 4, -24), (s * 22, -40), (s * 26, -66), (s * 16, -52), (s * 6, -34)], doc.grad(husk, cx=0.4, cy=0.3), dark(husk), 3.5)
        return g
    f = Figure('corn', (0.95, 0.95), '#f5c53a', (-70, -130, 140, 140), looks=[('super', (0.044, -0.83))])
    f.part('pot', '', (0, -10), 3, POT, pot)
    f.part('body', '', (0, -22), 2, '#5aa83a', body)
    f.part('leaf_l', 'body', (0, -30), 1, '#5dae3c', leaf(-1, -30))
    f.part('leaf_r', 'body', (0, -28), 1, '#5dae3c', leaf(1, -28, size=0.9))
    f.part('head', 'body', (0, -36), -1, '#f5c53a', corn_head, looks=['super'])
    f.part('mouth', 'head', (18, -66), -2, '#f5c53a')
    f.part('upgrade1', 'head', (2, -100), -3, '#6d7a3f', helmet(2, -100, 12, '#f5c53a'))
    f.part('upgrade2', 'pot', (8, -16), -4, '#f2c230', medal(8, -16))
    fighter_clips(f)
    return f

def tomato():
    def head(doc, look):
        g = Group()
        c = '#e8362a'
        blob(g, [(-30, -62), (-24, -84), (0, -90), (24, -84), (31, -62), (22, -40), (0, -34), (-22, -40)], doc.grad(c, cx=0.35, cy=0.3, hi=0.45), dark(c), 4)
        path(g, 'M-10 -86 Q-8 -62 -10 -40 M10 -86 Q8 -62 10 -40', 'none', dark(c, 0.25), 2, ' stroke-opacity="0.6"')
        poly(g, star(0, -88, 14, 5, 5, -math.pi / 2), '#3f9a2c', dark('#3f9a2c'), 2.5)
        rect(g, -2, -102, 4, 10, 2, '#3f9a2c', dark('#3f9a2c'), 2)
        shine(g, -15, -76, 5, 9, 30, 0.55)
        eyes(g, 0, 14, -66, 6.5, outline='#6a1a14')
        path(g, 'M2 -52 Q10 -45 20 -53', '#6a1a14', '#6a1a14', 2.5)
        return g
    def held(doc, look):
        g = Group()
        c = '#e8362a'
        circle(g, 30, -50, 9, doc.grad(c, cx=0.35, cy=0.3), dark(c), 3)
        poly(g, star(30, -58, 5, 2, 5, -math.pi / 2), '#3f9a2c', dark('#3f9a2c'), 1.5)
        shine(g, 27, -53, 2, 3, 30, 0.6)
        return g
    return standard('tomato', '#e8362a', head, (0, -44), (30, -50), (2, -90, 14), stem_top=-40, mouth_draw=held)

def pepper():
    def head(doc, look):
        g = Group()
        c = '#e02a22'
        path(g, smooth([(-16, -90), (0, -96), (16, -88), (18, -64), (14, -40), (24, -22), (10, -30), (-6, -48), (-16, -70)]),
             doc.grad(c, cx=0.3, cy=0.25, hi=0.45), dark(c), 4)
        path(g, 'M-16 -90 Q0 -104 16 -88 Q4 -92 -16 -90 Z', '#3f9a2c', dark('#3f9a2c'), 3)
        rect(g, -2, -108, 5, 14, 2.5, '#3f9a2c', dark('#3f9a2c'), 2.5, ' transform="rotate(15 0 -100)"')
        shine(g, -8, -78, 3, 9, 10, 0.55)
        eyes(g, -4, 9, -76, 5.5, outline='#6a1010')
        path(g, 'M-9 -86 L0 -82 M5 -82 L14 -86', 'none', '#6a1010', 3)
        path(g, 'M0 -62 L5 -65 L10 -62 L15 -65', 'none', '#6a1010', 2.2)
        return g
    return standard('pepper', '#e02a22', head, (0, -40), (20, -64), (0, -96, 14), stem_top=-38)

def eggplant():
    def head(doc, look):
        g = Group()
        c = '#6a3a8e'
        blob(g, [(-12, -88), (0, -92), (12, -86), (24, -56), (20, -34), (0, -28), (-20, -34), (-24, -56)], doc.grad(c, cx=0.35, cy=0.25, hi=0.5), dark(c), 4)
        path(g, 'M-14 -86 Q0 -100 14 -86 L8 -80 L2 -86 L-4 -80 L-9 -86 Z', '#5a9a3a', dark('#5a9a3a'), 3)
        rect(g, -2, -102, 5, 12, 2, '#5a9a3a', dark('#5a9a3a'), 2)
        shine(g, -12, -64, 4, 12, 15, 0.5)
        eyes(g, -3, 11, -64, 6, outline='#2e1a40', sleepy='#6a3a8e')
        path(g, 'M1 -48 Q7 -45 13 -48', 'none', '#2e1a40', 2.4)
        return g
    return standard('eggplant', '#6a3a8e', head, (0, -36), (20, -52), (0, -94, 13), stem_top=-34)

def pumpkin():
    c = '#f08a24'
    def body(doc, look):
        g = Group()
        col = c if look != 'super' else '#e8401c'
        if look == 'super':
            for x in (-26, -8, 12, 28):
                blob(g, [(x - 8, -50), (x, -84 + abs(x) * 0.2), (x + 8, -50)], '#ffc040', '#e05418', 2.5, ' fill-opacity="0.9"')
        for dx, rx in ((-22, 18), (22, 18), (-10, 20), (10, 20), (0, 19)):
            ellipse(g, dx, -32, rx, 30, doc.grad(col, cx=0.35, cy=0.3, hi=0.4), dark(col), 4)
        shine(g, -18, -46, 4, 9, 25, 0.45)
        return g
    def stemp(doc, look):
        g = Group()
        path(g, 'M-3 -60 Q-6 -72 2 -78 L7 -74 Q2 -70 4 -60 Z', '#6b8a2a', dark('#6b8a2a'), 3)
        path(g, 'M4 -70 Q16 -78 20 -70 Q24 -62 16 -64', 'none', '#5a9a3a', 2.5)
        return g
    def face(doc, look):
        g = Group()
        eyes(g, -6, 10, -38, 7, outline='#5a2a08')
        path(g, 'M-10 -22 Q2 -12 16 -22 Q4 -18 -10 -22 Z', '#5a2a08', '#5a2a08', 2.5)
        path(g, 'M-12 -50 L-2 -47 M6 -47 L16 -50', 'none', '#5a2a08', 2.8)
        return g
    f = Figure('pumpkin', (0.85, 0.85), c, (-60, -100, 120, 110), looks=[('super', (0.5, 0))])
    f.part('body', '', (0, -32), 1, c, body, looks=['super'])
    f.part('stem', 'body', (0, -60), 2, '#6b8a2a', stemp)
    f.part('head', 'body', (0, -34), -1, c, face)
    f.part('mouth', 'head', (20, -30), -2, c)
    f.part('upgrade1', 'body', (-2, -62), -3, '#6d7a3f', helmet(-2, -62, 14, c))
    f.part('upgrade2', 'body', (22, -12), -4, '#f2c230', medal(22, -12))
    def S(t, sx, sy, **kw):
        off = kw.pop('offset', (0, 0))
        return K("body", t, scale=(sx, sy), offset=(off[0], off[1] - 0.32 * (1 - sy)), **kw)
    f.clip('idle', 1.2, True, [S(0, 1, 1), S(0.6, 1.03, 0.97), S(1.2, 1, 1),
                               K('stem', 0, angle=0), K('stem', 0.6, angle=-6), K('stem', 1.2, angle=0)])
    f.clip('at_start', 0.3, False, [S(0, 1, 1), S(0.2, 1.18, 0.8), S(0.3, 0.88, 1.16, offset=(0, 0.05))])
    f.clip('aim_loop', 0.1, False, [S(0, 0.9, 1.12, angle=0), S(0.05, 1, 1, angle=-180), S(0.1, 0.95, 1.05, angle=-360)])
    f.clip('at', 0.25, False, [S(0, 1.25, 0.75), S(0.12, 0.92, 1.1), S(0.25, 1, 1)])
    f.clip('at_loop', 0.4, True, [S(0, 1, 1, angle=0), K('body', 0.1, angle=5), S(0.2, 1.04, 0.97, angle=0), K('body', 0.3, angle=-5), S(0.4, 1, 1, angle=0)])
    f.clip('at_end', 0.35, False, [S(0, 1, 1), S(0.25, 1.3, 1.3), S(0.3, 1.2, 1.35), S(0.35, 1.4, 1.4)])
    f.clip('rel_start', 0.3, False, [S(0, 0, 0), S(0.2, 1.1, 1.1), S(0.3, 1, 1)])
    f.clip('rel_loop', 0.5, True, [S(0, 1, 1), S(0.25, 1.02, 0.98), S(0.5, 1, 1),
                                   K('head', 0, angle=0), K('head', 0.25, angle=-4), K('head', 0.5, angle=0)])
    f.clip('rel_end', 0.3, False, [S(0, 1, 1), S(0.15, 0.94, 1.08), S(0.3, 1, 1)])
    f.clip('victory', 1.0, True, [S(0, 1.12, 0.86, offset=(0, 0)), S(0.25, 0.92, 1.1, offset=(0, 0.15)),
                                  S(0.5, 1, 1, offset=(0, 0.22)), S(0.8, 1.14, 0.85, offset=(0, 0)), S(1.0, 1.12, 0.86, offset=(0, 0))])
    return f

def shot(name, size, color, draw, looks=(), part_looks=()):
    f = Figure(name, (size, size), color, (-60, -60, 120, 120), looks=looks)
    f.part('shot', '', (0, 0), 0, color, draw, looks=part_looks)
    return f

def shots():
    out = []
    def seed(doc, look):
        g = Group()
        # a bright halo and trail so the small dark seed pops against the sky
        ellipse(g, -2, 0, 58, 38, doc.rgrad([(0, '#ffffff', 1), (0.72, '#ffe060', 0.95), (1, '#ffb020', 0)]))
        path(g, 'M-58 0 L-36 0', 'none', '#ffffff', 9, ' stroke-opacity="0.8"')
        path(g, 'M-33 -15 Q12 -33 39 0 Q12 33 -33 15 Q-45 0 -33 -15 Z', doc.grad('#4a3a30', cx=0.4, cy=0.3), '#1f1a1a', 4.5)
        path(g, 'M-27 -6 Q6 -12 30 0 M-27 6 Q6 12 30 0', 'none', '#f4ecdc', 4.5)
        return g
    out.append(shot('shot_sunflower', 0.22, '#4a3a30', seed))
    def pea(doc, look):
        g = Group()
        circle(g, 0, 0, 26, doc.grad('#7ccf4a', cx=0.35, cy=0.3, hi=0.55), dark('#7ccf4a'), 5)
        shine(g, -9, -10, 6, 10, -35, 0.7)
        return g
    out.append(shot('shot_peas', 0.18, '#7ccf4a', pea))
    def tom(doc, look):
        g = Group()
        c = '#e8362a'
        circle(g, 0, 0, 30, doc.grad(c, cx=0.35, cy=0.3), dark(c), 5)
        poly(g, star(0, -26, 14, 5, 5, -math.pi / 2), '#3f9a2c', dark('#3f9a2c'), 3)
        shine(g, -11, -8, 6, 11, 30, 0.6)
        return g
    out.append(shot('shot_tomato', 0.28, '#e8362a', tom))
    def pep(doc, look):
        g = Group()
        for i, (x, r, op) in enumerate(((-40, 8, 0.35), (-30, 11, 0.5), (-18, 14, 0.7))):
            circle(g, x, 0, r, '#ffb03a', None, 0, ' fill-opacity="%s"' % op)
        c = '#e02a22'
        path(g, 'M-16 -12 Q14 -16 34 4 Q10 6 -16 12 Q-22 0 -16 -12 Z', doc.grad(c, cx=0.35, cy=0.3), dark(c), 4)
        path(g, 'M-16 -12 Q-26 -10 -28 0 Q-26 10 -16 12 Q-20 0 -16 -12 Z', '#3f9a2c', dark('#3f9a2c'), 3)
        shine(g, 2, -6, 3, 9, 80, 0.6)
        return g
    out.append(shot('shot_pepper', 0.3, '#e02a22', pep))
    def cuc(doc, look):
        g = Group()
        c = '#3f9a3c'
        rect(g, -32, -13, 64, 26, 13, doc.grad(c, cx=0.35, cy=0.3), dark(c), 4)
        for x in (-18, -4, 10, 22):
            circle(g, x, -4 + (x % 3), 1.8, light(c, 0.55))
        shine(g, -10, -6, 3, 12, 80, 0.5)
        return g
    out.append(shot('shot_cucumber', 0.3, '#3f9a3c', cuc))
    def cob(doc, look):
        g = Group()
        hot = look == 'super'
        smoke = '#b0b0b0' if not hot else '#a02010'
        for x, r, op in ((-52, 7, 0.3), (-44, 9, 0.4), (-34, 11, 0.55)):
            circle(g, x, 0, r, smoke, None, 0, ' fill-opacity="%s"' % op)
        col = '#f5c53a' if not hot else '#ff5a22'
        path(g, smooth([(-26, -9), (10, -13), (30, -6), (34, 0), (30, 6), (10, 13), (-26, 9), (-30, 0)]), doc.grad(col, cx=0.35, cy=0.3), dark(col, 0.5), 4)
        for k in range(6):
            for s in (-1, 1):
                ellipse(g, -20 + k * 8, s * 4.5, 3, 2.6, light(col, 0.25), dark(col, 0.3), 1)
        path(g, 'M-30 0 L-20 -14 L-12 -4 Z M-30 0 L-20 14 L-12 4 Z', '#7cc04a', dark('#7cc04a'), 2.5)
        return g
    out.append(shot('shot_corn', 0.25, '#f5c53a', cob, looks=[('super', (0.044, -0.83))], part_looks=['super']))
    return out

def all():
    return [sunflower(), peas(), cucumber(), corn(), tomato(), pumpkin(), pepper(), eggplant()] + shots()
