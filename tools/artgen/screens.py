# The battle screens' pictures: the burst behind a star that fills, the high-score stamp, the
# double-coins badge and the continue offer's countdown ring.
from svgkit import *
from pictures import write, lettering, GLYPHS
import math

def star_burst():
    doc = Doc((0, 0, 200, 200)); g = Group()
    circle(g, 100, 100, 96, doc.rgrad([(0, '#fff6c0', 0.95), (0.55, '#ffd040', 0.5), (1, '#ffd040', 0)]))
    for k in range(12):
        a = k * math.pi / 6
        x1, y1 = 100 + 34 * math.cos(a), 100 + 34 * math.sin(a)
        x2, y2 = 100 + 92 * math.cos(a), 100 + 92 * math.sin(a)
        line(g, x1, y1, x2, y2, '#fff2a0', 7, ' stroke-opacity="0.85"')
    blob(g, star(100, 100, 30, 12, 4, -math.pi / 2), '#ffffff', None, 0)
    doc.body = [g.svg()]
    return doc

def stamp_best():
    # a round red rubber stamp with a star in the middle and a dotted inner ring
    doc = Doc((0, 0, 200, 200)); g = Group()
    red = '#d8342a'
    circle(g, 100, 100, 90, 'none', red, 12, ' stroke-opacity="0.92"')
    circle(g, 100, 100, 70, 'none', red, 4, ' stroke-dasharray="6 8" stroke-opacity="0.9"')
    blob(g, star(100, 100, 52, 22, 5, -math.pi / 2), red, dark(red, 0.3), 3, ' fill-opacity="0.9"')
    doc.body = [g.svg()]
    return doc

# The two marks the badge needs beside the comic words' letters.
GLYPHS.setdefault('X', [[(0, 0), (4, 6)], [(4, 0), (0, 6)]])
GLYPHS.setdefault('2', [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2.4), (0, 6), (4, 6)]])

def coins_double():
    doc = Doc((0, 0, 170, 130)); g = Group()
    gold = '#f2c230'
    for cx, cy in ((52, 78), (82, 60)):
        circle(g, cx, cy, 38, doc.grad(gold, cx=0.35, cy=0.3, hi=0.55), dark('#c8941a'), 5)
        circle(g, cx, cy, 24, 'none', dark('#c8941a', 0.3), 3)
        shine(g, cx - 12, cy - 14, 6, 10, -30, 0.6)
    lettering(g, 'X2', 128, 64, 44, '#ffffff', dark('#e8341a', 0.2), tilt=-8)
    doc.body = [g.svg()]
    return doc

def timer_ring(back):
    doc = Doc((0, 0, 200, 200)); g = Group()
    if back:
        circle(g, 100, 100, 84, 'none', '#5a4a3a', 26, ' stroke-opacity="0.35"')
    else:
        circle(g, 100, 100, 84, 'none', doc.lgrad([(0, '#ffd040'), (1, '#e8641a')], 0, 0, 0, 1), 26)
    doc.body = [g.svg()]
    return doc

# The bosses' avatars on the level map: a zombie face on a round badge, each kind in its colour
# and with its own headgear.
BOSS_AVATARS = [('default', '#7a9a5a', 'helmet'), ('dracula', '#8a3a5a', 'cape'),
                ('zombopoleon', '#3a5a9a', 'bicorne'), ('dyson', '#9a7a3a', 'goggles'),
                ('king', '#6a3a8a', 'crown')]

def boss_avatar(col, hat):
    doc = Doc((0, 0, 120, 120)); g = Group()
    circle(g, 60, 64, 50, doc.grad(col, cx=0.35, cy=0.3, hi=0.45), dark(col), 5)
    circle(g, 60, 70, 30, doc.grad('#a8c888', cx=0.4, cy=0.3), dark('#a8c888'), 4)
    for x in (49, 71):
        circle(g, x, 66, 6, '#ffffff', dark('#a8c888'), 2)
        circle(g, x + 1, 67, 2.5, '#2a1a10')
    path(g, 'M48 84 Q60 78 72 84', 'none', dark('#a8c888', 0.4), 3)
    if hat == 'crown':
        poly(g, [(36, 40), (44, 18), (52, 32), (60, 12), (68, 32), (76, 18), (84, 40)], '#ffd040', dark('#ffd040'), 3.5)
    elif hat == 'bicorne':
        path(g, 'M28 44 Q60 4 92 44 Q60 34 28 44 Z', '#2a2a3a', '#10101a', 3.5)
    elif hat == 'helmet':
        path(g, 'M32 50 Q60 14 88 50 Z', '#5a6a3a', dark('#5a6a3a'), 3.5)
    elif hat == 'goggles':
        for x in (48, 72):
            circle(g, x, 50, 10, '#bfe8ff', '#5a4a3a', 4)
    else:  # cape collar
        poly(g, [(28, 96), (40, 60), (60, 92), (80, 60), (92, 96)], '#a01a2a', dark('#a01a2a'), 3.5)
    doc.body = [g.svg()]
    return doc

def write_all(art):
    for name, col, hat in BOSS_AVATARS:
        write(art, 'avatar_boss_' + name, boss_avatar(col, hat))
    write(art, 'star_burst', star_burst())
    write(art, 'stamp_best', stamp_best())
    write(art, 'coins_double', coins_double())
    write(art, 'timer_ring', timer_ring(False))
    write(art, 'timer_ring_back', timer_ring(True))

if __name__ == '__main__':
    import os
    here = os.path.dirname(os.path.abspath(__file__))
    write_all(os.path.join(os.path.dirname(os.path.dirname(here)), 'data', 'art'))
