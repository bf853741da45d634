"""Chapter 1 ships with the game; each later chapter's scenes and map chunks form a pack."""

from recipe import pack

for chapter in range(2, 11):
    # Chapters 7 to 10 keep their chunks in the folders of 1 to 4, so chunks go by name.
    pack(f"IndexC_{chapter}", f"MapAssets/Chapter_{chapter}/Scence/**", f"MapAssets/*/MC/MC_{chapter}_*")
