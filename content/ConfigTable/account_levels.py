"""The experience that it takes to leave each account level."""

from ConfigTable._account import xp_to_leave
from recipe import table

table("ConfigTable/UserInfo.txt", "Id lv nextXp", [[n, n, xp_to_leave(n)] for n in range(1, 201)])
