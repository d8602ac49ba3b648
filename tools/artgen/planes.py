# The enemy planes and their boss: the plain pilot's plane and the red baron's (a zombie flier in
# goggles at the stick; clips "mov", "at" with a paratrooper leaping out, "death" with smoke
# bursting from the engine and "death_loop", the smoking spin down), and the Captain, a big zombie
# air officer whose pictures are a 2 x 2 atlas of four looks, each more battered than the last.
from figkit import *
from walkers import walker_parts, zombie_eye
import math

SKIN = '#8fa37a'

def pilot_head(g, doc, cx, cy, r, cap, goggles):
    ol = dark(SKIN)
    blob(g, [(cx - r, cy + 2), (cx - r + 2, cy - r + 3), (cx + 3, cy - r - 1), (cx + r, cy - 3), (cx + r - 1, cy + r - 4),
             (cx + 2, cy + r), (cx - r + 3, cy + r - 2)], doc.grad(SKIN, cx=0.3, cy=0.3), ol, 3.5)
    zombie_eye(g, cx - 6, cy + 1, 4.2, SKIN)
    path(g, 'M%s %s Q%s %s %s %s' % (fmt(cx - 10), fmt(cy + 8), fmt(cx - 4), fmt(cy + 11), fmt(cx + 2), fmt(cy + 7)), '#5a2e3a', ol, 2)
    # a leather flying cap with ear flaps, goggles pushed up
    path(g, 'M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (fmt(cx - r - 2), fmt(cy - 1), fmt(cx - r), fmt(cy - r - 9), fmt(cx + 2), fmt(cy - r - 8),
         fmt(cx + r + 2), fmt(cy - r - 6), fmt(cx + r + 2), fmt(cy + 2)), doc.grad(cap, cx=0.35, cy=0.2), dark(cap), 3.5)
    rect(g, cx + r - 6, cy - 2, 7, 12, 3, cap, dark(cap), 2.5)
    for gx in (cx - 7, cx + 4):
        circle(g, gx, cy - r + 1, 5, doc.grad(goggles, cx=0.35, cy=0.3), '#3a3a42', 2.5)
        circle(g, gx - 1.5, cy - r - 0.5, 1.4, '#ffffff')
    line(g, cx - 2, cy - r + 1, cx - 1, cy - r + 1, '#3a3a42', 2.5)

def smoke_puff(doc, r):
    def draw(d, look):
        g = Group()
        fill = d.rgrad([(0, '#8a8a90', 0.95), (0.6, '#5e5e66', 0.85), (1, '#3e3e46', 0.6)])
        for dx, dy, k in ((0, 0, 1), (-r * 0.6, r * 0.35, 0.7), (r * 0.55, r * 0.4, 0.65)):
            circle(g, dx, dy, r * k, fill, '#45454d', 2.5)
        return g
    return draw

