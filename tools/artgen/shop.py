# The shop's, the hot deals' and the achievements' pictures: tab icons, the badge, the fold
# arrows, the sold-out stamp, the triple and pack offers, double coins, the discount tag, the
# free-reward icons, the deal banners by kind, and the achievement medal, done mark and ribbon.
# Run by gen.py, or alone: python3 tools/artgen/shop.py
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from svgkit import *

ROOT = os.path.dirname(os.path.dirname(HERE))
ART = os.path.join(ROOT, 'data', 'art')


def write(art, name, doc):
    open(os.path.join(art, name + '.svg'), 'w').write(doc.text())


def embed(art, doc, name, x, y, size):
    """Places picture `name` of data/art (a 100-unit square) at x, y, `size` units wide."""
    text = open(os.path.join(art, name + '.svg')).read()
    defs = re.search(r'<defs>(.*?)</defs>', text, re.S)
    if defs and defs.group(1).strip() and defs.group(1).strip() not in doc.defs:
        doc.defs.append(defs.group(1).strip())
    body = re.sub(r'.*</defs>|<svg[^>]*>|</svg>', '', text, flags=re.S).strip()
    vb = re.search(r'viewBox="([^"]+)"', text).group(1).split()
    s = size / float(vb[2])
    return '<g transform="translate(%s %s) scale(%s)">%s</g>' % (fmt(x), fmt(y), fmt(s), body)


# Stroke shapes of the few marks the badges carry (no text: the drawings need no font).
GLYPHS = {
    'x': [[(0.15, 0.25), (0.85, 0.95)], [(0.85, 0.25), (0.15, 0.95)]],
    '2': [[(0.15, 0.3), (0.3, 0.08), (0.7, 0.08), (0.85, 0.3), (0.15, 0.92), (0.85, 0.92)]],
    '3': [[(0.15, 0.12), (0.85, 0.12), (0.45, 0.48), (0.8, 0.6), (0.75, 0.88), (0.15, 0.9)]],
    '5': [[(0.85, 0.08), (0.2, 0.08), (0.15, 0.45), (0.7, 0.45), (0.85, 0.7), (0.65, 0.92), (0.15, 0.88)]],
}


def badge_number(g, doc, cx, cy, r, text):
    circle(g, cx, cy, r, doc.grad('#f2c230', cx=0.35, cy=0.3, hi=0.5), dark('#c8941a'), r * 0.14)
    ink = dark('#c8941a', 0.6)
    w = r * 0.62
    x0 = cx - w * len(text) / 2
    for i, ch in enumerate(text):
        for stroke in GLYPHS[ch]:
            pts = [(x0 + w * i + px * w, cy - r * 0.5 + py * r) for px, py in stroke]
            poly(g, pts, 'none', ink, r * 0.2, closed=False)


def triple(art, icon):
    doc = Doc((0, 0, 100, 100)); g = Group()
    parts = [embed(art, doc, icon, 4, 30, 56), embed(art, doc, icon, 40, 30, 56), embed(art, doc, icon, 22, 6, 56)]
    badge_number(g, doc, 76, 78, 20, 'x3')
    doc.body = parts + [g.svg()]
    return doc


def pack(art):
    doc = Doc((0, 0, 100, 100)); g = Group()
    rect(g, 8, 40, 84, 54, 10, doc.grad('#b07a3a', kind='linear', hi=0.3), dark('#b07a3a'), 4)
    line(g, 8, 58, 92, 58, dark('#b07a3a', 0.3), 3)
    parts = [g.svg()]
    g2 = Group()
    parts += [embed(art, doc, 'icon_airstrike', 6, 8, 40), embed(art, doc, 'icon_untouchable', 30, 0, 40),
              embed(art, doc, 'icon_first_aid', 54, 8, 40)]
    badge_number(g2, doc, 50, 76, 16, 'x5')
    doc.body = parts + [g2.svg()]
    return doc


