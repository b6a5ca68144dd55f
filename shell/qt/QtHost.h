// The real host: one Qt window per game window, Qt's message and input
// boxes, beep and event loop. It holds no rule of the game.
#pragma once

#include "QtText.h"
#include "shell/vcl/Host.h"

#include <QAbstractNativeEventFilter>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vcl {
class TForm;
}

namespace qthost {

class QtHost;

// A top-level window that shows a form's scene and feeds it the mouse.
class FormWindow : public QWidget {
  public:
    FormWindow(QtHost& host, vcl::TForm& form);

    vcl::TForm& Form() const { return form_; }
    // Forgets the drawn image: the next paint draws the whole window.
    void MarkDirty();
    // Schedules a repaint of what the form reports changed.
    void MarkChanged();
    // The cursor for what now lies under the pointer, which may not have
    // moved: a control hid or showed, or the window just appeared.
    void FollowScene();
    bool ShownBefore() const { return shownBefore_; }
    void SetShownBefore() { shownBefore_ = true; }
    // Places the window by the top-left corner of its outer frame. The
    // frame it was placed for is checked as the window manager tells the
    // real one; a different frame places it again.
    void PlaceFrame(const QPoint& topLeft, const QMargins& expectedFrame);
    // Keeps the place of a window about to hide; the next showing puts it
    // back there exactly, the player's move included.
    void RememberPlace();
    void ReturnToPlace();
    // Lets the native window go; the next showing makes a new one.
    void MakeAnew();
    // A dialog from now on, not a tool window: Qt shows a dialog without
    // raising it before it is mapped. Call before the first showing.
    void ShowAsDialog();
    // The manager has told (or drawn) the window's frame: a window placed
    // for another frame is placed again, until it is first hidden or the
    // player uses it.
    void FrameTold();
    void FrameTold(const QMargins& frame);
    // Where it is now, it stays, whatever frame the manager tells.
    void StopPlacing() { placedFor_.reset(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Tab belongs to the game's own buttons, not to Qt's widget chain.
    bool focusNextPrevChild(bool) override { return false; }

  private:
    void Press(QMouseEvent* event, bool doublePress);
    void UpdateCursor(int x, int y);

    QtHost& host_;
    vcl::TForm& form_;
    vcl::TRaster raster_;  // the window as last drawn, at the scene's own pixels, kept while shown
    ScenePicture picture_; // what the screen shows of it
    bool shownBefore_ = false;
    std::optional<QMargins> placedFor_; // the frame it was placed for, while the game still places it
    std::optional<QRect> place_;        // the client area when last hidden
};

class QtHost : public host::Host {
  public:
    QtHost();
    ~QtHost() override;

    void FormCreated(vcl::TForm& form) override;
    void FormShown(vcl::TForm& form, bool bringToFront) override;
    void FormHidden(vcl::TForm& form) override;
    void Invalidate(vcl::TForm& form) override;
    void ShowMessage(const std::string& text) override;
    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultText) override;
    void Beep() override;
    int Run() override;
    void RequestEnd() override;
    QtTextRenderer& Text() override { return text_; }
    // Through the translation installed in the application, if any.
    std::string Translate(const std::string& source) override;
    // For saved games; in QtSaves.cpp.
    std::optional<vcl::TPoint> WindowPlace(const vcl::TForm& form) const override;
    void MoveWindow(vcl::TForm& form, vcl::TPoint place) override;

    FormWindow* WindowOf(const vcl::TForm& form) const;
    // Runs one piece of player input through the game; the end of the
    // game takes effect once the outermost handler has returned.
    template <class F> void Deliver(F&& input) {
        ++depth_;
        input();
        --depth_;
        if (depth_ == 0) SettleCompanions();
        if (depth_ == 0 && AfterInput) AfterInput();
        if (depth_ == 0 && endRequested_) Quit();
    }
    // Runs once each piece of player input has been handled in full.
    std::function<void()> AfterInput;

    // The window manager minimised or restored the window. The main window
    // takes the whole game with it and brings it back; a window without a
    // minimise box of its own never stays minimised.
    void WindowStateChanged(FormWindow& window);
    // The player turned to this window or clicked in it: the HUD and THINGS
    // stay above a room.
    void WindowInUse(FormWindow& window);
    // The window manager drew this frame around the window: windows of its
    // kind are placed for it from now on where the manager does not say.
    void FrameSeen(const vcl::TForm& form, const QMargins& frame);
    // Where the window's frame goes for a frame of these margins.
    QPoint FramePlace(const vcl::TForm& form, const QMargins& frame) const;
    // The windows that take the player's keys.
    virtual std::vector<QWidget*> InputWindows() const;

  protected:
    // Closes the windows and leaves the event loop.
    virtual void Quit();
    bool Running() const { return running_; }

  private:
    void Place(FormWindow& window);
    // The frame the manager will draw, if it says; once it could not, it is
    // not asked again (each question waits for an answer).
    std::optional<QMargins> AskFrame(FormWindow& window);
    // Whether the manager takes a window's place only from its creation, asked once.
    bool PlacesOnlyNewWindows();
    // The frame around the window when it shows: the one drawn, one seen on a
    // window of its kind, or the manager's answer.
    QMargins ExpectedFrame(FormWindow& window);
    bool IsRoom(const FormWindow& window) const;
    // The HUD and THINGS go above the current room.
    void SettleCompanions();
    void RaiseCompanions();
    // The window the HUD and THINGS are transient for: none (the whole game)
    // or the current room.
    QWidget* CompanionOwner();
    FormWindow* DialogOwner() const;
    void MinimiseGame();
    void RestoreGame();

    QtTextRenderer text_;
    std::map<const vcl::TForm*, FormWindow*> windows_;
    FormWindow* main_ = nullptr;
    FormWindow* shownRoom_ = nullptr;   // the room shown last
    FormWindow* currentRoom_ = nullptr; // the room the HUD and THINGS are kept above
    std::unique_ptr<QObject> dialogKeeper_;
    std::unique_ptr<QAbstractNativeEventFilter> frameWatch_;
    bool askForFrames_ = true;
    std::map<vcl::TBorderStyle, QMargins> framesSeen_;
    std::optional<bool> stacksOnlyWithOwner_;  // the manager's way, asked once
    std::optional<bool> placesOnlyNewWindows_; // likewise
    bool gameMinimised_ = false;
    std::vector<FormWindow*> putAway_; // the HUD and THINGS while the game is minimised
    int depth_ = 0;
    bool endRequested_ = false;
    bool running_ = false;
};

} // namespace qthost
