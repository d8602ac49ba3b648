# The special walkers: the gravediggers with their gravestone plate, the shuffler, the kamikaze
# with its bomb and wick, the pyrotechnist with its rocket and fuse; the plate and the rocket as
# figures of their own, and the wick's spark, the plate's shards and the rocket's trail.
import math
from figkit import *
import pictures
import walkers

STONE = '#9a9a94'

def plate_slab(g, doc, cx, cy, w, h, look):
    """A rounded gravestone with a cross; the hurt look is cracked and chipped."""
    d = 'M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Z' % (
        fmt(cx - w / 2), fmt(cy + h / 2), fmt(cx - w / 2), fmt(cy - h / 2 + w / 2),
        fmt(cx - w / 2), fmt(cy - h / 2), fmt(cx), fmt(cy - h / 2),
        fmt(cx + w / 2), fmt(cy - h / 2), fmt(cx + w / 2), fmt(cy - h / 2 + w / 2), fmt(cx + w / 2), fmt(cy + h / 2))
    path(g, d, doc.grad(STONE, cx=0.3, cy=0.25), dark(STONE), 4)
    rect(g, cx - w / 2 - 3, cy + h / 2 - 5, w + 6, 7, 2, dark(STONE, 0.2), dark(STONE), 3)
    line(g, cx, cy - h / 2 + 8, cx, cy - h / 2 + 30, dark(STONE, 0.45), 4)
    line(g, cx - 8, cy - h / 2 + 15, cx + 8, cy - h / 2 + 15, dark(STONE, 0.45), 4)
    for k in range(3):
        line(g, cx - w / 2 + 8, cy + 2 + k * 7, cx + w / 2 - 8, cy + 2 + k * 7, dark(STONE, 0.3), 1.6)
    shine(g, cx - w / 4, cy - h / 4, 3, 8, -10, 0.35)
    if look == 'hurt':
        path(g, 'M%s %s L%s %s L%s %s L%s %s' % (fmt(cx - 4), fmt(cy - h / 2 + 2), fmt(cx + 3), fmt(cy - 6),
                                                 fmt(cx - 5), fmt(cy + 4), fmt(cx + 6), fmt(cy + h / 2 - 4)), 'none', '#4a4a46', 2.5)
        poly(g, [(cx + w / 2 - 10, cy - h / 2 + 6), (cx + w / 2 + 1, cy - h / 2 + 10), (cx + w / 2 + 1, cy - h / 2 + 20)], '#efe8d8', dark(STONE), 1.5)

def plate_part(doc, look):
    g = Group()
    plate_slab(g, doc, 0, -34, 44, 66, look)
    return g

