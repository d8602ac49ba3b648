# The gorillas and the walking boss: the small dark gorilla that swings in on a liana, the big
# silver-back that slides down a rope and drums its chest, both with their eleven clips; the
# liana and the rope as pictures; and Dyson, a huge patched zombie drawn from the walker's parts
# at twice their size, with its rest, its ground-stomp special, its attack and its fall.
from figkit import *
import pictures
import walkers

FUR = '#4a4046'
FUR_BIG = '#5a5660'
FACE = '#a89a8a'


def gorilla_parts(f, fur, face, big):
    ol = dark(fur)
    chest = light(fur, 0.25) if not big else '#c8c8cc'

    def body(doc, look):
        g = Group()
        # a hunched, barrel-shaped torso wider at the shoulders
        blob(g, [(-30, -62), (-22, -104), (0, -114), (26, -104), (32, -66), (22, -36), (-20, -36)],
             doc.grad(fur, cx=0.3, cy=0.25), ol, 4)
        blob(g, [(-18, -66), (-14, -96), (2, -102), (18, -92), (18, -64), (0, -54)], doc.grad(chest, cx=0.4, cy=0.3, hi=0.3), dark(chest, 0.35), 3)
        for y in (-86, -74):
            path(g, 'M-10 %s Q0 %s 10 %s' % (fmt(y), fmt(y + 4), fmt(y)), 'none', dark(chest, 0.45), 1.8)
        if big:
            # the silver back's grey saddle
            path(g, 'M8 -110 Q30 -100 30 -70', 'none', '#d8d8de', 6)
        if look == 'hurt':
            path(g, 'M-22 -80 L-12 -70 L-20 -60', 'none', '#6a2a2a', 2.5)
            rect(g, -4, -96, 16, 5, 1.5, '#eee6d0', '#b8ad92', 1.5, ' transform="rotate(-18 4 -94)"')
        return g

    def head(doc, look):
        g = Group()
        cx, cy = -10, -122
        # a big brow ridge, a pale muzzle and droopy zombie eyes
        blob(g, [(cx - 20, cy + 6), (cx - 18, cy - 14), (cx, cy - 22), (cx + 18, cy - 14), (cx + 20, cy + 6), (cx, cy + 18)],
             doc.grad(fur, cx=0.35, cy=0.3), ol, 4)
        ellipse(g, cx - 2, cy + 8, 15, 10, doc.grad(face, cx=0.4, cy=0.3), dark(face), 3)
        path(g, 'M%s %s Q%s %s %s %s' % (fmt(cx - 18), fmt(cy - 6), fmt(cx), fmt(cy - 14), fmt(cx + 16), fmt(cy - 6)), dark(fur, 0.2), ol, 3)
        walkers.zombie_eye(g, cx - 7, cy - 2, 4.5, face)
        walkers.zombie_eye(g, cx + 5, cy - 2, 4.3, face, cross=(look == 'hurt'))
        circle(g, cx - 5, cy + 5, 1.8, dark(face, 0.6))
        circle(g, cx + 1, cy + 5, 1.8, dark(face, 0.6))
        path(g, 'M%s %s Q%s %s %s %s' % (fmt(cx - 10), fmt(cy + 12), fmt(cx - 2), fmt(cy + 16), fmt(cx + 6), fmt(cy + 11)), '#5a2e3a', dark(face), 2)
        rect(g, cx - 5, cy + 12, 3, 3.5, 0.8, '#f4f1d8', dark(face), 1)
        if big:
            # a tuft of grey on the crown
            path(g, 'M%s %s Q%s %s %s %s' % (fmt(cx - 8), fmt(cy - 20), fmt(cx), fmt(cy - 30), fmt(cx + 8), fmt(cy - 20)), '#d8d8de', ol, 2.5)
        return g

    def arm(shx, col):
        def draw(doc, look):
            g = Group()
            # long arms held up by default: they grip the liana above the head
            limb(g, shx, -100, shx - 2, -128, 16, col, dark(col), 3.5)
            limb(g, shx - 2, -128, shx - 1, -146, 13, col, dark(col), 3.2)
            blob(g, [(shx - 9, -146), (shx - 6, -156), (shx + 5, -156), (shx + 8, -146), (shx + 2, -140), (shx - 6, -140)],
                 doc.grad(face, cx=0.4, cy=0.3), dark(face), 3)
            return g
        return draw

    def leg(dx, col):
        def draw(doc, look):
            g = Group()
            limb(g, dx, -40, dx - 3, -10, 15, col, dark(col), 3.5)
            blob(g, [(dx - 14, -1), (dx - 12, -10), (dx + 4, -11), (dx + 7, -3), (dx + 2, 1), (dx - 12, 1)],
                 doc.grad(face, cx=0.4, cy=0.3), dark(face), 3)
            return g
        return draw

    f.part('arm_back', 'body', (10, -100), 3, fur, arm(10, dark(fur, 0.15)), looks=['hurt'])
    f.part('leg_back', 'body', (8, -40), 2, fur, leg(8, dark(fur, 0.15)), looks=['hurt'])
    f.part('body', '', (0, -40), 0, fur, body, looks=['hurt'])
    f.part('leg_front', 'body', (-8, -40), -1, fur, leg(-8, fur), looks=['hurt'])
    f.part('head', 'body', (-6, -108), -2, fur, head, looks=['hurt'])
    f.part('arm_front', 'body', (-16, -100), -3, fur, arm(-16, fur), looks=['hurt'])