def double_coins(art):
    doc = Doc((0, 0, 100, 100)); g = Group()
    parts = [embed(art, doc, 'icon_coin', 6, 18, 60), embed(art, doc, 'icon_coin', 34, 6, 60)]
    badge_number(g, doc, 70, 74, 22, 'x2')
    doc.body = parts + [g.svg()]
    return doc


def icon(name):
    doc = Doc((0, 0, 100, 100)); g = Group()
    if name == 'shop_tab_fighters':
        # an upward arrow over a seedling: the upgrades
        path(g, 'M50 92 C50 70 48 58 50 44', 'none', '#3f8a2a', 7)
        blob(g, [(50, 52), (30, 40), (18, 22), (40, 28)], doc.grad('#6cc23a'), dark('#6cc23a'), 4)
        blob(g, [(52, 46), (72, 30), (86, 16), (66, 38)], doc.grad('#6cc23a'), dark('#6cc23a'), 4)
        poly(g, [(62, 60), (80, 40), (98, 60), (88, 60), (88, 92), (72, 92), (72, 60)], doc.grad('#ffd21a', cx=0.4), '#a8741a', 4)
    elif name == 'shop_tab_powerups':
        blob(g, star(50, 50, 44, 20, 5, -math.pi / 2), doc.grad('#ff9a2a', cx=0.4, cy=0.3, hi=0.5), dark('#ff9a2a'), 5)
        shine(g, 38, 34, 5, 9, -30, 0.7)
    elif name == 'shop_badge':
        circle(g, 50, 50, 44, doc.grad('#e8463a', cx=0.35, cy=0.3, hi=0.4), dark('#e8463a'), 6)
        shine(g, 34, 30, 6, 11, -30, 0.45)
    elif name in ('shop_fold_closed', 'shop_fold_open'):
        circle(g, 50, 50, 42, doc.grad('#4a8ee0', cx=0.35, cy=0.3), dark('#4a8ee0'), 5)
        pts = [(30, 40), (50, 62), (70, 40)] if name == 'shop_fold_closed' else [(30, 60), (50, 38), (70, 60)]
        poly(g, pts, 'none', '#ffffff', 10, closed=False)
    elif name == 'shop_deal_tag':
        doc = Doc((0, 0, 200, 110)); g = Group()
        poly(g, [(30, 8), (192, 8), (192, 102), (30, 102), (6, 55)], doc.grad('#e8341a', kind='linear', hi=0.35), dark('#e8341a'), 6)
        circle(g, 30, 55, 8, '#fff2e0', dark('#e8341a'), 3)
    elif name == 'shop_video':
        rect(g, 8, 22, 84, 58, 12, doc.grad('#4a8ee0', kind='linear', hi=0.35), dark('#4a8ee0'), 5)
        poly(g, [(40, 36), (66, 51), (40, 66)], '#ffffff', dark('#4a8ee0', 0.3), 3)
    elif name == 'shop_like':
        # a thumb up
        rect(g, 12, 46, 18, 40, 5, doc.grad('#4a6ee0', kind='linear'), dark('#4a6ee0'), 4)
        path(g, 'M34 48 L50 16 C58 12 64 18 60 30 L56 42 L84 42 C92 42 94 52 88 56 C94 60 92 68 86 70 C90 74 88 82 80 84 L40 86 L34 84 Z',
             doc.grad('#ffd9a8', cx=0.4, cy=0.3), dark('#e8a868'), 4)
    elif name == 'shop_follow':
        # a bird
        blob(g, [(12, 60), (30, 40), (56, 34), (80, 20), (74, 38), (90, 40), (76, 50), (60, 78), (34, 80)],
             doc.grad('#3ab0e8', cx=0.4, cy=0.3), dark('#3ab0e8'), 4)
        circle(g, 66, 36, 4, '#1c1428')
    elif name == 'shop_sold_out':
        # the stamp; its words are a label laid over it in the game's font
        doc = Doc((0, 0, 300, 150)); g = Group()
        g2 = Group()
        rect(g2, 14, 24, 272, 102, 20, '#ffffff', '#c8322a', 10, ' fill-opacity="0.85"')
        rect(g2, 30, 38, 240, 74, 12, 'none', '#c8322a', 4)
        doc.body = ['<g transform="rotate(-8 150 75)">' + g2.svg() + '</g>']
        return doc
    elif name == 'achievement_medal':
        poly(g, [(30, 4), (46, 4), (54, 40), (38, 40)], doc.grad('#e8463a', kind='linear'), dark('#e8463a'), 3)
        poly(g, [(54, 4), (70, 4), (62, 40), (46, 40)], doc.grad('#3a7ae8', kind='linear'), dark('#3a7ae8'), 3)
        circle(g, 50, 62, 34, doc.grad('#f2c230', cx=0.35, cy=0.3, hi=0.55), dark('#c8941a'), 5)
        circle(g, 50, 62, 25, '#fff6d8', dark('#c8941a', 0.3), 3)
    elif name == 'achievement_done':
        circle(g, 50, 50, 44, doc.grad('#4ab84a', cx=0.35, cy=0.3, hi=0.45), dark('#4ab84a'), 6)
        poly(g, [(26, 52), (44, 70), (76, 34)], 'none', '#ffffff', 12, closed=False)
    doc.body = [g.svg()]
    return doc


