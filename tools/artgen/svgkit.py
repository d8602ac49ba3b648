# Small helpers to write our SVG drawings: flat colour, one soft gradient per body, dark
# outlines of a darker shade, round joins. Coordinates are SVG document units (y down).
import math, re

def hx(c):
    c = c.lstrip('#'); return tuple(int(c[i:i+2], 16) for i in (0, 2, 4))
def tohex(t):
    return '#%02x%02x%02x' % tuple(max(0, min(255, int(round(v)))) for v in t)
def mix(a, b, t):
    a, b = hx(a), hx(b); return tohex(tuple(a[i] + (b[i] - a[i]) * t for i in range(3)))
def dark(c, t=0.55):
    return mix(c, '#1c1428', t)
def light(c, t=0.4):
    return mix(c, '#ffffff', t)

def fmt(v):
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s

NUM = re.compile(r'-?\d+(?:\.\d+)?')

class Doc:
    def __init__(self, viewbox):
        self.viewbox = viewbox
        self.defs = []
        self.body = []
        self.n = 0
    def uid(self, p='g'):
        self.n += 1; return '%s%d' % (p, self.n)
    def grad(self, base, kind='radial', cx=0.35, cy=0.3, hi=0.45, lo=0.25):
        gid = self.uid('grad')
        if kind == 'radial':
            self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="0.85"><stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>'
                             % (gid, fmt(cx), fmt(cy), light(base, hi), base, dark(base, lo)))
        else:
            self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
                             % (gid, light(base, hi), dark(base, lo)))
        return 'url(#%s)' % gid
    def lgrad(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        gid = self.uid('grad')
        u = ' gradientUnits="userSpaceOnUse"' if units else ''
        s = ''.join('<stop offset="%s" stop-color="%s"%s/>' % (fmt(o), c, '' if op is None else ' stop-opacity="%s"' % fmt(op))
                    for o, c, op in [(x + (None,))[:3] if len(x) == 2 else x for x in stops])
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>' % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), u, s))
        return 'url(#%s)' % gid
    def rgrad(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self.uid('grad')
        s = ''.join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(o), c, fmt(op)) for o, c, op in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (gid, fmt(cx), fmt(cy), fmt(r), s))
        return 'url(#%s)' % gid
    def text(self):
        vb = ' '.join(fmt(v) for v in self.viewbox)
        return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s">\n<defs>\n%s\n</defs>\n%s\n</svg>\n'
                % (vb, '\n'.join(self.defs), '\n'.join(self.body)))

class Group:
    """A list of shapes with their bounds (conservative: control points and stroke)."""
    def __init__(self):
        self.items = []
        self.xmin = self.ymin = 1e9
        self.xmax = self.ymax = -1e9
    def grow(self, pts, margin):
        for x, y in pts:
            self.xmin = min(self.xmin, x - margin); self.xmax = max(self.xmax, x + margin)
            self.ymin = min(self.ymin, y - margin); self.ymax = max(self.ymax, y + margin)
    def add(self, svg, pts, sw=0):
        self.items.append(svg); self.grow(pts, sw / 2 + 1.0); return self
    def extend(self, other):
        self.items += other.items
        if other.xmin < 1e8:
            self.grow([(other.xmin, other.ymin), (other.xmax, other.ymax)], 0)
        return self
    def empty(self):
        return self.xmin > 1e8
    def svg(self, gid=None, extra=''):
        a = (' id="%s"' % gid) if gid else ''
        return '<g%s%s>%s</g>' % (a, extra, ''.join(self.items))

def style(fill, stroke=None, sw=4, extra=''):
    s = 'fill="%s"' % fill
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, fmt(sw))
    return s + extra

def ellipse(g, cx, cy, rx, ry, fill, stroke=None, sw=4, extra=''):
    return g.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (fmt(cx), fmt(cy), fmt(rx), fmt(ry), style(fill, stroke, sw, extra)),
                 [(cx - rx, cy - ry), (cx + rx, cy + ry)], sw if stroke else 0)
