# The King and Zombopoleon: two big bosses with their idle variations, attacks, death and
# retreat, their wear in three quarter steps (looks 'worn1' to 'worn3' a quarter of the atlas
# apart; the King's crown keeps its look), and their bullets: the King's orb and the cannon
# ball, the muzzle flash and the show-off stars.
from figkit import *
from walkers import zombie_eye
import pictures

WORN = [('worn1', (0.25, 0)), ('worn2', (0.5, 0)), ('worn3', (0.75, 0))]
WORN_NAMES = [n for n, _ in WORN]

def wear(look):
    return {'': 0, 'worn1': 1, 'worn2': 2, 'worn3': 3}[look]

def patch(g, x, y, w, h, angle=0):
    rect(g, x, y, w, h, 1.5, '#c9a36a', dark('#c9a36a'), 1.8, ' transform="rotate(%s %s %s)"' % (fmt(angle), fmt(x + w / 2), fmt(y + h / 2)))
    line(g, x + 1.5, y + h / 2, x + w - 1.5, y + h / 2, dark('#c9a36a'), 1, ' stroke-dasharray="2 1.5" transform="rotate(%s %s %s)"' % (fmt(angle), fmt(x + w / 2), fmt(y + h / 2)))

def rip(g, pts, col):
    path(g, 'M' + ' L'.join('%s %s' % (fmt(x), fmt(y)) for x, y in pts), 'none', dark(col, 0.75), 2.2)

