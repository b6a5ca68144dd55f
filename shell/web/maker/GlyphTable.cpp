// Draws the letters of the page's fonts into a table of C++ data: for each
// face, each letter's advance and its coverage, as Qt draws it on the
// desktop.
//   glyph-table OUT.cpp LETTERS FAMILY:HEIGHT:BOLD=FONT-FILE...
// LETTERS: ranges of code points, "0020-007E,0400-045F".
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Face {
    std::string family;
    int height = 0;
    bool bold = false;
    QString file;
};

std::vector<char32_t> Letters(const std::string& ranges) {
    std::vector<char32_t> letters;
    std::stringstream in(ranges);
    for (std::string range; std::getline(in, range, ',');) {
        const std::size_t dash = range.find('-');
        const unsigned long from = std::stoul(range.substr(0, dash), nullptr, 16);
        const unsigned long to =
            dash == std::string::npos ? from : std::stoul(range.substr(dash + 1), nullptr, 16);
        for (unsigned long c = from; c <= to; ++c)
            letters.push_back(char32_t(c));
    }
    return letters;
}

bool ParseFace(const std::string& described, Face& face) {
    const std::size_t a = described.find(':'), b = described.find(':', a + 1),
                      eq = described.find('=', b + 1);
    if (a == std::string::npos || b == std::string::npos || eq == std::string::npos) return false;
    const char* height = described.data() + a + 1;
    const char* heightEnd = described.data() + b;
    const auto [end, error] = std::from_chars(height, heightEnd, face.height);
    if (error != std::errc() || end != heightEnd || face.height <= 0) return false;
    face.family = described.substr(0, a);
    face.bold = described.substr(b + 1, eq - b - 1) == "bold";
    face.file = QString::fromStdString(described.substr(eq + 1));
    return true;
}

// One face: its glyphs and their coverage bytes as C++ data into out, and
// its entry in the table of faces into row.
bool WriteFace(std::ostream& out, std::ostream& row, int index, const Face& face,
               const std::vector<char32_t>& letters) {
    const int id = QFontDatabase::addApplicationFont(face.file);
    if (id < 0) {
        std::cerr << "glyph-table: cannot read " << face.file.toStdString() << "\n";
        return false;
    }
    const QRawFont raw(face.file, face.height);
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(face.height);
    font.setBold(face.bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetrics metrics(font);
    const int pad = face.height * 2;
    std::vector<unsigned char> coverage;
    std::ostringstream glyphs;
    for (const char32_t letter : letters) {
        if (!raw.supportsCharacter(uint(letter))) continue;
        const QString text = QString::fromUcs4(&letter, 1);
        QImage image(pad * 3, pad * 3, QImage::Format_Grayscale8);
        image.fill(0);
        {
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(pad, pad + metrics.ascent(), text);
        }
        int left = image.width(), top = image.height(), right = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.constScanLine(y)[x]) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        const std::size_t at = coverage.size();
        if (right < 0) left = top = pad, right = left - 1, bottom = top - 1; // a space
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                coverage.push_back(image.constScanLine(y)[x]);
        glyphs << "    {" << std::uint32_t(letter) << ", " << metrics.horizontalAdvance(text) << ", "
               << left - pad << ", " << top - pad << ", " << right - left + 1 << ", " << bottom - top + 1
               << ", " << at << "},\n";
    }
    out << "constexpr TGlyph kGlyphs" << index << "[] = {\n" << glyphs.str() << "};\n";
    out << "constexpr std::uint8_t kCoverage" << index << "[] = {";
    for (std::size_t i = 0; i < coverage.size(); ++i)
        out << (i % 24 ? "" : "\n    ") << int(coverage[i]) << ",";
    out << "\n};\n";
    row << "    {\"" << face.family << "\", " << face.height << ", " << (face.bold ? "true" : "false") << ", "
        << metrics.height() << ", kGlyphs" << index << ", kCoverage" << index << "},\n";
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: glyph-table OUT.cpp LETTERS FAMILY:HEIGHT:BOLD=FONT-FILE...\n";
        return 2;
    }
    QGuiApplication app(argc, argv);
    const std::vector<char32_t> letters = Letters(argv[2]);
    std::vector<Face> faces;
    for (int i = 3; i < argc; ++i) {
        Face face;
        if (!ParseFace(argv[i], face)) {
            std::cerr << "glyph-table: not a face: " << argv[i] << "\n";
            return 2;
        }
        faces.push_back(face);
    }
    std::ostringstream out;
    out << "// Made by glyph-table from the font files: do not edit.\n"
        << "#include \"shell/web/GlyphTable.h\"\n\nnamespace webhost {\nnamespace {\n\n";
    std::ostringstream rows;
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (!WriteFace(out, rows, int(i), faces[i], letters)) return 1;
    out << "constexpr TGlyphFace kFaces[] = {\n" << rows.str();
    out << "};\n\n} // namespace\n\nstd::span<const TGlyphFace> GlyphFaces() {\n    return kFaces;\n}\n\n"
        << "} // namespace webhost\n";
    std::ofstream file(argv[1]);
    file << out.str();
    return file.good() ? 0 : 1;
}