def gorilla_clips(f, big):
    # mov: hanging on by both hands, legs swinging, a loop per stretch of the swing or slide
    f.clip('mov', 0.8, True, [
        K('arm_front', 0, angle=0), K('arm_back', 0, angle=0),
        K('body', 0, angle=0), K('body', 0.4, angle=-6), K('body', 0.8, angle=0),
        K('leg_front', 0, angle=-20), K('leg_front', 0.4, angle=25), K('leg_front', 0.8, angle=-20),
        K('leg_back', 0, angle=20), K('leg_back', 0.4, angle=-22), K('leg_back', 0.8, angle=20),
        K('head', 0, angle=-6), K('head', 0.4, angle=6), K('head', 0.8, angle=-6)])
    # the leap: it lets go, arms flung out, knees up
    f.clip('jump_start', 0.5, False, [
        K('arm_front', 0, angle=0), K('arm_front', 0.2, angle=60), K('arm_front', 0.5, angle=110),
        K('arm_back', 0, angle=0), K('arm_back', 0.2, angle=-50), K('arm_back', 0.5, angle=-100),
        K('leg_front', 0, angle=0), K('leg_front', 0.25, angle=-50), K('leg_front', 0.5, angle=-20),
        K('leg_back', 0, angle=0), K('leg_back', 0.25, angle=50), K('leg_back', 0.5, angle=20),
        K('body', 0, scale=(1, 1), angle=0), K('body', 0.25, scale=(0.92, 1.1), angle=-12), K('body', 0.5, scale=(1, 1), angle=-4)])
    # the landing: a heavy squash on its knuckles, then up again
    f.clip('jump_end', 0.45, False, [
        K('body', 0, scale=(1.25, 0.72), offset=(0, -0.08), angle=0), K('body', 0.18, scale=(0.94, 1.08), offset=(0, 0.02)), K('body', 0.45, scale=(1, 1), offset=(0, 0)),
        K('arm_front', 0, angle=150), K('arm_front', 0.45, angle=160), K('arm_back', 0, angle=-150), K('arm_back', 0.45, angle=-160),
        K('leg_front', 0, angle=30), K('leg_front', 0.45, angle=0), K('leg_back', 0, angle=-30), K('leg_back', 0.45, angle=0),
        K('head', 0, offset=(0, -0.05)), K('head', 0.45, offset=(0, 0))])
    # the hop to the lower bag or off the field: tucked up
    f.clip('change', 0.6, False, [
        K('body', 0, scale=(1.1, 0.85), angle=0), K('body', 0.15, scale=(0.9, 1.1), angle=-10), K('body', 0.45, scale=(1, 1), angle=-20), K('body', 0.6, scale=(1.1, 0.9), angle=0),
        K('arm_front', 0, angle=150), K('arm_front', 0.3, angle=90), K('arm_front', 0.6, angle=150),
        K('arm_back', 0, angle=-150), K('arm_back', 0.3, angle=-90), K('arm_back', 0.6, angle=-150),
        K('leg_front', 0.3, angle=-45), K('leg_back', 0.3, angle=45), K('leg_front', 0.6, angle=0), K('leg_back', 0.6, angle=0)])
    if big:
        # the drumming: fists brought in front of the chest, then beaten in turn
        f.clip('spc_start', 0.4, False, [
            K('arm_front', 0, angle=150), K('arm_front', 0.4, angle=200), K('arm_back', 0, angle=-150), K('arm_back', 0.4, angle=-200),
            K('body', 0, angle=0, scale=(1, 1)), K('body', 0.4, angle=8, scale=(1.06, 1.02)), K('head', 0.4, angle=14)])
        f.clip('spc_loop', 0.36, True, [
            K('arm_front', 0, angle=200), K('arm_front', 0.09, angle=230), K('arm_front', 0.18, angle=200), K('arm_front', 0.36, angle=200),
            K('arm_back', 0, angle=-200), K('arm_back', 0.18, angle=-200), K('arm_back', 0.27, angle=-230), K('arm_back', 0.36, angle=-200),
            K('body', 0, scale=(1.06, 1.02)), K('body', 0.09, scale=(1.1, 0.98)), K('body', 0.18, scale=(1.06, 1.02)), K('body', 0.27, scale=(1.1, 0.98)), K('body', 0.36, scale=(1.06, 1.02)),
            K('head', 0, angle=14), K('head', 0.18, angle=20), K('head', 0.36, angle=14)])
    # the blow on the bag: both fists raised high, then slammed down
    f.clip('at_start', 0.55, False, [
        K('arm_front', 0, angle=150), K('arm_front', 0.35, angle=10), K('arm_front', 0.45, angle=-5), K('arm_front', 0.55, angle=120),
        K('arm_back', 0, angle=-150), K('arm_back', 0.35, angle=-10), K('arm_back', 0.45, angle=5), K('arm_back', 0.55, angle=-120),
        K('body', 0, angle=0, scale=(1, 1)), K('body', 0.35, angle=-10, scale=(0.95, 1.08)), K('body', 0.55, angle=18, scale=(1.12, 0.9))])
    f.clip('at_end', 0.4, False, [
        K('arm_front', 0, angle=120), K('arm_front', 0.4, angle=150), K('arm_back', 0, angle=-120), K('arm_back', 0.4, angle=-150),
        K('body', 0, angle=18, scale=(1.12, 0.9)), K('body', 0.4, angle=0, scale=(1, 1)), K('head', 0, angle=-10), K('head', 0.4, angle=0)])
    # killed on the ground: knocked back; killed on its liana: it lets go, flailing
    f.clip('death', 0.5, False, [
        K('body', 0, angle=0), K('body', 0.2, angle=20, scale=(0.92, 1.08)), K('body', 0.5, angle=45, scale=(1, 1)),
        K('arm_front', 0, angle=150), K('arm_front', 0.3, angle=60), K('arm_back', 0, angle=-150), K('arm_back', 0.3, angle=-60),
        K('head', 0.2, angle=25), K('leg_front', 0.3, angle=-30), K('leg_back', 0.3, angle=30)])
    f.clip('death2', 0.5, False, [
        K('arm_front', 0, angle=0), K('arm_front', 0.15, angle=40), K('arm_front', 0.3, angle=-20), K('arm_front', 0.5, angle=30),
        K('arm_back', 0, angle=0), K('arm_back', 0.15, angle=-40), K('arm_back', 0.3, angle=20), K('arm_back', 0.5, angle=-30),
        K('body', 0, angle=0), K('body', 0.5, angle=-40), K('head', 0.2, angle=-20), K('head', 0.4, angle=20),
        K('leg_front', 0.25, angle=-40), K('leg_back', 0.25, angle=40)])
    f.clip('death_loop', 0.6, True, [
        K('body', 0, angle=45), K('body', 0.3, angle=225), K('body', 0.6, angle=405),
        K('arm_front', 0, angle=60), K('arm_front', 0.3, angle=120), K('arm_front', 0.6, angle=60),
        K('arm_back', 0, angle=-60), K('arm_back', 0.3, angle=-120), K('arm_back', 0.6, angle=-60),
        K('leg_front', 0, angle=-30), K('leg_front', 0.3, angle=20), K('leg_front', 0.6, angle=-30)])


