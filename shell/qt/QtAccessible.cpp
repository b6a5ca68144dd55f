/*
 * Presents a game window to assistive technology as a two-level tree: the window, and under it
 * those of its controls that are visible and have text. Qt calls Factory with an object; for a
 * FormWindow it builds a FormAccessible, which makes one ControlAccessible per control at once.
 * Names, places and states are read from the controls at each query, so no copy of them has to be
 * kept up to date here.
 */
#include "QtAccessible.h"

#include "QtHost.h"
#include "shell/vcl/Form.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <vector>

namespace qthost {
namespace {

// The text a control offers, or nothing when it has none to offer.
std::string SourceText(const vcl::TControl& c) {
    // A name given by the game wins; the caption or panel text serves only when it is empty.
    if (!c.AccessibleName.empty()) return c.AccessibleName;
    switch (c.Kind()) {
    case vcl::TControlKind::BitBtn:
        // The cast is unchecked: it relies on Kind() telling the control's real class, as does the
        // one for the status bar.
        return static_cast<const vcl::TBitBtn&>(c).Caption();
    case vcl::TControlKind::StatusBar:
        return static_cast<const vcl::TStatusBar&>(c).PanelText();
    default:
        return {};
    }
}

// What the player hears: the game holds source texts.
QString SpokenText(const vcl::TControl& c) {
    return QString::fromStdString(c.Owner().Application().Translate(SourceText(c)));
}

QAccessible::Role RoleOf(const vcl::TControl& c) {
    switch (c.Kind()) {
    case vcl::TControlKind::BitBtn:
        return QAccessible::Button;
    case vcl::TControlKind::StatusBar:
        return QAccessible::StatusBar;
    default:
        return QAccessible::Graphic;
    }
}

// A control has no QObject of its own, so object() is null, and the window supplies the parent and
// the screen position.
class ControlAccessible : public QAccessibleInterface {
  public:
    ControlAccessible(FormWindow* window, const vcl::TControl& control)
        : window_(window), control_(control) {}

    bool isValid() const override { return window_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Value) return SpokenText(control_);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const vcl::TRect r = control_.BoundsRect();
        // Only the corner is mapped: a control at (10, 20) in a window whose contents start at
        // (100, 200) on the screen is reported at (110, 220), its size unchanged.
        return QRect(window_->mapToGlobal(QPoint(r.Left, r.Top)), QSize(r.Width(), r.Height()));
    }
    QAccessible::Role role() const override { return RoleOf(control_); }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !control_.Visible();
        s.disabled = !control_.Enabled();
        return s;
    }

  private:
    FormWindow* window_;
    const vcl::TControl& control_;
};

// The window, whose children are its controls that have something to say.
class FormAccessible : public QAccessibleWidget {
  public:
    explicit FormAccessible(FormWindow* window)
        : QAccessibleWidget(window, QAccessible::Window), window_(window) {
        for (const auto& c : window->Form().Controls()) {
            auto* child = new ControlAccessible(window, *c);
            // Qt looks interfaces up through a QObject, which these lack, so they are registered
            // by hand. That also gives Qt their ownership; children_ merely borrows them.
            QAccessible::registerAccessibleInterface(child);
            children_.push_back({c.get(), child});
        }
    }

    int childCount() const override { return int(Speaking().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto speaking = Speaking();
        return index >= 0 && index < int(speaking.size()) ? speaking[std::size_t(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto speaking = Speaking();
        for (std::size_t i = 0; i < speaking.size(); ++i)
            if (speaking[i] == child) return int(i);
        return -1;
    }

  private:
    // Indexes count only the controls that speak now: with three that have text and the second
    // hidden, childCount is 2 and index 1 is the third. The list is rebuilt for each query, so an
    // index holds only until a control is shown, hidden or changes its text.
    std::vector<QAccessibleInterface*> Speaking() const {
        std::vector<QAccessibleInterface*> out;
        for (const auto& [control, iface] : children_)
            if (control->Visible() && !SpokenText(*control).isEmpty()) out.push_back(iface);
        return out;
    }

    FormWindow* window_;
    std::vector<std::pair<const vcl::TControl*, QAccessibleInterface*>> children_;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<FormWindow*>(object)) return new FormAccessible(window);
    return nullptr;
}

} // namespace

void InstallAccessibleFactory() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(Factory);
}

void NotifyAccessibleChange(QObject* window) {
    if (!QAccessible::isActive()) return;
    // The event is sent for the window, as a control has no QObject to name in it.
    QAccessibleEvent event(window, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace qthost
