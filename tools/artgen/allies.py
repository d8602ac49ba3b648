# The allies and the power-ups: the allied pilot's and baron's planes (clips "mov" and "at"), the
# frog with its twelve clips, the bombs, the frog's tongue, the flying bomb, the slowdown sheet,
# and the three power-up buttons' pictures with the locked look and the flash ring.
from figkit import *
import bosses
import math

def write(art, name, doc):
    open('%s/%s.svg' % (art, name), 'w').write(doc.text())

# ---------------------------------------------------------------- the planes
def plane(name, body_c, wing_c, big):
    s = 1.15 if big else 1.0
    f = Figure(name, (1.3 * s, 0.8 * s), body_c, (-90, -70, 180, 120))
    def wing_back(doc, look):
        g = Group()
        blob(g, [(-10, -30), (30, -44), (44, -40), (14, -24)], doc.grad(dark(wing_c, 0.15)), dark(wing_c), 3.5)
        return g
    def body(doc, look):
        g = Group()
        # nose to the left: the plane flies left unmirrored
        blob(g, [(-64, -22), (-50, -36), (10, -36), (60, -30), (74, -44), (80, -40), (74, -16), (10, -10), (-50, -10)],
             doc.grad(body_c, cx=0.4, cy=0.25), dark(body_c), 4)
        rect(g, 62, -52, 12, 20, 4, wing_c, dark(wing_c), 3)
        ellipse(g, -14, -40, 16, 10, '#bfe4f2', dark('#bfe4f2'), 3)
        circle(g, -14, -44, 7, '#f0c8a0', dark('#f0c8a0'), 2.5)
        rect(g, -22, -52, 16, 6, 3, '#6a4a2a', dark('#6a4a2a'), 2)
        circle(g, -66, -22, 6, '#d8d8d8', dark('#d8d8d8'), 2.5)
        for x in (-30, 0, 30):
            circle(g, x, -22, 2.4, light(body_c, 0.35))
        if big:
            circle(g, 24, -24, 8, '#ffffff', dark(body_c), 2.5)
            poly(g, [(20, -24), (28, -24), (24, -30)], '#d83a2a')
        shine(g, -30, -30, 16, 4, -5, 0.4)
        return g
    def wing_front(doc, look):
        g = Group()
        blob(g, [(-20, -20), (20, -22), (30, -4), (-10, 2), (-28, -6)], doc.grad(wing_c, cx=0.35, cy=0.3), dark(wing_c), 4)
        return g
    def prop(doc, look):
        g = Group()
        ellipse(g, -72, -22, 4, 20, '#8a8a8a', '#4a4a4a', 2.5, ' fill-opacity="0.8"')
        return g
    def bomb(doc, look):
        g = Group()
        ellipse(g, 0, -4, 7, 12, doc.grad('#4f5a3a'), dark('#4f5a3a'), 3)
        return g
    f.part('wing_back', '', (20, -34), 2, wing_c, wing_back)
    f.part('body', '', (0, -24), 0, body_c, body)
    f.part('wing_front', 'body', (0, -12), -1, wing_c, wing_front)
    f.part('prop', 'body', (-72, -22), -2, '#8a8a8a', prop)
    f.part('bomb', 'body', (0, -4), 1, '#4f5a3a', bomb, optional=True)
    f.clip('mov', 0.6, True, [
        K('prop', 0, scale=(1, 1)), K('prop', 0.15, scale=(1, 0.3)), K('prop', 0.3, scale=(1, 1)), K('prop', 0.45, scale=(1, 0.3)), K('prop', 0.6, scale=(1, 1)),
        K('body', 0, offset=(0, 0)), K('body', 0.3, offset=(0, 0.03)), K('body', 0.6, offset=(0, 0))])
    f.clip('at', 0.5, False, [
        K('prop', 0, scale=(1, 1)), K('prop', 0.12, scale=(1, 0.3)), K('prop', 0.25, scale=(1, 1)), K('prop', 0.37, scale=(1, 0.3)), K('prop', 0.5, scale=(1, 1)),
        K('body', 0, angle=0, offset=(0, 0)), K('body', 0.12, angle=-6, offset=(0, -0.04)), K('body', 0.35, angle=4, offset=(0, 0.05)), K('body', 0.5, angle=0, offset=(0, 0)),
        K('bomb', 0, visible=True, offset=(0, 0)), K('bomb', 0.1, visible=True, offset=(0, -0.1)), K('bomb', 0.12, visible=False)])
    return f

