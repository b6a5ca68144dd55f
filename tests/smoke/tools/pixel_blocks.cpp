// Checks a screenshot of a window drawn at a whole-number scale: outside
// the given boxes every scene pixel must be a uniform block of device
// pixels; inside each box (where text is drawn) some block must not be, as
// text drawn at device pixels is finer than the scene.
//
// pixel_blocks IMAGE SCALE [LEFT,TOP,WIDTH,HEIGHT ...]   (boxes in scene pixels)
#include <QImage>
#include <QRect>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

bool Uniform(const QImage& image, int x, int y, int scale) {
    const QRgb first = image.pixel(x * scale, y * scale);
    for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx)
            if (image.pixel(x * scale + dx, y * scale + dy) != first) return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s IMAGE SCALE [LEFT,TOP,WIDTH,HEIGHT ...]\n", argv[0]);
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    const int scale = std::atoi(argv[2]);
    if (image.isNull() || scale < 1) {
        std::fprintf(stderr, "cannot read %s, or bad scale\n", argv[1]);
        return 2;
    }
    std::vector<QRect> boxes;
    for (int i = 3; i < argc; ++i) {
        int l = 0, t = 0, w = 0, h = 0;
        if (std::sscanf(argv[i], "%d,%d,%d,%d", &l, &t, &w, &h) != 4) return 2;
        boxes.emplace_back(l, t, w, h);
    }
    const int width = image.width() / scale, height = image.height() / scale;
    int broken = 0;
    std::vector<int> fineInBox(boxes.size(), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool uniform = Uniform(image, x, y, scale);
            bool inBox = false;
            for (std::size_t b = 0; b < boxes.size(); ++b)
                if (boxes[b].contains(x, y)) {
                    inBox = true;
                    if (!uniform) ++fineInBox[b];
                }
            if (!inBox && !uniform) {
                if (broken < 5) std::fprintf(stderr, "scene pixel %d,%d is not a uniform block\n", x, y);
                ++broken;
            }
        }
    int status = broken ? 1 : 0;
    for (std::size_t b = 0; b < boxes.size(); ++b)
        if (fineInBox[b] == 0) {
            std::fprintf(stderr,
                         "no detail finer than a scene pixel in box %zu: text drawn at scene pixels?\n", b);
            status = 1;
        }
    std::printf("%dx%d scene pixels at %dx: %d not uniform outside the boxes\n", width, height, scale,
                broken);
    return status;
}
