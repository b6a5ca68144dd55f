// Message boxes under the real host, answered as a player would.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>

#include <functional>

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

// Once the next box of this kind is open, lets `answer` look at it and
// close it, as the player would.
template <class Box> void WhenNextBoxOpens(std::function<void(Box&)> answer) {
    QTimer::singleShot(0, [answer = std::move(answer)]() mutable {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<Box*>(w); box && box->isVisible()) {
                answer(*box);
                return;
            }
        WhenNextBoxOpens<Box>(std::move(answer)); // not open yet: look again
    });
}

} // namespace qt_test