# ---------------------------------------------------------------- the King
def king():
    P = dict(skin='#8fa47c', robe='#8a2a3a', ermine='#f1ece0', gold='#e2b83a', cape='#5a2a6e',
             boot='#3a2a30', beard='#d8d4c4', orb='#7a5ad8')
    f = Figure('king', (1.1, 1.45), P['robe'], (-100, -240, 200, 250), looks=WORN)
    skin, ol = P['skin'], dark(P['skin'])

    def cape(doc, look):
        g = Group()
        blob(g, [(-20, -112), (24, -114), (44, -60), (52, -8), (20, -4), (-10, -10), (-18, -60)],
             doc.grad(P['cape'], cx=0.6, cy=0.2), dark(P['cape']), 4)
        for x in (4, 20, 34):
            line(g, x, -96, x + 8, -14, dark(P['cape'], 0.2), 2)
        w = wear(look)
        if w >= 1:
            poly(g, [(30, -6), (38, -22), (44, -8), (50, -20), (52, -8)], dark(P['cape'], 0.6), dark(P['cape']), 2)
        if w >= 2:
            patch(g, 22, -70, 12, 10, 12)
        if w >= 3:
            rip(g, [(0, -40), (8, -30), (4, -20), (12, -12)], P['cape'])
        return g
    f.part('cape', '', (0, -112), 4, P['cape'], cape, looks=WORN_NAMES)

    def leg(dx, col):
        def draw(doc, look):
            g = Group()
            limb(g, dx, -42, dx - 2, -10, 17, P['robe'], dark(P['robe']), 3.5)
            blob(g, [(dx - 18, -2), (dx - 15, -12), (dx + 6, -13), (dx + 9, -3), (dx + 4, 1), (dx - 16, 1)],
                 doc.grad(P['boot']), dark(P['boot']), 3.5)
            circle(g, dx - 12, -7, 2.4, P['gold'], dark(P['gold']), 1.2)
            if wear(look) >= 2 and dx > 0:
                patch(g, dx - 6, -32, 10, 9, -8)
            return g
        return draw
    f.part('leg_back', '', (8, -42), 3, P['robe'], leg(8, P['robe']), looks=WORN_NAMES)

    def arm(shx, hand, back):
        def draw(doc, look):
            g = Group()
            ex, ey = hand
            mx, my = (shx + ex) / 2 + 1, (-100 + ey) / 2 + 4
            col = dark(P['robe'], 0.12) if back else P['robe']
            limb(g, shx, -100, mx, my, 15, col, dark(col), 3.5)
            # ermine cuff
            ellipse(g, mx + (ex - mx) * 0.35, my + (ey - my) * 0.35, 9, 7, P['ermine'], dark(P['ermine'], 0.3), 2.5)
            limb(g, mx, my, ex + 3, ey, 10, skin, ol, 3.2)
            blob(g, [(ex - 8, ey - 4), (ex - 4, ey - 8), (ex + 4, ey - 7), (ex + 6, ey + 4), (ex - 2, ey + 7), (ex - 9, ey + 4)], skin, ol, 3)
            if wear(look) >= 1 and not back:
                rip(g, [(shx - 4, -96), (mx, my - 4), (mx + 3, my + 2)], P['robe'])
            return g
        return draw
    f.part('arm_back', 'body', (14, -100), 2, P['robe'], arm(14, (30, -64), True), looks=WORN_NAMES)

    def body(doc, look):
        g = Group()
        # a round royal belly in a red robe with an ermine trim and a gold belt
        blob(g, [(-34, -104), (0, -114), (34, -104), (42, -74), (38, -44), (0, -36), (-38, -44), (-42, -74)],
             doc.grad(P['robe'], cx=0.3, cy=0.25), dark(P['robe']), 4.5)
        rect(g, -6, -112, 12, 74, 5, P['ermine'], dark(P['ermine'], 0.3), 2.5)
        for y in (-100, -84, -68, -52):
            path(g, 'M-2 %s l2 -4 l2 4 z' % fmt(y), '#2a2430', None)
        rect(g, -40, -56, 80, 9, 4, doc.lgrad([(0, light(P['gold'], 0.3)), (1, dark(P['gold'], 0.2))]), dark(P['gold']), 2.5)
        rect(g, -8, -58, 16, 13, 3, P['gold'], dark(P['gold']), 2.5)
        circle(g, 0, -51.5, 3, '#c03040', dark('#c03040'), 1.2)
        # the ermine collar
        blob(g, [(-36, -106), (-18, -118), (0, -112), (18, -118), (36, -106), (24, -98), (0, -102), (-24, -98)],
             P['ermine'], dark(P['ermine'], 0.3), 3)
        for x in (-24, -10, 10, 24):
            path(g, 'M%s -107 l2 -4 l2 4 z' % fmt(x), '#2a2430', None)
        w = wear(look)
        if w >= 1:
            blob(g, [(-26, -82), (-16, -86), (-12, -76), (-20, -70), (-28, -74)], dark(P['robe'], 0.6), dark(P['robe'], 0.75), 1.5)
        if w >= 2:
            patch(g, 14, -90, 16, 11, -14)
            rip(g, [(-36, -62), (-28, -66), (-30, -58)], P['robe'])
        if w >= 3:
            rect(g, -30, -80, 40, 7, 2, '#eee6d0', '#b8ad92', 1.5, ' transform="rotate(-20 -10 -76)"')
            rip(g, [(20, -48), (28, -56), (34, -50)], P['robe'])
        return g
    f.part('body', '', (0, -42), 0, P['robe'], body, looks=WORN_NAMES)
    f.part('leg_front', '', (-10, -42), -1, P['robe'], leg(-10, P['robe']), looks=WORN_NAMES)

    def head(doc, look):
        g = Group()
        cx, cy = -4, -132
        blob(g, [(cx - 22, cy + 2), (cx - 18, cy - 18), (cx + 4, cy - 22), (cx + 22, cy - 8), (cx + 20, cy + 14),
                 (cx + 2, cy + 20), (cx - 18, cy + 14)], doc.grad(skin, cx=0.3, cy=0.3), ol, 4)
        ellipse(g, cx + 20, cy + 1, 5, 6, skin, ol, 2.5)
        zombie_eye(g, cx - 11, cy - 3, 6.5, skin)
        zombie_eye(g, cx + 3, cy - 3.5, 6, skin, cross=(wear(look) >= 3))
        # angry royal brows and a long beard
        path(g, 'M%s %s L%s %s' % (fmt(cx - 19), fmt(cy - 13), fmt(cx - 5), fmt(cy - 9)), 'none', '#5a5448', 3.5)
        path(g, 'M%s %s L%s %s' % (fmt(cx - 1), fmt(cy - 10), fmt(cx + 11), fmt(cy - 14)), 'none', '#5a5448', 3.5)
        blob(g, [(cx - 20, cy + 6), (cx - 8, cy + 12), (cx + 8, cy + 12), (cx + 18, cy + 6), (cx + 12, cy + 30), (cx - 2, cy + 44), (cx - 16, cy + 28)],
             doc.grad(P['beard'], cx=0.4, cy=0.2), dark(P['beard'], 0.4), 3)
        for i in range(4):
            line(g, cx - 10 + i * 6, cy + 16, cx - 8 + i * 5, cy + 34 - abs(i - 1.5) * 4, dark(P['beard'], 0.25), 1.6)
        path(g, 'M%s %s Q%s %s %s %s' % (fmt(cx - 12), fmt(cy + 9), fmt(cx - 3), fmt(cy + 15), fmt(cx + 6), fmt(cy + 9)), '#5a2e3a', ol, 2.2)
        if wear(look) >= 1:
            path(g, 'M%s %s L%s %s' % (fmt(cx + 8), fmt(cy - 16), fmt(cx + 14), fmt(cy - 6)), 'none', ol, 2)
        if wear(look) >= 2:
            rect(g, cx - 18, cy - 20, 30, 6, 2, '#eee6d0', '#b8ad92', 1.5, ' transform="rotate(16 %s %s)"' % (fmt(cx), fmt(cy - 16)))
        return g
    f.part('head', 'body', (0, -112), -2, skin, head, looks=WORN_NAMES)

    def crown(doc, look):
        g = Group()
        cx, cy = -4, -152
        pts = [(cx - 22, cy + 6), (cx - 24, cy - 16), (cx - 12, cy - 6), (cx - 2, cy - 24), (cx + 8, cy - 6), (cx + 20, cy - 18), (cx + 20, cy + 6)]
        poly(g, pts, doc.lgrad([(0, light(P['gold'], 0.35)), (1, dark(P['gold'], 0.25))]), dark(P['gold']), 3.5)
        rect(g, cx - 24, cy + 2, 46, 8, 3, P['gold'], dark(P['gold']), 3)
        for x, c in ((cx - 13, '#c03040'), (cx - 1, '#3a8ad0'), (cx + 11, '#3aa860')):
            circle(g, x, cy + 6, 2.6, c, dark(c), 1.2)
        for x, y in ((cx - 24, cy - 16), (cx - 2, cy - 24), (cx + 20, cy - 18)):
            circle(g, x, y, 3, light(P['gold'], 0.4), dark(P['gold']), 1.5)
        shine(g, cx - 12, cy - 2, 4, 2)
        return g
    # The crown keeps its look while the rest wears: no worn groups.
    f.part('crown', 'head', (-4, -146), -3, P['gold'], crown)

    def orb(doc, look):
        g = Group()
        ox, oy = -46, -70
        circle(g, ox, oy - 12, 12, doc.grad(P['orb'], cx=0.35, cy=0.3), dark(P['orb']), 3)
        path(g, 'M%s %s L%s %s M%s %s L%s %s' % (fmt(ox - 12), fmt(oy - 12), fmt(ox + 12), fmt(oy - 12), fmt(ox), fmt(oy - 24), fmt(ox), fmt(oy)), 'none', P['gold'], 2.5)
        poly(g, [(ox - 3, oy - 24), (ox, oy - 31), (ox + 3, oy - 24)], P['gold'], dark(P['gold']), 1.5)
        shine(g, ox - 4, oy - 17, 4, 2.5)
        return g
    f.part('orb', 'arm_front', (-46, -72), -5, P['orb'], orb)
    f.part('arm_front', 'body', (-14, -100), -4, P['robe'], arm(-14, (-44, -66), False), looks=WORN_NAMES)

    arms = ('arm_front', 'arm_back')
    def breathe(L, depth=1.0):
        return [K('body', 0, scale=(1, 1)), K('body', L / 2, scale=(1 + 0.03 * depth, 1 - 0.025 * depth)), K('body', L, scale=(1, 1)),
                K('head', 0, angle=0), K('head', L / 2, angle=-3 * depth), K('head', L, angle=0),
                K('cape', 0, angle=0), K('cape', L / 2, angle=2), K('cape', L, angle=0),
                K('arm_front', 0, angle=0), K('arm_front', L / 2, angle=4), K('arm_front', L, angle=0),
                K('arm_back', 0, angle=0), K('arm_back', L / 2, angle=-4), K('arm_back', L, angle=0)]
    f.clip('idle', 1.2, True, breathe(1.2))
    # cry: head thrown back, both fists shaken at the sky
    f.clip('idle2', 1.2, False, [
        K('head', 0, angle=0), K('head', 0.2, angle=24), K('head', 0.9, angle=20), K('head', 1.2, angle=0),
        K('arm_front', 0, angle=0), K('arm_front', 0.2, angle=-150), K('arm_front', 0.4, angle=-125), K('arm_front', 0.6, angle=-150),
        K('arm_front', 0.8, angle=-125), K('arm_front', 1.2, angle=0),
        K('arm_back', 0, angle=0), K('arm_back', 0.2, angle=-140), K('arm_back', 0.5, angle=-120), K('arm_back', 0.8, angle=-140), K('arm_back', 1.2, angle=0),
        K('body', 0, scale=(1, 1), offset=(0, 0)), K('body', 0.2, scale=(0.95, 1.08), offset=(0, 0.04)), K('body', 1.0, scale=(0.96, 1.06), offset=(0, 0.04)),
        K('body', 1.2, scale=(1, 1), offset=(0, 0))])
    # jump: a furious hop on the spot, squash on landing
    f.clip('idle3', 1.0, False, [
        K('body', 0, offset=(0, 0), scale=(1, 1)), K('body', 0.15, offset=(0, -0.04), scale=(1.1, 0.88)), K('body', 0.45, offset=(0, 0.32), scale=(0.92, 1.1)),
        K('body', 0.75, offset=(0, 0), scale=(1.15, 0.85)), K('body', 1.0, offset=(0, 0), scale=(1, 1)),
        K('leg_front', 0, offset=(0, 0), angle=0), K('leg_front', 0.45, offset=(0, 0.3), angle=-25), K('leg_front', 0.75, offset=(0, 0), angle=0),
        K('leg_back', 0, offset=(0, 0), angle=0), K('leg_back', 0.45, offset=(0, 0.3), angle=25), K('leg_back', 0.75, offset=(0, 0), angle=0),
        K('cape', 0, offset=(0, 0)), K('cape', 0.45, offset=(0, 0.3), angle=-10), K('cape', 0.75, offset=(0, 0), angle=6), K('cape', 1.0, angle=0),
        K('arm_front', 0.45, angle=-90), K('arm_front', 1.0, angle=0), K('arm_back', 0.45, angle=-80), K('arm_back', 1.0, angle=0)])
    # wound: a flinch backwards, holding the belly
    f.clip('idle4', 0.6, False, [
        K('body', 0, angle=0), K('body', 0.1, angle=-14, scale=(0.94, 1.05)), K('body', 0.3, angle=6, scale=(1.04, 0.97)), K('body', 0.6, angle=0, scale=(1, 1)),
        K('head', 0, angle=0), K('head', 0.1, angle=-22), K('head', 0.35, angle=8), K('head', 0.6, angle=0),
        K('arm_front', 0.1, angle=70), K('arm_front', 0.6, angle=0), K('arm_back', 0.1, angle=60), K('arm_back', 0.6, angle=0)])
    # the stamp: a leg raised high, then slammed down with a squash
    f.clip('spc', 1.2, False, [
        K('leg_front', 0, angle=0, offset=(0, 0)), K('leg_front', 0.5, angle=-60, offset=(0, 0.22)), K('leg_front', 0.7, angle=-60, offset=(0, 0.24)),
        K('leg_front', 0.8, angle=0, offset=(0, 0)), K('leg_front', 1.2, angle=0),
        K('body', 0, angle=0, scale=(1, 1)), K('body', 0.5, angle=10, scale=(0.96, 1.05)), K('body', 0.8, angle=-4, scale=(1.14, 0.86)),
        K('body', 1.0, angle=0, scale=(0.98, 1.02)), K('body', 1.2, scale=(1, 1)),
        K('arm_front', 0.5, angle=-70), K('arm_front', 0.8, angle=30), K('arm_front', 1.2, angle=0),
        K('arm_back', 0.5, angle=-60), K('arm_back', 0.8, angle=30), K('arm_back', 1.2, angle=0),
        K('head', 0.5, angle=10), K('head', 0.8, angle=-8), K('head', 1.2, angle=0)])
    # the aim: the orb lifted over the head and held there, wobbling
    f.clip('attack_start', 0.5, False, [
        K('arm_front', 0, angle=0), K('arm_front', 0.5, angle=-135), K('body', 0, angle=0), K('body', 0.5, angle=10),
        K('head', 0.5, angle=-6), K('arm_back', 0.5, angle=-30)])
    f.clip('attack_loop', 0.4, True, [
        K('arm_front', 0, angle=-135), K('arm_front', 0.2, angle=-145), K('arm_front', 0.4, angle=-135),
        K('body', 0, angle=10), K('body', 0.2, angle=12), K('body', 0.4, angle=10), K('arm_back', 0, angle=-30), K('head', 0, angle=-6)])
    # the throw: a whip of the arm; the orb leaves the hand at the end
    f.clip('attack_end1a', 0.3, False, [
        K('arm_front', 0, angle=-145), K('arm_front', 0.3, angle=-20), K('body', 0, angle=12), K('body', 0.3, angle=-12),
        K('head', 0, angle=-6), K('head', 0.3, angle=4), K('arm_back', 0, angle=-30), K('arm_back', 0.3, angle=20)])
    f.clip('attack_end1b', 0.5, False, [
        K('orb', 0, visible=False), K('orb', 0.45, visible=False), K('orb', 0.46, visible=True, scale=(0.3, 0.3)), K('orb', 0.5, scale=(1, 1)),
        K('arm_front', 0, angle=-20), K('arm_front', 0.5, angle=0), K('body', 0, angle=-12), K('body', 0.5, angle=0),
        K('arm_back', 0, angle=20), K('arm_back', 0.5, angle=0)])
    # the miss: hurt while aiming, the orb slips and bonks the crown
    f.clip('attack_end2', 0.8, False, [
        K('arm_front', 0, angle=-145), K('arm_front', 0.3, angle=-60), K('arm_front', 0.8, angle=0),
        K('orb', 0, offset=(0, 0)), K('orb', 0.2, offset=(0.1, 0.2)), K('orb', 0.4, offset=(0.25, 0.5)), K('orb', 0.6, offset=(0.1, 0.1)), K('orb', 0.8, offset=(0, 0)),
        K('head', 0, angle=0), K('head', 0.4, angle=-18), K('head', 0.8, angle=0),
        K('body', 0, angle=10), K('body', 0.4, angle=-6, scale=(1.05, 0.95)), K('body', 0.8, angle=0, scale=(1, 1))])
    # the death: swaying and tottering (looped), then flat on the back
    f.clip('death_start', 0.8, False, [
        K('body', 0, angle=0), K('body', 0.2, angle=-12), K('body', 0.6, angle=12), K('body', 0.8, angle=0),
        K('head', 0, angle=0), K('head', 0.2, angle=-20), K('head', 0.6, angle=20), K('head', 0.8, angle=0),
        K('arm_front', 0, angle=0), K('arm_front', 0.2, angle=-100), K('arm_front', 0.6, angle=-60), K('arm_front', 0.8, angle=0),
        K('arm_back', 0, angle=0), K('arm_back', 0.2, angle=-60), K('arm_back', 0.6, angle=-110), K('arm_back', 0.8, angle=0),
        K('crown', 0, angle=0), K('crown', 0.4, angle=14), K('crown', 0.8, angle=0)])
    f.clip('death_end', 1.2, False, [
        K('body', 0, angle=0, offset=(0, 0)), K('body', 0.3, angle=25, scale=(0.94, 1.06)), K('body', 0.8, angle=88, offset=(0.25, -0.3)),
        K('body', 0.95, angle=80, offset=(0.27, -0.25), scale=(1.05, 0.95)), K('body', 1.2, angle=90, offset=(0.27, -0.3), scale=(1, 1)),
        K('cape', 0, angle=0, offset=(0, 0)), K('cape', 0.8, angle=80, offset=(0.3, -0.3)), K('cape', 1.2, angle=88, offset=(0.3, -0.32)),
        K('crown', 0, offset=(0, 0), angle=0), K('crown', 0.5, offset=(-0.1, 0.3), angle=-60), K('crown', 1.0, offset=(-0.45, -0.3), angle=-150), K('crown', 1.2, offset=(-0.45, -0.3), angle=-150),
        K('arm_front', 0.3, angle=110), K('arm_front', 1.2, angle=150), K('arm_back', 0.3, angle=120), K('arm_back', 1.2, angle=160),
        K('leg_front', 0.4, angle=-30), K('leg_front', 1.2, angle=-70), K('leg_back', 0.4, angle=-20), K('leg_back', 1.2, angle=-60)])
    # the retreat: holds the crown on and runs off to the right
    retire = []
    for part in ('body', 'leg_front', 'leg_back', 'cape'):
        for i, t in enumerate((0, 0.3, 0.6, 0.9, 1.2, 1.5)):
            x = [0, 0.15, 0.45, 0.8, 1.2, 1.7][i]
            if part == 'body':
                retire.append(K(part, t, offset=(x, 0.04 * (i % 2)), angle=-8 - 4 * (i % 2)))
            elif part == 'cape':
                retire.append(K(part, t, offset=(x, 0.04 * (i % 2)), angle=-14))
            else:
                s = 1 if part == 'leg_front' else -1
                retire.append(K(part, t, offset=(x, 0), angle=s * (25 if i % 2 else -25) if i else 0))
    retire += [K('arm_front', 0, angle=0), K('arm_front', 0.2, angle=-160), K('arm_front', 1.5, angle=-160),
               K('arm_back', 0, angle=0), K('arm_back', 0.2, angle=-150), K('arm_back', 1.5, angle=-150), K('head', 0.2, angle=15)]
    f.clip('retire', 1.5, False, retire)
    return f