def gorilla():
    f = Figure('gorilla', (0.9, 0.95), FUR, (-60, -165, 120, 175), looks=[('hurt', (0.25, 0))])
    gorilla_parts(f, FUR, FACE, False)
    gorilla_clips(f, False)
    return f


def gorilla_big():
    f = Figure('gorilla_big', (1.0, 1.05), FUR_BIG, (-60, -175, 120, 185), looks=[('hurt', (0.25, 0))])
    gorilla_parts(f, FUR_BIG, '#b0a494', True)
    gorilla_clips(f, True)
    return f


def dyson():
    P = dict(skin='#8e9c7c', shirt='#6a3a5a', trousers='#3a4050', boot='#2e2620', helmet='#7a6a3a', armour='#8a7a5a',
             patch='#c8a060', belt='#3a2a20')
    # twice a walker: drawn from the same parts at double size
    f = Figure('dyson', (1.6, 1.6), P['skin'], (-75, -200, 150, 210), looks=[('hurt', (0.25, 0))], pixel_scale=1.5)
    W = walkers.walker_parts(f, P, heavy=True)
    f.part('arm_back', 'body', (10, -68), 3, P['shirt'], W['arm'](10, (-24, -50), dark(P['shirt'], 0.15), True), looks=['hurt'])
    f.part('leg_back', '', (6, -38), 2, P['trousers'], W['leg'](6, dark(P['trousers'], 0.15)), looks=['hurt'])
    f.part('body', '', (0, -38), 0, P['shirt'], W['body'], looks=['hurt'])
    f.part('leg_front', '', (-6, -38), -1, P['trousers'], W['leg'](-6, P['trousers']), looks=['hurt'])

    def head(doc, look):
        g = W['head'](doc, look)
        # a dented crown on the helmet: the boss of the lot
        poly(g, [(-20, -104), (-20, -118), (-12, -110), (-4, -122), (4, -110), (12, -118), (12, -104)],
             doc.grad('#e0b030', cx=0.35, cy=0.25), dark('#e0b030'), 3)
        for x in (-12, -4, 4):
            circle(g, x, -107, 2, '#c03030', dark('#c03030'), 1)
        return g
    f.part('head', 'body', (0, -72), -2, P['skin'], head, looks=['hurt'])
    f.part('arm_front', 'body', (-8, -68), -4, P['shirt'], W['arm'](-8, (-34, -50), P['shirt'], False), looks=['hurt'])
    walkers.walker_clips(f, True)
    # no parachute: the walker's descent clips are not Dyson's
    f.clips = [c for c in f.clips if c[0] not in ('land_loop', 'land_end')]
    # a slow, heavy walk: the body leans with every step
    f.clips = [c if c[0] != 'mov' else (c[0], c[1], c[2], c[3] + [K('body', 0.25, angle=-9), K('body', 0.75, angle=-9)]) for c in f.clips]
    # the rest after a jump: a deep breath, shoulders rising and falling
    f.clip('idle', 0.8, True, [
        K('body', 0, scale=(1, 1)), K('body', 0.4, scale=(1.04, 1.04)), K('body', 0.8, scale=(1, 1)),
        K('head', 0, angle=0), K('head', 0.4, angle=-6), K('head', 0.8, angle=0),
        K('arm_front', 0, angle=0), K('arm_front', 0.4, angle=8), K('arm_front', 0.8, angle=0),
        K('arm_back', 0, angle=0), K('arm_back', 0.4, angle=-8), K('arm_back', 0.8, angle=0)])
    # the special: it beats its chest and stamps, making the ground shake
    f.clip('spc', 1.2, False, [
        K('arm_front', 0, angle=0), K('arm_front', 0.2, angle=150), K('arm_front', 0.4, angle=110), K('arm_front', 0.6, angle=150), K('arm_front', 1.2, angle=0),
        K('arm_back', 0, angle=0), K('arm_back', 0.3, angle=140), K('arm_back', 0.5, angle=100), K('arm_back', 0.7, angle=140), K('arm_back', 1.2, angle=0),
        K('leg_front', 0, angle=0), K('leg_front', 0.8, angle=-40), K('leg_front', 0.9, angle=5), K('leg_front', 1.2, angle=0),
        K('body', 0, angle=0, scale=(1, 1)), K('body', 0.3, angle=10, scale=(1.06, 0.98)), K('body', 0.8, angle=-8, scale=(0.96, 1.06)),
        K('body', 0.9, angle=0, scale=(1.12, 0.88)), K('body', 1.2, angle=0, scale=(1, 1)),
        K('head', 0, angle=0), K('head', 0.3, angle=-16), K('head', 0.6, angle=-16), K('head', 1.2, angle=0)])
    # the attack on the bag: both fists up, then pounding
    f.clip('at', 0.6, False, [
        K('arm_front', 0, angle=0), K('arm_front', 0.6, angle=-150), K('arm_back', 0, angle=0), K('arm_back', 0.6, angle=-140),
        K('body', 0, angle=0), K('body', 0.6, angle=-14, scale=(1.05, 0.95)), K('head', 0.6, angle=-10)])
    f.clip('at_loop', 0.9, True, [
        K('arm_front', 0, angle=-150), K('arm_front', 0.25, angle=40), K('arm_front', 0.35, angle=30), K('arm_front', 0.9, angle=-150),
        K('arm_back', 0, angle=-140), K('arm_back', 0.28, angle=50), K('arm_back', 0.9, angle=-140),
        K('body', 0, angle=-14, scale=(1.05, 0.95)), K('body', 0.25, angle=16, scale=(0.95, 1.05)), K('body', 0.4, angle=10, scale=(1.08, 0.92)), K('body', 0.9, angle=-14, scale=(1.05, 0.95)),
        K('head', 0, angle=-10), K('head', 0.25, angle=14), K('head', 0.9, angle=-10)])
    return f