def carrier(name, P, senior):
    f = Figure(name, (0.66, 0.82), P['skin'], (-70, -200, 140, 210), looks=[('hurt', (0.25, 0))])
    W = walkers.walker_parts(f, P)
    f.part('parachute', 'body', (0, -72), 6, '#e8dcc0', walkers.parachute, optional=True)
    # the plate rides on the back, behind the body; shown only while it is carried
    def carried(doc, look):
        g = Group()
        plate_slab(g, doc, 16, -74, 40, 58, look)
        return g
    f.part('plate', 'body', (16, -74), 5, STONE, carried, looks=['hurt'], optional=True)
    f.part('arm_back', 'body', (8, -68), 3, P['shirt'], W['arm'](8, (-22, -60), dark(P['shirt'], 0.15), True), looks=['hurt'])
    f.part('leg_back', '', (4, -38), 2, P['trousers'], W['leg'](4, dark(P['trousers'], 0.15)), looks=['hurt'])
    f.part('body', '', (0, -38), 0, P['shirt'], W['body'], looks=['hurt'])
    f.part('leg_front', '', (-4, -38), -1, P['trousers'], W['leg'](-4, P['trousers']), looks=['hurt'])
    def head(doc, look):
        g = W['head'](doc, look)
        c = P['hat']
        if senior:
            # a tall black hat with a band
            rect(g, -20, -126, 30, 34, 3, doc.grad(c, kind='linear'), dark(c), 4)
            rect(g, -28, -96, 46, 7, 3, c, dark(c), 3.5)
            rect(g, -20, -104, 30, 6, 1, '#7a2a2a', dark('#7a2a2a'), 2)
        else:
            # a flat cap
            path(g, 'M-24 -94 Q-22 -112 -2 -112 Q16 -110 16 -96 Z', doc.grad(c, cx=0.35, cy=0.25), dark(c), 4)
            path(g, 'M-30 -94 L-4 -97 L-2 -92 L-30 -90 Z', dark(c, 0.2), dark(c), 3)
        return g
    f.part('head', 'body', (0, -72), -2, P['skin'], head, looks=['hurt'])
    def shovel(doc, look):
        g = Group()
        line(g, -34, -40, -34, -104, '#8a6a3c', 7)
        line(g, -34, -40, -34, -104, light('#8a6a3c', 0.3), 2)
        path(g, 'M-44 -104 L-24 -104 L-26 -124 Q-34 -132 -42 -124 Z', doc.grad('#9aa0a6', cx=0.3, cy=0.3), dark('#9aa0a6'), 3.5)
        return g
    f.part('weapon', 'arm_front', (-32, -58), -3, '#8a6a3c', shovel)
    f.part('arm_front', 'body', (-6, -68), -4, P['shirt'], W['arm'](-6, (-30, -58), P['shirt'], False), looks=['hurt'])
    walkers.walker_clips(f, False)
    smash(f)
    # the carrying versions: the same clips with the plate shown and both arms up holding it
    plain = list(f.clips)
    for cname, length, loop, keys in plain:
        two = {'mov': 'mov2', 'jump_start': 'jump_start2', 'jump': 'jump2', 'jump_end': 'jump_end2',
               'at': 'at2', 'at_loop': 'at_loop2', 'death': 'death2', 'death_loop': 'death_loop2'}.get(cname)
        if not two:
            continue
        held = [k for k in keys if k[0] not in ('arm_back',)]
        held += [K('plate', 0, visible=True), K('arm_back', 0, angle=150), K('arm_back', length, angle=150)]
        f.clip(two, length, loop, held)
    # the throw: the plate swung up over the head and let go
    f.clip('spc_start', 0.6, False, [
        K('plate', 0, visible=True, angle=0, offset=(0, 0)), K('plate', 0.3, visible=True, angle=-40, offset=(-0.1, 0.25)),
        K('plate', 0.58, visible=True, angle=-80, offset=(-0.3, 0.45)), K('plate', 0.6, visible=False),
        K('arm_back', 0, angle=150), K('arm_back', 0.3, angle=190), K('arm_back', 0.6, angle=60),
        K('arm_front', 0, angle=0), K('arm_front', 0.3, angle=150), K('arm_front', 0.6, angle=70),
        K('body', 0, angle=0, scale=(1, 1)), K('body', 0.3, angle=-14, scale=(1.05, 0.95)), K('body', 0.6, angle=12, scale=(0.96, 1.05)),
        K('head', 0.3, angle=-10), K('head', 0.6, angle=8)])
    f.clip('spc_end', 0.4, False, [
        K('arm_back', 0, angle=60), K('arm_back', 0.4, angle=0), K('arm_front', 0, angle=70), K('arm_front', 0.4, angle=0),
        K('body', 0, angle=12, scale=(0.96, 1.05)), K('body', 0.4, angle=0, scale=(1, 1)), K('head', 0.4, angle=0)])
    return f

def smash(f):
    """The bag attack: raise the weapon, then each loop a smash with a small overshoot."""
    f.clip('at', 0.45, False, [
        K('arm_front', 0, angle=0), K('arm_front', 0.45, angle=-120),
        K('body', 0, angle=0), K('body', 0.45, angle=-12, scale=(1.05, 0.95)), K('head', 0.45, angle=-8)])
    f.clip('at_loop', 0.7, True, [
        K('arm_front', 0, angle=-120), K('arm_front', 0.18, angle=45), K('arm_front', 0.26, angle=35), K('arm_front', 0.7, angle=-120),
        K('body', 0, angle=-12, scale=(1.05, 0.95)), K('body', 0.18, angle=14, scale=(0.95, 1.04)), K('body', 0.3, angle=8, scale=(1.06, 0.94)), K('body', 0.7, angle=-12, scale=(1.05, 0.95)),
        K('head', 0, angle=-8), K('head', 0.2, angle=12), K('head', 0.7, angle=-8)])

