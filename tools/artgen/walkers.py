from figkit import *

def zombie_eye(g, cx, cy, r, skin, look_hurt=False, cross=False):
    ol = dark(skin)
    if cross:
        line(g, cx - r * 0.7, cy - r * 0.7, cx + r * 0.7, cy + r * 0.7, ol, 3)
        line(g, cx - r * 0.7, cy + r * 0.7, cx + r * 0.7, cy - r * 0.7, ol, 3)
        return
    ellipse(g, cx, cy, r, r * 1.05, '#f4f1d8', ol, 2.5)
    circle(g, cx - r * 0.3, cy + r * 0.25, r * 0.42, '#3a2a3a')
    circle(g, cx - r * 0.45, cy + r * 0.05, r * 0.14, '#ffffff')
    # the droopy lid covers the upper half
    path(g, 'M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (
        fmt(cx - r * 1.1), fmt(cy), fmt(cx), fmt(cy - r * 0.1 + r * 0.25), fmt(cx + r * 1.1), fmt(cy - r * 0.15),
        fmt(cx + r * 1.1), fmt(cy - r * 1.15), fmt(cx), fmt(cy - r * 1.5), fmt(cx - r * 1.1), fmt(cy - r * 1.1)),
         skin, ol, 2.5)

def walker_parts(f, P, heavy=False):
    skin, ol_skin = P['skin'], dark(P['skin'])
    sw = 4
    hx0 = 0  # hip x
    def leg(dx, col):
        def draw(doc, look):
            g = Group()
            limb(g, dx, -38, dx - 2, -8, 13 if not heavy else 16, col, dark(col), 3.5)
            # a patch on the knee
            if look == 'hurt' or dx > 0:
                rect(g, dx - 5, -26, 9, 8, 1.5, P['patch'], dark(P['patch']), 2)
                line(g, dx - 4, -22, dx + 3, -22, dark(P['patch']), 1.2, ' stroke-dasharray="2 1.5"')
            blob(g, [(dx - 14, -2), (dx - 12, -10), (dx + 5, -11), (dx + 7, -3), (dx + 3, 1), (dx - 12, 1)],
                 doc.grad(P['boot']), dark(P['boot']), 3.5)
            return g
        return draw
    def body(doc, look):
        g = Group()
        w = 19 if not heavy else 25
        top, bot = -74, -34
        d = smooth([(-w + 2, top + 4), (0, top - 2), (w - 2, top + 4), (w + 1, -52), (w - 1, bot), (-w + 1, bot), (-w - 1, -52)])
        path(g, d, doc.grad(P['shirt'], cx=0.3, cy=0.25), dark(P['shirt']), sw)
        # torn hem
        poly(g, [(-w + 1, bot - 2), (-w + 5, bot + 5), (-w + 10, bot - 1), (-2, bot + 6), (5, bot - 1), (10, bot + 5), (w - 1, bot - 2)],
             P['shirt'], dark(P['shirt']), 3)
        rect(g, -w + 1, -44, 2 * w - 2, 6, 2, P['belt'], dark(P['belt']), 2.5)
        rect(g, -4, -45, 7, 8, 1.5, '#c9b27a', dark('#c9b27a'), 2)
        if heavy:
            # armour plates with rivets
            rect(g, -w + 4, -70, 2 * w - 8, 22, 5, doc.grad(P['armour']), dark(P['armour']), 3.5)
            for x in (-w + 8, w - 8):
                for y in (-66, -53):
                    circle(g, x, y, 1.6, light(P['armour'], 0.5))
            line(g, 0, -70, 0, -48, dark(P['armour']), 2)
        else:
            rect(g, 4, -66, 11, 10, 2, P['patch'], dark(P['patch']), 2.2)
            line(g, 5, -61, 14, -61, dark(P['patch']), 1.2, ' stroke-dasharray="2 1.5"')
            path(g, 'M-12 -68 L-8 -62 M-10 -70 L-6 -64', 'none', dark(P['shirt']), 1.6)
        if look == 'hurt':
            blob(g, [(-8, -58), (-3, -62), (1, -56), (-2, -50), (-9, -52)], dark(P['shirt'], 0.75), dark(P['shirt'], 0.8), 1.5)
            path(g, 'M-w -56 L-3 -49'.replace('-w', str(-w + 2)), 'none', dark(P['shirt'], 0.7), 2)
            rect(g, -w + 2, -60, 2 * w - 4, 5, 1.5, '#eee6d0', '#b8ad92', 1.5, ' transform="rotate(-12 0 -58)"')
        return g
    def head(doc, look):
        g = Group()
        cx, cy = -3, -84 if not heavy else -86
        rx, ry = (16, 15) if not heavy else (18, 15)
        # neck
        limb(g, 0, -70, -1, -76, 9, skin, ol_skin, 3)
        blob(g, [(cx - rx, cy + 2), (cx - rx + 3, cy - ry + 2), (cx + 4, cy - ry - 1), (cx + rx, cy - 4), (cx + rx - 1, cy + ry - 4),
                 (cx + 2, cy + ry), (cx - rx + 4, cy + ry - 2)], doc.grad(skin, cx=0.3, cy=0.3), ol_skin, sw)
        # ear, stitches
        ellipse(g, cx + rx - 2, cy + 1, 4, 5, skin, ol_skin, 2.5)
        path(g, 'M%s %s L%s %s' % (fmt(cx + 6), fmt(cy - 10), fmt(cx + 11), fmt(cy - 2)), 'none', ol_skin, 1.8)
        for i in range(3):
            line(g, cx + 6.5 + i * 1.8 - 2, cy - 7.5 + i * 2.8, cx + 6.5 + i * 1.8 + 2, cy - 9 + i * 2.8, ol_skin, 1.3)
        # eyes: big, droopy, looking ahead (left)
        zombie_eye(g, cx - 9, cy - 1, 5.5, skin)
        zombie_eye(g, cx + 2, cy - 1.5, 5.2, skin, cross=(look == 'hurt'))
        # brows
        path(g, 'M%s %s Q%s %s %s %s' % (fmt(cx - 15), fmt(cy - 6), fmt(cx - 9), fmt(cy - 10), fmt(cx - 4), fmt(cy - 7)), 'none', ol_skin, 2.2)
        # mouth with a tooth
        path(g, 'M%s %s Q%s %s %s %s' % (fmt(cx - 13), fmt(cy + 8), fmt(cx - 6), fmt(cy + 12), fmt(cx + 1), fmt(cy + 7)), '#5a2e3a', ol_skin, 2.2)
        rect(g, cx - 8, cy + 8, 3.5, 3.5, 0.8, '#f4f1d8', ol_skin, 1)
        if heavy:
            # steel helmet with a crest
            path(g, 'M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (fmt(cx - rx - 4), fmt(cy - 4), fmt(cx - rx), fmt(cy - ry - 14), fmt(cx + 2), fmt(cy - ry - 12),
                                                       fmt(cx + rx + 2), fmt(cy - ry - 10), fmt(cx + rx + 4), fmt(cy - 3)),
                 doc.grad(P['helmet'], cx=0.35, cy=0.2), dark(P['helmet']), sw)
            rect(g, cx - rx - 6, cy - 6, 2 * rx + 12, 5, 2.5, P['helmet'], dark(P['helmet']), 3)
            poly(g, [(cx - 2, cy - ry - 12), (cx + 1, cy - ry - 20), (cx + 4, cy - ry - 12)], light(P['helmet'], 0.2), dark(P['helmet']), 2.5)
            # bandaged jaw
            path(g, 'M%s %s L%s %s' % (fmt(cx - rx + 3), fmt(cy + 5), fmt(cx + rx - 2), fmt(cy + 9)), 'none', '#e9e0c8', 3.5)
        else:
            path(g, 'M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (fmt(cx - rx - 3), fmt(cy - 5), fmt(cx - rx + 1), fmt(cy - ry - 10), fmt(cx + 2), fmt(cy - ry - 9),
                                                       fmt(cx + rx + 1), fmt(cy - ry - 8), fmt(cx + rx + 2), fmt(cy - 4)),
                 doc.grad(P['helmet'], cx=0.35, cy=0.2), dark(P['helmet']), sw)
            rect(g, cx - rx - 5, cy - 7, 2 * rx + 9, 4.5, 2.2, P['helmet'], dark(P['helmet']), 3)
        if look == 'hurt':
            path(g, 'M%s %s L%s %s L%s %s L%s %s' % (fmt(cx - 2), fmt(cy - ry - 8), fmt(cx + 1), fmt(cy - ry - 2), fmt(cx - 3), fmt(cy - ry + 1), fmt(cx), fmt(cy - 8)),
                 'none', dark(P['helmet'], 0.75), 2)
            rect(g, cx - rx + 1, cy - 12, 2 * rx - 2, 5, 2, '#eee6d0', '#b8ad92', 1.5, ' transform="rotate(18 %s %s)"' % (fmt(cx), fmt(cy - 10)))
        return g
    def arm(shx, hand, col, back):
        def draw(doc, look):
            g = Group()
            ex, ey = hand
            mx, my = (shx + ex) / 2 + 1, (-68 + ey) / 2 + 3
            limb(g, shx, -68, mx, my, 10 if not heavy else 13, col, dark(col), 3.5)
            limb(g, mx, my, ex + 3, ey, 8 if not heavy else 10, skin, ol_skin, 3.2)
            blob(g, [(ex - 6, ey - 3), (ex - 3, ey - 6), (ex + 3, ey - 5), (ex + 4, ey + 3), (ex - 2, ey + 5), (ex - 7, ey + 3)], skin, ol_skin, 3)
            if look == 'hurt' and not back:
                path(g, 'M%s %s L%s %s' % (fmt(shx - 3), fmt(-66), fmt(mx + 2), fmt(my - 2)), 'none', dark(col, 0.7), 2)
            return g
        return draw
    return dict(leg=leg, body=body, head=head, arm=arm)