def liana():
    """A long green vine hanging down: its bottom is where the gorilla's hands hold it."""
    doc = Doc((0, 0, 40, 820))
    g = Group()
    c = '#4e8a3a'
    path(g, 'M20 0 Q30 100 18 200 Q8 300 22 400 Q32 500 18 600 Q8 700 20 820', 'none', dark(c), 11)
    path(g, 'M20 0 Q30 100 18 200 Q8 300 22 400 Q32 500 18 600 Q8 700 20 820', 'none', c, 7)
    for k, y in enumerate(range(60, 800, 90)):
        s = 1 if k % 2 == 0 else -1
        path(g, 'M20 %s Q%s %s %s %s Q%s %s 20 %s' % (fmt(y), fmt(20 + 16 * s), fmt(y - 12), fmt(20 + 18 * s), fmt(y + 4),
                                                   fmt(20 + 8 * s), fmt(y + 8), fmt(y + 4)), light(c, 0.15), dark(c), 2)
    doc.body = [g.svg()]
    return doc


def rope():
    """The big gorilla's rope: twisted hemp, a knot at the bottom for its grip."""
    doc = Doc((0, 0, 30, 820))
    g = Group()
    c = '#b08a50'
    rect(g, 9, 0, 12, 800, 4, doc.lgrad([(0, light(c, 0.2)), (1, dark(c, 0.2))], x2=1, y2=0), dark(c), 3)
    for y in range(10, 790, 22):
        line(g, 10, y, 20, y + 14, dark(c, 0.35), 2)
    ellipse(g, 15, 800, 12, 14, doc.grad(c, cx=0.35, cy=0.3), dark(c), 3)
    doc.body = [g.svg()]
    return doc


def figures():
    return [gorilla(), gorilla_big(), dyson()]


def write_pictures(art):
    pictures.write(art, 'liana', liana())
    pictures.write(art, 'gorilla_rope', rope())