# ---------------------------------------------------------------- Zombopoleon and his cannon
def zombopoleon():
    P = dict(skin='#93a882', coat='#2d3f78', vest='#e9e4d2', gold='#e0b43a', hat='#23222c', boot='#2a2024',
             bronze='#a87a3a', wood='#7a4e2c', iron='#4a4e58')
    f = Figure('zombopoleon', (1.35, 1.4), P['coat'], (-150, -200, 230, 210), looks=WORN)
    skin, ol = P['skin'], dark(P['skin'])
    X = 0  # Zombopoleon's hips; the cannon stands to his left

    def leg(dx):
        def draw(doc, look):
            g = Group()
            limb(g, X + dx, -36, X + dx - 1, -10, 12, P['vest'], dark(P['vest'], 0.3), 3.2)
            blob(g, [(X + dx - 13, -2), (X + dx - 10, -26), (X + dx + 6, -26), (X + dx + 7, -3), (X + dx + 3, 1), (X + dx - 12, 1)],
                 doc.grad(P['boot']), dark(P['boot']), 3.5)
            if wear(look) >= 2 and dx > 0:
                patch(g, X + dx - 5, -22, 9, 8, 10)
            return g
        return draw
    f.part('leg_back', '', (X + 6, -36), 3, P['boot'], leg(6), looks=WORN_NAMES)

    def arm(shx, hand, back):
        def draw(doc, look):
            g = Group()
            ex, ey = hand
            mx, my = (shx + ex) / 2 + 1, (-80 + ey) / 2 + 3
            col = dark(P['coat'], 0.15) if back else P['coat']
            limb(g, shx, -80, mx, my, 11, col, dark(col), 3.2)
            limb(g, mx, my, ex + 2, ey, 9, col, dark(col), 3)
            ellipse(g, ex + 2, ey, 6, 4, P['vest'], dark(P['vest'], 0.3), 2)
            blob(g, [(ex - 5, ey - 3), (ex - 2, ey - 6), (ex + 3, ey - 5), (ex + 4, ey + 3), (ex - 2, ey + 5), (ex - 6, ey + 3)], skin, ol, 2.6)
            if wear(look) >= 1 and not back:
                rip(g, [(shx - 3, -76), (mx, my - 2), (mx + 3, my + 3)], P['coat'])
            return g
        return draw
    f.part('arm_back', 'body', (X + 14, -80), 2, P['coat'], arm(X + 14, (X + 4, -58), True), looks=WORN_NAMES)

    def body(doc, look):
        g = Group()
        # the long coat with tails, the white waistcoat, a sash and gold buttons
        blob(g, [(X - 20, -84), (X, -90), (X + 20, -84), (X + 24, -50), (X + 30, -22), (X + 12, -28), (X, -34), (X - 12, -28), (X - 26, -24), (X - 22, -52)],
             doc.grad(P['coat'], cx=0.3, cy=0.25), dark(P['coat']), 4)
        blob(g, [(X - 10, -84), (X + 8, -84), (X + 12, -40), (X - 12, -40)], P['vest'], dark(P['vest'], 0.3), 2.5)
        path(g, 'M%s -84 L%s -46' % (fmt(X + 12), fmt(X - 12)), 'none', '#c23a3a', 5)
        for y in (-76, -66, -56):
            circle(g, X - 2, y, 2.4, P['gold'], dark(P['gold']), 1.2)
        # epaulettes with fringes
        for x in (X - 19, X + 19):
            ellipse(g, x, -84, 8, 4, doc.grad(P['gold']), dark(P['gold']), 2.2)
            for k in range(4):
                line(g, x - 5 + k * 3.4, -81, x - 6 + k * 3.4, -75, dark(P['gold'], 0.2), 1.6)
        w = wear(look)
        if w >= 1:
            blob(g, [(X + 8, -66), (X + 14, -70), (X + 18, -62), (X + 12, -58)], dark(P['coat'], 0.6), dark(P['coat'], 0.8), 1.5)
        if w >= 2:
            patch(g, X - 22, -62, 12, 10, -10)
        if w >= 3:
            rect(g, X - 16, -74, 30, 6, 2, '#eee6d0', '#b8ad92', 1.5, ' transform="rotate(-22 %s -71)"' % fmt(X))
            rip(g, [(X + 22, -36), (X + 28, -30), (X + 24, -24)], P['coat'])
        return g
    f.part('body', '', (X, -36), 0, P['coat'], body, looks=WORN_NAMES)
    f.part('leg_front', '', (X - 6, -36), -1, P['boot'], leg(-6), looks=WORN_NAMES)

    def head(doc, look):
        g = Group()
        cx, cy = X - 3, -104
        limb(g, X, -88, X - 1, -94, 9, skin, ol, 3)
        blob(g, [(cx - 16, cy + 2), (cx - 13, cy - 13), (cx + 4, cy - 16), (cx + 16, cy - 4), (cx + 15, cy + 12), (cx + 2, cy + 16), (cx - 12, cy + 13)],
             doc.grad(skin, cx=0.3, cy=0.3), ol, 3.8)
        zombie_eye(g, cx - 8, cy - 1, 5.2, skin)
        zombie_eye(g, cx + 3, cy - 1.5, 5, skin, cross=(wear(look) >= 3))
        # a proud lock of hair and a haughty frown
        path(g, 'M%s %s q-6 2 -4 9' % (fmt(cx - 2), fmt(cy - 13)), 'none', '#2a2430', 3)
        path(g, 'M%s %s L%s %s' % (fmt(cx - 13), fmt(cy - 8), fmt(cx - 4), fmt(cy - 6)), 'none', ol, 2.6)
        path(g, 'M%s %s Q%s %s %s %s' % (fmt(cx - 10), fmt(cy + 9), fmt(cx - 4), fmt(cy + 6), fmt(cx + 3), fmt(cy + 9)), 'none', '#5a2e3a', 2.4)
        if wear(look) >= 1:
            path(g, 'M%s %s L%s %s' % (fmt(cx + 6), fmt(cy - 12), fmt(cx + 11), fmt(cy - 3)), 'none', ol, 1.8)
        return g
    f.part('head', 'body', (X, -88), -2, skin, head, looks=WORN_NAMES)

    def hat(doc, look):
        g = Group()
        cx, cy = X - 3, -118
        # the famous bicorne, worn sideways
        path(g, 'M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            fmt(cx - 34), fmt(cy + 4), fmt(cx - 20), fmt(cy - 30), fmt(cx), fmt(cy - 32), fmt(cx + 20), fmt(cy - 30), fmt(cx + 34), fmt(cy + 4),
            fmt(cx), fmt(cy - 6), fmt(cx - 34), fmt(cy + 4)), doc.grad(P['hat'], cx=0.4, cy=0.2), dark(P['hat'], 0.3), 3.5)
        path(g, 'M%s %s Q%s %s %s %s' % (fmt(cx - 30), fmt(cy + 1), fmt(cx), fmt(cy - 9), fmt(cx + 30), fmt(cy + 1)), 'none', P['gold'], 2.5)
        circle(g, cx + 2, cy - 14, 6, '#3a6ad0', '#f0f0f0', 2)
        circle(g, cx + 2, cy - 14, 2.5, '#c23a3a')
        if wear(look) >= 2:
            path(g, 'M%s %s l4 8 l-3 6' % (fmt(cx - 14), fmt(cy - 24)), 'none', light(P['hat'], 0.3), 2)
        return g
    f.part('hat', 'head', (X - 3, -112), -3, P['hat'], hat, looks=WORN_NAMES)

    def ball(doc, look):
        g = Group()
        bx, by = X - 24, -60
        circle(g, bx, by, 9, doc.grad(P['iron'], cx=0.35, cy=0.3), dark(P['iron']), 3)
        shine(g, bx - 3, by - 3, 3, 2)
        return g
    f.part('ball', 'arm_front', (X - 24, -60), -5, P['iron'], ball)
    f.part('arm_front', 'body', (X - 14, -80), -4, P['coat'], arm(X - 14, (X - 24, -56), False), looks=WORN_NAMES)

    def cannon(doc, look):
        g = Group()
        # the barrel, pointing up to the left, bronze with bands
        path(g, 'M-40 -44 L-112 -72 Q-118 -62 -114 -52 L-44 -26 Q-36 -30 -40 -44 Z',
             doc.lgrad([(0, light(P['bronze'], 0.35)), (0.5, P['bronze']), (1, dark(P['bronze'], 0.3))], 0, 0, 0, 1), dark(P['bronze']), 4)
        ellipse(g, -114, -62, 5, 11, dark(P['bronze'], 0.5), dark(P['bronze']), 3, ' transform="rotate(22 -114 -62)"')
        for x in (-60, -90):
            path(g, 'M%s %s l-4 20' % (fmt(x), fmt(-58 + (x + 60) * -0.38 - 8)), 'none', dark(P['bronze'], 0.2), 4)
        circle(g, -36, -36, 8, P['bronze'], dark(P['bronze']), 3)
        w = wear(look)
        if w >= 1:
            path(g, 'M-80 -58 l6 6 l-4 4', 'none', dark(P['bronze'], 0.6), 2)
        if w >= 3:
            path(g, 'M-100 -64 l5 8', 'none', dark(P['bronze'], 0.6), 2)
        return g
    f.part('cannon', 'carriage', (-44, -36), 1, P['bronze'], cannon, looks=WORN_NAMES)
    f.part('muzzle', 'cannon', (-118, -64), 0, P['bronze'])

    def carriage(doc, look):
        g = Group()
        poly(g, [(-70, -14), (-30, -44), (-20, -38), (-40, -8)], doc.grad(P['wood']), dark(P['wood']), 3.5)
        circle(g, -46, -18, 18, 'none', dark(P['wood']), 9)
        circle(g, -46, -18, 18, 'none', P['wood'], 5)
        for a in range(0, 180, 45):
            dx = 17 * math.cos(math.radians(a)); dy = 17 * math.sin(math.radians(a))
            line(g, -46 - dx, -18 - dy, -46 + dx, -18 + dy, P['wood'], 3.5)
        circle(g, -46, -18, 5, P['iron'], dark(P['iron']), 2)
        if wear(look) >= 2:
            rip(g, [(-60, -20), (-52, -26), (-56, -30)], P['wood'])
        return g
    f.part('carriage', '', (-46, -18), -6, P['wood'], carriage, looks=WORN_NAMES)

    def breathe(L):
        return [K('body', 0, scale=(1, 1)), K('body', L / 2, scale=(1.02, 0.98)), K('body', L, scale=(1, 1)),
                K('head', 0, angle=0), K('head', L / 2, angle=-3), K('head', L, angle=0)]
    # reload: picks up a ball, drops it into the muzzle, rams it home (looped), steps back
    f.clip('idle_start', 0.8, False, [
        K('arm_front', 0, angle=0), K('arm_front', 0.3, angle=60), K('arm_front', 0.6, angle=-70), K('arm_front', 0.8, angle=-40),
        K('ball', 0, visible=True), K('ball', 0.7, visible=True), K('body', 0, angle=0), K('body', 0.3, angle=-20), K('body', 0.6, angle=-14), K('body', 0.8, angle=-8),
        K('head', 0.3, angle=-10), K('head', 0.8, angle=0)])
    f.clip('idle_loop', 0.5, True, [
        K('arm_front', 0, angle=-40), K('arm_front', 0.25, angle=-20), K('arm_front', 0.5, angle=-40),
        K('body', 0, angle=-8), K('body', 0.25, angle=-12), K('body', 0.5, angle=-8),
        K('cannon', 0, angle=0), K('cannon', 0.25, angle=-1.5), K('cannon', 0.5, angle=0)] + breathe(0.5)[3:])
    f.clip('idle_end', 0.4, False, [
        K('arm_front', 0, angle=-40), K('arm_front', 0.4, angle=0), K('body', 0, angle=-8), K('body', 0.4, angle=0)])
    # show-off 1: the hand tucked into the waistcoat, chest out, chin up
    f.clip('idle2', 1.2, False, [
        K('arm_front', 0, angle=0), K('arm_front', 0.3, angle=-95), K('arm_front', 0.9, angle=-95), K('arm_front', 1.2, angle=0),
        K('body', 0, scale=(1, 1)), K('body', 0.3, scale=(1.06, 1.04)), K('body', 0.9, scale=(1.06, 1.04)), K('body', 1.2, scale=(1, 1)),
        K('head', 0, angle=0), K('head', 0.3, angle=14), K('head', 0.9, angle=14), K('head', 1.2, angle=0)])
    # show-off 2: a grand salute and a point at the enemy
    f.clip('idle4', 1.0, False, [
        K('arm_back', 0, angle=0), K('arm_back', 0.25, angle=-150), K('arm_back', 0.6, angle=-150), K('arm_back', 1.0, angle=0),
        K('arm_front', 0, angle=0), K('arm_front', 0.4, angle=-80), K('arm_front', 0.8, angle=-80), K('arm_front', 1.0, angle=0),
        K('hat', 0, angle=0), K('hat', 0.3, angle=-8), K('hat', 0.7, angle=-8), K('hat', 1.0, angle=0)])
    # the missed shot: a feeble puff, the cannon sags, a shrug
    f.clip('idle3_start', 0.5, False, [
        K('cannon', 0, angle=0), K('cannon', 0.15, angle=-4), K('cannon', 0.5, angle=8),
        K('body', 0, angle=0), K('body', 0.5, angle=6), K('head', 0.5, angle=10)])
    f.clip('idle3_end', 0.6, False, [
        K('cannon', 0, angle=8), K('cannon', 0.6, angle=0), K('body', 0, angle=6), K('body', 0.6, angle=0),
        K('arm_front', 0, angle=0), K('arm_front', 0.3, angle=-60), K('arm_front', 0.6, angle=0),
        K('arm_back', 0, angle=0), K('arm_back', 0.3, angle=-60), K('arm_back', 0.6, angle=0), K('head', 0, angle=10), K('head', 0.6, angle=0)])
    # shot 1: a lit match to the touch-hole, then the bang and the recoil
    f.clip('at_start', 0.6, False, [
        K('arm_front', 0, angle=0), K('arm_front', 0.4, angle=-50), K('arm_front', 0.6, angle=-55),
        K('body', 0, angle=0), K('body', 0.4, angle=-14), K('body', 0.6, angle=-16)])
    f.clip('at_end', 0.6, False, [
        K('cannon', 0, angle=-6, offset=(0.12, 0)), K('cannon', 0.2, angle=2, offset=(0.04, 0)), K('cannon', 0.6, angle=0, offset=(0, 0)),
        K('carriage', 0, offset=(0.1, 0)), K('carriage', 0.6, offset=(0, 0)),
        K('body', 0, angle=12, scale=(0.95, 1.04)), K('body', 0.6, angle=0, scale=(1, 1)), K('hat', 0, angle=14), K('hat', 0.6, angle=0),
        K('arm_front', 0, angle=-55), K('arm_front', 0.6, angle=0)])
    # shot 2: a sabre-less command: points, the cannon fires by itself
    f.clip('at2_start', 0.6, False, [
        K('arm_front', 0, angle=0), K('arm_front', 0.3, angle=-100), K('arm_front', 0.6, angle=-100),
        K('head', 0, angle=0), K('head', 0.3, angle=-10), K('head', 0.6, angle=-10)])
    f.clip('at2_end', 0.6, False, [
        K('cannon', 0, angle=-6, offset=(0.12, 0)), K('cannon', 0.2, angle=2, offset=(0.04, 0)), K('cannon', 0.6, angle=0, offset=(0, 0)),
        K('carriage', 0, offset=(0.1, 0)), K('carriage', 0.6, offset=(0, 0)),
        K('arm_front', 0, angle=-100), K('arm_front', 0.6, angle=0), K('head', 0, angle=-10), K('head', 0.6, angle=0)])
    # the death: spins, the hat flies, flat beside the cannon
    f.clip('death', 1.4, False, [
        K('body', 0, angle=0, offset=(0, 0)), K('body', 0.3, angle=-30, scale=(0.94, 1.06)), K('body', 0.9, angle=88, offset=(0.2, -0.2)),
        K('body', 1.05, angle=80, offset=(0.22, -0.16), scale=(1.05, 0.95)), K('body', 1.4, angle=90, offset=(0.22, -0.2), scale=(1, 1)),
        K('hat', 0, offset=(0, 0), angle=0), K('hat', 0.5, offset=(0, 0.35), angle=120), K('hat', 1.1, offset=(0.3, -0.6), angle=200), K('hat', 1.4, offset=(0.3, -0.6), angle=200),
        K('cannon', 0.6, angle=0), K('cannon', 1.0, angle=14), K('cannon', 1.4, angle=14),
        K('arm_front', 0.3, angle=110), K('arm_front', 1.4, angle=150), K('arm_back', 0.3, angle=120), K('arm_back', 1.4, angle=160),
        K('leg_front', 0.4, angle=-30), K('leg_front', 1.4, angle=-70), K('leg_back', 0.4, angle=-20), K('leg_back', 1.4, angle=-60)])
    # the retreat: he drags his cannon off to the right
    retire = []
    for part in ('body', 'leg_front', 'leg_back', 'carriage'):
        for i, t in enumerate((0, 0.3, 0.6, 0.9, 1.2, 1.5)):
            x = [0, 0.12, 0.4, 0.75, 1.15, 1.7][i]
            if part == 'body':
                retire.append(K(part, t, offset=(x, 0.03 * (i % 2)), angle=-10))
            elif part == 'carriage':
                retire.append(K(part, t, offset=(x * 0.9, 0), angle=-4 * (i % 2)))
            else:
                s = 1 if part == 'leg_front' else -1
                retire.append(K(part, t, offset=(x, 0), angle=s * (25 if i % 2 else -25) if i else 0))
    retire += [K('arm_front', 0, angle=0), K('arm_front', 0.3, angle=-40), K('arm_front', 1.5, angle=-40), K('hat', 0.3, angle=-10)]
    f.clip('retire', 1.5, False, retire)
    return f