def parachute(doc, look):
    g = Group()
    c = '#e8dcc0'
    path(g, 'M-48 -128 Q-46 -178 0 -182 Q46 -178 48 -128 Q36 -136 24 -128 Q12 -136 0 -128 Q-12 -136 -24 -128 Q-36 -136 -48 -128 Z',
         doc.grad(c, cx=0.4, cy=0.2), dark(c), 4)
    path(g, 'M-24 -129 Q-20 -170 0 -181 M24 -129 Q20 -170 0 -181', 'none', dark(c, 0.35), 2)
    rect(g, 14, -160, 12, 10, 2, '#a08a5a', dark('#a08a5a'), 2)
    for x in (-46, -22, 22, 46):
        line(g, x, -129, x * 0.25, -72, dark(c, 0.4), 1.5)
    return g

def walker_clips(f, heavy):
    parts_arm = ('arm_front', 'arm_back')
    keys = []
    L = 1.0
    # mov: two steps per cell; the body bobs twice
    mov = [
        K('leg_front', 0, angle=-22), K('leg_front', 0.5, angle=22), K('leg_front', 1.0, angle=-22),
        K('leg_back', 0, angle=22), K('leg_back', 0.5, angle=-22), K('leg_back', 1.0, angle=22),
        K('body', 0, offset=(0, 0), angle=-4), K('body', 0.25, offset=(0, 0.03), angle=-6), K('body', 0.5, offset=(0, 0), angle=-4),
        K('body', 0.75, offset=(0, 0.03), angle=-6), K('body', 1.0, offset=(0, 0), angle=-4),
        K('head', 0, angle=-4), K('head', 0.25, angle=4), K('head', 0.5, angle=-4), K('head', 0.75, angle=4), K('head', 1.0, angle=-4),
        K('arm_front', 0, angle=6), K('arm_front', 0.5, angle=-6), K('arm_front', 1.0, angle=6),
        K('arm_back', 0, angle=-6), K('arm_back', 0.5, angle=6), K('arm_back', 1.0, angle=-6),
    ]
    f.clip('mov', 1.0, True, mov)
    # jump: crouch (anticipation), stretched flight, squash on landing with overshoot
    f.clip('jump_start', 0.2, False, [
        K('body', 0, scale=(1, 1)), K('body', 0.2, scale=(1.12, 0.82), offset=(0, -0.05)),
        K('leg_front', 0.2, angle=18), K('leg_back', 0.2, angle=-18),
        K('arm_front', 0.2, angle=-30), K('arm_back', 0.2, angle=-30), K('head', 0.2, angle=8)])
    f.clip('jump', 0.6, False, [
        K('body', 0, scale=(0.9, 1.12), offset=(0, 0.02)), K('body', 0.3, scale=(1, 1), angle=-8), K('body', 0.6, scale=(0.95, 1.05), angle=-4),
        K('leg_front', 0, angle=-30), K('leg_front', 0.6, angle=-10), K('leg_back', 0, angle=30), K('leg_back', 0.6, angle=10),
        K('arm_front', 0, angle=60), K('arm_front', 0.3, angle=80), K('arm_front', 0.6, angle=40),
        K('arm_back', 0, angle=50), K('arm_back', 0.3, angle=70), K('arm_back', 0.6, angle=30), K('head', 0, angle=-6), K('head', 0.6, angle=4)])
    f.clip('jump_end', 0.25, False, [
        K('body', 0, scale=(1.18, 0.78), offset=(0, -0.06)), K('body', 0.12, scale=(0.95, 1.06), offset=(0, 0.01)), K('body', 0.25, scale=(1, 1), offset=(0, 0)),
        K('leg_front', 0, angle=20), K('leg_front', 0.25, angle=0), K('leg_back', 0, angle=-20), K('leg_back', 0.25, angle=0),
        K('arm_front', 0, angle=-20), K('arm_front', 0.25, angle=0), K('arm_back', 0, angle=-20), K('arm_back', 0.25, angle=0),
        K('head', 0, angle=-8, offset=(0, -0.04)), K('head', 0.25, angle=0, offset=(0, 0))])
    # parachute descent: swinging under the canopy, legs dangling
    f.clip('land_loop', 0.5, True, [
        K('parachute', 0, visible=True, angle=-4), K('parachute', 0.25, visible=True, angle=4), K('parachute', 0.5, visible=True, angle=-4),
        K('body', 0, angle=3), K('body', 0.25, angle=-3), K('body', 0.5, angle=3),
        K('leg_front', 0, angle=-12), K('leg_front', 0.25, angle=8), K('leg_front', 0.5, angle=-12),
        K('leg_back', 0, angle=10), K('leg_back', 0.25, angle=-8), K('leg_back', 0.5, angle=10),
        K('arm_front', 0, angle=110), K('arm_back', 0, angle=100)])
    f.clip('land_end', 0.35, False, [
        K('parachute', 0, visible=True, scale=(1, 1), offset=(0, 0)), K('parachute', 0.2, visible=True, scale=(1.2, 0.3), offset=(0.1, -0.5)),
        K('parachute', 0.21, visible=False),
        K('body', 0, scale=(1.15, 0.8), offset=(0, -0.05)), K('body', 0.15, scale=(0.96, 1.05)), K('body', 0.35, scale=(1, 1), offset=(0, 0)),
        K('arm_front', 0, angle=60), K('arm_front', 0.35, angle=0), K('arm_back', 0, angle=50), K('arm_back', 0.35, angle=0)])
    # death: knocked backwards, then a tumbling fall
    f.clip('death', 0.5, False, [
        K('body', 0, angle=0), K('body', 0.15, angle=18, scale=(0.92, 1.08)), K('body', 0.5, angle=40, scale=(1, 1)),
        K('head', 0, angle=0), K('head', 0.2, angle=25), K('head', 0.5, angle=15),
        K('arm_front', 0, angle=0), K('arm_front', 0.2, angle=120), K('arm_front', 0.5, angle=100),
        K('arm_back', 0, angle=0), K('arm_back', 0.2, angle=140), K('arm_back', 0.5, angle=110),
        K('leg_front', 0.3, angle=-25), K('leg_back', 0.3, angle=30)])
    f.clip('death_loop', 0.6, True, [
        K('body', 0, angle=40), K('body', 0.3, angle=220), K('body', 0.6, angle=400),
        K('arm_front', 0, angle=100), K('arm_front', 0.3, angle=140), K('arm_front', 0.6, angle=100),
        K('arm_back', 0, angle=110), K('arm_back', 0.3, angle=70), K('arm_back', 0.6, angle=110),
        K('leg_front', 0, angle=-25), K('leg_front', 0.3, angle=20), K('leg_front', 0.6, angle=-25),
        K('leg_back', 0, angle=30), K('leg_back', 0.3, angle=-20), K('leg_back', 0.6, angle=30), K('head', 0, angle=15)])

