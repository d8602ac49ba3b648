# The carrot escort and Dracula: the carrot, the carrot bomb (a carrot hugging a bomb), the box
# porter (a carrot with the *_2 clips for walking with a box in its arms and an empty "box" bone),
# the carrot box itself (coins and the gadget face, each also bruised), the carrot bomber plane,
# and Dracula, large, with its idle variants, death, escape and retire; the gadget-level markers
# and the bats Dracula vanishes into.
import math
from figkit import *
import pictures
import walkers

ORANGE = '#f08a24'
LEAF = '#4caf3c'
# The carrots' bruised look lies at this texture shift (the game moves the texture by it).
CARROT_HURT = (0.497, -0.069)

def carrot_parts(f, hug=None):
    """Legs, arms, the body (a glossy carrot with a face) and its leaves."""
    def leg(dx, col):
        def draw(doc, look):
            g = Group()
            limb(g, dx, -30, dx - 2, -6, 7, col, dark(col), 3)
            ellipse(g, dx - 5, -4, 9, 5, doc.grad('#7a4a22'), dark('#7a4a22'), 3)
            return g
        return draw
    def body(doc, look):
        g = Group()
        pts = [(-22, -88), (0, -96), (22, -88), (20, -60), (10, -34), (0, -20), (-10, -34), (-20, -60)]
        blob(g, pts, doc.grad(ORANGE, cx=0.3, cy=0.25), dark(ORANGE), 4)
        for y, w in ((-74, 12), (-58, 10), (-44, 7)):
            path(g, 'M%s %s Q%s %s %s %s' % (fmt(-w), fmt(y), fmt(0), fmt(y + 3), fmt(w * 0.4), fmt(y)), 'none', dark(ORANGE, 0.3), 2.2)
        # big friendly eyes and a smile
        for x in (-10, 6):
            ellipse(g, x, -80, 6, 7.5, '#ffffff', '#5a3010', 2.2)
            circle(g, x - 1.5, -79, 3, '#2a1a10')
            circle(g, x - 2.5, -81, 1.1, '#ffffff')
        path(g, 'M-8 -66 Q-2 -60 6 -66', 'none', '#6a2a08', 2.6)
        shine(g, -12, -86, 4, 9, -20, 0.45)
        if look == 'hurt':
            # a bandage across the head and a bruise
            rect(g, -24, -92, 46, 7, 2, '#f4ecd8', '#b8ad92', 2, ' transform="rotate(-10 0 -88)"')
            ellipse(g, 12, -52, 6, 4, dark(ORANGE, 0.35), dark(ORANGE, 0.5), 1.5)
            path(g, 'M-6 -64 Q-2 -68 4 -64', 'none', '#6a2a08', 2.6)
        return g
    def leaves(doc, look):
        g = Group()
        for a, c in ((-30, LEAF), (0, light(LEAF, 0.15)), (28, dark(LEAF, 0.15))):
            pts = rot([(-5, -96), (0, -128), (5, -96)], a, 0, -96)
            poly(g, pts, doc.grad(c), dark(c), 3)
        if look == 'hurt':
            line(g, -4, -112, 6, -104, dark(LEAF, 0.5), 2)
        return g
    def arm(dx, hand, col):
        def draw(doc, look):
            g = Group()
            limb(g, dx, -62, hand[0], hand[1], 6, col, dark(col), 3)
            circle(g, hand[0], hand[1], 5, doc.grad(col), dark(col), 2.5)
            return g
        return draw
    f.part('parachute', 'body', (0, -72), 6, '#e8dcc0', walkers.parachute, optional=True)
    f.part('arm_back', 'body', (8, -62), 3, dark(ORANGE, 0.1), arm(8, (20, -46) if not hug else hug[0], dark(ORANGE, 0.1)), looks=['hurt'])
    f.part('leg_back', '', (4, -30), 2, '#d07020', leg(4, dark('#d07020', 0.1)), looks=['hurt'])
    f.part('body', '', (0, -30), 0, ORANGE, body, looks=['hurt'])
    f.part('leaves', 'body', (0, -96), 1, LEAF, leaves, looks=['hurt'])
    f.part('leg_front', '', (-4, -30), -1, '#d07020', leg(-4, '#d07020'), looks=['hurt'])