# ---------------------------------------------------------------- the frog on the field
def frog():
    f = bosses.frog()
    # the mouth: the tongue's origin, at the middle of the smile
    f.part('mouth', 'body', (0, -28), -2, '#d85a6a')
    up = lambda t, y, sx=1, sy=1: K('body', t, offset=(0, y), scale=(sx, sy))
    f.clip('jump_start', 0.5, False, [up(0, 1.2, 0.9, 1.1), up(0.3, 0.1, 0.95, 1.05), up(0.4, 0, 1.15, 0.85), up(0.5, 0, 1, 1),
        K('leg_back', 0, angle=-40), K('leg_back', 0.4, angle=0), K('leg_front', 0, angle=30), K('leg_front', 0.4, angle=0)])
    f.clip('idle2', 1.2, False, [up(0, 0), up(0.3, 0.06, 0.98, 1.03), up(0.6, 0), up(0.9, 0.06, 0.98, 1.03), up(1.2, 0),
        K('leg_front', 0, angle=0), K('leg_front', 0.6, angle=-12), K('leg_front', 1.2, angle=0)])
    f.clip('idle3', 1.0, False, [K('body', 0, angle=0), K('body', 0.25, angle=-5), K('body', 0.5, angle=0), K('body', 0.75, angle=5), K('body', 1.0, angle=0)])
    f.clip('spc_start', 0.25, False, [up(0, 0, 1, 1), up(0.2, -0.04, 1.1, 0.9), up(0.25, 0, 1.05, 0.95)])
    f.clip('spc_loop', 0.5, False, [up(0, 0, 1.05, 0.95), up(0.25, 0.03, 0.97, 1.04), up(0.5, 0, 1.05, 0.95)])
    f.clip('spc_end', 0.25, False, [up(0, 0, 1.05, 0.95), up(0.12, 0, 1.2, 0.9), up(0.25, 0, 1.1, 0.95)])
    f.clip('spc_loop2', 0.6, False, [up(0, 0, 1.1, 0.95), up(0.15, 0, 1.0, 1.05), up(0.3, 0, 1.12, 0.93), up(0.45, 0, 1.0, 1.05), up(0.6, 0, 1.1, 0.95)])
    f.clip('spit', 0.35, False, [up(0, 0, 1.1, 0.95), up(0.15, -0.05, 1.15, 0.85), up(0.3, 0.08, 0.9, 1.12), up(0.35, 0.05, 0.95, 1.05)])
    f.clip('spit_end', 0.3, False, [up(0, 0.05, 0.95, 1.05), up(0.3, 0, 1, 1)])
    f.clip('jump_end', 0.5, False, [up(0, 0, 1.1, 0.9), up(0.1, 0, 1.15, 0.85), up(0.3, 0.6, 0.9, 1.1), up(0.5, 1.6, 0.9, 1.1),
        K('leg_back', 0, angle=0), K('leg_back', 0.2, angle=-45), K('leg_front', 0, angle=0), K('leg_front', 0.2, angle=35)])
    return f

# ---------------------------------------------------------------- pictures
def bomb(color, fins, band):
    doc = Doc((0, 0, 60, 100)); g = Group()
    poly(g, [(18, 22), (8, 2), (30, 12), (52, 2), (42, 22)], doc.grad(fins), dark(fins), 3.5)
    ellipse(g, 30, 56, 20, 38, doc.grad(color, cx=0.35, cy=0.3), dark(color), 4)
    rect(g, 11, 40, 38, 8, 3, band, dark(band), 2.5)
    circle(g, 30, 92, 4, '#d83a2a', dark('#d83a2a'), 2)
    shine(g, 22, 48, 4, 11, -15, 0.45)
    doc.body = [g.svg()]
    return doc

def tongue():
    doc = Doc((0, 0, 200, 28)); g = Group()
    rect(g, 2, 6, 180, 16, 8, doc.lgrad([(0, '#f07a8a'), (1, '#c84a5a')]), '#8a2a3a', 3)
    circle(g, 184, 14, 12, doc.grad('#f07a8a'), '#8a2a3a', 3)
    doc.body = [g.svg()]
    return doc

def fly_bomb():
    doc = Doc((0, 0, 140, 100)); g = Group()
    ellipse(g, 70, 30, 44, 26, doc.grad('#e8eef0', cx=0.4, cy=0.25), dark('#e8eef0'), 4)
    line(g, 40, 44, 64, 70, '#5a4a3a', 2.5); line(g, 100, 44, 76, 70, '#5a4a3a', 2.5)
    ellipse(g, 70, 80, 14, 16, doc.grad('#4f5a3a'), dark('#4f5a3a'), 3.5)
    circle(g, 70, 96, 3, '#d83a2a')
    shine(g, 56, 20, 14, 5, -10, 0.45)
    doc.body = [g.svg()]
    return doc