def enemy_plane(name, body_c, wing_c, baron):
    s = 1.2 if baron else 1.0
    # 'hurt': the look from half health on (bullet holes, a cracked canopy, a torn wing)
    f = Figure(name, (1.5 * s, 0.95 * s), body_c, (-100, -90, 200, 130), looks=[('hurt', (0.25, 0))])
    def wing_back(doc, look):
        g = Group()
        blob(g, [(-12, -32), (30, -48), (46, -44), (14, -24)], doc.grad(dark(wing_c, 0.15)), dark(wing_c), 3.5)
        if look == 'hurt':
            circle(g, 24, -40, 3, '#2a2020')
        if baron:
            blob(g, [(-14, -58), (26, -70), (40, -66), (10, -50)], doc.grad(dark(wing_c, 0.15)), dark(wing_c), 3.5)
        return g
    def body(doc, look):
        g = Group()
        # nose to the left: the plane flies left unmirrored
        blob(g, [(-66, -22), (-52, -38), (10, -38), (60, -30), (76, -48), (84, -44), (76, -16), (10, -8), (-52, -8)],
             doc.grad(body_c, cx=0.4, cy=0.25), dark(body_c), 4)
        # tail fin, patched panels, rivets
        rect(g, 64, -56, 13, 22, 4, wing_c, dark(wing_c), 3)
        rect(g, 20, -30, 16, 12, 2, light(body_c, 0.15), dark(body_c), 2.2)
        line(g, 22, -24, 34, -24, dark(body_c), 1.2, ' stroke-dasharray="2 1.5"')
        for x in (-36, -6, 42):
            circle(g, x, -20, 2.2, light(body_c, 0.35))
        # the paratroopers' hatch under the fuselage
        rect(g, -6, -14, 22, 7, 2, dark(body_c, 0.2), dark(body_c, 0.6), 2)
        circle(g, -68, -22, 6, '#c8c8c8', dark('#c8c8c8'), 2.5)
        if baron:
            # a grinning skull on the flank and a striped cowl
            circle(g, 46, -24, 9, '#f4efe0', dark(body_c), 2.5)
            circle(g, 43, -26, 2.2, '#2a2030'); circle(g, 49, -26, 2.2, '#2a2030')
            line(g, 42, -19, 50, -19, '#2a2030', 1.6)
            for x in (-60, -54):
                line(g, x, -34, x, -10, '#f4efe0', 3)
        # the cockpit
        ellipse(g, -18, -40, 16, 9, '#bfe4f2', dark('#bfe4f2'), 3, ' fill-opacity="0.6"')
        shine(g, -34, -28, 16, 4, -5, 0.4)
        if look == 'hurt':
            # bullet holes, a bent panel and a cracked canopy
            for x, y in ((-30, -26), (4, -30), (30, -16), (52, -28)):
                circle(g, x, y, 3.2, '#2a2020', light(body_c, 0.3), 1.2)
            path(g, 'M-26 -46 L-20 -40 L-24 -34 M-20 -40 L-12 -42', 'none', '#ffffff', 1.5)
            line(g, 10, -36, 24, -30, dark(body_c, 0.7), 2)
        return g
    def pilot(doc, look):
        g = Group()
        pilot_head(g, doc, -18, -52, 11, '#6a4a2a', '#a8d8f0' if not baron else '#f0c060')
        # the scarf flaps behind
        path(g, 'M-10 -44 Q4 -48 16 -40 L14 -36 Q4 -42 -10 -40 Z', '#f0f0e8' if baron else '#d8c040', '#8a8470', 2)
        return g
    def wing_front(doc, look):
        g = Group()
        blob(g, [(-22, -20), (22, -22), (32, -4), (-10, 2), (-30, -6)], doc.grad(wing_c, cx=0.35, cy=0.3), dark(wing_c), 4)
        if look == 'hurt':
            poly(g, [(16, -6), (28, -10), (30, -2), (22, 0)], dark(wing_c, 0.5), dark(wing_c, 0.8), 2)
            circle(g, -8, -10, 3, '#2a2020')
        if baron:
            line(g, -18, -22, -20, -52, '#5a4a3a', 3); line(g, 18, -22, 16, -54, '#5a4a3a', 3)
            blob(g, [(-26, -52), (20, -56), (30, -46), (-10, -44), (-30, -46)], doc.grad(wing_c, cx=0.35, cy=0.3), dark(wing_c), 4)
        return g
    def prop(doc, look):
        g = Group()
        ellipse(g, -74, -22, 4, 22, '#8a8a8a', '#4a4a4a', 2.5, ' fill-opacity="0.8"')
        return g
    def jumper(doc, look):
        # a paratrooper tumbling out of the hatch
        g = Group()
        limb(g, 4, -6, 0, 12, 7, '#6a6a52', dark('#6a6a52'), 2.5)
        limb(g, 4, -6, 10, 12, 7, '#6a6a52', dark('#6a6a52'), 2.5)
        blob(g, [(-4, -14), (12, -14), (12, 0), (-4, 0)], '#7a6a4a', dark('#7a6a4a'), 3)
        circle(g, 4, -20, 7, doc.grad(SKIN), dark(SKIN), 2.5)
        rect(g, 9, -14, 7, 12, 2, '#e8dcc0', '#8a8470', 2)
        return g
    def flame(doc, look):
        g = Group()
        poly(g, [(-60, -30), (-48, -50), (-44, -34), (-34, -46), (-36, -26)], doc.rgrad([(0, '#fff3b0', 1), (0.5, '#f0a020', 1), (1, '#d8401a', 0.9)]), '#b8301a', 2.5)
        return g
    f.part('wing_back', '', (20, -34), 3, wing_c, wing_back, looks=['hurt'])
    f.part('pilot', 'body', (-18, -44), 1, SKIN, pilot)
    f.part('body', '', (0, -24), 0, body_c, body, looks=['hurt'])
    f.part('wing_front', 'body', (0, -12), -1, wing_c, wing_front, looks=['hurt'])
    f.part('prop', 'body', (-74, -22), -2, '#8a8a8a', prop)
    f.part('jumper', 'body', (4, -8), 2, '#7a6a4a', jumper, optional=True)
    f.part('flame', 'body', (-48, -34), -3, '#f0a020', flame, optional=True)
    for i in range(3):
        f.part('smoke%d' % i, '', (70, -30), -4 - i, '#6a6a70', smoke_puff(f.doc, 15 + 4 * i), optional=True)
    spin = lambda L, n: [K('prop', L * i / n, scale=(1, 1 if i % 2 == 0 else 0.3)) for i in range(n + 1)]
    f.clip('mov', 0.6, True, spin(0.6, 4) + [
        K('body', 0, offset=(0, 0)), K('body', 0.3, offset=(0, 0.03)), K('body', 0.6, offset=(0, 0)),
        K('pilot', 0, angle=0), K('pilot', 0.3, angle=-4), K('pilot', 0.6, angle=0)])
    f.clip('at', 0.5, False, spin(0.5, 4) + [
        K('body', 0, angle=0, offset=(0, 0)), K('body', 0.12, angle=-5, offset=(0, 0.04)), K('body', 0.35, angle=3, offset=(0, -0.03)), K('body', 0.5, angle=0, offset=(0, 0)),
        K('pilot', 0, angle=0), K('pilot', 0.1, angle=12), K('pilot', 0.3, angle=-6), K('pilot', 0.5, angle=0),
        K('jumper', 0, visible=True, offset=(0, 0.08), angle=0), K('jumper', 0.2, visible=True, offset=(0.05, -0.12), angle=-30),
        K('jumper', 0.38, visible=True, offset=(0.1, -0.42), angle=-70), K('jumper', 0.4, visible=False)])
    # hit: a jolt, the pilot's head knocked back, the engine bursting into flame and smoke
    def smoke(L, loop):
        ks = []
        for i in range(3):
            t0 = L * i / 6
            ks += [K('smoke%d' % i, 0, visible=False, offset=(0, 0), scale=(0.3, 0.3)),
                   K('smoke%d' % i, t0 + 0.01, visible=True, offset=(-1.1, 0.08), scale=(0.5, 0.5)),
                   K('smoke%d' % i, t0 + (L - t0) * 0.6, visible=True, offset=(0.05, 0.3), scale=(1.5, 1.5)),
                   K('smoke%d' % i, L, visible=True, offset=(0.6, 0.5) if loop else (0.3, 0.4), scale=(2.1, 2.1))]
        return ks
    f.clip('death', 0.4, False, spin(0.4, 2) + smoke(0.4, False) + [
        K('body', 0, angle=0, offset=(0, 0)), K('body', 0.08, angle=12, offset=(0.04, 0.05)), K('body', 0.2, angle=-8, offset=(0, 0)), K('body', 0.4, angle=-14),
        K('pilot', 0, angle=0), K('pilot', 0.08, angle=35), K('pilot', 0.4, angle=20),
        K('flame', 0, visible=True, scale=(0.4, 0.4)), K('flame', 0.15, visible=True, scale=(1.3, 1.3)), K('flame', 0.4, visible=True, scale=(1, 1))])
    f.clip('death_loop', 0.6, True, [
        K('prop', 0, scale=(1, 1)), K('prop', 0.3, scale=(1, 0.6)), K('prop', 0.6, scale=(1, 1))] + smoke(0.6, True) + [
        K('body', 0, angle=-14, offset=(0, 0)), K('body', 0.15, angle=-20, offset=(0, 0.03)), K('body', 0.3, angle=-10, offset=(0, 0)),
        K('body', 0.45, angle=-22, offset=(0, -0.03)), K('body', 0.6, angle=-14, offset=(0, 0)),
        K('pilot', 0, angle=20), K('pilot', 0.3, angle=-15), K('pilot', 0.6, angle=20),
        K('flame', 0, visible=True, scale=(1, 1)), K('flame', 0.15, visible=True, scale=(1.25, 0.8)), K('flame', 0.3, visible=True, scale=(0.9, 1.2)),
        K('flame', 0.45, visible=True, scale=(1.2, 0.9)), K('flame', 0.6, visible=True, scale=(1, 1))])
    return f

