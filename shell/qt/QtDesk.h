// The whole game in one Qt window: the desk, drawn by our own compositor,
// with the game's windows framed inside it. F11 toggles full screen, where
// the desk is scaled by a whole factor. For Wayland sessions without an X
// server, where separate windows cannot be placed, and on request.
#pragma once

#include "QtHost.h"
#include "shell/vcl/Desk.h"

#include <QWidget>

namespace qthost {

class QtDeskHost;

class DeskWindow : public QWidget {
  public:
    explicit DeskWindow(QtDeskHost& host);

    // The desk point under a position in the window.
    QPoint DeskPoint(const QPointF& position) const;
    const vcl::TDeskFit& Fit() const { return fit_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }

  private:
    void Press(QMouseEvent* event, bool doublePress);
    void FollowPointer(const QPoint& desk);

    QtDeskHost& host_;
    vcl::TDeskFit fit_;
    vcl::TRaster picture_; // the desk as last painted
};

class QtDeskHost : public QtHost {
  public:
    QtDeskHost();
    ~QtDeskHost() override;

    void FormCreated(vcl::TForm& form) override;
    void FormShown(vcl::TForm& form, bool bringToFront) override;
    void FormHidden(vcl::TForm& form) override;
    void Invalidate(vcl::TForm& form) override;
    std::optional<vcl::TPoint> WindowPlace(const vcl::TForm& form) const override;
    void MoveWindow(vcl::TForm& form, vcl::TPoint place) override;
    std::vector<QWidget*> InputWindows() const override;
    // The boxes take the mouse from the desk.
    void ShowMessage(const std::string& text) override;
    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultText) override;

    vcl::TDesk& Desk() { return desk_; }
    DeskWindow& Window() { return *window_; }
    // The game's main window, which closing the desk closes.
    vcl::TForm* MainForm() const { return main_; }

  protected:
    void Quit() override;

  private:
    vcl::TDesk desk_;
    std::unique_ptr<DeskWindow> window_;
    vcl::TForm* main_ = nullptr;
};

} // namespace qthost