def arm_front(f, hand):
    def draw(doc, look):
        g = Group()
        limb(g, -8, -62, hand[0], hand[1], 6, ORANGE, dark(ORANGE), 3)
        circle(g, hand[0], hand[1], 5, doc.grad(ORANGE), dark(ORANGE), 2.5)
        return g
    f.part('arm_front', 'body', (-8, -62), -4, ORANGE, draw, looks=['hurt'])

def carrot_clips(f):
    walkers.walker_clips(f, False)
    # 'head' keys of the walker clips have no part here: the leaves nod instead
    for i, (name, length, loop, keys) in enumerate(f.clips):
        f.clips[i] = (name, length, loop, [(('leaves',) + k[1:]) if k[0] == 'head' else k for k in keys])

def carrot():
    f = Figure('carrot', (0.55, 0.8), ORANGE, (-60, -190, 120, 200), looks=[('hurt', CARROT_HURT)])
    carrot_parts(f)
    arm_front(f, (-24, -46))
    carrot_clips(f)
    # saved: a happy hop with both arms up
    f.clip('at', 0.5, False, [
        K('body', 0, offset=(0, 0)), K('body', 0.2, offset=(0, 0.12), scale=(0.95, 1.06)), K('body', 0.5, offset=(0, 0), scale=(1, 1)),
        K('arm_front', 0.1, angle=150), K('arm_front', 0.5, angle=0), K('arm_back', 0.1, angle=150), K('arm_back', 0.5, angle=0)])
    return f

def bomb(doc, look):
    g = Group()
    c = '#2e2e36'
    circle(g, -16, -58, 15, doc.grad(c, cx=0.3, cy=0.3, hi=0.5), '#101014', 4)
    rect(g, -22, -78, 12, 6, 2, '#6a6a72', '#2a2a30', 2.5)
    path(g, 'M-16 -78 Q-12 -90 -4 -92', 'none', '#c8a878', 3)
    circle(g, -3, -93, 4, '#ffd040', '#e07010', 1.5)
    shine(g, -22, -64, 4, 6, -30, 0.45)
    # a painted carrot on the bomb
    poly(g, [(-20, -60), (-12, -60), (-16, -48)], ORANGE, dark(ORANGE), 1.5)
    return g

def carrot_bomb():
    f = Figure('carrot_bomb', (0.55, 0.8), ORANGE, (-60, -190, 120, 200), looks=[('hurt', CARROT_HURT)])
    carrot_parts(f, hug=[(-8, -54)])
    f.part('bomb', 'body', (-16, -58), -3, '#2e2e36', bomb)
    arm_front(f, (-22, -52))
    carrot_clips(f)
    # at the boss: it lifts its bomb high and throws itself at it
    f.clip('at', 0.6, False, [
        K('bomb', 0, offset=(0, 0), scale=(1, 1)), K('bomb', 0.4, offset=(0, 0.25), scale=(1.2, 1.2)), K('bomb', 0.6, offset=(-0.1, 0.3), scale=(1.4, 1.4)),
        K('arm_front', 0.4, angle=140), K('arm_back', 0.4, angle=140),
        K('body', 0, scale=(1, 1)), K('body', 0.3, scale=(1.1, 0.9)), K('body', 0.6, scale=(0.9, 1.15), angle=-10)])
    return f

def carrot_porter():
    f = Figure('carrot_porter', (0.55, 0.8), ORANGE, (-60, -190, 120, 200), looks=[('hurt', CARROT_HURT)])
    carrot_parts(f)
    arm_front(f, (-24, -46))
    # the bone the box rides on: in front of the belly, held in both arms
    f.part('box', 'body', (-10, -64), -3, ORANGE)
    carrot_clips(f)
    held = {'mov': 'mov2', 'jump_start': 'jump_start2', 'jump': 'jump2', 'jump_end': 'jump_end2'}
    for name, length, loop, keys in list(f.clips):
        if name not in held:
            continue
        two = [k for k in keys if k[0] not in ('arm_front', 'arm_back')]
        two += [K('arm_front', 0, angle=-70), K('arm_front', length, angle=-70),
                K('arm_back', 0, angle=-60), K('arm_back', length, angle=-60)]
        f.clip(held[name], length, loop, two)
    return f

