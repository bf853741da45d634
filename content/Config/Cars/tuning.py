"""How the cars of the chases drive. Skills/attacks.py times the boss cars' attacks to the hero's top speed."""

from recipe import asset


def tuning(name, flame, shows_boosts, **fields):
    mounted = {"Parent": "Self", "PositionRelativeType": "Self", "RotationRelativeType": "Self"}
    asset(f"Config/Cars/{name}", {"class": "CarConfig", "acceleratedTime": 6, "brakingLength": 6, **fields, "carEffects": [
        {"tips": "Braking", "effectInfo": {"Name": "FX_car_braking", **mounted}},
        {"tips": "Speeding up", "isPlay": shows_boosts, "effectInfo": {**flame, **mounted}},
        {"tips": "Tyre trace", "effectInfo": {"Name": "FX_car_trace", "Parent": "SelfPosition"}},
        {"tips": "The HUD's speed lines", "isPlay": shows_boosts}]})


tuning("Hero", {"Name": "FX_car_exhaust", "Duration": 1.8, "SoundID": 4024}, True, maxSpeed=120, miniSpeed=40, torque=0.35)
tuning("Boss", {}, False, maxSpeed=400, miniSpeed=0, torque=0.4)
