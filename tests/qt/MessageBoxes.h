// Message boxes under the real host, answered as a player would.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>

namespace qt_test {

// Answers the next message box that opens with OK, recording its text.
inline void AnswerNextMessageBox(QString& text) {
    QTimer::singleShot(0, [&text] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                text = box->text();
                box->button(QMessageBox::Ok)->click();
                return;
            }
        AnswerNextMessageBox(text); // not open yet: look again
    });
}

// Runs `act` on the first shown window of type T once one is open.
template <class T, class F> void WhenOpen(F act) {
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<T*>(w); found && found->isVisible()) {
                act(found);
                return;
            }
        WhenOpen<T>(act);
    });
}

} // namespace qt_test