def carrot_box():
    # faces in quarters along u: coins, then bruised; the gadget face half a texture up
    f = Figure('carrot_box', (0.75, 0.65), '#b07a3a', (-25, -45, 50, 50),
               looks=[('hurt', (0.25, 0)), ('gadget', (0, 0.5)), ('gadget_hurt', (0.25, 0.5))])
    def draw(doc, look):
        g = Group()
        wood = '#b07a3a'
        rect(g, -20, -38, 40, 32, 4, doc.grad(wood, kind='linear'), dark(wood), 3.5)
        line(g, -20, -22, 20, -22, dark(wood, 0.3), 2.5)
        if look.startswith('gadget'):
            # a blue crate with a gear
            rect(g, -20, -38, 40, 32, 4, doc.grad('#3a78d0', kind='linear'), dark('#3a78d0'), 3.5)
            poly(g, star(0, -22, 11, 7, 8), '#e8e8f0', '#5a6070', 2)
            circle(g, 0, -22, 4, '#5a6070')
        else:
            for x, y in ((-8, -26), (4, -30), (9, -20), (-3, -16)):
                circle(g, x, y, 5, doc.grad('#e8e8f0'), '#8a8a96', 2)
        if look.endswith('hurt'):
            path(g, 'M-14 -38 L-6 -26 L-12 -14', 'none', '#3a2410', 2.5)
            poly(g, [(12, -38), (20, -38), (20, -28)], '#f4ecd8', dark(wood), 1.5)
        return g
    f.part('crate', '', (0, -20), 0, '#b07a3a', draw, looks=['hurt', 'gadget', 'gadget_hurt'])
    return f

def carrot_bomber():
    f = Figure('carrot_bomber', (1.3, 0.7), '#5aa0d8', (-130, -110, 260, 120))
    def fuselage(doc, look):
        g = Group()
        c = '#5aa0d8'
        path(g, 'M-100 -50 Q-90 -74 -40 -74 L70 -66 Q96 -62 100 -48 Q96 -34 70 -32 L-40 -28 Q-90 -28 -100 -50 Z',
             doc.grad(c, cx=0.3, cy=0.25), dark(c), 4)
        # the pilot: a carrot in goggles
        path(g, 'M-20 -74 Q-14 -96 2 -96 Q16 -94 18 -74 Z', ORANGE, dark(ORANGE), 3)
        rect(g, -12, -90, 24, 7, 3, '#bfe0f0', '#3a3a44', 2)
        for a in (-20, 0, 20):
            pts = rot([(-3, -96), (0, -110), (3, -96)], a, 0, -96)
            poly(g, pts, LEAF, dark(LEAF), 2)
        # a carrot painted on the side
        poly(g, [(20, -58), (50, -54), (20, -46)], ORANGE, dark(ORANGE), 2)
        poly(g, [(14, -56), (20, -58), (20, -46), (14, -48)], LEAF, dark(LEAF), 1.5)
        # the tail
        poly(g, [(70, -66), (98, -92), (106, -90), (96, -50)], doc.grad(c), dark(c), 3.5)
        shine(g, -60, -64, 18, 4, -4, 0.4)
        return g
    def wing(doc, look):
        g = Group()
        c = '#e8d040'
        path(g, 'M-40 -50 L40 -50 Q46 -44 40 -38 L-40 -38 Q-46 -44 -40 -50 Z', doc.grad(c), dark(c), 3.5)
        return g
    def prop(doc, look):
        g = Group()
        ellipse(g, -104, -50, 5, 26, '#d8d8e0', '#6a6a72', 2.5)
        circle(g, -104, -50, 6, '#c0383a', dark('#c0383a'), 2)
        return g
    def box(doc, look):
        g = Group()
        rect(g, -14, -28, 28, 20, 3, doc.grad('#b07a3a', kind='linear'), dark('#b07a3a'), 3)
        return g
    f.part('wing_back', '', (0, -44), 2, '#c8b030', wing)
    f.part('cargo', 'fuselage', (0, -20), 1, '#b07a3a', box)
    f.part('fuselage', '', (0, -50), 0, '#5aa0d8', fuselage)
    f.part('wing', 'fuselage', (0, -44), -1, '#e8d040', wing)
    f.part('prop', 'fuselage', (-104, -50), -2, '#d8d8e0', prop)
    spin = [K('prop', 0, scale=(1, 1)), K('prop', 0.05, scale=(1, 0.2)), K('prop', 0.1, scale=(1, 1))]
    f.clip('mov', 0.6, True, [
        K('fuselage', 0, offset=(0, 0), angle=0), K('fuselage', 0.3, offset=(0, 0.03), angle=2), K('fuselage', 0.6, offset=(0, 0), angle=0),
        K('cargo', 0, visible=True)] + spin)
    # the drop: the hatch opens and the box falls away
    f.clip('at', 0.5, False, [
        K('cargo', 0, visible=True, offset=(0, 0)), K('cargo', 0.2, visible=True, offset=(0, -0.25)), K('cargo', 0.21, visible=False),
        K('fuselage', 0, angle=0), K('fuselage', 0.25, angle=-4, offset=(0, 0.04)), K('fuselage', 0.5, angle=0, offset=(0, 0))] + spin)
    f.clip('death', 0.4, False, [
        K('fuselage', 0, angle=0, scale=(1, 1)), K('fuselage', 0.15, angle=10, scale=(1.06, 0.92)), K('fuselage', 0.4, angle=20, scale=(1, 1)),
        K('prop', 0, scale=(1, 1)), K('prop', 0.4, scale=(1, 0.6))])
    f.clip('death_loop', 0.8, True, [
        K('fuselage', 0, angle=20), K('fuselage', 0.4, angle=28), K('fuselage', 0.8, angle=20),
        K('wing', 0, angle=0), K('wing', 0.4, angle=-6), K('wing', 0.8, angle=0)])
    return f

