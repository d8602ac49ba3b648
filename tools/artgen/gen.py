# Writes the game's SVG drawings (data/art) and figure files (data/figures) from the shape code
# beside this file. Run from anywhere: python3 tools/artgen/gen.py
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import walkers

ROOT = os.path.dirname(os.path.dirname(HERE))
ART = os.path.join(ROOT, 'data', 'art')
FIG = os.path.join(ROOT, 'data', 'figures')
figs = [walkers.infantry(), walkers.heavy_infantry()]
try:
    import fighters
    figs += fighters.all()
except ImportError:
    pass
for f in figs:
    f.write(ART, FIG)
try:
    import pictures
    pictures.write_all(ART)
except ImportError:
    pass
import bosses
for f in bosses.figures():
    f.write(ART, FIG)
    figs.append(f)
bosses.write_pictures(ART)
import special_walkers
for f in special_walkers.figures():
    f.write(ART, FIG)
    figs.append(f)
special_walkers.write_pictures(ART)
try:
    import drops
    drops.write_all(ART)
except ImportError:
    pass
print('wrote', len(figs), 'figures')
import allies
for f in allies.figures():
    f.write(ART, FIG)
    figs.append(f)
allies.write_all(ART)
print('wrote the allies')
import screens
screens.write_all(ART)
print('wrote the battle screens')
import carrots
for f in carrots.figures():
    f.write(ART, FIG)
carrots.write_pictures(ART)
print('wrote the carrots and Dracula')
import secret_boxes
secret_boxes.write_pictures(ART)
import fliers
for f in fliers.figures():
    f.write(ART, FIG)
    figs.append(f)
fliers.write_icons(ART)
print('wrote the fliers')
import planes
for f in planes.figures():
    f.write(ART, FIG)
    figs.append(f)
print('wrote the planes and the captain')
import comics
comics.write_all(ART)
print('wrote the comics')
import gorillas
for f in gorillas.figures():
    f.write(ART, FIG)
gorillas.write_pictures(ART)
print('wrote the gorillas and the walking boss')
import kings
for f in kings.figures():
    f.write(ART, FIG)
kings.write_pictures(ART)
print('wrote the King and Zombopoleon')
import shop
shop.write_all(ART)
print('wrote the shop pictures')