def slow_sheet():
    doc = Doc((0, 0, 200, 200)); body = []
    for k, (ox, oy) in enumerate(((0, 0), (100, 0), (0, 100), (100, 100))):
        g = Group()
        for i in range(3):
            a = math.radians(90 * k + 120 * i)
            x = ox + 50 + 22 * math.cos(a); y = oy + 50 + 22 * math.sin(a)
            path(g, 'M%s %s a10 10 0 1 1 12 8' % (fmt(x - 6), fmt(y)), 'none', '#6ab8f0', 6)
        circle(g, ox + 50, oy + 50, 8, '#bfe4ff', '#4a90d0', 2.5)
        body.append(g.svg())
    doc.body = body
    return doc

def icon_frame(doc, g, base):
    circle(g, 50, 50, 46, doc.grad(base, cx=0.35, cy=0.3, hi=0.5), dark(base), 5)

def powerup_annihilation():
    doc = Doc((0, 0, 100, 100)); g = Group()
    icon_frame(doc, g, '#e8583a')
    for dx, dy, s in ((-18, -6, 0.8), (0, 4, 1.0), (18, -6, 0.8)):
        cx, cy = 50 + dx, 46 + dy
        poly(g, [(cx - 6 * s, cy - 22 * s), (cx, cy - 14 * s), (cx + 6 * s, cy - 22 * s)], '#5a6a4a', '#2a3020', 2)
        ellipse(g, cx, cy, 8 * s, 14 * s, '#4f5a3a', '#23281a', 2.5)
    poly(g, star(50, 78, 14, 6, 8), '#ffd23a', '#c86a10', 2)
    doc.body = [g.svg()]
    return doc

def powerup_untouchable():
    doc = Doc((0, 0, 100, 100)); g = Group()
    icon_frame(doc, g, '#4a9ae8')
    poly(g, [(50, 16), (78, 28), (74, 60), (50, 84), (26, 60), (22, 28)], doc.grad('#dff2ff'), '#2a5a90', 4)
    for a in range(0, 360, 60):
        x = 50 + 16 * math.cos(math.radians(a)); y = 50 + 16 * math.sin(math.radians(a))
        line(g, 50, 50, x, y, '#6ab8f0', 4)
    circle(g, 50, 50, 5, '#ffffff', '#2a5a90', 2)
    doc.body = [g.svg()]
    return doc

def powerup_first_aid():
    doc = Doc((0, 0, 100, 100)); g = Group()
    icon_frame(doc, g, '#5ab84a')
    rect(g, 24, 30, 52, 46, 8, doc.grad('#f0e0c0'), '#8a6a3a', 4)
    rect(g, 40, 22, 20, 10, 4, '#8a6a3a', dark('#8a6a3a'), 2)
    poly(g, [(44, 38), (56, 38), (56, 48), (66, 48), (66, 60), (56, 60), (56, 70), (44, 70), (44, 60), (34, 60), (34, 48), (44, 48)],
         '#e8342a', dark('#e8342a'), 2.5)
    doc.body = [g.svg()]
    return doc

def powerup_locked():
    doc = Doc((0, 0, 100, 100)); g = Group()
    icon_frame(doc, g, '#8a8790')
    path(g, 'M36 46 L36 34 Q36 18 50 18 Q64 18 64 34 L64 46', 'none', '#4a4650', 8)
    rect(g, 28, 44, 44, 36, 7, doc.grad('#d9b84a', cx=0.35, cy=0.3), dark('#d9b84a'), 4)
    circle(g, 50, 58, 5, dark('#d9b84a', 0.7))
    rect(g, 48, 60, 4, 10, 1, dark('#d9b84a', 0.7))
    doc.body = [g.svg()]
    return doc

def powerup_flash():
    doc = Doc((0, 0, 100, 100)); g = Group()
    circle(g, 50, 50, 44, 'none', '#ffe27a', 8, ' stroke-opacity="0.9"')
    for a in range(0, 360, 30):
        x = 50 + 46 * math.cos(math.radians(a)); y = 50 + 46 * math.sin(math.radians(a))
        poly(g, star(x, y, 5, 2, 4), '#fff6c0')
    doc.body = [g.svg()]
    return doc

def figures():
    return [plane('plane_pilot', '#e8c23a', '#d8742a', False), plane('plane_baron', '#d8342a', '#8a1a1a', True), frog()]

def write_all(art):
    write(art, 'pilot_bomb', bomb('#5f6f3e', '#7a8a5a', '#e8c23a'))
    write(art, 'baron_bomb', bomb('#6a2a2a', '#8a3a3a', '#f2f2f2'))
    write(art, 'airstrike_bomb', bomb('#3f4a5a', '#5a6a7a', '#e8583a'))
    write(art, 'frog_tongue', tongue())
    write(art, 'fly_bomb', fly_bomb())
    write(art, 'slow_sheet', slow_sheet())
    write(art, 'powerup_annihilation', powerup_annihilation())
    write(art, 'powerup_untouchable', powerup_untouchable())
    write(art, 'powerup_first_aid', powerup_first_aid())
    write(art, 'powerup_locked', powerup_locked())
    write(art, 'powerup_flash', powerup_flash())