def gravedigger():
    P = dict(skin='#94a88a', shirt='#5b5060', trousers='#3f3a44', boot='#3a2e26', helmet='#4a4450', hat='#4a4450', patch='#8c7a5c', belt='#33282a')
    return carrier('gravedigger', P, False)

def senior_gravedigger():
    P = dict(skin='#a0a898', shirt='#2f2f3a', trousers='#26262e', boot='#1f1a18', helmet='#2a2a30', hat='#1e1e24', patch='#6a5a4a', belt='#1a1416')
    return carrier('senior_gravedigger', P, True)

def shuffler():
    P = dict(skin='#9aa070', shirt='#8a4a3a', trousers='#4a4a5a', boot='#3a2a20', helmet='#6a4030', armour='#7a5a48', patch='#c0a060', belt='#402a20')
    f = Figure('shuffler', (0.72, 0.86), P['skin'], (-70, -195, 140, 205), looks=[('hurt', (0.25, 0))])
    W = walkers.walker_parts(f, P, heavy=True)
    f.part('parachute', 'body', (0, -72), 6, '#e8dcc0', walkers.parachute, optional=True)
    f.part('arm_back', 'body', (10, -68), 3, P['shirt'], W['arm'](10, (-24, -50), dark(P['shirt'], 0.15), True), looks=['hurt'])
    f.part('leg_back', '', (6, -38), 2, P['trousers'], W['leg'](6, dark(P['trousers'], 0.15)), looks=['hurt'])
    f.part('body', '', (0, -38), 0, P['shirt'], W['body'], looks=['hurt'])
    f.part('leg_front', '', (-6, -38), -1, P['trousers'], W['leg'](-6, P['trousers']), looks=['hurt'])
    f.part('head', 'body', (0, -72), -2, P['skin'], W['head'], looks=['hurt'])
    f.part('arm_front', 'body', (-8, -68), -4, P['shirt'], W['arm'](-8, (-34, -50), P['shirt'], False), looks=['hurt'])
    walkers.walker_clips(f, True)
    smash(f)
    # the rush: short quick steps, bent forward, arms swinging wide
    f.clip('mov2', 0.5, True, [
        K('leg_front', 0, angle=-35), K('leg_front', 0.25, angle=35), K('leg_front', 0.5, angle=-35),
        K('leg_back', 0, angle=35), K('leg_back', 0.25, angle=-35), K('leg_back', 0.5, angle=35),
        K('body', 0, angle=-16, offset=(0, 0)), K('body', 0.125, angle=-20, offset=(0, 0.04)), K('body', 0.25, angle=-16, offset=(0, 0)),
        K('body', 0.375, angle=-20, offset=(0, 0.04)), K('body', 0.5, angle=-16, offset=(0, 0)),
        K('arm_front', 0, angle=40), K('arm_front', 0.25, angle=-40), K('arm_front', 0.5, angle=40),
        K('arm_back', 0, angle=-40), K('arm_back', 0.25, angle=40), K('arm_back', 0.5, angle=-40), K('head', 0, angle=10)])
    # the fit before the rush: a shake with arms thrown up
    f.clip('spc_start', 0.7, False, [
        K('body', 0, angle=0, scale=(1, 1)), K('body', 0.1, angle=-8, scale=(1.08, 0.92)), K('body', 0.2, angle=8, scale=(0.94, 1.08)),
        K('body', 0.3, angle=-8, scale=(1.08, 0.92)), K('body', 0.45, angle=6, scale=(0.96, 1.06)), K('body', 0.7, angle=-16, scale=(1, 1)),
        K('arm_front', 0, angle=0), K('arm_front', 0.2, angle=160), K('arm_front', 0.45, angle=140), K('arm_front', 0.7, angle=40),
        K('arm_back', 0, angle=0), K('arm_back', 0.2, angle=170), K('arm_back', 0.45, angle=150), K('arm_back', 0.7, angle=-40),
        K('head', 0, angle=0), K('head', 0.15, angle=-18), K('head', 0.3, angle=18), K('head', 0.5, angle=-10), K('head', 0.7, angle=10)])
    return f

