# The bosses' drawings: the default boss (a big clumsy zombie officer), the cage of the rescue
# levels (a 2 x 2 atlas: whole, cracked, broken, the bare floor), its sparks and a flying bar,
# and the frog that sits in the FROGGY cage.
from figkit import *
from walkers import walker_parts, zombie_eye
import pictures

# ---------------------------------------------------------------- the default boss
def boss_default():
    P = dict(skin='#8a9f78', shirt='#5a4f6e', trousers='#3f3a4e', boot='#33283a', helmet='#2f3b5a',
             armour='#b89a3a', patch='#a07850', belt='#4a3222')
    f = Figure('boss_default', (0.95, 1.3), P['skin'], (-80, -210, 160, 220), looks=[('hurt', (0.25, 0))])
    W = walker_parts(f, P, heavy=True)
    f.part('arm_back', 'body', (10, -68), 3, P['shirt'], W['arm'](10, (-18, -56), dark(P['shirt'], 0.15), True), looks=['hurt'])
    f.part('leg_back', '', (6, -38), 2, P['trousers'], W['leg'](6, dark(P['trousers'], 0.15)), looks=['hurt'])
    def belly(doc, look):
        g = Group()
        # a fat officer's coat with gold buttons and a sash, stretched over a belly
        blob(g, [(-27, -74), (0, -80), (27, -74), (33, -54), (29, -32), (0, -26), (-29, -32), (-33, -54)],
             doc.grad(P['shirt'], cx=0.3, cy=0.25), dark(P['shirt']), 4)
        path(g, 'M-24 -74 L22 -34', 'none', '#b8342a', 7)
        for y in (-66, -54, -42):
            circle(g, 6, y, 2.6, doc.grad(P['armour']), dark(P['armour']), 1.5)
        rect(g, -30, -40, 60, 7, 3, P['belt'], dark(P['belt']), 2.5)
        rect(g, -5, -41, 10, 9, 2, '#d9b84a', dark('#d9b84a'), 2)
        # epaulettes
        for x in (-26, 24):
            ellipse(g, x, -73, 9, 4.5, doc.grad(P['armour']), dark(P['armour']), 2.5)
            for k in range(4):
                line(g, x - 6 + k * 4, -69, x - 7 + k * 4, -63, dark(P['armour'], 0.2), 1.8)
        if look == 'hurt':
            blob(g, [(-14, -60), (-6, -64), (-2, -56), (-8, -50), (-15, -53)], dark(P['shirt'], 0.7), dark(P['shirt'], 0.8), 1.5)
            rect(g, -20, -52, 24, 5, 1.5, '#eee6d0', '#b8ad92', 1.5, ' transform="rotate(-18 -8 -50)"')
            line(g, 12, -48, 24, -38, dark(P['shirt'], 0.75), 2)
        return g
    f.part('body', '', (0, -38), 0, P['shirt'], belly, looks=['hurt'])
    f.part('leg_front', '', (-6, -38), -1, P['trousers'], W['leg'](-6, P['trousers']), looks=['hurt'])
    def head(doc, look):
        g = W['head'](doc, look)
        # a tall officer's cap with a star over the helmet line
        cx, cy = -3, -86
        path(g, 'M%s %s L%s %s Q%s %s %s %s L%s %s Z' % (fmt(cx - 20), fmt(cy - 12), fmt(cx - 24), fmt(cy - 34), fmt(cx), fmt(cy - 44),
             fmt(cx + 24), fmt(cy - 34), fmt(cx + 20), fmt(cy - 12)), doc.grad(P['helmet'], cx=0.35, cy=0.2), dark(P['helmet']), 4)
        rect(g, cx - 25, cy - 16, 50, 7, 3, '#1f2236', dark('#1f2236'), 3)
        poly(g, star(cx, cy - 28, 7, 3, 5, -math.pi / 2), '#e8c43a', dark('#e8c43a'), 2)
        if look == 'hurt':
            path(g, 'M%s %s L%s %s L%s %s' % (fmt(cx + 8), fmt(cy - 40), fmt(cx + 4), fmt(cy - 30), fmt(cx + 10), fmt(cy - 22)), 'none', dark(P['helmet'], 0.8), 2)
        return g
    f.part('head', 'body', (0, -72), -2, P['skin'], head, looks=['hurt'])
    def sabre(doc, look):
        g = Group()
        path(g, 'M-30 -52 Q-48 -86 -36 -122 L-32 -121 Q-42 -88 -26 -54 Z', doc.lgrad([(0, '#f2f4f8'), (1, '#9aa2b0')], 0, 0, 1, 0), '#5a6070', 2.5)
        rect(g, -36, -58, 14, 6, 2.5, '#d9b84a', dark('#d9b84a'), 2)
        return g
    f.part('weapon', 'arm_front', (-30, -56), -3, '#c0c6d0', sabre)
    f.part('arm_front', 'body', (-8, -68), -4, P['shirt'], W['arm'](-8, (-30, -56), P['shirt'], False), looks=['hurt'])
    breathe = lambda L: [
        K('body', 0, scale=(1, 1)), K('body', L / 2, scale=(1.03, 0.975)), K('body', L, scale=(1, 1)),
        K('head', 0, angle=0), K('head', L / 2, angle=-3), K('head', L, angle=0),
        K('arm_front', 0, angle=0), K('arm_front', L / 2, angle=4), K('arm_front', L, angle=0),
        K('arm_back', 0, angle=0), K('arm_back', L / 2, angle=-4), K('arm_back', L, angle=0)]
    f.clip('idle', 1.6, True, breathe(1.6))
    # hurt: a flinch backwards with a wobble
    f.clip('idle4', 0.6, False, [
        K('body', 0, angle=0), K('body', 0.1, angle=14, scale=(0.94, 1.05)), K('body', 0.3, angle=-5, scale=(1.04, 0.97)), K('body', 0.6, angle=0, scale=(1, 1)),
        K('head', 0, angle=0), K('head', 0.1, angle=20), K('head', 0.35, angle=-6), K('head', 0.6, angle=0),
        K('arm_front', 0.1, angle=60), K('arm_front', 0.6, angle=0), K('arm_back', 0.1, angle=50), K('arm_back', 0.6, angle=0)])
    # planes overhead: both arms up, the sabre waved, a little hop
    f.clip('idle2', 1.2, False, [
        K('arm_front', 0, angle=0), K('arm_front', 0.2, angle=-150), K('arm_front', 0.4, angle=-120), K('arm_front', 0.6, angle=-155),
        K('arm_front', 0.8, angle=-120), K('arm_front', 1.2, angle=0),
        K('arm_back', 0, angle=0), K('arm_back', 0.2, angle=-140), K('arm_back', 0.8, angle=-140), K('arm_back', 1.2, angle=0),
        K('body', 0, offset=(0, 0)), K('body', 0.3, offset=(0, 0.06), scale=(0.97, 1.04)), K('body', 0.5, offset=(0, 0), scale=(1.05, 0.95)),
        K('body', 0.7, offset=(0, 0.05), scale=(0.97, 1.04)), K('body', 0.9, offset=(0, 0), scale=(1, 1)), K('body', 1.2, offset=(0, 0)),
        K('head', 0.3, angle=-12), K('head', 1.2, angle=0)])
    # bored: a huge yawn and a scratch of the belly
    f.clip('idle3', 1.8, False, [
        K('head', 0, angle=0), K('head', 0.5, angle=-18), K('head', 1.1, angle=-18), K('head', 1.5, angle=0),
        K('arm_back', 0, angle=0), K('arm_back', 0.5, angle=-60), K('arm_back', 0.7, angle=-40), K('arm_back', 0.9, angle=-60), K('arm_back', 1.3, angle=0),
        K('body', 0, scale=(1, 1)), K('body', 0.5, scale=(0.97, 1.05)), K('body', 1.1, scale=(0.97, 1.05)), K('body', 1.5, scale=(1, 1))])
    # the fall: knocked flat on its back, the cap flies
    f.clip('death', 1.2, False, [
        K('body', 0, angle=0, offset=(0, 0)), K('body', 0.25, angle=25, scale=(0.94, 1.06)), K('body', 0.7, angle=88, offset=(0.2, -0.25)),
        K('body', 0.85, angle=80, offset=(0.22, -0.2), scale=(1.05, 0.95)), K('body', 1.2, angle=90, offset=(0.22, -0.25), scale=(1, 1)),
        K('head', 0, angle=0), K('head', 0.3, angle=20), K('head', 1.2, angle=10),
        K('arm_front', 0.3, angle=110), K('arm_front', 1.2, angle=150), K('arm_back', 0.3, angle=120), K('arm_back', 1.2, angle=160),
        K('leg_front', 0.4, angle=-30), K('leg_front', 1.2, angle=-70), K('leg_back', 0.4, angle=-20), K('leg_back', 1.2, angle=-60)])
    # the retreat: turns tail and waddles off to the right
    f.clip('retire', 1.5, False, [
        K('body', 0, offset=(0, 0), angle=0), K('body', 0.3, offset=(0.15, 0.04), angle=-10), K('body', 0.6, offset=(0.45, 0), angle=-6),
        K('body', 0.9, offset=(0.8, 0.04), angle=-10), K('body', 1.2, offset=(1.2, 0), angle=-6), K('body', 1.5, offset=(1.7, 0.04), angle=-10),
        K('leg_front', 0, angle=0, offset=(0, 0)), K('leg_front', 0.3, angle=25, offset=(0.15, 0)), K('leg_front', 0.6, angle=-25, offset=(0.45, 0)),
        K('leg_front', 0.9, angle=25, offset=(0.8, 0)), K('leg_front', 1.2, angle=-25, offset=(1.2, 0)), K('leg_front', 1.5, angle=25, offset=(1.7, 0)),
        K('leg_back', 0, angle=0, offset=(0, 0)), K('leg_back', 0.3, angle=-25, offset=(0.15, 0)), K('leg_back', 0.6, angle=25, offset=(0.45, 0)),
        K('leg_back', 0.9, angle=-25, offset=(0.8, 0)), K('leg_back', 1.2, angle=25, offset=(1.2, 0)), K('leg_back', 1.5, angle=-25, offset=(1.7, 0)),
        K('arm_front', 0, angle=0), K('arm_front', 0.2, angle=-160), K('arm_front', 1.5, angle=-160),
        K('arm_back', 0, angle=0), K('arm_back', 0.2, angle=-150), K('arm_back', 1.5, angle=-150), K('head', 0.2, angle=15)])
    return f