def infantry():
    P = dict(skin='#8fa67f', shirt='#6f7448', trousers='#55593a', boot='#4a3a2c', helmet='#5f6b3a', patch='#b09868', belt='#4b3b2a')
    f = Figure('infantry', (0.6, 0.75), P['skin'], (-60, -190, 120, 200), looks=[('hurt', (0.25, 0))])
    W = walker_parts(f, P)
    f.part('parachute', 'body', (0, -72), 6, '#e8dcc0', parachute, optional=True)
    f.part('arm_back', 'body', (8, -68), 3, P['shirt'], W['arm'](8, (-22, -60), dark(P['shirt'], 0.15), True), looks=['hurt'])
    f.part('leg_back', '', (4, -38), 2, P['trousers'], W['leg'](4, dark(P['trousers'], 0.15)), looks=['hurt'])
    f.part('body', '', (0, -38), 0, P['shirt'], W['body'], looks=['hurt'])
    f.part('leg_front', '', (-4, -38), -1, P['trousers'], W['leg'](-4, P['trousers']), looks=['hurt'])
    f.part('head', 'body', (0, -72), -2, P['skin'], W['head'], looks=['hurt'])
    f.part('arm_front', 'body', (-6, -68), -3, P['shirt'], W['arm'](-6, (-30, -58), P['shirt'], False), looks=['hurt'])
    def grenade(doc, look):
        g = Group()
        c = '#5d7a3a'
        ellipse(g, -34, -66, 6, 7.5, doc.grad(c, cx=0.35, cy=0.3), dark(c), 3)
        path(g, 'M-37 -62 L-31 -62 M-37 -67 L-31 -67 M-37 -71 L-31 -71', 'none', dark(c), 1.3)
        rect(g, -37, -77, 6, 4, 1, '#9a9a90', dark('#9a9a90'), 2)
        circle(g, -29, -78, 3, 'none', '#c9c9bf', 1.8)
        shine(g, -36, -69, 1.6, 3, -20, 0.5)
        return g
    f.part('grenade', 'arm_front', (-32, -60), -4, '#5d7a3a', grenade, optional=True)
    walker_clips(f, False)
    # the throw: wind up behind, then over the head and away
    f.clip('at', 0.9, False, [
        K('grenade', 0, visible=True), K('grenade', 0.62, visible=True), K('grenade', 0.64, visible=False),
        K('arm_front', 0, angle=0), K('arm_front', 0.4, angle=-150), K('arm_front', 0.6, angle=40), K('arm_front', 0.75, angle=55), K('arm_front', 0.9, angle=30),
        K('body', 0, angle=0), K('body', 0.4, angle=-14, scale=(1.04, 0.96)), K('body', 0.6, angle=12, scale=(0.96, 1.05)), K('body', 0.9, angle=4, scale=(1, 1)),
        K('head', 0, angle=0), K('head', 0.4, angle=-10), K('head', 0.6, angle=10), K('head', 0.9, angle=0),
        K('arm_back', 0.4, angle=30), K('arm_back', 0.7, angle=-20),
        K('leg_front', 0.4, angle=-10), K('leg_back', 0.4, angle=14)])
    return f

