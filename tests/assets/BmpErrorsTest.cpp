// Malformed picture files are refused with an error that names the picture.
#include "assets/EmbeddedFiles.h"
#include "shell/vcl/Bmp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Feeds deliberately broken copies of one good bitmap to the decoder and checks the error text.
// Each entry of a table edits a fresh byte copy, and two parameterised tests run the whole table,
// once through immediate decoding and once through late decoding. The remaining tests take
// undamaged files: they encode decoded pictures back to bytes and check when a late picture
// decodes and what its copies share.
Bytes Original(std::string_view name) {
    for (const assets::EmbeddedFile& f : assets::EmbeddedFiles())
        if (f.Name == name) return {f.Bytes.begin(), f.Bytes.end()};
    // An unknown name gives an empty vector. The edits below index without a bounds check, so they
    // need a file that was found.
    return {};
}

// Writes the low byte first, as BMP fields are stored: 4000 is 0x0FA0 and becomes A0 0F 00 00. The
// four bytes from the offset on must already exist.
void Put32(Bytes& d, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        d[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}
void Put16(Bytes& d, std::size_t at, std::uint16_t v) {
    d[at] = std::uint8_t(v);
    d[at + 1] = std::uint8_t(v >> 8);
}

struct Damage {
    // Becomes the test's name, so it must be unique in the table and hold only letters, digits and
    // underscores.
    const char* What;
    std::function<void(Bytes&)> Apply;
    const char* Says; // part of the message
};

// Offsets follow the BMP layout: 10 pixel data offset, 14 header size, 18 width, 22 height, 28
// depth, 30 compression, 46 colours used. The headers take 54 bytes, so a cut at 30 falls inside
// them and a cut at 60 leaves one and a half palette entries. At 4 bits, 4000 x 4000 needs
// 8,000,000 bytes of pixels, so that size passes as a size and fails as missing data.
const Damage kDamages[] = {
    {"EmptyFile", [](Bytes& d) { d.clear(); }, "truncated"},
    {"CutInsideTheHeader", [](Bytes& d) { d.resize(30); }, "truncated"},
    {"CutInsideThePalette", [](Bytes& d) { d.resize(60); }, "truncated"},
    {"CutInsideThePixels", [](Bytes& d) { d.resize(d.size() - 100); }, "truncated"},
    {"NotABmp", [](Bytes& d) { d[0] = 'P'; }, "BMP"},
    {"CoreHeaderOf12Bytes", [](Bytes& d) { Put32(d, 14, 12); }, "header size"},
    {"HeaderOf124Bytes", [](Bytes& d) { Put32(d, 14, 124); }, "header size"},
    {"HugeWidth", [](Bytes& d) { Put32(d, 18, 1u << 30); }, "size"},
    {"NegativeWidth", [](Bytes& d) { Put32(d, 18, std::uint32_t(-5)); }, "size"},
    {"ZeroHeight", [](Bytes& d) { Put32(d, 22, 0); }, "size"},
    {"LargeButPlausibleSize", [](Bytes& d) { Put32(d, 18, 4000), Put32(d, 22, 4000); }, "truncated"},
    {"ThreeBits", [](Bytes& d) { Put16(d, 28, 3); }, "depth"},
    {"TwentyFourBits", [](Bytes& d) { Put16(d, 28, 24); }, "depth"},
    {"ZeroBits", [](Bytes& d) { Put16(d, 28, 0); }, "depth"},
    {"Compressed", [](Bytes& d) { Put32(d, 30, 2); }, "compress"},
    {"PaletteLargerThanTheDepth", [](Bytes& d) { Put32(d, 46, 300); }, "palette"},
    {"PixelsOutsideAShortPalette", [](Bytes& d) { Put32(d, 46, 2); }, "palette"},
    {"DataOffsetPastTheEnd", [](Bytes& d) { Put32(d, 10, 0x7FFFFFFF); }, "truncated"},
};

class DamagedPicture : public testing::TestWithParam<Damage> {};

TEST_P(DamagedPicture, IsRefusedWithAnErrorNamingIt) {
    Bytes file = Original("P01"); // 4 bits, white background and coloured pixels
    ASSERT_FALSE(file.empty());
    GetParam().Apply(file);
    try {
        // Only BmpError is caught. Another exception type leaves the test body, and gtest counts
        // that as a failure.
        vcl::DecodeBmp(file, "P01");
        FAIL() << "decoded a damaged file";
    } catch (const vcl::BmpError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("P01"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().Says), std::string::npos) << message;
    }
}