# ---------------------------------------------------------------- the bullets and effects
def king_bullet():
    doc = Doc((0, 0, 100, 100))
    g = Group()
    circle(g, 50, 50, 46, doc.rgrad([(0, '#ffffff', 0.9), (0.5, '#b89aff', 0.5), (1, '#7a5ad8', 0)]), None)
    circle(g, 50, 54, 26, doc.grad('#7a5ad8', cx=0.35, cy=0.3), dark('#7a5ad8'), 4)
    path(g, 'M24 54 L76 54 M50 28 L50 80', 'none', '#e2b83a', 4)
    poly(g, [(44, 28), (50, 14), (56, 28)], '#e2b83a', dark('#e2b83a'), 2.5)
    shine(g, 41, 44, 7, 4)
    doc.body = [g.svg()]
    return doc

def cannon_ball():
    doc = Doc((0, 0, 100, 100))
    g = Group()
    path(g, 'M72 40 Q92 46 98 60', 'none', '#c8c2b0', 8, ' opacity="0.6"')
    circle(g, 48, 52, 32, doc.grad('#4a4e58', cx=0.35, cy=0.3), dark('#4a4e58'), 5)
    shine(g, 38, 42, 9, 5)
    doc.body = [g.svg()]
    return doc

def cannon_flash():
    doc = Doc((0, 0, 100, 100))
    g = Group()
    poly(g, star(50, 50, 46, 18, 9, 0.3), doc.rgrad([(0, '#ffffff', 1), (0.45, '#ffe07a', 1), (1, '#f07020', 0.9)]), '#d05a10', 2.5)
    circle(g, 50, 50, 14, '#ffffff', None)
    for a in range(0, 360, 60):
        x = 50 + 40 * math.cos(math.radians(a)); y = 50 + 40 * math.sin(math.radians(a))
        circle(g, x, y, 4, '#b0aaa0', '#807a70', 1.5)
    doc.body = [g.svg()]
    return doc

def boss_stars():
    doc = Doc((0, 0, 150, 100))
    g = Group()
    for cx, cy, r in ((30, 55, 20), (75, 35, 26), (120, 58, 18)):
        poly(g, star(cx, cy, r, r * 0.42, 5, -math.pi / 2), doc.grad('#ffe25a', cx=0.4, cy=0.3), '#d08a10', 3)
        shine(g, cx - r * 0.2, cy - r * 0.25, r * 0.2, r * 0.12)
    doc.body = [g.svg()]
    return doc

def figures():
    return [king(), zombopoleon()]

def write_pictures(art):
    pictures.write(art, 'king_bullet', king_bullet())
    pictures.write(art, 'cannon_ball', cannon_ball())
    pictures.write(art, 'cannon_flash', cannon_flash())
    pictures.write(art, 'boss_stars', boss_stars())

if __name__ == '__main__':
    import os
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    for f in figures():
        f.write(os.path.join(root, 'data', 'art'), os.path.join(root, 'data', 'figures'))
    write_pictures(os.path.join(root, 'data', 'art'))