def bomb_part(doc, look):
    g = Group()
    c = '#2e2e36'
    circle(g, 18, -70, 17, doc.grad(c, cx=0.3, cy=0.3, hi=0.5), '#101014', 4)
    rect(g, 12, -92, 12, 7, 2, '#6a6a72', '#2a2a30', 2.5)
    path(g, 'M18 -92 Q22 -104 30 -106', 'none', '#c8a878', 3)
    shine(g, 11, -77, 4, 6, -30, 0.45)
    if look == 'hurt':
        path(g, 'M8 -62 L16 -68 L12 -74', 'none', '#6a6a72', 2)
    return g

def kamikaze():
    P = dict(skin='#a4b07e', shirt='#b08a3a', trousers='#5a4a3a', boot='#3a2a20', helmet='#8a3a2a', patch='#d0b070', belt='#4a3020')
    f = Figure('kamikaze', (0.6, 0.78), P['skin'], (-60, -195, 120, 205), looks=[('hurt', (0.25, 0))])
    W = walkers.walker_parts(f, P)
    f.part('parachute', 'body', (0, -72), 6, '#e8dcc0', walkers.parachute, optional=True)
    f.part('bomb', 'body', (18, -70), 4, '#2e2e36', bomb_part, looks=['hurt'])
    # the wick's tip: its bone carries the spark
    f.part('wick', 'bomb', (30, -106), 3.5, '#c8a878')
    f.part('arm_back', 'body', (8, -68), 3, P['shirt'], W['arm'](8, (18, -84), dark(P['shirt'], 0.15), True), looks=['hurt'])
    f.part('leg_back', '', (4, -38), 2, P['trousers'], W['leg'](4, dark(P['trousers'], 0.15)), looks=['hurt'])
    f.part('body', '', (0, -38), 0, P['shirt'], W['body'], looks=['hurt'])
    f.part('leg_front', '', (-4, -38), -1, P['trousers'], W['leg'](-4, P['trousers']), looks=['hurt'])
    def head(doc, look):
        g = W['head'](doc, look)
        # a headband with a red sun
        rect(g, -22, -97, 38, 7, 3, '#f0ece0', '#b8b0a0', 2.5)
        circle(g, -4, -93.5, 3, '#d03020')
        path(g, 'M16 -94 Q26 -96 30 -88 M16 -92 Q24 -90 26 -82', 'none', '#f0ece0', 3)
        return g
    f.part('head', 'body', (0, -72), -2, P['skin'], head, looks=['hurt'])
    f.part('arm_front', 'body', (-6, -68), -3, P['shirt'], W['arm'](-6, (-28, -56), P['shirt'], False), looks=['hurt'])
    walkers.walker_clips(f, False)
    # the run is quick: short steps, leaning in
    for i, (name, length, loop, keys) in enumerate(f.clips):
        if name == 'mov':
            f.clips[i] = (name, length, loop, keys + [K('body', 0, angle=-10), K('body', length, angle=-10)])
    # at the bag: it hugs its bomb and squeezes itself before the bang (no attack loop)
    f.clip('at', 0.6, False, [
        K('body', 0, scale=(1, 1), angle=0), K('body', 0.3, scale=(1.1, 0.88), angle=8), K('body', 0.55, scale=(1.22, 0.8), angle=12), K('body', 0.6, scale=(1.3, 0.75)),
        K('bomb', 0, scale=(1, 1)), K('bomb', 0.55, scale=(1.3, 1.3)), K('bomb', 0.6, scale=(1.4, 1.4)),
        K('arm_front', 0, angle=0), K('arm_front', 0.3, angle=-90), K('head', 0.3, angle=-16), K('head', 0.6, angle=10)])
    return f