// A picture decoded when first drawn refuses the same files, by the time
// its pixels are asked for at the latest.
TEST_P(DamagedPicture, IsRefusedWhenDecodedLate) {
    Bytes file = Original("P01");
    GetParam().Apply(file);
    try {
        // Both calls stand inside the try because the refusal may come from either one, when the
        // picture is made or when its pixels are fetched.
        const vcl::TPicture picture = vcl::LazyBmp(file, "P01");
        picture.Data();
        FAIL() << "decoded a damaged file";
    } catch (const vcl::BmpError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().Says), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Bmp, DamagedPicture, testing::ValuesIn(kDamages),
                         [](const auto& test) { return std::string(test.param.What); });

TEST(UndamagedPicture, DecodesAndEncodesBackToTheSameBytes) {
    for (const assets::EmbeddedFile& f : assets::EmbeddedFiles()) {
        // The icon is in ICO format, which the BMP decoder is not meant to read.
        if (f.Name == "icon") continue;
        const vcl::Bitmap bmp = vcl::DecodeBmp(f.Bytes, std::string(f.Name));
        const Bytes again = vcl::EncodeBmp(bmp);
        // With both end iterators given, std::equal also compares the lengths, so a missing or
        // extra tail fails.
        EXPECT_TRUE(std::equal(again.begin(), again.end(), f.Bytes.begin(), f.Bytes.end())) << f.Name;
        // The copy of the headers kept apart is the file's own.
        ASSERT_EQ(f.Head.size(), std::min(assets::kHeadSize, f.Bytes.size())) << f.Name;
        // This form of std::equal has no end for the second range; the size assertion before it
        // keeps the read within the file.
        EXPECT_TRUE(std::equal(f.Head.begin(), f.Head.end(), f.Bytes.begin())) << f.Name;
        const vcl::TPicture lazy = vcl::LazyBmp(f.Bytes, std::string(f.Name), f.Head);
        EXPECT_EQ(lazy.Width(), bmp.Width) << f.Name;
        EXPECT_EQ(lazy.Height(), bmp.Height) << f.Name;
    }
}

TEST(LazyPicture, KnowsItsSizeBeforeDecodingAndKeepsWhatDataDecodedForAllCopies) {
    const Bytes file = Original("P22");
    const vcl::Bitmap eager = vcl::DecodeBmp(file, "P22");
    const vcl::TPicture picture = vcl::LazyBmp(file, "P22");
    // Copied before anything is decoded, so a result seen through both objects later must come
    // from shared state.
    const vcl::TPicture copy = picture;
    EXPECT_FALSE(picture.Decoded());
    EXPECT_EQ(picture.Width(), eager.Width);
    EXPECT_EQ(picture.Height(), eager.Height);
    EXPECT_EQ(picture.Name(), "P22");

    const auto once = picture.Pixels(); // decoded for one use, not kept
    ASSERT_NE(once, nullptr);
    EXPECT_EQ(once->Index, eager.Index);
    EXPECT_FALSE(picture.Decoded());

    const vcl::Bitmap* pixels = copy.Data();
    ASSERT_NE(pixels, nullptr);
    EXPECT_TRUE(picture.Decoded());
    // Equal pointers, not just equal pixels: the original hands out the very bitmap that the
    // copy's call decoded.
    EXPECT_EQ(picture.Data(), pixels);
    EXPECT_EQ(pixels->Index, eager.Index);
    EXPECT_EQ(pixels->Palette, eager.Palette);
    EXPECT_EQ(pixels->BitsPerPixel, eager.BitsPerPixel);
}

} // namespace