# ---------------------------------------------------------------- the frog in the cage
def frog():
    C = '#5fb04a'
    f = Figure('frog', (1.1, 1.1), C, (-60, -90, 120, 100))
    def leg_back(doc, look):
        g = Group()
        blob(g, [(4, -8), (20, -30), (36, -20), (34, -4), (14, 0)], doc.grad(dark(C, 0.1)), dark(C), 3.5)
        blob(g, [(16, -2), (30, -4), (40, 0), (30, 2)], dark(C, 0.15), dark(C), 2.5)
        return g
    def body(doc, look):
        g = Group()
        blob(g, [(-34, -16), (-26, -40), (0, -48), (26, -40), (34, -16), (22, -2), (-22, -2)], doc.grad(C, cx=0.35, cy=0.25), dark(C), 4)
        ellipse(g, 0, -16, 20, 11, '#e9e4a8', dark('#e9e4a8'), 2.5)
        for x in (-14, 14):
            circle(g, x, -48, 10, doc.grad(C), dark(C), 3.5)
            circle(g, x, -48, 6.5, '#ffffff', '#2a3a22', 2)
            circle(g, x - 1.5, -47, 3.4, '#2a2030')
            circle(g, x - 2.6, -49, 1.1, '#ffffff')
        path(g, 'M-16 -30 Q0 -22 16 -30', 'none', '#2a3a22', 3)
        for x in (-22, -4, 12):
            circle(g, x, -36, 2.2, light(C, 0.3))
        return g
    def leg_front(doc, look):
        g = Group()
        limb(g, -18, -12, -24, 0, 9, C, dark(C), 3)
        blob(g, [(-34, 0), (-28, -4), (-18, -3), (-16, 2)], dark(C, 0.1), dark(C), 2.5)
        return g
    f.part('leg_back', '', (14, -10), 2, C, leg_back)
    f.part('body', '', (0, -10), 0, C, body)
    f.part('leg_front', 'body', (-18, -12), -1, C, leg_front)
    f.clip('idle', 1.4, True, [
        K('body', 0, scale=(1, 1)), K('body', 0.7, scale=(1.04, 0.96)), K('body', 1.4, scale=(1, 1))])
    f.clip('victory', 0.8, True, [
        K('body', 0, offset=(0, 0), scale=(1.08, 0.9)), K('body', 0.2, offset=(0, 0.25), scale=(0.92, 1.1)),
        K('body', 0.4, offset=(0, 0.32), scale=(1, 1)), K('body', 0.6, offset=(0, 0.1), scale=(0.96, 1.05)), K('body', 0.8, offset=(0, 0), scale=(1.08, 0.9)),
        K('leg_back', 0, angle=0, offset=(0, 0)), K('leg_back', 0.2, angle=-40, offset=(0, 0.2)), K('leg_back', 0.4, angle=-30, offset=(0, 0.3)),
        K('leg_back', 0.6, angle=-10, offset=(0, 0.1)), K('leg_back', 0.8, angle=0, offset=(0, 0))])
    return f

