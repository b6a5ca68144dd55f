#include "shell/qt/QtBoxes.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace qthost {

int WidthForTitle(const QString& title) {
    // The manager draws the title in its own font, most often the desktop's
    // title font in bold, beside an icon and up to three buttons (minimise,
    // maximise, close) about as wide as the bar is high.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int button = metrics.height() * 8 / 5;
    const int padding = metrics.height() * 2;
    return metrics.horizontalAdvance(title) + 4 * button + padding;
}

void MakeRoomForTitle(QDialog& box) {
    // An input box makes its layout only once it is first measured.
    if (!box.layout()) box.minimumSizeHint();
    QLayout* layout = box.layout();
    if (!layout) {
        box.setMinimumWidth(WidthForTitle(box.windowTitle()));
        return;
    }
    // The box sizes itself from its layout (a message box fixes its size on
    // showing): a strut of the width needed, as tall as nothing, widens it.
    const QMargins margins = layout->contentsMargins();
    auto* strut = new QSpacerItem(WidthForTitle(box.windowTitle()) - margins.left() - margins.right(), 0,
                                  QSizePolicy::Minimum, QSizePolicy::Minimum);
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addItem(strut, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout->addItem(strut);
}

} // namespace qthost