def dracula():
    P = dict(skin='#c8d0d8', cape='#2a1838', lining='#b8283a', suit='#1e1e2a')
    f = Figure('dracula', (0.95, 1.3), P['skin'], (-90, -230, 180, 240), looks=[('hurt', (0.25, 0))])
    def cape_back(doc, look):
        g = Group()
        path(g, 'M-30 -150 Q-70 -100 -74 -10 L74 -10 Q70 -100 30 -150 Z', doc.grad(P['lining'], cx=0.5, cy=0.3), dark(P['lining']), 4)
        if look == 'hurt':
            poly(g, [(-74, -10), (-60, -30), (-50, -10)], '#f4ecd8', dark(P['lining']), 2)
        return g
    def body(doc, look):
        g = Group()
        path(g, 'M-28 -150 L28 -150 L34 -40 L-34 -40 Z', doc.grad(P['suit'], cx=0.3, cy=0.2), dark(P['suit'], 0.3), 4)
        poly(g, [(-10, -150), (10, -150), (0, -110)], '#f4f4f8', '#9a9aa8', 2)
        poly(g, [(-6, -146), (6, -146), (0, -136)], P['lining'], dark(P['lining']), 1.5)
        circle(g, 0, -128, 5, '#d8b040', dark('#d8b040'), 2)
        if look == 'hurt':
            path(g, 'M-18 -120 L-6 -96 L-16 -80', 'none', '#5a5a6a', 3)
        return g
    def legs(doc, look):
        g = Group()
        for x in (-14, 14):
            rect(g, x - 8, -44, 16, 38, 4, P['suit'], dark(P['suit'], 0.3), 3)
            ellipse(g, x - 2, -6, 12, 6, '#101018', '#000008', 2)
        return g
    def head(doc, look):
        g = Group()
        s = P['skin']
        # a long pale face with a widow's peak, red eyes and fangs
        path(g, 'M-22 -200 Q-26 -170 -14 -156 Q0 -146 14 -156 Q26 -170 22 -200 Q0 -216 -22 -200 Z', doc.grad(s, cx=0.35, cy=0.3), dark(s), 4)
        path(g, 'M-24 -198 Q-20 -224 0 -224 Q20 -224 24 -198 Q12 -206 0 -196 Q-12 -206 -24 -198 Z', '#181820', '#000008', 3)
        for x in (-9, 9):
            ellipse(g, x, -184, 5, 4, '#fff4e0', '#5a0a10', 2)
            circle(g, x, -184, 2.4, '#d01020')
            line(g, x - 7, -192, x + 5, -189 if x < 0 else -195, '#181820', 3)
        path(g, 'M-8 -166 Q0 -162 8 -166', 'none', '#5a0a10', 2.5)
        poly(g, [(-6, -166), (-3, -158), (-1, -165)], '#ffffff', '#9a9aa8', 1)
        poly(g, [(1, -165), (3, -158), (6, -166)], '#ffffff', '#9a9aa8', 1)
        for x in (-26, 26):
            poly(g, [(x, -188), (x + (8 if x > 0 else -8), -202), (x, -176)], s, dark(s), 2.5)
        if look == 'hurt':
            rect(g, -18, -180, 14, 5, 1.5, '#f4ecd8', '#b8ad92', 1.5, ' transform="rotate(20 -11 -178)"')
        return g
    def arm(side):
        def draw(doc, look):
            g = Group()
            x = 30 * side
            # an arm under the cape's wing: it spreads the cape
            path(g, 'M%s -148 Q%s -110 %s -60 L%s -70 Q%s -110 %s -146 Z' % (fmt(x), fmt(x + 40 * side), fmt(x + 56 * side),
                 fmt(x + 40 * side), fmt(x + 22 * side), fmt(x - 6 * side)), doc.grad(P['cape'], cx=0.4, cy=0.3), dark(P['cape'], 0.3), 4)
            circle(g, x + 50 * side, -64, 7, doc.grad(P['skin']), dark(P['skin']), 2.5)
            return g
        return draw
    f.part('cape_back', 'body', (0, -150), 3, P['lining'], cape_back, looks=['hurt'])
    f.part('arm_back', 'body', (28, -146), 2, P['cape'], arm(1), looks=['hurt'])
    f.part('legs', '', (0, -40), 1, P['suit'], legs, looks=['hurt'])
    f.part('body', '', (0, -40), 0, P['suit'], body, looks=['hurt'])
    f.part('head', 'body', (0, -152), -1, P['skin'], head, looks=['hurt'])
    f.part('arm_front', 'body', (-28, -146), -2, P['cape'], arm(-1), looks=['hurt'])
    breathe = lambda L: [K('body', 0, scale=(1, 1)), K('body', L / 2, scale=(1.02, 0.98)), K('body', L, scale=(1, 1)),
                         K('head', 0, angle=0), K('head', L / 2, angle=-3), K('head', L, angle=0),
                         K('cape_back', 0, scale=(1, 1)), K('cape_back', L / 2, scale=(1.04, 1)), K('cape_back', L, scale=(1, 1))]
    f.clip('idle', 1.4, True, breathe(1.4))
    # idle1: a sinister laugh, head thrown back
    f.clip('idle1', 1.2, False, [
        K('head', 0, angle=0), K('head', 0.2, angle=-16), K('head', 0.35, angle=-10), K('head', 0.5, angle=-18), K('head', 0.65, angle=-10),
        K('head', 0.8, angle=-16), K('head', 1.2, angle=0),
        K('body', 0, scale=(1, 1)), K('body', 0.3, scale=(1.03, 0.96)), K('body', 0.6, scale=(0.98, 1.03)), K('body', 1.2, scale=(1, 1)),
        K('arm_front', 0.3, angle=-20), K('arm_front', 1.2, angle=0)])
    # idle2: the cape spread wide with a hiss
    f.clip('idle2', 1.0, False, [
        K('arm_front', 0, angle=0), K('arm_front', 0.3, angle=-50), K('arm_front', 0.7, angle=-50), K('arm_front', 1.0, angle=0),
        K('arm_back', 0, angle=0), K('arm_back', 0.3, angle=50), K('arm_back', 0.7, angle=50), K('arm_back', 1.0, angle=0),
        K('cape_back', 0, scale=(1, 1)), K('cape_back', 0.3, scale=(1.3, 1.05)), K('cape_back', 0.7, scale=(1.3, 1.05)), K('cape_back', 1.0, scale=(1, 1)),
        K('head', 0.3, angle=8), K('head', 1.0, angle=0)])
    # idle3: hurt, a flinch and a cry
    f.clip('idle3', 0.7, False, [
        K('body', 0, angle=0), K('body', 0.1, angle=12, scale=(0.94, 1.05)), K('body', 0.35, angle=-5), K('body', 0.7, angle=0, scale=(1, 1)),
        K('head', 0, angle=0), K('head', 0.1, angle=22), K('head', 0.4, angle=-8), K('head', 0.7, angle=0),
        K('arm_front', 0.1, angle=-70), K('arm_front', 0.7, angle=0)])
    # idle4: it floats up a little, bats swirling
    f.clip('idle4', 1.4, False, [
        K('body', 0, offset=(0, 0)), K('body', 0.5, offset=(0, 0.15)), K('body', 0.9, offset=(0, 0.15)), K('body', 1.4, offset=(0, 0)),
        K('legs', 0, offset=(0, 0)), K('legs', 0.5, offset=(0, 0.15)), K('legs', 0.9, offset=(0, 0.15)), K('legs', 1.4, offset=(0, 0)),
        K('arm_front', 0.5, angle=-30), K('arm_front', 1.4, angle=0), K('arm_back', 0.5, angle=30), K('arm_back', 1.4, angle=0)])
    # death: it clutches its chest and shrinks into its cape
    f.clip('death', 1.0, False, [
        K('body', 0, scale=(1, 1), angle=0), K('body', 0.3, scale=(1.05, 0.95), angle=8), K('body', 1.0, scale=(0.7, 0.6), angle=-6),
        K('legs', 0, scale=(1, 1)), K('legs', 1.0, scale=(0.8, 0.6)),
        K('head', 0.2, angle=25), K('head', 1.0, angle=10), K('arm_front', 0.3, angle=-90), K('arm_front', 1.0, angle=-120),
        K('arm_back', 0.3, angle=90), K('arm_back', 1.0, angle=120)])
    # escape: what is left of it flits away as it vanishes
    f.clip('escape', 0.8, False, [
        K('body', 0, scale=(0.7, 0.6), offset=(0, 0)), K('body', 0.8, scale=(0.1, 0.1), offset=(0.3, 1.2)),
        K('legs', 0, scale=(0.8, 0.6)), K('legs', 0.3, scale=(0, 0)),
        K('cape_back', 0, scale=(1, 1)), K('cape_back', 0.8, scale=(0.1, 0.1))])
    # retire: it wraps itself in its cape and flies off to the upper right
    f.clip('retire', 1.5, False, [
        K('arm_front', 0, angle=0), K('arm_front', 0.3, angle=-60), K('arm_back', 0, angle=0), K('arm_back', 0.3, angle=60),
        K('body', 0, offset=(0, 0), angle=0), K('body', 0.4, offset=(0, 0.1), angle=-10), K('body', 1.5, offset=(2.5, 2.0), angle=-30),
        K('legs', 0, offset=(0, 0)), K('legs', 0.4, offset=(0, 0.1)), K('legs', 1.5, offset=(2.5, 2.0)),
        K('cape_back', 0, scale=(1, 1)), K('cape_back', 0.3, scale=(1.3, 1.05))])
    return f

