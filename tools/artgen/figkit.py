# Builds a figure: its SVG (one group per part, side by side, far parts first) and its figure
# file (parts with pivots, parents, layers, boxes and colours; looks; clips).
import json
from svgkit import *

class Figure:
    def __init__(self, name, size, color, viewbox, looks=(), pixel_scale=None):
        self.name, self.size, self.color, self.viewbox = name, size, color, viewbox
        self.looks = list(looks)  # (name, (du, dv))
        self.pixel_scale = pixel_scale
        self.doc = Doc(viewbox)
        self.parts = []
        self.clips = []
        self.optional = set()
    def part(self, pid, parent, pivot, z, color, draw=None, looks=(), optional=False):
        groups = {}
        if draw:
            groups[''] = draw(self.doc, '')
            for l in looks:
                groups[l] = draw(self.doc, l)
        self.parts.append(dict(id=pid, parent=parent, pivot=pivot, z=z, color=color, groups=groups))
        if optional:
            self.optional.add(pid)
    def clip(self, name, length, loop, keys):
        self.clips.append((name, length, loop, keys))
    def write(self, art_dir, fig_dir):
        body = []
        for p in sorted(self.parts, key=lambda p: -p['z']):
            if not p['groups']:
                body.append('<g id="%s"/>' % p['id'])
            for look, g in p['groups'].items():
                gid = p['id'] if not look else p['id'] + '_' + look
                body.append(g.svg(gid))
        self.doc.body = body
        open('%s/%s.svg' % (art_dir, self.name), 'w').write(self.doc.text())
        out = dict(name=self.name, art=self.name + '.svg', size=list(self.size), color=self.color)
        if self.pixel_scale:
            out['pixelScale'] = self.pixel_scale
        if self.looks:
            out['looks'] = [dict(name=n, offset=list(o)) for n, o in self.looks]
        parts = []
        for p in self.parts:
            e = dict(id=p['id'])
            if p['parent']:
                e['parent'] = p['parent']
            e['pivot'] = [round(p['pivot'][0] / 100, 3), round(-p['pivot'][1] / 100, 3)]
            e['z'] = p['z']
            gs = [g for g in p['groups'].values() if not g.empty()]
            if gs:
                x0 = min(g.xmin for g in gs); x1 = max(g.xmax for g in gs)
                y0 = min(g.ymin for g in gs); y1 = max(g.ymax for g in gs)
                import math
                bx = math.floor(x0) / 100; by = math.floor(-y1) / 100
                bw = math.ceil(x1) / 100 - bx; bh = math.ceil(-y0) / 100 - by
                e['box'] = [round(bx, 3), round(by, 3), round(bw, 3), round(bh, 3)]
                e['color'] = p['color']
            if p['id'] in self.optional:
                e['hidden'] = True
            parts.append(e)
        clips = []
        for name, length, loop, keys in self.clips:
            ks = []
            touched = set()
            for k in keys:
                part, t = k[0], k[1]
                d = dict(part=part, t=round(t, 4))
                for field, v in (k[2] if len(k) > 2 else {}).items():
                    if field in ('offset', 'scale'):
                        v = [round(v[0], 4), round(v[1], 4)]
                    elif field == 'angle':
                        v = round(v, 2)
                    d[field] = v
                ks.append(d)
                touched.add(part)
            for part in sorted(self.optional - touched):
                ks.append(dict(part=part, t=0, visible=False))
            c = dict(name=name, length=length, loop=loop, keys=ks)
            clips.append(c)
        out['parts'] = parts
        out['clips'] = clips
        # One part, clip or key a line: easy to read and to compare.
        lines = ['{']
        for k in ('name', 'art', 'size', 'color', 'pixelScale', 'looks'):
            if k in out:
                lines.append('  %s: %s,' % (json.dumps(k), json.dumps(out[k])))
        lines.append('  "parts": [')
        lines.append(',\n'.join('    ' + json.dumps(p) for p in parts))
        lines.append('  ],')
        lines.append('  "clips": [')
        cl = []
        for c in clips:
            head = '    {"name": %s, "length": %s, "loop": %s, "keys": [' % (json.dumps(c['name']), json.dumps(c['length']), json.dumps(c['loop']))
            body = ',\n'.join('      ' + json.dumps(k) for k in c['keys'])
            cl.append(head + '\n' + body + '\n    ]}')
        lines.append(',\n'.join(cl))
        lines.append('  ]')
        lines.append('}')
        open('%s/%s.json' % (fig_dir, self.name), 'w').write('\n'.join(lines) + '\n')

def K(part, t, **kw):
    return (part, t, kw)