def circle(g, cx, cy, r, fill, stroke=None, sw=4, extra=''):
    return ellipse(g, cx, cy, r, r, fill, stroke, sw, extra)
def rect(g, x, y, w, h, rx, fill, stroke=None, sw=4, extra=''):
    return g.add('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (fmt(x), fmt(y), fmt(w), fmt(h), fmt(rx), style(fill, stroke, sw, extra)),
                 [(x, y), (x + w, y + h)], sw if stroke else 0)
def path(g, d, fill, stroke=None, sw=4, extra=''):
    nums = [float(v) for v in NUM.findall(d)]
    pts = list(zip(nums[0::2], nums[1::2]))
    return g.add('<path d="%s" %s/>' % (d, style(fill, stroke, sw, extra)), pts, sw if stroke else 0)
def line(g, x1, y1, x2, y2, stroke, sw=3, extra=''):
    return path(g, 'M%s %s L%s %s' % (fmt(x1), fmt(y1), fmt(x2), fmt(y2)), 'none', stroke, sw, extra)
def poly(g, pts, fill, stroke=None, sw=4, extra='', closed=True):
    d = 'M' + ' L'.join('%s %s' % (fmt(x), fmt(y)) for x, y in pts) + (' Z' if closed else '')
    return path(g, d, fill, stroke, sw, extra)
def smooth(pts, closed=True):
    """A path through the points with Catmull-Rom curves (written as cubic Beziers)."""
    n = len(pts)
    def p(i):
        return pts[i % n] if closed else pts[max(0, min(n - 1, i))]
    d = 'M%s %s' % (fmt(pts[0][0]), fmt(pts[0][1]))
    last = n if closed else n - 1
    for i in range(last):
        p0, p1, p2, p3 = p(i - 1), p(i), p(i + 1), p(i + 2)
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += ' C%s %s %s %s %s %s' % (fmt(c1[0]), fmt(c1[1]), fmt(c2[0]), fmt(c2[1]), fmt(p2[0]), fmt(p2[1]))
    return d + (' Z' if closed else '')
def blob(g, pts, fill, stroke=None, sw=4, extra=''):
    return path(g, smooth(pts), fill, stroke, sw, extra)
def limb(g, x1, y1, x2, y2, w, fill, stroke, sw=3.5):
    """A rounded limb from one point to another (a capsule)."""
    dx, dy = x2 - x1, y2 - y1
    L = math.hypot(dx, dy) or 1
    nx, ny = -dy / L * w / 2, dx / L * w / 2
    r = w / 2
    d = ('M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s A%s %s 0 0 1 %s %s Z' %
         (fmt(x1 + nx), fmt(y1 + ny), fmt(x2 + nx), fmt(y2 + ny), fmt(r), fmt(r), fmt(x2 - nx), fmt(y2 - ny),
          fmt(x1 - nx), fmt(y1 - ny), fmt(r), fmt(r), fmt(x1 + nx), fmt(y1 + ny)))
    g.add('<path d="%s" %s/>' % (d, style(fill, stroke, sw)), [(x1, y1), (x2, y2)], (sw if stroke else 0) + w)
    return g
def rot(pts, deg, cx=0, cy=0):
    a = math.radians(deg); c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]
def star(cx, cy, r1, r2, n, phase=0):
    pts = []
    for i in range(2 * n):
        a = math.pi * i / n + phase
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts
def shine(g, cx, cy, rx, ry, angle=-30, op=0.55):
    return g.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" fill-opacity="%s" transform="rotate(%s %s %s)"/>'
                 % (fmt(cx), fmt(cy), fmt(rx), fmt(ry), fmt(op), fmt(angle), fmt(cx), fmt(cy)),
                 [(cx - max(rx, ry), cy - max(rx, ry)), (cx + max(rx, ry), cy + max(rx, ry))], 0)