def enemy_pilot():
    return enemy_plane('enemy_pilot', '#7c8a5a', '#5e6a44', False)

def enemy_baron():
    return enemy_plane('enemy_baron', '#c8342a', '#9a2a22', True)

# ---------------------------------------------------------------- the Captain
LOOKS = [('dmg1', (0.5, 0)), ('dmg2', (0, 0.5)), ('dmg3', (0.5, 0.5))]

def level(look):
    return {'': 0, 'dmg1': 1, 'dmg2': 2, 'dmg3': 3}[look]

def captain():
    P = dict(skin='#8a9f78', shirt='#6a5238', trousers='#3f3a4e', boot='#33283a', helmet='#5a3e26',
             armour='#d9b84a', patch='#a07850', belt='#3a2a1a')
    f = Figure('captain', (1.0, 1.35), P['shirt'], (-80, -215, 160, 225), looks=LOOKS)
    W = walker_parts(f, P, heavy=True)
    names = [n for n, _ in LOOKS]
    def arm(shx, hand, col, back):
        base = W['arm'](shx, hand, col, back)
        def draw(doc, look):
            g = base(doc, '')
            n = level(look)
            if n >= 2 and not back:
                rect(g, shx - 6, -64, 12, 6, 2, '#eee6d0', '#b8ad92', 1.5, ' transform="rotate(30 %s -61)"' % fmt(shx))
            if n >= 3:
                path(g, 'M%s -66 L%s -56' % (fmt(shx - 4), fmt(shx + 2)), 'none', dark(col, 0.75), 2)
            return g
        return draw
    def leg(dx, col):
        base = W['leg'](dx, col)
        def draw(doc, look):
            g = base(doc, 'hurt' if level(look) >= 2 else '')
            return g
        return draw
    f.part('arm_back', 'body', (10, -68), 3, P['shirt'], arm(10, (-18, -56), dark(P['shirt'], 0.15), True), looks=names)
    f.part('leg_back', '', (6, -38), 2, P['trousers'], leg(6, dark(P['trousers'], 0.15)), looks=names)
    def jacket(doc, look):
        n = level(look)
        g = Group()
        # a fat leather flying jacket with a fleece collar, a white scarf and a row of medals
        blob(g, [(-27, -74), (0, -80), (27, -74), (33, -54), (29, -32), (0, -26), (-29, -32), (-33, -54)],
             doc.grad(P['shirt'], cx=0.3, cy=0.25), dark(P['shirt']), 4)
        line(g, 0, -76, 0, -36, dark(P['shirt'], 0.3), 2.5)
        blob(g, [(-24, -78), (0, -72), (24, -78), (16, -68), (0, -64), (-16, -68)], '#ece4d0', '#a89a80', 2.5)
        path(g, 'M-4 -66 Q-14 -54 -8 -44 L-2 -46 Q-6 -56 2 -64 Z', '#f6f6f0', '#a8a8a0', 2)
        rect(g, -30, -40, 60, 7, 3, P['belt'], dark(P['belt']), 2.5)
        rect(g, -5, -41, 10, 9, 2, '#d9b84a', dark('#d9b84a'), 2)
        medals = 3 if n < 3 else 1
        for k in range(medals):
            x = 8 + k * 7
            line(g, x, -66, x, -60, ['#c83a2a', '#3a6ac8', '#3aa05a'][k], 3)
            circle(g, x, -57, 3, doc.grad(P['armour']), dark(P['armour']), 1.5)
        if n >= 1:
            # scuffs and a sticking plaster
            rect(g, -22, -52, 14, 5, 1.5, '#eee6d0', '#b8ad92', 1.5, ' transform="rotate(-18 -15 -50)"')
            line(g, 14, -48, 24, -40, dark(P['shirt'], 0.75), 2)
        if n >= 2:
            # a torn flap and a scorch
            poly(g, [(18, -36), (28, -44), (30, -30), (24, -28)], dark(P['shirt'], 0.35), dark(P['shirt'], 0.8), 2)
            blob(g, [(-16, -62), (-8, -66), (-4, -58), (-10, -52), (-17, -55)], '#3a3030', '#2a2020', 1.5, ' fill-opacity="0.7"')
        if n >= 3:
            # the jacket ripped open, smoke-blackened, buttons gone
            path(g, 'M-28 -46 L-18 -50 L-22 -40 L-10 -42', 'none', dark(P['shirt'], 0.8), 2.5)
            blob(g, [(6, -50), (18, -54), (22, -44), (10, -38)], '#2a2424', '#1a1414', 1.5, ' fill-opacity="0.75"')
        return g
    f.part('body', '', (0, -38), 0, P['shirt'], jacket, looks=names)
    f.part('leg_front', '', (-6, -38), -1, P['trousers'], leg(-6, P['trousers']), looks=names)
    def head(doc, look):
        n = level(look)
        g = W['head'](doc, 'hurt' if n >= 3 else '')
        cx, cy = -3, -86
        # an officer's peaked cap with wings on its badge, goggles on the band
        path(g, 'M%s %s L%s %s Q%s %s %s %s L%s %s Z' % (fmt(cx - 21), fmt(cy - 12), fmt(cx - 25), fmt(cy - 30), fmt(cx), fmt(cy - 40),
             fmt(cx + 25), fmt(cy - 30), fmt(cx + 21), fmt(cy - 12)), doc.grad(P['helmet'], cx=0.35, cy=0.2), dark(P['helmet']), 4)
        path(g, 'M%s %s Q%s %s %s %s' % (fmt(cx - 30), fmt(cy - 10), fmt(cx - 16), fmt(cy - 4), fmt(cx - 2), fmt(cy - 10)), '#1f2236', dark('#1f2236'), 3.5)
        for gx in (cx - 9, cx + 8):
            circle(g, gx, cy - 16, 6, doc.grad('#a8d8f0' if n < 2 else '#708890'), '#3a3a42', 2.5)
        if n >= 2:
            path(g, 'M%s %s L%s %s L%s %s' % (fmt(cx + 5), fmt(cy - 21), fmt(cx + 8), fmt(cy - 16), fmt(cx + 11), fmt(cy - 12)), 'none', '#f4f4f4', 1.5)
        poly(g, [(cx - 12, cy - 28), (cx - 3, cy - 24), (cx + 6, cy - 28), (cx - 3, cy - 32)], '#e8c43a', dark('#e8c43a'), 2)
        circle(g, cx - 3, cy - 28, 3, '#e8c43a', dark('#e8c43a'), 1.5)
        if n >= 1:
            # a bump and a black eye
            circle(g, cx + 13, cy - 4, 5, dark(P['skin'], 0.15), dark(P['skin']), 2)
        if n >= 2:
            ellipse(g, cx - 9, cy, 7, 6, '#4a3a5a', None, 0, ' fill-opacity="0.55"')
        if n >= 3:
            # a bandage round the head, the cap's peak cracked
            rect(g, cx - 20, cy - 14, 40, 7, 2.5, '#eee6d0', '#b8ad92', 1.5, ' transform="rotate(-8 %s %s)"' % (fmt(cx), fmt(cy - 10)))
            circle(g, cx + 6, cy - 11, 2, '#c84a4a')
            path(g, 'M%s %s L%s %s L%s %s' % (fmt(cx + 10), fmt(cy - 38), fmt(cx + 6), fmt(cy - 28), fmt(cx + 12), fmt(cy - 20)), 'none', dark(P['helmet'], 0.8), 2.2)
        return g
    f.part('head', 'body', (0, -72), -2, P['skin'], head, looks=names)
    def megaphone(doc, look):
        g = Group()
        poly(g, [(-30, -58), (-44, -70), (-50, -52), (-30, -50)], doc.lgrad([(0, '#e8e0c8'), (1, '#b0a488')], 0, 0, 1, 0), '#6a6050', 2.5)
        ellipse(g, -47, -61, 4, 10, '#d8d0b8', '#6a6050', 2.5)
        rect(g, -30, -58, 6, 8, 2, '#5a4a3a', dark('#5a4a3a'), 2)
        return g
    f.part('weapon', 'arm_front', (-30, -56), -3, '#e0d8c0', megaphone)
    f.part('arm_front', 'body', (-8, -68), -4, P['shirt'], arm(-8, (-30, -56), P['shirt'], False), looks=names)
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
    # the planes arrive: the megaphone up, the other arm waving, two hops
    f.clip('idle2', 1.4, False, [
        K('arm_front', 0, angle=0), K('arm_front', 0.2, angle=-120), K('arm_front', 1.1, angle=-120), K('arm_front', 1.4, angle=0),
        K('arm_back', 0, angle=0), K('arm_back', 0.2, angle=-150), K('arm_back', 0.4, angle=-115), K('arm_back', 0.6, angle=-155),
        K('arm_back', 0.8, angle=-115), K('arm_back', 1.0, angle=-155), K('arm_back', 1.4, angle=0),
        K('body', 0, offset=(0, 0)), K('body', 0.3, offset=(0, 0.07), scale=(0.97, 1.04)), K('body', 0.5, offset=(0, 0), scale=(1.05, 0.95)),
        K('body', 0.75, offset=(0, 0.06), scale=(0.97, 1.04)), K('body', 0.95, offset=(0, 0), scale=(1, 1)), K('body', 1.4, offset=(0, 0)),
        K('head', 0.3, angle=-14), K('head', 1.4, angle=0)])
    # bored: peers up at the sky through the megaphone, then a huge yawn
    f.clip('idle3', 1.8, False, [
        K('head', 0, angle=0), K('head', 0.4, angle=-16), K('head', 0.9, angle=-16), K('head', 1.2, angle=-22), K('head', 1.5, angle=0),
        K('arm_front', 0, angle=0), K('arm_front', 0.4, angle=-70), K('arm_front', 0.9, angle=-70), K('arm_front', 1.2, angle=0),
        K('arm_back', 1.0, angle=0), K('arm_back', 1.3, angle=-60), K('arm_back', 1.8, angle=0),
        K('body', 0, scale=(1, 1)), K('body', 1.2, scale=(0.97, 1.05)), K('body', 1.5, scale=(1, 1))])
    # the fall: knocked flat on its back, the megaphone flies
    f.clip('death', 1.2, False, [
        K('body', 0, angle=0, offset=(0, 0)), K('body', 0.25, angle=25, scale=(0.94, 1.06)), K('body', 0.7, angle=88, offset=(0.2, -0.25)),
        K('body', 0.85, angle=80, offset=(0.22, -0.2), scale=(1.05, 0.95)), K('body', 1.2, angle=90, offset=(0.22, -0.25), scale=(1, 1)),
        K('head', 0, angle=0), K('head', 0.3, angle=20), K('head', 1.2, angle=10),
        K('weapon', 0, offset=(0, 0), angle=0), K('weapon', 0.6, offset=(-0.3, 0.5), angle=-200), K('weapon', 1.2, offset=(-0.5, -0.3), angle=-340),
        K('arm_front', 0.3, angle=110), K('arm_front', 1.2, angle=150), K('arm_back', 0.3, angle=120), K('arm_back', 1.2, angle=160),
        K('leg_front', 0.4, angle=-30), K('leg_front', 1.2, angle=-70), K('leg_back', 0.4, angle=-20), K('leg_back', 1.2, angle=-60)])
    # the retreat: turns tail and waddles off to the right, hands on the cap
    walk = []
    for part, sign in (('leg_front', 1), ('leg_back', -1)):
        for i, t in enumerate((0, 0.3, 0.6, 0.9, 1.2, 1.5)):
            x = (0, 0.15, 0.45, 0.8, 1.2, 1.7)[i]
            walk.append(K(part, t, angle=0 if i == 0 else sign * (25 if i % 2 else -25), offset=(x, 0)))
    f.clip('retire', 1.5, False, walk + [
        K('body', 0, offset=(0, 0), angle=0), K('body', 0.3, offset=(0.15, 0.04), angle=-10), K('body', 0.6, offset=(0.45, 0), angle=-6),
        K('body', 0.9, offset=(0.8, 0.04), angle=-10), K('body', 1.2, offset=(1.2, 0), angle=-6), K('body', 1.5, offset=(1.7, 0.04), angle=-10),
        K('arm_front', 0, angle=0), K('arm_front', 0.2, angle=-160), K('arm_front', 1.5, angle=-160),
        K('arm_back', 0, angle=0), K('arm_back', 0.2, angle=-150), K('arm_back', 1.5, angle=-150), K('head', 0.2, angle=15)])
    return f

def figures():
    return [enemy_pilot(), enemy_baron(), captain()]

if __name__ == '__main__':
    import os
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    for f in figures():
        f.write(os.path.join(root, 'data', 'art'), os.path.join(root, 'data', 'figures'))