def rocket_body(g, doc, cx, base, look):
    c = '#d83a2a'
    path(g, 'M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Z' % (
        fmt(cx - 9), fmt(base - 8), fmt(cx - 9), fmt(base - 58), fmt(cx - 9), fmt(base - 74), fmt(cx), fmt(base - 82),
        fmt(cx + 9), fmt(base - 74), fmt(cx + 9), fmt(base - 58), fmt(cx + 9), fmt(base - 8)), doc.grad(c, cx=0.3, cy=0.3), dark(c), 3.5)
    for k, y in enumerate((base - 26, base - 42)):
        rect(g, cx - 9, y, 18, 6, 1, '#f2d23a' if k == 0 else '#f0f0e8', dark('#f2d23a'), 1.5)
    poly(g, [(cx - 9, base - 24), (cx - 20, base), (cx - 9, base - 8)], '#3a6ad0', dark('#3a6ad0'), 3)
    poly(g, [(cx + 9, base - 24), (cx + 20, base), (cx + 9, base - 8)], '#3a6ad0', dark('#3a6ad0'), 3)
    line(g, cx, base - 8, cx, base + 6, '#c8a878', 3)
    shine(g, cx - 4, base - 56, 2.5, 9, -5, 0.5)
    if look == 'hurt':
        path(g, 'M%s %s L%s %s L%s %s' % (fmt(cx - 5), fmt(base - 66), fmt(cx + 3), fmt(base - 54), fmt(cx - 2), fmt(base - 46)), 'none', '#5a1a10', 2)

def pyrotechnist():
    P = dict(skin='#9cae88', shirt='#3a5a8a', trousers='#3a3a4a', boot='#2e2620', helmet='#d0a030', patch='#e0c060', belt='#2a2a30')
    f = Figure('pyrotechnist', (0.66, 0.84), P['skin'], (-70, -205, 140, 215), looks=[('hurt', (0.25, 0))])
    W = walkers.walker_parts(f, P)
    f.part('parachute', 'body', (0, -72), 6, '#e8dcc0', walkers.parachute, optional=True)
    def carried(doc, look):
        g = Group()
        rocket_body(g, doc, 20, -40, look)
        return g
    f.part('rocket', 'body', (20, -70), 4, '#d83a2a', carried, looks=['hurt'])
    f.part('fuse', 'rocket', (20, -34), 3.5, '#c8a878')
    f.part('arm_back', 'body', (8, -68), 3, P['shirt'], W['arm'](8, (20, -60), dark(P['shirt'], 0.15), True), looks=['hurt'])
    f.part('leg_back', '', (4, -38), 2, P['trousers'], W['leg'](4, dark(P['trousers'], 0.15)), looks=['hurt'])
    f.part('body', '', (0, -38), 0, P['shirt'], W['body'], looks=['hurt'])
    f.part('leg_front', '', (-4, -38), -1, P['trousers'], W['leg'](-4, P['trousers']), looks=['hurt'])
    def head(doc, look):
        g = W['head'](doc, look)
        # goggles pushed up on the helmet
        for x in (-14, -2):
            circle(g, x, -100, 5.5, '#bfe0f0', '#3a3a44', 3)
        line(g, -20, -100, 8, -100, '#3a3a44', 2)
        return g
    f.part('head', 'body', (0, -72), -2, P['skin'], head, looks=['hurt'])
    f.part('arm_front', 'body', (-6, -68), -3, P['shirt'], W['arm'](-6, (-30, -58), P['shirt'], False), looks=['hurt'])
    walkers.walker_clips(f, False)
    smash(f)
    # planting: the rocket swung down behind it onto the floor
    f.clip('spc_start', 0.6, False, [
        K('rocket', 0, angle=0, offset=(0, 0)), K('rocket', 0.3, angle=30, offset=(0.08, -0.15)), K('rocket', 0.6, angle=0, offset=(0.12, -0.3)),
        K('arm_back', 0, angle=0), K('arm_back', 0.3, angle=-60), K('arm_back', 0.6, angle=-20),
        K('body', 0, angle=0), K('body', 0.3, angle=16, scale=(1.04, 0.95)), K('body', 0.6, angle=4, scale=(1, 1)), K('head', 0.3, angle=12)])
    f.clip('spc_end', 0.4, False, [
        K('body', 0, angle=4), K('body', 0.2, angle=-6), K('body', 0.4, angle=0),
        K('arm_back', 0, angle=-20), K('arm_back', 0.4, angle=0), K('head', 0, angle=12), K('head', 0.4, angle=0)])
    # the fireworks death: the rocket goes off and carries it up, spinning
    f.clip('death2', 1.0, False, [
        K('body', 0, offset=(0, 0), angle=0, scale=(1, 1)), K('body', 0.15, offset=(0, -0.05), scale=(1.15, 0.85)),
        K('body', 0.5, offset=(0, 0.6), angle=-40, scale=(0.9, 1.1)), K('body', 1.0, offset=(0.1, 1.8), angle=-200, scale=(0.7, 0.7)),
        K('arm_front', 0, angle=0), K('arm_front', 0.3, angle=160), K('arm_back', 0, angle=0), K('arm_back', 0.3, angle=170),
        K('leg_front', 0.3, angle=-30), K('leg_back', 0.3, angle=30), K('head', 0.3, angle=20)])
    return f