# ---------------------------------------------------------------- the cage
IRON = '#6a6f7e'
WOOD = '#8a5a34'

def cage_cell(doc, ox, oy, state):
    """One 200 x 230 cell: the plinth, the dome and the bars; state 0 whole, 1 cracked, 2 broken,
    3 the bare plinth."""
    g = Group()
    cx = ox + 100
    base = oy + 212
    # plinth
    rect(g, ox + 22, base - 20, 156, 22, 6, doc.lgrad([(0, light(WOOD, 0.2)), (1, dark(WOOD, 0.25))]), dark(WOOD), 4)
    for x in (ox + 60, ox + 100, ox + 140):
        line(g, x, base - 18, x, base, dark(WOOD, 0.3), 2)
    if state >= 1:
        path(g, 'M%s %s L%s %s L%s %s' % (fmt(ox + 44), fmt(base - 20), fmt(ox + 52), fmt(base - 10), fmt(ox + 47), fmt(base)), 'none', dark(WOOD, 0.7), 2.2)
    if state >= 2:
        path(g, 'M%s %s L%s %s L%s %s' % (fmt(ox + 150), fmt(base - 20), fmt(ox + 142), fmt(base - 8), fmt(ox + 152), fmt(base)), 'none', dark(WOOD, 0.7), 2.2)
    if state == 3:
        return g
    top = oy + 60
    # the dome and the ring
    if state < 2:
        path(g, 'M%s %s Q%s %s %s %s' % (fmt(ox + 28), fmt(top + 20), fmt(cx), fmt(top - 50), fmt(ox + 172), fmt(top + 20)), 'none', dark(IRON), 9)
        path(g, 'M%s %s Q%s %s %s %s' % (fmt(ox + 28), fmt(top + 20), fmt(cx), fmt(top - 50), fmt(ox + 172), fmt(top + 20)), 'none', IRON, 5)
        circle(g, cx, top - 22, 9, 'none', dark(IRON), 6)
        circle(g, cx, top - 22, 9, 'none', light(IRON, 0.2), 3)
    else:
        path(g, 'M%s %s Q%s %s %s %s' % (fmt(ox + 28), fmt(top + 20), fmt(ox + 60), fmt(top - 20), fmt(ox + 92), fmt(top - 18)), 'none', dark(IRON), 9)
        path(g, 'M%s %s Q%s %s %s %s' % (fmt(ox + 28), fmt(top + 20), fmt(ox + 60), fmt(top - 20), fmt(ox + 92), fmt(top - 18)), 'none', IRON, 5)
    rect(g, ox + 26, top + 14, 148, 10, 4, IRON, dark(IRON), 3)
    rect(g, ox + 26, base - 34, 148, 12, 4, IRON, dark(IRON), 3)
    # bars: state 1 bends two and drops one, state 2 leaves stumps and a gap
    for i in range(7):
        x = ox + 38 + i * 21
        if state == 1 and i == 4:
            continue
        if state == 2 and i in (2, 3, 4):
            path(g, 'M%s %s L%s %s' % (fmt(x), fmt(base - 34), fmt(x + 3), fmt(base - 58)), 'none', dark(IRON), 7)
            path(g, 'M%s %s L%s %s' % (fmt(x), fmt(base - 34), fmt(x + 3), fmt(base - 58)), 'none', IRON, 3.5)
            continue
        bend = 0
        if state == 1 and i in (3, 5):
            bend = 14 if i == 5 else -14
        if state == 2 and i in (1, 5):
            bend = -22 if i == 1 else 22
        d = 'M%s %s Q%s %s %s %s' % (fmt(x), fmt(top + 22), fmt(x + bend), fmt((top + base) / 2), fmt(x), fmt(base - 34))
        path(g, d, 'none', dark(IRON), 8)
        path(g, d, 'none', IRON, 4)
        path(g, d.replace('M%s' % fmt(x), 'M%s' % fmt(x - 1), 1), 'none', light(IRON, 0.5), 1.2)
    # padlock
    lx, ly = cx + 4, (top + base) / 2 + 14
    hang = 0 if state == 0 else (16 if state == 1 else 40)
    ly += hang * 0.5
    path(g, 'M%s %s Q%s %s %s %s' % (fmt(lx - 9), fmt(ly - 6), fmt(lx), fmt(ly - 26), fmt(lx + 9), fmt(ly - 6)), 'none', '#8d8470', 4)
    rect(g, lx - 13, ly - 7, 26, 22, 5, doc.grad('#d9b84a', cx=0.35, cy=0.3), dark('#d9b84a'), 3,
         ' transform="rotate(%s %s %s)"' % (fmt(hang * 0.6), fmt(lx), fmt(ly)))
    circle(g, lx, ly + 3, 3, dark('#d9b84a', 0.7))
    if state >= 1:
        for sx, sy in ((ox + 70, top + 60), (ox + 132, top + 100)):
            poly(g, star(sx, sy, 6, 2.5, 4), '#fff3b0', '#e8a01a', 1.2)
    return g