# The deal banners by kind: a ribbon in the kind's colour with a small emblem at each end.
BANNER_COLOURS = ['#e8641a', '#d83a8a', '#7a4ae0', '#2a9a6a', '#e8b01a']


def banner(kind):
    doc = Doc((0, 0, 1100, 230)); g = Group()
    c = BANNER_COLOURS[kind]
    poly(g, [(10, 60), (120, 60), (120, 200), (10, 200), (60, 130)], dark(c, 0.25), dark(c), 6)
    poly(g, [(1090, 60), (980, 60), (980, 200), (1090, 200), (1040, 130)], dark(c, 0.25), dark(c), 6)
    rect(g, 80, 24, 940, 160, 40, doc.lgrad([(0, light(c, 0.35)), (1, c)]), dark(c), 7)
    for x in (150, 950):
        blob(g, star(x, 104, 40, 17, 5, -math.pi / 2), doc.grad('#ffe060', cx=0.4, cy=0.3), '#a8741a', 4)
    shine(g, 300, 56, 14, 120, 90, 0.3)
    doc.body = [g.svg()]
    return doc


def ribbon():
    doc = Doc((0, 0, 1100, 200)); g = Group()
    c = '#3a7ae8'
    poly(g, [(10, 50), (120, 50), (120, 180), (10, 180), (60, 115)], dark(c, 0.25), dark(c), 6)
    poly(g, [(1090, 50), (980, 50), (980, 180), (1090, 180), (1040, 115)], dark(c, 0.25), dark(c), 6)
    rect(g, 80, 16, 940, 150, 40, doc.lgrad([(0, light(c, 0.35)), (1, c)]), dark(c), 7)
    doc.body = [g.svg()]
    return doc


NAMES = ['shop_tab_fighters', 'shop_tab_powerups', 'shop_badge', 'shop_fold_closed', 'shop_fold_open',
         'shop_deal_tag', 'shop_video', 'shop_like', 'shop_follow', 'shop_sold_out',
         'achievement_medal', 'achievement_done']


def write_all(art):
    for n in NAMES:
        write(art, n, icon(n))
    write(art, 'shop_first_aid_x3', triple(art, 'icon_first_aid'))
    write(art, 'shop_untouchable_x3', triple(art, 'icon_untouchable'))
    write(art, 'shop_airstrike_x3', triple(art, 'icon_airstrike'))
    write(art, 'shop_powerup_pack', pack(art))
    write(art, 'shop_double_coins', double_coins(art))
    for k in range(5):
        write(art, 'deal_banner_%d' % k, banner(k))
    write(art, 'achievement_ribbon', ribbon())


if __name__ == '__main__':
    write_all(ART)
    print('wrote the shop pictures')
