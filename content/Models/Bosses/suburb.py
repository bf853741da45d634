"""A yeti in a stolen scarf, with a snow shovel."""

from Kit.People._parts import ball, both, box, on, patch, rod, spike
from Models.Bosses._figure import arms, biped, fist, glare, legs, portrait

biped("Frostbite", "Melee", [
    on("Hips", ball([1.6, 1.1, 1.3], [0, 0.1, 0], "fur"), spike(0.45, 0.9, [1.15, -0.2, 0], [0, 0, -165], "fur*0.9", around=8)),
    on("Chest", ball([1.45, 1.25, 1.2], [0, 1, 0], "fur"), ball([0.85, 0.85, 0.5], [0, 0.65, 0.78], "hide", 6),
       {"torus": [0.85, 0.3], "at": [0, 1.85, 0.3], "turn": [14, 0, 0], "color": "red"},
       box([0.5, 1.3, 0.16], [-0.55, 1.1, 1.24], "red", turn=[-6, 0, -8]), box([0.54, 0.16, 0.2], [-0.59, 0.8, 1.27], "white", row=[2, 0.04, 0.34, 0]),
       spike(0.42, 2.1, [0, 1.6, -0.7], [-32, 0, 0], "ice", 5),
       both(spike(0.36, 1.6, [0.75, 1.6, -0.55], [-25, 0, -28], "ice", 5), spike(0.3, 1.2, [0.4, 0.9, -0.95], [-70, 0, -20], "ice", 5))),
    on("Head", ball([1.65, 1.45, 1.45], [0, 1.2, 0.4], "fur"), box([2, 1.7, 0.8], [0, 1.05, 1.5], "hide", bevel=0.28),
       glare(0.5, 1.38, 1.9, 0.5, "fire", "fur"), patch([1.3, 0.42], [0, 0.6, 1.92], "dark"),
       both(spike(0.16, 0.6, [0.48, 0.4, 1.98], [0, 0, 0], "white"), ball([0.4, 0.62, 0.62], [1.62, 1.2, 0.4], "red", 6),
            {"tube": [[0.8, 2.2, 0.5], [1.5, 2.8, 0.4], [1.4, 3.6, 0.7]], "radius": [0.36, 0.05], "color": "hide*0.7"}),
       spike(0.4, 0.9, [0, 2.45, 0.7], [20, 0, 0], "fur", row=[2, 0, 0, -0.6])),
    arms("fur", "fur", 0.56, fist("hide", 0.95)),
    both(on("ForearmR", spike(0.3, 0.8, [0.4, -0.3, -0.1], [0, 0, -50], "fur*0.9", row=[2, 0, 0.4, 0]))),
    on("WeaponPos", rod(0.14, 3.6, [0, 1, 0], "#7A4B32"), box([0.2, 1.6, 2], [0, 3.4, 0], "orange", bevel=0.08),
       box([0.24, 0.2, 2.04], [0, 4.2, 0], "steel"), ball([0.45, 0.6, 0.75], [0.25, 3.4, 0], "white", 6)),
    legs("fur", "fur*0.9", "hide", 0.62),
], {"fur": "#E6DCFA", "hide": "#8A4FD8", "ice": "#B79CFF glow"}, chest=1.45, head=0.62)
portrait("Frostbite", 9, [0.49, 0.76], 2.3)