def heavy_infantry():
    P = dict(skin='#7f9683', shirt='#5d5a4c', trousers='#4a4a3c', boot='#3f3328', helmet='#7d8489', armour='#8b9296', patch='#9c7d55', belt='#3f3226')
    f = Figure('heavy_infantry', (0.72, 0.9), P['skin'], (-70, -195, 140, 205), looks=[('hurt', (0.25, 0))])
    W = walker_parts(f, P, heavy=True)
    f.part('parachute', 'body', (0, -72), 6, '#e8dcc0', parachute, optional=True)
    f.part('arm_back', 'body', (10, -68), 3, P['shirt'], W['arm'](10, (-22, -60), dark(P['shirt'], 0.15), True), looks=['hurt'])
    f.part('leg_back', '', (6, -38), 2, P['trousers'], W['leg'](6, dark(P['trousers'], 0.15)), looks=['hurt'])
    f.part('body', '', (0, -38), 0, P['shirt'], W['body'], looks=['hurt'])
    f.part('leg_front', '', (-6, -38), -1, P['trousers'], W['leg'](-6, P['trousers']), looks=['hurt'])
    f.part('head', 'body', (0, -72), -2, P['skin'], W['head'], looks=['hurt'])
    def club(doc, look):
        g = Group()
        c = '#9a6b3c'
        path(g, 'M-36 -52 L-40 -100 Q-42 -112 -32 -112 Q-24 -112 -26 -100 L-30 -52 Z', doc.grad(c, kind='radial', cx=0.3, cy=0.2), dark(c), 4)
        for y in (-104, -94, -84):
            circle(g, -33, y, 2, '#c8c8c0', dark('#c8c8c0'), 1.2)
        rect(g, -37, -62, 8, 10, 2, '#6b4a2a', dark('#6b4a2a'), 2.5)
        return g
    f.part('weapon', 'arm_front', (-32, -58), -3, '#9a6b3c', club)
    f.part('arm_front', 'body', (-8, -68), -4, P['shirt'], W['arm'](-8, (-32, -58), P['shirt'], False), looks=['hurt'])
    walker_clips(f, True)
    # raise the club (anticipation), then each loop a smash on the bag with a small overshoot
    f.clip('at', 0.45, False, [
        K('arm_front', 0, angle=0), K('arm_front', 0.45, angle=-120),
        K('body', 0, angle=0), K('body', 0.45, angle=-12, scale=(1.05, 0.95)), K('head', 0.45, angle=-8)])
    f.clip('at_loop', 0.7, True, [
        K('arm_front', 0, angle=-120), K('arm_front', 0.18, angle=45), K('arm_front', 0.26, angle=35), K('arm_front', 0.7, angle=-120),
        K('body', 0, angle=-12, scale=(1.05, 0.95)), K('body', 0.18, angle=14, scale=(0.95, 1.04)), K('body', 0.3, angle=8, scale=(1.06, 0.94)), K('body', 0.7, angle=-12, scale=(1.05, 0.95)),
        K('head', 0, angle=-8), K('head', 0.2, angle=12), K('head', 0.7, angle=-8),
        K('arm_back', 0, angle=10), K('arm_back', 0.2, angle=-20), K('arm_back', 0.7, angle=10)])
    return f
