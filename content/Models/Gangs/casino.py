"""A dealer with a hand of cards, a conjurer with a ring of orbs, and the dealers' queen."""

from Kit.People._parts import ball, both, box, on, rod, spike
from Models.Gangs._rogue import champion, rogue

HEART = [[0, -1], [1, 0.2], [0.9, 0.75], [0.45, 0.9], [0, 0.5], [-0.45, 0.9], [-0.9, 0.75], [-1, 0.2]]


def cards(count, degrees, **place):
    """A fan of them, standing on the origin."""
    card = [box([1.25, 1.9, 0.08], [0, 1.6, 0], "white"), {"extrude": HEART, "depth": 0.4, "scale": 0.4, "at": [0, 1.95, 0], "color": "red"}]
    return {**place, "parts": [{"parts": card, "at": [0, 0, 0.06 * i], "turn": [0, 0, degrees * (i - (count - 1) / 2)]} for i in range(count)]}


dealer = rogue("Dealer", "Red", "Pistol", "Bold", "Tops/Suit Hair/Quiff Shoes/Trainers", colours={"hair": "#6B2FA8"},
               hand=[cards(3, 34, turn=[65, 0, 0], scale=1.25)])

rogue("Conjurer", "Orange", "Pistol", "Bearded", "Tops/Suit Hair/Nape Hats/TopHat Extras/Cape", colours={"trim": "#FFF4EA"},
      head=[both(ball([0.32, 1, 0.2], [0.5, 5, 0], "white", 6, turn=[0, 0, -16]))],
      hand=[box([0.2, 0.2, 2.8], [0, 0.3, 1.1], "dark"), ball(0.4, [0, 0.3, 2.6], "light", 5)],
      more=[on("Hips", ball(0.45, [2.8, 0.8, 0], "light", 5, around=6))])

champion("QueenOfHearts", 21, dealer, face="Angry", wears="Tops/Dress Hair/Buns", colours={"hair": "#C4183C", "trim": "#2B2238", "skin": "#FBE0D6"},
         head=[rod(0.85, 0.6, [0, 3.05, 0.2], "gold", sides=8), spike(0.3, 0.9, [0.75, 3.2, 0], [0, 0, -15], "gold", around=5),
               {"extrude": HEART, "depth": 0.4, "scale": 0.7, "at": [0, 4.5, 0.2], "color": "light"}],
         chest=[{"at": [0, 2.6, -1.7], "turn": [-25, 0, 0], "parts": [
             {"extrude": HEART, "depth": 0.08, "scale": 3.2, "color": "gold"}, {"extrude": HEART, "depth": 0.14, "scale": 2.8, "color": "#6B2FA8"}]}],
         more=[on("Hips", rod(2.4, 1.9, [0, -0.9, 0], "top*0.85", sides=10, taper=0.5), rod(2.45, 0.3, [0, -1.8, 0], "white", sides=10))])