def cage():
    doc = Doc((0, 0, 400, 460))
    body = []
    for state, (ox, oy) in enumerate(((0, 0), (200, 0), (0, 230), (200, 230))):
        g = cage_cell(doc, ox, oy, state)
        body.append(g.svg(None, pictures.clip_rect(doc, ox, oy, 200, 230)))
    doc.body = body
    return doc

def cage_sparks():
    doc = Doc((0, 0, 100, 100))
    g = Group()
    poly(g, star(50, 50, 46, 14, 8, 0.2), doc.rgrad([(0, '#ffffff', 1), (0.4, '#fff3b0', 1), (1, '#f0a020', 0.9)]), '#e07a10', 2)
    poly(g, star(50, 50, 20, 7, 6), '#ffffff', None)
    for a in range(0, 360, 45):
        x = 50 + 40 * math.cos(math.radians(a + 22)); y = 50 + 40 * math.sin(math.radians(a + 22))
        circle(g, x, y, 2.5, '#fff3b0', '#e07a10', 1)
    doc.body = [g.svg()]
    return doc

def cage_bar():
    doc = Doc((0, 0, 20, 100))
    g = Group()
    d = 'M10 4 Q15 50 9 96'
    path(g, d, 'none', dark(IRON), 8)
    path(g, d, 'none', IRON, 4)
    path(g, 'M9 4 Q14 50 8 96', 'none', light(IRON, 0.5), 1.2)
    doc.body = [g.svg()]
    return doc

def figures():
    return [boss_default(), frog()]

def write_pictures(art):
    pictures.write(art, 'cage', cage())
    pictures.write(art, 'cage_sparks', cage_sparks())
    pictures.write(art, 'cage_bar', cage_bar())

if __name__ == '__main__':
    import os
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    for f in figures():
        f.write(os.path.join(root, 'data', 'art'), os.path.join(root, 'data', 'figures'))
    write_pictures(os.path.join(root, 'data', 'art'))
