// What a screen reader learns of a game window: its buttons, its status
// text, and the controls the game gives a name.
#pragma once

class QObject;

namespace qthost {

// Makes Qt's accessibility ask us about our windows.
void InstallAccessibleFactory();

// A control's name or state changed: tell assistive technology.
void NotifyAccessibleChange(QObject* window);

} // namespace qthost
