// Marks a text that the player reads. The code, the game's state and every
// comparison keep the Russian source text; the host translates it only
// where it is shown (message and input boxes, the status text, what a
// screen reader says). lupdate learns the macro as QT_TRANSLATE_NOOP.
//
// Every text lives in the one context "Game": a text is looked up where it
// is shown, which is often far from where it was written (a display name
// goes from a room into THINGS and on to the status bar).
#pragma once

#define GAME_TEXT(context, text) text
