/*
 * Runs the whole game inside one widget. QtDeskHost passes the game's window requests to desk_,
 * which keeps the forms, and a change the desk reports through OnChange schedules a repaint.
 * DeskWindow then has the desk paint itself into picture_ and draws that enlarged or reduced by
 * fit_.Scale. Input takes the way back: positions are divided by the same scale and handed to the
 * desk through Deliver.
 */
#include "QtDesk.h"

#include "QtInput.h"
#include "app/Placement.h"
#include "shell/vcl/Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace qthost {

DeskWindow::DeskWindow(QtDeskHost& host) : QWidget(nullptr), host_(host) {
    setWindowTitle(QStringLiteral("Sector One"));
    // Without tracking, moves would arrive only while a button is held, and the cursor could not
    // follow the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent has to cover every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The screen the game was laid out for, or as much of it as there is.
    QSize size(vcl::kDesignScreen.Width, vcl::kDesignScreen.Height);
    // Each dimension is limited separately: 1024 by 768 available pixels allow at most 1008 by
    // 720.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
    resize(size);
}

// Rounds down, not towards zero: at scale 2, a drag to x = -1 gives -1, still outside the desk,
// where plain truncation would give 0, its first column.
QPoint DeskWindow::DeskPoint(const QPointF& position) const {
    return {int(std::floor(position.x() / fit_.Scale)), int(std::floor(position.y() / fit_.Scale))};
}

void DeskWindow::paintEvent(QPaintEvent*) {
    host_.Desk().Paint(picture_, host_.Text());
    // The image borrows the pixels of picture_ without copying them, so they must stay in place
    // until drawImage is done.
    const QImage image(reinterpret_cast<const uchar*>(picture_.Pixels.data()), picture_.Width,
                       picture_.Height, qsizetype(picture_.Width) * 4, QImage::Format_RGB32);
    QPainter painter(this);
    // Nearest pixels: each desk pixel a block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const vcl::TColor desk = vcl::kDeskColor;
    // The scaled picture need not fill the widget; whatever it leaves free shows the desk's
    // colour.
    painter.fillRect(rect(), QColor(vcl::RedOf(desk), vcl::GreenOf(desk), vcl::BlueOf(desk)));
    painter.drawImage(QRectF(0, 0, picture_.Width * fit_.Scale, picture_.Height * fit_.Scale), image);
}

void DeskWindow::resizeEvent(QResizeEvent*) {
    fit_ = vcl::FitDesk({width(), height()});
    // Full screen scales by whole factors only; a window smaller than the
    // layout is fitted.
    host_.Desk().Resize(fit_.Desk);
    // The scale can change while the desk's size does not, so the repaint is requested here
    // whatever the desk reports.
    update();
}

void DeskWindow::Press(QMouseEvent* e, bool doublePress) {
    const auto button = ToButton(e->button());
    if (!button) return;
    const QPoint p = DeskPoint(e->position());
    host_.Deliver([&] { host_.Desk().MouseDown(*button, ShiftOf(e, doublePress), p.x(), p.y()); });
    // Asked after the press is delivered, as its handler may have changed what lies under the
    // pointer.
    FollowPointer(p);
}

void DeskWindow::mousePressEvent(QMouseEvent* e) {
    Press(e, false);
}

// Qt sends this event in place of the second press, so it must be passed on as a press too; only
// the left button's counts as double.
void DeskWindow::mouseDoubleClickEvent(QMouseEvent* e) {
    Press(e, e->button() == Qt::LeftButton);
}

void DeskWindow::mouseReleaseEvent(QMouseEvent* e) {
    const auto button = ToButton(e->button());
    if (!button) return;
    const QPoint p = DeskPoint(e->position());
    host_.Deliver([&] { host_.Desk().MouseUp(*button, ShiftOf(e, false), p.x(), p.y()); });
    FollowPointer(p);
}

void DeskWindow::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = DeskPoint(e->position());
    host_.Deliver([&] { host_.Desk().MouseMove(ShiftOf(e, false), p.x(), p.y()); });
    FollowPointer(p);
}

void DeskWindow::FollowPointer(const QPoint& p) {
    setCursor(ToQtCursor(host_.Desk().CursorAt(p.x(), p.y())));
}

void DeskWindow::keyPressEvent(QKeyEvent* e) {
    // F11 is taken before the game sees it. Ignoring repeats keeps a held key from switching back
    // and forth, and the XOR leaves other state bits, such as maximised, as they were.
    if (e->key() == Qt::Key_F11 && !e->isAutoRepeat()) {
        setWindowState(windowState() ^ Qt::WindowFullScreen);
        return;
    }
    const auto press = ToKeyPress(e);
    if (!press) {
        QWidget::keyPressEvent(e);
        return;
    }
    host_.Deliver([&] { host_.Desk().KeyDown(press->key, press->shift); });
}

void DeskWindow::closeEvent(QCloseEvent* e) {
    // Closing the desk closes the game's main window, which ends the game.
    e->ignore();
    // Before any form is created there is nothing to close, and the request has no effect.
    if (vcl::TForm* main = host_.MainForm()) host_.Deliver([&] { main->Close(); });
}

QtDeskHost::QtDeskHost()
    : desk_(vcl::kDesignScreen,
            [](const vcl::TForm& form, vcl::TSize outer, vcl::TRect area) {
                return app::PlaceFrame(form.Description(), outer, area, area);
            }),
      window_(std::make_unique<DeskWindow>(*this)) {
    desk_.OnChange = [this] { window_->update(); };
}

QtDeskHost::~QtDeskHost() {
    // The members are destroyed after this body, and the callback uses window_, so it is unhooked
    // while both still exist.
    desk_.OnChange = nullptr;
}

void QtDeskHost::FormCreated(vcl::TForm& form) {
    desk_.Created(form);
    if (!main_) main_ = &form; // the first window created is the main window
}

void QtDeskHost::FormShown(vcl::TForm& form, bool bringToFront) {
    desk_.Shown(form, bringToFront);
    // The widget first appears with the first form shown, not when the host is made.
    if (!window_->isVisible()) window_->show();
    if (bringToFront) {
        window_->raise();
        window_->activateWindow();
    }
}

void QtDeskHost::FormHidden(vcl::TForm& form) {
    desk_.Hidden(form);
}

void QtDeskHost::Invalidate(vcl::TForm& form) {
    desk_.Changed(form);
}

std::optional<vcl::TPoint> QtDeskHost::WindowPlace(const vcl::TForm& form) const {
    return desk_.Place(form);
}

void QtDeskHost::MoveWindow(vcl::TForm& form, vcl::TPoint place) {
    desk_.MoveTo(form, place);
}

std::vector<QWidget*> QtDeskHost::InputWindows() const {
    return {window_.get()};
}

void QtDeskHost::ShowMessage(const std::string& text) {
    // The box may receive the mouse release that the desk is waiting for, so a press under way is
    // cancelled before it opens.
    desk_.CancelPress();
    QtHost::ShowMessage(text);
}

std::string QtDeskHost::InputBox(const std::string& caption, const std::string& prompt,
                                 const std::string& defaultText) {
    desk_.CancelPress();
    return QtHost::InputBox(caption, prompt, defaultText);
}

void QtDeskHost::Quit() {
    window_->hide();
    QtHost::Quit();
}

} // namespace qthost
