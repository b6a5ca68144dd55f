# The letters the game writes, as ranges of code points: the page's fonts
# are cut down to them and its text is drawn from them.
set(SECTOR_LETTERS 0020-007E 00A0-00FF 0400-045F 0490-0491 2010-2027 2030-203A 20AC 2116 2122 FFFD)
