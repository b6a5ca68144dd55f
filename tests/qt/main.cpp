// The Qt host's tests share one application object, made before any
// window and gone after the last.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A box no test answers would wait for ever: after a generous bound it is
// closed and the test fails, saying what the box said.
class UnansweredBoxes : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isWindow()) {
            QPointer<QDialog> open(dialog);
            QTimer::singleShot(60000, dialog, [open] {
                if (!open || !open->isVisible()) return;
                const auto* box = qobject_cast<QMessageBox*>(open.data());
                ADD_FAILURE() << "a dialog stayed unanswered: "
                              << (box ? box->text() : open->windowTitle()).toStdString();
                open->reject();
            });
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    // No display needed: the host's tests draw off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    UnansweredBoxes unanswered;
    app.installEventFilter(&unanswered);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
