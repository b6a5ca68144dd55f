// The game's message and input boxes, titled in the player's language and
// wide enough for their titles: a window manager cuts a title that does
// not fit beside its buttons ("Sec…One").
#pragma once

#include <QString>

class QDialog;

namespace qthost {

// The width a box needs for the window manager's title bar to show all of
// `title` beside its icon and buttons.
int WidthForTitle(const QString& title);

// Makes a message box or an input box, its texts already set, at least
// WidthForTitle(its title) wide.
void MakeRoomForTitle(QDialog& box);

} // namespace qthost
