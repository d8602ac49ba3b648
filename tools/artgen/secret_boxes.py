# The secret boxes: the stack of supply crates at the boss's end of the field where the carrot
# boxes pick up their load. Two crates below (a wooden coin crate and a blue gadget crate, the
# two loads a carrot box carries) and a padlocked crate with a question mark on top, standing
# on the bottom edge of the picture so that the game can stand it on the shelf.
from svgkit import *
import pictures

WOOD = '#b07a3a'
GADGET = '#3a78d0'
LOCKED = '#8a5a2c'
GOLD = '#ffd83a'

def crate(doc, g, x, y, w, h, col):
    # a plank crate: the body, two plank seams, a diagonal brace and corner posts
    rect(g, x, y, w, h, 6, doc.grad(col, kind='linear'), dark(col), 6)
    for k in (1, 2):
        yy = y + h * k / 3
        line(g, x + 4, yy, x + w - 4, yy, dark(col, 0.35), 3)
    line(g, x + 9, y + h - 9, x + w - 9, y + 9, dark(col, 0.3), 5)
    for xx in (x + 3, x + w - 13):
        rect(g, xx, y + 3, 10, h - 6, 3, light(col, 0.15), dark(col), 3)

def secret_boxes():
    doc = Doc((0, 0, 200, 170))
    g = Group()
    ellipse(g, 100, 164, 94, 7, '#1c1428', None, 0, ' opacity="0.25"')
    # below left: the coin crate, a stamped gold coin on its face
    crate(doc, g, 6, 82, 94, 82, WOOD)
    circle(g, 53, 123, 17, doc.grad(GOLD), '#b07a10', 5)
    path(g, 'M53 112 L53 134 M47 117 L59 117 M47 129 L59 129', 'none', '#b07a10', 3.5)
    # below right: the gadget crate with its gear
    crate(doc, g, 102, 90, 92, 74, GADGET)
    poly(g, star(148, 127, 19, 12, 8), '#e8e8f0', '#5a6070', 4)
    circle(g, 148, 127, 6, '#5a6070')
    # on top: the padlocked crate with a question mark, a little askew
    top = Group()
    crate(doc, top, 52, 12, 96, 72, LOCKED)
    rect(top, 84, 38, 32, 28, 5, doc.grad(GOLD), '#b07a10', 4)
    path(top, 'M90 38 L90 30 Q100 18 110 30 L110 38', 'none', '#8a8a96', 5)
    path(top, 'M95 47 Q95 42 100 42 Q106 42 105 48 Q104 52 100 54 L100 57', 'none', '#5a3a10', 3.5)
    circle(top, 100, 61, 2, '#5a3a10')
    g.items.append('<g transform="rotate(-4 100 84)">%s</g>' % top.svg())
    doc.body = [g.svg()]
    return doc

def write_pictures(art):
    pictures.write(art, 'secret_boxes', secret_boxes())

if __name__ == '__main__':
    import os
    here = os.path.dirname(os.path.abspath(__file__))
    write_pictures(os.path.join(os.path.dirname(os.path.dirname(here)), 'data', 'art'))
