"""The experience that it takes to leave each account level: 100 at the first, about 900 at the tenth."""

from recipe import table

table("ConfigTable/UserInfo.txt", "Id lv nextXp", [[n, n, int(round(80 + 20 * n**1.6, -1))] for n in range(1, 201)])
