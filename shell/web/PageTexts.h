// Marks the page's own words (dialog buttons, the end of the game) as the
// game's texts: lupdate reads PAGE_TEXT as it reads GAME_TEXT, into the
// one context "Game", and the host translates them where they are shown.
#pragma once

#define PAGE_TEXT(context, text) text