def glow(n):
    doc = Doc((0, 0, 250, 100))
    g = Group()
    rect(g, 4, 10, 242, 80, 36, doc.rgrad([(0, '#fff8c0', 0.9), (1, '#f0b020', 0.5)]), None, 0)
    for k in range(n):
        x = 125 + (k - (n - 1) / 2) * 72
        poly(g, star(x, 50, 34, 15, 5, -math.pi / 2), doc.grad('#ffd83a'), '#b07a10', 4)
    doc.body = [g.svg()]
    return doc

def dracula_burst():
    doc = Doc((0, 0, 200, 200))
    g = Group()
    circle(g, 100, 100, 90, doc.rgrad([(0, '#d8c0f0', 0.9), (0.5, '#6a3a90', 0.6), (1, '#2a1838', 0)]), None, 0)
    for i in range(7):
        a = i * 2 * math.pi / 7
        x, y = 100 + 58 * math.cos(a), 100 + 58 * math.sin(a)
        pts = [(x - 20, y), (x - 10, y - 8), (x - 4, y - 3), (x, y - 10), (x + 4, y - 3), (x + 10, y - 8), (x + 20, y), (x + 6, y + 2), (x, y + 8), (x - 6, y + 2)]
        poly(g, rot(pts, math.degrees(a) + 90, x, y), '#1e1028', '#000008', 2)
        circle(g, x, y - 2, 1.6, '#ff3040')
    doc.body = [g.svg()]
    return doc

def figures():
    return [carrot(), carrot_bomb(), carrot_porter(), carrot_box(), carrot_bomber(), dracula()]

def write_pictures(art):
    for n in (1, 2, 3):
        pictures.write(art, 'carrot_glow%d' % n, glow(n))
    pictures.write(art, 'dracula_burst', dracula_burst())

if __name__ == '__main__':
    import os
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    for f in figures():
        f.write(os.path.join(root, 'data', 'art'), os.path.join(root, 'data', 'figures'))
    write_pictures(os.path.join(root, 'data', 'art'))