def plate():
    f = Figure('plate', (0.5, 0.7), STONE, (-30, -75, 60, 80), looks=[('hurt', (0.25, 0))])
    f.part('slab', '', (0, -34), 0, STONE, plate_part, looks=['hurt'])
    return f

def rocket():
    f = Figure('rocket', (0.36, 0.9), '#d83a2a', (-25, -90, 50, 100), looks=[('hurt', (0.25, 0))])
    def body(doc, look):
        g = Group()
        rocket_body(g, doc, 0, -6, look)
        return g
    f.part('body', '', (0, -40), 0, '#d83a2a', body, looks=['hurt'])
    return f

def wick_spark():
    doc = Doc((0, 0, 100, 100))
    g = Group()
    poly(g, star(50, 50, 46, 12, 10, 0.1), doc.rgrad([(0, '#ffffff', 1), (0.35, '#fff0a0', 1), (1, '#ff7a10', 0.85)]), '#e05a10', 2)
    poly(g, star(50, 50, 18, 8, 6), '#ffffff', None)
    doc.body = [g.svg()]
    return doc

def plate_shards():
    doc = Doc((0, 0, 100, 100))
    g = Group()
    for i, (x, y, a) in enumerate(((26, 30, 10), (70, 28, -30), (20, 70, 50), (72, 72, -60), (50, 50, 0))):
        pts = rot([(x - 10, y - 6), (x + 8, y - 9), (x + 11, y + 5), (x - 4, y + 10)], a, x, y)
        poly(g, pts, doc.grad(STONE, cx=0.3, cy=0.3), dark(STONE), 3)
    for x, y in ((40, 18), (84, 50), (12, 48), (56, 86)):
        circle(g, x, y, 3, light(STONE, 0.2), dark(STONE), 1.5)
    doc.body = [g.svg()]
    return doc

def rocket_trail():
    doc = Doc((0, 0, 100, 100))
    g = Group()
    circle(g, 50, 50, 44, doc.rgrad([(0, '#fff6c0', 1), (0.4, '#ffb040', 0.9), (1, '#d05020', 0)]), None, 0)
    for a in range(0, 360, 60):
        x = 50 + 30 * math.cos(math.radians(a)); y = 50 + 30 * math.sin(math.radians(a))
        circle(g, x, y, 4, '#fff0a0', None, 0, ' fill-opacity="0.8"')
    doc.body = [g.svg()]
    return doc

def figures():
    return [gravedigger(), senior_gravedigger(), shuffler(), kamikaze(), pyrotechnist(), plate(), rocket()]

def write_pictures(art):
    pictures.write(art, 'wick_spark', wick_spark())
    pictures.write(art, 'plate_shards', plate_shards())
    pictures.write(art, 'rocket_trail', rocket_trail())
